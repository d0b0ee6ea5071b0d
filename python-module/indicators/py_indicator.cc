// The `Indicator` type: a streaming handle on one evaluator, fed one bar
// per `update`. `peek` steps a kept copy of the state instead, restored by
// assignment on every peek, so that peeking never allocates once the copy
// has the capacity; `copy` forks the whole state.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "feeds/documents.h"
#include "indicator_args.h"
#include "indicators_state.h"

namespace tolvex::python {
namespace {

using screener::LiveStep;

// live, spare and params are freed in indicator_dealloc. row is not freed there and is shared by a
// handle and its copies. steps counts updates only, since peeks never increment it.
struct PyIndicator {
  PyObject_HEAD const IndicatorRow* row;
  IndicatorEvaluator* live;     // owned
  IndicatorEvaluator* spare;    // owned; null until the first peek
  std::uint64_t steps;          // bars fed, also the time of a bar given without one
  bool peeked;                  // the spare holds the state after the last peek
  std::vector<double>* params;  // owned
};

// The cast holds for subclasses too, because every instance begins with the layout sized in kSpec.
PyIndicator* as_indicator(PyObject* obj) {
  return reinterpret_cast<PyIndicator*>(obj);
}

// The module's fault type; a subclass made in Python has no module of its
// own, and then the fault is a RuntimeError.
PyObject* fault_of(PyTypeObject* type) {
  // The lookup leaves an exception set when it fails. It is cleared so that raise_current_as,
  // given null, can raise RuntimeError with no other exception pending.
  IndicatorsState* state = indicators_state_of_type(type);
  if (state == nullptr) PyErr_Clear();
  return state == nullptr ? nullptr : state->fault_type;
}

PyObject* fault_of(PyObject* self) {
  return fault_of(Py_TYPE(self));
}

// ---- Reading a bar ---------------------------------------------------------

bool read_time(PyObject* obj, std::int64_t* out) {
  // Floats are taken only when whole and inside int64: the bounds are -2^63 (allowed) and 2^63
  // (excluded), both exact as doubles. 3.0 gives 3, while 3.5, inf and nan raise ValueError.
  if (PyFloat_Check(obj)) {
    const double v = PyFloat_AsDouble(obj);
    if (std::isfinite(v) && v == std::trunc(v) && v >= -9.2233720368547758e18 &&
        v < 9.2233720368547758e18) {
      *out = static_cast<std::int64_t>(v);
      return true;
    }
    PyErr_Format(PyExc_ValueError, "a bar's time must be a whole number, not %R", obj);
    return false;
  }
  // bool is a subclass of int, so PyNumber_Index would accept True as 1; it is refused before
  // that.
  if (PyBool_Check(obj)) {
    PyErr_SetString(PyExc_TypeError, "a bar's time must be an integer, not a bool");
    return false;
  }
  // PyNumber_Index also accepts objects with __index__. PyLong_AsLongLong raises OverflowError
  // outside int64, and since -1 is a valid time the error is told apart by PyErr_Occurred.
  PyObject* index = PyNumber_Index(obj);
  if (index == nullptr) return false;
  const long long v = PyLong_AsLongLong(index);
  Py_DECREF(index);
  if (v == -1 && PyErr_Occurred()) return false;
  *out = v;
  return true;
}

// The order matches the positions after time in a sequence bar and the indices of `values` in both
// readers.
constexpr const char* kPriceNames[] = {"open", "high", "low", "close", "volume"};

// (time, open, high, low, close[, volume]) by position.
bool read_sequence_bar(PyObject* obj, Candle& bar) {
  const Py_ssize_t n = PySequence_Size(obj);
  if (n < 0) return false;
  if (n != 5 && n != 6) {
    PyErr_Format(PyExc_ValueError,
                 "a bar given as a sequence is (time, open, high, low, close[, volume]), not %zd "
                 "values",
                 n);
    return false;
  }
  // With five items volume keeps its zero. For example, (10, 1, 2, 0.5, 1.5) gives time 10, open
  // 1, high 2, low 0.5, close 1.5 and volume 0.
  double values[5] = {0, 0, 0, 0, 0};
  for (Py_ssize_t i = 0; i < n; ++i) {
    PyObject* item = PySequence_GetItem(obj, i);
    if (item == nullptr) return false;
    const bool ok =
        i == 0 ? read_time(item, &bar.time) : read_number(item, kPriceNames[i - 1], &values[i - 1]);
    Py_DECREF(item);
    if (!ok) return false;
  }
  bar.open = values[0];
  bar.high = values[1];
  bar.low = values[2];
  bar.close = values[3];
  bar.volume = values[4];
  return true;
}

// A mapping (dict, pandas row, numpy record) by key; "time" and "volume"
// may be left out.
bool read_mapping_bar(PyObject* obj, Candle& bar) {
  // A missing open, high, low or close raises ValueError naming it, while a missing volume stays
  // 0. KeyError, IndexError and ValueError all count as a missing key, so objects that report
  // absence differently are read alike; any other error propagates unchanged.
  double values[5] = {0, 0, 0, 0, 0};
  for (int k = 0; k < 5; ++k) {
    PyObject* key = PyUnicode_FromString(kPriceNames[k]);
    if (key == nullptr) return false;
    PyObject* item = PyObject_GetItem(obj, key);
    Py_DECREF(key);
    if (item == nullptr) {
      if (k < 4 &&
          (PyErr_ExceptionMatches(PyExc_KeyError) || PyErr_ExceptionMatches(PyExc_IndexError) ||
           PyErr_ExceptionMatches(PyExc_ValueError))) {
        PyErr_Clear();
        PyErr_Format(PyExc_ValueError,
                     "a bar given by name needs '%s' (and open, high, low, close)", kPriceNames[k]);
        return false;
      }
      if (k == 4 &&
          (PyErr_ExceptionMatches(PyExc_KeyError) || PyErr_ExceptionMatches(PyExc_IndexError) ||
           PyErr_ExceptionMatches(PyExc_ValueError))) {
        PyErr_Clear();
        continue;
      }
      return false;
    }
    const bool ok = read_number(item, kPriceNames[k], &values[k]);
    Py_DECREF(item);
    if (!ok) return false;
  }
  bar.open = values[0];
  bar.high = values[1];
  bar.low = values[2];
  bar.close = values[3];
  bar.volume = values[4];
  // Time is read after the prices. When it is absent, the step count that read_bar put in bar.time
  // stays.
  PyObject* key = PyUnicode_FromString("time");
  if (key == nullptr) return false;
  PyObject* time = PyObject_GetItem(obj, key);
  Py_DECREF(key);
  if (time == nullptr) {
    if (!PyErr_ExceptionMatches(PyExc_KeyError) && !PyErr_ExceptionMatches(PyExc_IndexError) &&
        !PyErr_ExceptionMatches(PyExc_ValueError))
      return false;
    PyErr_Clear();
    return true;
  }
  const bool ok = read_time(time, &bar.time);
  Py_DECREF(time);
  return ok;
}

// Whether `obj` names its fields: a dict, anything with `keys` (a pandas
// row) or a numpy record (its dtype has names).
bool has_names(PyObject* obj) {
  // The checks run from cheapest to dearest. Any error from looking up dtype or names is cleared,
  // and the object is then read as unnamed. A dtype whose names is None (an unstructured numpy
  // scalar) is also unnamed.
  if (PyDict_Check(obj)) return true;
  if (PyObject_HasAttrString(obj, "keys")) return true;
  PyObject* dtype = PyObject_GetAttrString(obj, "dtype");
  if (dtype == nullptr) {
    PyErr_Clear();
    return false;
  }
  PyObject* names = PyObject_GetAttrString(dtype, "names");
  Py_DECREF(dtype);
  if (names == nullptr) {
    PyErr_Clear();
    return false;
  }
  const bool named = names != Py_None;
  Py_DECREF(names);
  return named;
}

// One bar: a number (a flat bar at that close), a sequence (time, open,
// high, low, close[, volume]) or a mapping by name. A bar without a time
// takes the count of bars fed before it.
bool read_bar(const PyIndicator* self, PyObject* obj, Candle& bar) {
  // The bar is reset and its time defaults to the count of bars fed, so a bar without time after 7
  // updates gets time 7. The order of checks is: plain numbers (float or non-bool int), then
  // tuples and lists by position, then named objects, then other sequences. Anything left must
  // convert to a number. A number x makes a flat bar with open, high, low and close all x and
  // volume 0. A type that reads whole bars refuses a number on both paths.
  bar = Candle{};
  bar.time = static_cast<std::int64_t>(self->steps);
  const bool bar_driven = self->row->reads.has(Input::Bar);
  if (PyFloat_Check(obj) || (PyLong_Check(obj) && !PyBool_Check(obj))) {
    if (bar_driven) {
      PyErr_Format(PyExc_TypeError,
                   "%s reads whole bars (open, high, low, close): give a bar, not a number",
                   std::string(self->row->name).c_str());
      return false;
    }
    double x = 0;
    if (!read_number(obj, "a close", &x)) return false;
    bar.open = bar.high = bar.low = bar.close = x;
    return true;
  }
  if (PyTuple_Check(obj) || PyList_Check(obj)) return read_sequence_bar(obj, bar);
  if (has_names(obj)) return read_mapping_bar(obj, bar);
  // str and bytes are sequences too but are kept out here. They fall through to read_number, which
  // refuses a str.
  if (PySequence_Check(obj) && !PyUnicode_Check(obj) && !PyBytes_Check(obj)) {
    return read_sequence_bar(obj, bar);
  }
  double x = 0;
  if (!read_number(obj, "a bar", &x)) return false;
  // The number is read before the bar-driven check, so an object that is neither bar nor number
  // gets read_number's error rather than this one.
  if (bar_driven) {
    PyErr_Format(PyExc_TypeError,
                 "%s reads whole bars (open, high, low, close): give a bar, not a number",
                 std::string(self->row->name).c_str());
    return false;
  }
  bar.open = bar.high = bar.low = bar.close = x;
  return true;
}

// ---- Side feeds ------------------------------------------------------------

constexpr const char* kFeedNames[] = {"reference", "deriv", "orderbook", "trades", "cross_section"};

// The keyword feeds of one step, validated as a live step's are. The
// records travel through their JSON forms (the package's writer makes the
// text), so that they are read by the live feed's own reader.
bool read_feeds(PyObject* self, PyObject* const* values, PyObject* names, LiveStep& step) {
  // `values` are the keyword values in the order of `names`, and a None value counts as not given.
  // reference is read directly. The other feeds are gathered into a dict, made into JSON text by
  // the package's `dumps`, parsed by read_step_feeds and validated under the type's name. Any
  // failure returns false with an exception set.
  const Py_ssize_t n = PyTuple_Size(names);
  PyObject* records = nullptr;  // the JSON-form feeds, when any
  bool ok = true;
  for (Py_ssize_t i = 0; ok && i < n; ++i) {
    PyObject* key = PyTuple_GetItem(names, i);
    PyObject* value = values[i];
    int which = -1;
    // Each key is compared with all five names. Index 0 is reference, the only feed read here as a
    // plain number.
    for (int k = 0; k < 5; ++k)
      if (PyUnicode_CompareWithASCIIString(key, kFeedNames[k]) == 0) which = k;
    if (which < 0) {
      PyErr_Format(PyExc_TypeError,
                   "got an unexpected keyword argument '%U' (the side feeds are reference, "
                   "deriv, orderbook, trades and cross_section)",
                   key);
      ok = false;
    } else if (value == Py_None) {
      continue;
    } else if (which == 0) {
      double x = 0;
      ok = read_number(value, "reference", &x);
      if (ok) step.reference = x;
    } else {
      if (records == nullptr) records = PyDict_New();
      ok = records != nullptr && PyDict_SetItem(records, key, value) == 0;
    }
  }
  // Reached on failure, or when only reference (or nothing) was given, so no JSON step is needed.
  // supplied.reference records whether a reference was read.
  if (!ok || records == nullptr) {
    Py_XDECREF(records);
    if (ok) step.supplied.reference = step.reference.has_value();
    return ok;
  }
  // The import runs on each call that has JSON feeds; after the first, the module is already
  // loaded.
  PyObject* data = PyImport_ImportModule("tolvex_screener._data");
  PyObject* text = data == nullptr ? nullptr : PyObject_CallMethod(data, "dumps", "O", records);
  Py_XDECREF(data);
  Py_DECREF(records);
  if (text == nullptr) return false;
  std::string_view json;
  ok = read_str(text, "feeds", &json);
  if (ok) {
    const std::string_view label = as_indicator(self)->row->name;
    auto feeds = screener::read_step_feeds(json);
    if (!feeds) {
      raise_screener_error(feeds.error().display());
      ok = false;
    } else {
      // validate_step_feeds returns a whole LiveStep that replaces `step`. The reference read
      // above is therefore saved here and put back afterwards, together with its supplied flag.
      const std::optional<double> reference = step.reference;
      auto checked = screener::validate_step_feeds(label, std::move(feeds).value());
      if (!checked) {
        raise_screener_error(checked.error().display());
        ok = false;
      } else {
        step = std::move(checked).value();
        step.reference = reference;
        step.supplied.reference = reference.has_value();
      }
    }
  }
  Py_DECREF(text);
  return ok;
}

PyObject* value_or_none(std::optional<double> v) {
  if (!v) Py_RETURN_NONE;
  return PyFloat_FromDouble(*v);
}

// Reads the arguments of update and peek: one bar and keyword feeds.
template <class Step>
PyObject* with_step(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
                    const char* func, Step step) {
  // `step` commits or peeks, and it is called once, only after the bar and feeds are read. A bar
  // or feed that fails to read therefore leaves steps and peeked as they were.
  PyIndicator* ind = as_indicator(self);
  if (nargs != 1) {
    PyErr_Format(PyExc_TypeError, "%s() takes 1 positional argument (the bar) but %zd were given",
                 func, nargs);
    return nullptr;
  }
  // The shortcut below gives the same flat bar and time that read_bar would give for a float. It
  // takes exact floats only, so float subclasses take the general path.
  Candle bar;
  // The common case, one close and no feeds, goes straight through.
  if (kwnames == nullptr && PyFloat_CheckExact(args[0]) && !ind->row->reads.has(Input::Bar)) {
    bar.time = static_cast<std::int64_t>(ind->steps);
    bar.open = bar.high = bar.low = bar.close = PyFloat_AsDouble(args[0]);
    return value_or_none(
        step(IndicatorInput{std::nullopt, nullptr, bar, {}, nullptr, nullptr}));
  }
  if (!read_bar(ind, args[0], bar)) return nullptr;
  // C++ exceptions from reading feeds or stepping become the module's fault type, or RuntimeError
  // for a subclass made in Python.
  try {
    LiveStep feeds;
    if (kwnames != nullptr && !read_feeds(self, args + 1, kwnames, feeds)) return nullptr;
    // The pointers refer into `feeds`, which outlives the step call.
    const IndicatorInput in{feeds.reference,
                            feeds.deriv ? &*feeds.deriv : nullptr,
                            bar,
                            feeds.trades,
                            feeds.orderbook ? &*feeds.orderbook : nullptr,
                            feeds.cross_section ? &*feeds.cross_section : nullptr};
    return value_or_none(step(in));
  } catch (...) {
    raise_current_as(fault_of(self));
    return nullptr;
  }
}

// ---- Methods ---------------------------------------------------------------

PyObject* indicator_update(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                           PyObject* kwnames) {
  // Clearing peeked makes peeked_fields empty again, since the spare no longer holds a state that
  // follows from the committed one.
  PyIndicator* ind = as_indicator(self);
  return with_step(self, args, nargs, kwnames, "update", [ind](const IndicatorInput& in) {
    ++ind->steps;
    ind->peeked = false;
    return ind->live->update(in);
  });
}

PyObject* indicator_peek(PyObject* self, PyObject* const* args, Py_ssize_t nargs,
                         PyObject* kwnames) {
  PyIndicator* ind = as_indicator(self);
  // The first peek clones live into a new spare. Later peeks assign live over the existing spare,
  // so each peek starts from the committed state, never from the previous peek. peeked is cleared
  // before the step so that a failed peek leaves peeked_fields empty. steps is untouched, so a bar
  // without time gets the same time update would give.
  if (ind->spare == nullptr) {
    try {
      ind->spare = ind->row->factory.copy(*ind->live).release();
    } catch (...) {
      raise_current_as(fault_of(self));
      return nullptr;
    }
  } else {
    ind->row->factory.assign(*ind->spare, *ind->live);
  }
  ind->peeked = false;
  return with_step(self, args, nargs, kwnames, "peek", [ind](const IndicatorInput& in) {
    ind->peeked = true;
    return ind->spare->update(in);
  });
}

// Outputs sharing a name keep the later value, as dict insertion overwrites. The name is copied
// into a std::string to get a NUL-terminated key. On failure the half-built dict is released.
PyObject* outputs_dict(const IndicatorEvaluator& ev) {
  PyObject* out = PyDict_New();
  if (out == nullptr) return nullptr;
  for (const NamedOutput& o : ev.fields()) {
    PyObject* value = PyFloat_FromDouble(o.value);
    const std::string name(o.name);
    const int rc = value == nullptr ? -1 : PyDict_SetItemString(out, name.c_str(), value);
    Py_XDECREF(value);
    if (rc < 0) {
      Py_DECREF(out);
      return nullptr;
    }
  }
  return out;
}

PyObject* indicator_fields(PyObject* self, void*) {
  return outputs_dict(*as_indicator(self)->live);
}

PyObject* indicator_peeked_fields(PyObject* self, void*) {
  const PyIndicator* ind = as_indicator(self);
  // peeked becomes true only after a peek has created the spare, so this guard also keeps a null
  // spare from being read.
  if (!ind->peeked) return PyDict_New();
  return outputs_dict(*ind->spare);
}

PyObject* indicator_warmup(PyObject* self, void*) {
  return PyLong_FromSize_t(as_indicator(self)->live->warmup());
}

PyObject* indicator_ready(PyObject* self, void*) {
  const PyIndicator* ind = as_indicator(self);
  // With a warm-up of 14 this turns true on the 14th update; peeks do not count.
  return PyBool_FromLong(ind->steps >= ind->live->warmup());
}

PyObject* indicator_steps(PyObject* self, void*) {
  return PyLong_FromUnsignedLongLong(as_indicator(self)->steps);
}

PyObject* indicator_name(PyObject* self, void*) {
  const std::string_view name = as_indicator(self)->row->name;
  return PyUnicode_FromStringAndSize(name.data(), static_cast<Py_ssize_t>(name.size()));
}

PyObject* indicator_params(PyObject* self, void*) {
  const std::vector<double>& params = *as_indicator(self)->params;
  PyObject* out = PyTuple_New(static_cast<Py_ssize_t>(params.size()));
  if (out == nullptr) return nullptr;
  for (std::size_t i = 0; i < params.size(); ++i) {
    PyObject* v = PyFloat_FromDouble(params[i]);
    // PyTuple_SetItem steals v, so on failure only the tuple is released.
    if (v == nullptr || PyTuple_SetItem(out, static_cast<Py_ssize_t>(i), v) < 0) {
      Py_DECREF(out);
      return nullptr;
    }
  }
  return out;
}

// The type's own alloc slot is used so that subclasses are allocated at their size. Every owned
// pointer is nulled at once, so indicator_dealloc, which deletes them, stays correct when
// construction fails partway.
PyObject* allocate(PyTypeObject* type) {
  auto alloc = reinterpret_cast<allocfunc>(PyType_GetSlot(type, Py_tp_alloc));
  PyObject* self = alloc == nullptr ? nullptr : alloc(type, 0);
  if (self == nullptr) return nullptr;
  PyIndicator* ind = as_indicator(self);
  ind->row = nullptr;
  ind->live = nullptr;
  ind->spare = nullptr;
  ind->steps = 0;
  ind->peeked = false;
  ind->params = nullptr;
  return self;
}

// The fork shares row and gets its own copies of params and live, with the same steps. It has no
// spare and peeked is false, so its peeked_fields stays empty until it peeks itself. It has the
// type of self. On failure, Py_DECREF(twin) runs indicator_dealloc, which frees whatever was
// already set.
PyObject* indicator_copy(PyObject* self, PyObject*) {
  const PyIndicator* ind = as_indicator(self);
  PyObject* twin = allocate(Py_TYPE(self));
  if (twin == nullptr) return nullptr;
  PyIndicator* fork = as_indicator(twin);
  try {
    fork->row = ind->row;
    fork->params = new std::vector<double>(*ind->params);
    fork->live = ind->row->factory.copy(*ind->live).release();
    fork->steps = ind->steps;
  } catch (...) {
    raise_current_as(fault_of(self));
    Py_DECREF(twin);
    return nullptr;
  }
  return twin;
}

// A handle built as Indicator('t', 14) that has taken 5 updates shows <Indicator('t', 14.0), 5
// bars>; each parameter appears in Python's float repr.
PyObject* indicator_repr(PyObject* self) {
  const PyIndicator* ind = as_indicator(self);
  std::string text(ind->row->name);
  text = "Indicator('" + text + "'";
  for (double p : *ind->params) {
    PyObject* v = PyFloat_FromDouble(p);
    PyObject* r = v == nullptr ? nullptr : PyObject_Repr(v);
    Py_XDECREF(v);
    if (r == nullptr) return nullptr;
    const char* s = PyUnicode_AsUTF8AndSize(r, nullptr);
    if (s != nullptr) text += std::string(", ") + s;
    Py_DECREF(r);
    if (s == nullptr) return nullptr;
  }
  text += ")";
  return PyUnicode_FromFormat("<%s, %llu bars>", text.c_str(),
                              static_cast<unsigned long long>(ind->steps));
}

// All construction happens here; there is no tp_init. The unique_ptr and the IndicatorBox own the
// parameters and evaluator until they are released into the object, so any early return frees
// them. After the trim, three parameters given to a row with two kinds keep two, so params and
// repr show two; fewer than kinds are kept as given.
PyObject* indicator_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  if (kwargs != nullptr && PyDict_Size(kwargs) > 0) {
    PyErr_SetString(PyExc_TypeError,
                    "Indicator() takes the parameters by position here; the package's "
                    "tolvex_screener.indicators.Indicator also takes them by name");
    return nullptr;
  }
  const Py_ssize_t n = PyTuple_Size(args);
  if (n < 1) {
    PyErr_SetString(PyExc_TypeError, "Indicator() missing 1 required positional argument: 'name'");
    return nullptr;
  }
  std::string_view name;
  if (!read_str(PyTuple_GetItem(args, 0), "Indicator() name", &name)) return nullptr;
  PyObject* self = nullptr;
  try {
    std::vector<PyObject*> items;
    for (Py_ssize_t i = 1; i < n; ++i) items.push_back(PyTuple_GetItem(args, i));
    auto params = std::make_unique<std::vector<double>>();
    if (!read_params(items.data(), n - 1, *params)) return nullptr;
    const IndicatorRow* row = nullptr;
    IndicatorBox ev = build_evaluator(name, *params, &row);
    if (!ev) return nullptr;
    // Only the parameters the row reads, as the registry ignores the rest.
    params->resize(std::min(params->size(), row->kinds().size()));
    self = allocate(type);
    if (self == nullptr) return nullptr;
    PyIndicator* ind = as_indicator(self);
    ind->row = row;
    ind->live = ev.release();
    ind->params = params.release();
    return self;
  } catch (...) {
    raise_current_as(fault_of(type));
    Py_XDECREF(self);
    return nullptr;
  }
}

// Instances of a heap type hold a reference to their type. It is released last, after the free
// slot has freed the memory.
void indicator_dealloc(PyObject* self) {
  PyTypeObject* type = Py_TYPE(self);
  PyIndicator* ind = as_indicator(self);
  delete ind->live;
  delete ind->spare;
  delete ind->params;
  auto free_slot = reinterpret_cast<freefunc>(PyType_GetSlot(type, Py_tp_free));
  if (free_slot != nullptr) free_slot(self);
  Py_DECREF(type);
}

using FastMethod = PyObject* (*)(PyObject*, PyObject* const*, Py_ssize_t, PyObject*);

// Going through a plain function-pointer type avoids a direct cast between two unrelated function
// types. The METH_ flags tell the interpreter the real signature.
PyCFunction as_cfunction(FastMethod f) {
  return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(f));
}

// __copy__ uses the same function, so copy.copy gives the same fork as copy().
PyMethodDef kMethods[] = {
    {"update", as_cfunction(indicator_update), METH_FASTCALL | METH_KEYWORDS,
     "update($self, bar, /, **feeds)\n--\n\n"
     "Feed one bar; return the primary value it gives, or None.\n\n"
     "`bar` is a close (a number, for types that read the close), a sequence\n"
     "(time, open, high, low, close[, volume]) or a mapping with those keys\n"
     "('time' and 'volume' optional). The side feeds of the step are the\n"
     "keywords reference (a number), deriv, orderbook, trades and\n"
     "cross_section (in their JSON forms)."},
    {"peek", as_cfunction(indicator_peek), METH_FASTCALL | METH_KEYWORDS,
     "peek($self, bar, /, **feeds)\n--\n\n"
     "The value `update(bar)` would return, without committing the bar.\n\n"
     "Its named outputs are `peeked_fields`."},
    {"copy", indicator_copy, METH_NOARGS,
     "copy($self, /)\n--\n\nAn independent handle with the same state."},
    {"__copy__", indicator_copy, METH_NOARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

// No entry has a setter, so every attribute is read-only.
PyGetSetDef kGetSet[] = {
    {"fields", indicator_fields, nullptr,
     "The named outputs of the latest update that gave a value (empty before).", nullptr},
    {"peeked_fields", indicator_peeked_fields, nullptr,
     "The named outputs the latest peek gave (empty when it gave none).", nullptr},
    {"warmup", indicator_warmup, nullptr,
     "Bars of clean input after which the type is designed to give its first value.", nullptr},
    {"ready", indicator_ready, nullptr, "Whether as many bars as the warm-up have been fed.",
     nullptr},
    {"steps", indicator_steps, nullptr, "The number of bars fed.", nullptr},
    {"name", indicator_name, nullptr, "The registered type name.", nullptr},
    {"params", indicator_params, nullptr, "The parameters the type was built with.", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

constexpr const char* kTypeDoc =
    "Indicator(name, *params)\n--\n\n"
    "A streaming evaluator of one registered indicator type, fed one bar per\n"
    "`update`. Its values are those a scan or a live feed gives for the same bars.";

PyType_Slot kSlots[] = {
    {Py_tp_new, reinterpret_cast<void*>(indicator_new)},
    {Py_tp_dealloc, reinterpret_cast<void*>(indicator_dealloc)},
    {Py_tp_repr, reinterpret_cast<void*>(indicator_repr)},
    {Py_tp_methods, kMethods},
    {Py_tp_getset, kGetSet},
    {Py_tp_doc, const_cast<char*>(kTypeDoc)},
    {0, nullptr},
};

// BASETYPE lets Python subclass Indicator. Such a subclass has no module of its own, which is why
// fault_of falls back to RuntimeError.
PyType_Spec kSpec = {
    "tolvex_screener._tolvex_indicators.Indicator",
    static_cast<int>(sizeof(PyIndicator)),
    0,
    Py_TPFLAGS_DEFAULT | Py_TPFLAGS_BASETYPE,
    kSlots,
};

}  // namespace

// Binding the type to the module is what lets indicators_state_of_type find the fault type from an
// instance's type.
PyObject* make_indicator_type(PyObject* module) {
  return PyType_FromModuleAndSpec(module, &kSpec, nullptr);
}

}  // namespace tolvex::python
