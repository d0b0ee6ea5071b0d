// The `Screener` type: a handle on one engine instance, bound to the thread
// that created it and used by one `command` call at a time.
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "columns.h"
#include "module_state.h"
#include "screener.h"
#include "single_argument.h"
#include "util/worker_pool.h"

namespace tolvex::python {
namespace {

using screener::Screener;

constexpr const char* kTypePath = "_tolvex_screener::PyScreener";

struct PyScreener {
  PyObject_HEAD Screener* core;  // owned; deliberately leaked when dropped on a foreign thread
  std::atomic<std::uintptr_t> in_use;
  unsigned long owner;  // host thread id of the creating thread
};

PyScreener* as_screener(PyObject* obj) {
  return reinterpret_cast<PyScreener*>(obj);
}

// Text made by the engine may echo input cut at an arbitrary byte; decoding
// must still give the caller a str rather than fail.
PyObject* text_to_str(std::string_view text) {
  return PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace");
}

void raise_text(PyObject* type, std::string_view text) {
  PyObject* message = text_to_str(text);
  if (message == nullptr) return;
  PyErr_SetObject(type, message);
  Py_DECREF(message);
}

// Borrows the UTF-8 form of a str argument; the buffer lives as long as `obj`.
// A lone surrogate has no UTF-8 form and raises UnicodeEncodeError.
bool read_text(PyObject* obj, const char* func, const char* name, std::string_view* out) {
  if (!PyUnicode_Check(obj)) {
    PyObject* type_name =
        PyObject_GetAttrString(reinterpret_cast<PyObject*>(Py_TYPE(obj)), "__name__");
    if (type_name == nullptr) return false;
    PyErr_Format(PyExc_TypeError, "%s argument '%s' must be str, not %U", func, name, type_name);
    Py_DECREF(type_name);
    return false;
  }
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(obj, &size);
  if (data == nullptr) return false;
  *out = std::string_view(data, static_cast<std::size_t>(size));
  return true;
}

// The engine reports its failures as values; only the standard library can
// still throw (allocation), and nothing may unwind into the host.
void raise_current_exception(PyObject* fault_type) {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
  } catch (const std::exception& e) {
    raise_text(fault_type, e.what());
  } catch (...) {
    raise_text(fault_type, "unknown internal error");
  }
}

PyObject* fault_type_of(PyObject* self) {
  ModuleState* state = state_of_type(Py_TYPE(self));
  return state == nullptr ? nullptr : state->fault_type;
}

bool check_owner(PyObject* self) {
  const unsigned long current = PyThread_get_thread_ident();
  const unsigned long owner = as_screener(self)->owner;
  if (current == owner) return true;
  PyObject* fault = fault_type_of(self);
  if (fault == nullptr) return false;
  PyErr_Format(fault,
               "assertion `left == right` failed: %s is unsendable, but sent to another thread\n"
               "  left: ThreadId(%lu)\n"
               " right: ThreadId(%lu)",
               kTypePath, current, owner);
  return false;
}

// Runs while the in-use flag is held. A command that changed the instance
// is answered with the str made at import: were it made now, running out of
// memory would raise MemoryError for a change that has been kept.
PyObject* run_command(PyObject* self, PyObject* arg) {
  std::string_view text;
  if (!read_text(arg, "command()", "cmd_json", &text)) return nullptr;
  ModuleState* state = state_of_type(Py_TYPE(self));
  if (state == nullptr) return nullptr;
  try {
    const std::string response = as_screener(self)->core->command(text);
    if (response == Screener::ok_reply()) {
      Py_INCREF(state->ok_reply);
      return state->ok_reply;
    }
    return text_to_str(response);
  } catch (...) {
    raise_current_exception(state->fault_type);
    return nullptr;
  }
}

PyObject* screener_command(PyObject* self, PyObject* args, PyObject* kwargs) {
  PyObject* arg = single_argument(args, kwargs, "command", "cmd_json");  // borrowed
  if (arg == nullptr) return nullptr;
  if (!check_owner(self)) return nullptr;
  std::uintptr_t expected = 0;
  if (!as_screener(self)->in_use.compare_exchange_strong(expected, 1, std::memory_order_acquire)) {
    PyErr_SetString(PyExc_RuntimeError, "Already borrowed");
    return nullptr;
  }
  // Keep the argument alive while the engine reads its UTF-8 buffer, even if
  // a collection during the call drops the caller's reference.
  Py_INCREF(arg);
  PyObject* result = run_command(self, arg);
  Py_DECREF(arg);
  as_screener(self)->in_use.store(0, std::memory_order_release);
  return result;
}

// ---- Entry points that take Python data without JSON text --------------
//
// They run the engine without the interpreter lock, after everything they
// need from Python objects has been read (buffers stay exported meanwhile).
// A command failure raises ValueError with the error reply's text.

// Runs `call(core)` with the in-use flag held and the thread checked.
template <class Call>
PyObject* with_instance(PyObject* self, Call call) {
  if (!check_owner(self)) return nullptr;
  std::uintptr_t expected = 0;
  if (!as_screener(self)->in_use.compare_exchange_strong(expected, 1, std::memory_order_acquire)) {
    PyErr_SetString(PyExc_RuntimeError, "Already borrowed");
    return nullptr;
  }
  PyObject* result = nullptr;
  try {
    result = call(*as_screener(self)->core);
  } catch (...) {
    // Reading the arguments ran out of memory; nothing may unwind into
    // the host.
    raise_current_exception(fault_type_of(self));
  }
  as_screener(self)->in_use.store(0, std::memory_order_release);
  return result;
}

// What native work left for the caller, made into Python objects once the
// lock is back.
struct Outcome {
  enum class Kind { kDone, kText, kRowFault, kError } kind = Kind::kDone;
  std::string text;  // the result document, the row fault or the error text
  std::exception_ptr failure;

  static Outcome from(Status<screener::ScreenerError> status) {
    if (status) return {};
    return {Kind::kError, status.error().display(), nullptr};
  }
};

// Runs `work` without the interpreter lock; `work` never touches Python.
template <class Work>
Outcome without_lock(Work work) {
  Outcome out;
  PyThreadState* thread = PyEval_SaveThread();
  try {
    out = work();
  } catch (...) {
    out.failure = std::current_exception();
  }
  PyEval_RestoreThread(thread);
  return out;
}

PyObject* outcome_to_python(PyObject* self, Outcome& out) {
  if (out.failure) {
    try {
      std::rethrow_exception(out.failure);
    } catch (...) {
      raise_current_exception(fault_type_of(self));
    }
    return nullptr;
  }
  switch (out.kind) {
    case Outcome::Kind::kDone:
      Py_RETURN_NONE;
    case Outcome::Kind::kText:
      return text_to_str(out.text);
    case Outcome::Kind::kRowFault:
    case Outcome::Kind::kError:
      raise_text(PyExc_ValueError, out.text);
      return nullptr;
  }
  return nullptr;
}

// One symbol of scan_columns: (symbol, bars, reference bars or None, side
// series text or None).
struct ScanEntry {
  std::string symbol;
  SeriesColumns candles;
  std::optional<SeriesColumns> reference;
  std::optional<std::string> side;
};

bool read_scan_entry(PyObject* item, HeldBuffers& held, ScanEntry& entry) {
  if (!PyTuple_Check(item) || PyTuple_Size(item) != 4) {
    PyErr_SetString(PyExc_TypeError,
                    "scan_columns() entries are tuples (symbol, bars, reference bars or None, "
                    "side series JSON or None)");
    return false;
  }
  PyObject* symbol = PyTuple_GetItem(item, 0);  // borrowed, as are the others
  PyObject* bars = PyTuple_GetItem(item, 1);
  PyObject* reference = PyTuple_GetItem(item, 2);
  PyObject* side = PyTuple_GetItem(item, 3);
  std::string_view text;
  if (!read_text(symbol, "scan_columns()", "symbol", &text)) return false;
  entry.symbol.assign(text);
  if (!read_series_columns(bars, entry.symbol, held, entry.candles)) return false;
  if (reference != Py_None) {
    entry.reference.emplace();
    if (!read_series_columns(reference, entry.symbol + " reference", held, *entry.reference))
      return false;
  }
  if (side != Py_None) {
    if (!read_text(side, "scan_columns()", "side", &text)) return false;
    entry.side.emplace(text);
  }
  return true;
}

// The scan data of the entries, or what stopped it: a bar value that is
// not finite (the caller's fault, found first, in entry order) or a side
// series that does not parse (the first in entry order, with its symbol).
struct EntriesData {
  screener::ScanData data;
  std::optional<std::string> row_fault;
  std::optional<std::pair<std::string, screener::ScreenerError>> side_error;
};

EntriesData entries_data(const std::vector<ScanEntry>& entries) {
  EntriesData out;
  // Symbols are copied in parallel, each into its own series; the first
  // fault in symbol order is reported.
  std::vector<screener::SymbolSeries> series(entries.size());
  std::vector<std::optional<std::string>> faults =
      screener::parallel_map<std::optional<std::string>>(
          entries.size(), [&](std::size_t k) -> std::optional<std::string> {
            if (auto fault = append_candles(entries[k].candles, series[k].candles)) return fault;
            if (entries[k].reference) {
              std::vector<Candle> reference;
              if (auto fault = append_candles(*entries[k].reference, reference)) return fault;
              series[k].reference = std::move(reference);
            }
            return std::nullopt;
          });
  for (std::optional<std::string>& fault : faults)
    if (fault) {
      out.row_fault = std::move(fault);
      return out;
    }
  for (std::size_t k = 0; k < entries.size(); ++k) {
    screener::SymbolSeries& s = series[k];
    if (entries[k].side) {
      auto side = Screener::read_side_series(*entries[k].side);
      if (!side) {
        out.side_error.emplace(entries[k].symbol, std::move(side).error());
        return out;
      }
      if (!s.reference) s.reference = std::move(side->reference);
      s.derivs = std::move(side->derivs);
      s.books = std::move(side->books);
      s.trades = std::move(side->trades);
      s.sections = std::move(side->sections);
    }
    out.data.insert_or_assign(entries[k].symbol, std::move(s));
  }
  return out;
}

// The bars first, every symbol in order (their faults are the caller's
// input faults, found before any document is read), then the side
// series, then the scan.
Outcome scan_entries(const Screener& core, const std::vector<ScanEntry>& entries) {
  EntriesData in = entries_data(entries);
  if (in.row_fault) return {Outcome::Kind::kRowFault, std::move(*in.row_fault), nullptr};
  if (in.side_error) return {Outcome::Kind::kError, in.side_error->second.display(), nullptr};
  auto result = core.scan(in.data);
  if (!result) return {Outcome::Kind::kError, result.error().display(), nullptr};
  return {Outcome::Kind::kText, std::move(result).value(), nullptr};
}

// Reads scan_columns-style entries; false with the exception set.
bool read_entries(PyObject* self, PyObject* entries_tuple, HeldBuffers& held,
                  std::vector<ScanEntry>& entries) {
  try {
    const Py_ssize_t n = PyTuple_Size(entries_tuple);
    entries.resize(static_cast<std::size_t>(n));
    for (Py_ssize_t i = 0; i < n; ++i)
      if (!read_scan_entry(PyTuple_GetItem(entries_tuple, i), held,
                           entries[static_cast<std::size_t>(i)]))
        return false;
  } catch (...) {
    raise_current_exception(fault_type_of(self));
    return false;
  }
  return true;
}

PyObject* screener_scan_columns(PyObject* self, PyObject* args, PyObject* kwargs) {
  PyObject* data = single_argument(args, kwargs, "scan_columns", "data");  // borrowed
  if (data == nullptr) return nullptr;
  return with_instance(self, [&](Screener& core) -> PyObject* {
    if (!PyList_Check(data) && !PyTuple_Check(data)) {
      PyErr_SetString(PyExc_TypeError, "scan_columns() data must be a list or tuple of entries");
      return nullptr;
    }
    // Our own references: the caller's list may change while the lock is
    // released.
    PyObject* entries_tuple = PySequence_Tuple(data);
    if (entries_tuple == nullptr) return nullptr;
    PyObject* result = nullptr;
    {
      HeldBuffers held;
      std::vector<ScanEntry> entries;
      if (read_entries(self, entries_tuple, held, entries)) {
        Outcome out = without_lock([&] { return scan_entries(core, entries); });
        result = outcome_to_python(self, out);
      }
    }
    Py_DECREF(entries_tuple);
    return result;
  });
}

// Bars are copied and checked with the lock held below this many; above
// it the lock is released.
constexpr std::size_t kLockFreeBars = 256;

PyObject* screener_feed_columns(PyObject* self, PyObject* args, PyObject* kwargs) {
  static const char* kKeywords[] = {"symbol", "bars", "feeds_json", nullptr};
  PyObject* symbol = nullptr;
  PyObject* bars = nullptr;
  PyObject* feeds = Py_None;
  if (!PyArg_ParseTupleAndKeywords(args, kwargs, "OO|O:feed_columns", const_cast<char**>(kKeywords),
                                   &symbol, &bars, &feeds))
    return nullptr;
  return with_instance(self, [&](Screener& core) -> PyObject* {
    std::string_view symbol_text;
    if (!read_text(symbol, "feed_columns()", "symbol", &symbol_text)) return nullptr;
    std::optional<std::string_view> feeds_text;
    if (feeds != Py_None) {
      std::string_view t;
      if (!read_text(feeds, "feed_columns()", "feeds_json", &t)) return nullptr;
      feeds_text = t;
    }
    HeldBuffers held;
    SeriesColumns columns;
    if (!read_series_columns(bars, std::string(symbol_text), held, columns)) return nullptr;
    auto work = [&]() -> Outcome {
      std::vector<Candle> candles;
      if (auto fault = append_candles(columns, candles))
        return {Outcome::Kind::kRowFault, std::move(*fault), nullptr};
      return Outcome::from(core.feed(symbol_text, candles, feeds_text));
    };
    Outcome out;
    if (columns.length < kLockFreeBars) {
      try {
        out = work();
      } catch (...) {
        out.failure = std::current_exception();
      }
    } else {
      // The str arguments stay alive: the caller holds them for the call.
      out = without_lock(work);
    }
    return outcome_to_python(self, out);
  });
}

PyObject* screener_feed_step(PyObject* self, PyObject* args, PyObject* kwargs) {
  static const char* kKeywords[] = {"symbols", "bars", nullptr};
  PyObject* symbols = nullptr;
  PyObject* bars = nullptr;
  if (!PyArg_ParseTupleAndKeywords(args, kwargs, "OO:feed_step", const_cast<char**>(kKeywords),
                                   &symbols, &bars))
    return nullptr;
  return with_instance(self, [&](Screener& core) -> PyObject* {
    std::vector<std::string> names;
    HeldBuffers held;
    SeriesColumns columns;
    try {
      if (!read_symbols(symbols, names)) return nullptr;
      if (!read_series_columns(bars, "step", held, columns)) return nullptr;
    } catch (...) {
      raise_current_exception(fault_type_of(self));
      return nullptr;
    }
    if (columns.length != names.size()) {
      PyErr_Format(PyExc_ValueError, "step: %zu symbols but %zu bars", names.size(),
                   columns.length);
      return nullptr;
    }
    auto work = [&]() -> Outcome {
      std::vector<Candle> candles;
      if (auto fault = append_candles(columns, candles)) {
        // Name the symbol rather than the position.
        const std::size_t row = candles.size();
        std::string text = std::move(*fault);
        const std::string prefix = "step, row " + std::to_string(row);
        text.replace(0, prefix.size(), names[row] + " (row " + std::to_string(row) + ")");
        return {Outcome::Kind::kRowFault, std::move(text), nullptr};
      }
      return Outcome::from(core.feed_step(names, candles));
    };
    Outcome out;
    if (names.size() < kLockFreeBars) {
      try {
        out = work();
      } catch (...) {
        out.failure = std::current_exception();
      }
    } else {
      out = without_lock(work);
    }
    return outcome_to_python(self, out);
  });
}

PyObject* screener_evaluate(PyObject* self, PyObject*) {
  return with_instance(self, [&](Screener& core) -> PyObject* {
    try {
      return text_to_str(core.evaluate());
    } catch (...) {
      raise_current_exception(fault_type_of(self));
      return nullptr;
    }
  });
}

// ---- A scan split over shards -------------------------------------------
//
// States travel as bytes. A state the engine refuses raises ValueError with
// its reason; a scan error travels inside the states and comes out of
// scan_finish as the error reply.

PyObject* bytes_of(const std::string& b) {
  return PyBytes_FromStringAndSize(b.data(), static_cast<Py_ssize_t>(b.size()));
}

// The entries of `data` (a list or tuple), read into `entries`; the tuple
// that keeps them alive is returned (a new reference), or null on error.
PyObject* read_data(PyObject* self, PyObject* data, const char* func, HeldBuffers& held,
                    std::vector<ScanEntry>& entries) {
  if (!PyList_Check(data) && !PyTuple_Check(data)) {
    PyErr_Format(PyExc_TypeError, "%s data must be a list or tuple of entries", func);
    return nullptr;
  }
  PyObject* tuple = PySequence_Tuple(data);
  if (tuple == nullptr) return nullptr;
  if (!read_entries(self, tuple, held, entries)) {
    Py_DECREF(tuple);
    return nullptr;
  }
  return tuple;
}

// Borrows the contents of a sequence of bytes; the returned tuple (a new
// reference) keeps them alive.
PyObject* read_states(PyObject* states, const char* func, std::vector<std::string_view>& out) {
  PyObject* tuple = PySequence_Tuple(states);
  if (tuple == nullptr) return nullptr;
  const Py_ssize_t n = PyTuple_Size(tuple);
  for (Py_ssize_t i = 0; i < n; ++i) {
    PyObject* item = PyTuple_GetItem(tuple, i);
    char* data = nullptr;
    Py_ssize_t size = 0;
    if (!PyBytes_Check(item) || PyBytes_AsStringAndSize(item, &data, &size) < 0) {
      if (!PyErr_Occurred()) PyErr_Format(PyExc_TypeError, "%s states must be bytes", func);
      Py_DECREF(tuple);
      return nullptr;
    }
    out.emplace_back(data, static_cast<std::size_t>(size));
  }
  return tuple;
}

// A native result made into bytes (or str), or its refusal raised.
struct StateOutcome {
  std::optional<std::string> value;
  std::string refusal;  // ValueError text when `value` is empty
  bool text = false;    // `value` is a str rather than bytes
};

PyObject* state_to_python(PyObject* self, StateOutcome& out, std::exception_ptr failure) {
  if (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (...) {
      raise_current_exception(fault_type_of(self));
    }
    return nullptr;
  }
  if (!out.value) {
    raise_text(PyExc_ValueError, out.refusal);
    return nullptr;
  }
  return out.text ? text_to_str(*out.value) : bytes_of(*out.value);
}

template <class Work>
PyObject* state_without_lock(PyObject* self, Work work) {
  StateOutcome out;
  std::exception_ptr failure;
  PyThreadState* thread = PyEval_SaveThread();
  try {
    out = work();
  } catch (...) {
    failure = std::current_exception();
  }
  PyEval_RestoreThread(thread);
  return state_to_python(self, out, failure);
}

StateOutcome from_result(Result<std::string, std::string> r, bool text = false) {
  if (!r) return {std::nullopt, std::move(r).error(), text};
  return {std::move(r).value(), {}, text};
}

PyObject* screener_scan_needs_context(PyObject* self, PyObject*) {
  return with_instance(self, [&](Screener& core) -> PyObject* {
    return PyBool_FromLong(core.scan_needs_context() ? 1 : 0);
  });
}

PyObject* screener_scan_gather(PyObject* self, PyObject* args, PyObject* kwargs) {
  PyObject* data = single_argument(args, kwargs, "scan_gather", "data");  // borrowed
  if (data == nullptr) return nullptr;
  return with_instance(self, [&](Screener& core) -> PyObject* {
    HeldBuffers held;
    std::vector<ScanEntry> entries;
    PyObject* keep = read_data(self, data, "scan_gather()", held, entries);
    if (keep == nullptr) return nullptr;
    PyObject* result = state_without_lock(self, [&]() -> StateOutcome {
      EntriesData in = entries_data(entries);
      if (in.row_fault) return {std::nullopt, std::move(*in.row_fault)};
      // A side series that does not parse ends the scan in the partial
      // pass, which reports it; the gather has nothing to add.
      return {core.scan_gather(in.data), {}};
    });
    Py_DECREF(keep);
    return result;
  });
}

PyObject* screener_scan_context(PyObject* self, PyObject* args, PyObject* kwargs) {
  PyObject* states = single_argument(args, kwargs, "scan_context", "gathered");  // borrowed
  if (states == nullptr) return nullptr;
  return with_instance(self, [&](Screener& core) -> PyObject* {
    std::vector<std::string_view> views;
    PyObject* keep = read_states(states, "scan_context()", views);
    if (keep == nullptr) return nullptr;
    PyObject* result =
        state_without_lock(self, [&] { return from_result(core.scan_context(views)); });
    Py_DECREF(keep);
    return result;
  });
}

PyObject* screener_scan_partial(PyObject* self, PyObject* args, PyObject* kwargs) {
  static const char* kKeywords[] = {"data", "context", nullptr};
  PyObject* data = nullptr;
  PyObject* context = Py_None;
  if (!PyArg_ParseTupleAndKeywords(args, kwargs, "O|O:scan_partial", const_cast<char**>(kKeywords),
                                   &data, &context))
    return nullptr;
  return with_instance(self, [&](Screener& core) -> PyObject* {
    std::optional<std::string_view> context_bytes;
    if (context != Py_None) {
      char* bytes = nullptr;
      Py_ssize_t size = 0;
      if (!PyBytes_Check(context) || PyBytes_AsStringAndSize(context, &bytes, &size) < 0) {
        if (!PyErr_Occurred())
          PyErr_SetString(PyExc_TypeError, "scan_partial() context must be bytes or None");
        return nullptr;
      }
      context_bytes.emplace(bytes, static_cast<std::size_t>(size));
    }
    HeldBuffers held;
    std::vector<ScanEntry> entries;
    PyObject* keep = read_data(self, data, "scan_partial()", held, entries);
    if (keep == nullptr) return nullptr;
    // The context is the caller's bytes object, alive for the call.
    PyObject* result = state_without_lock(self, [&]() -> StateOutcome {
      EntriesData in = entries_data(entries);
      if (in.row_fault) return {std::nullopt, std::move(*in.row_fault)};
      return from_result(core.scan_partial(in.data, context_bytes, std::move(in.side_error)));
    });
    Py_DECREF(keep);
    return result;
  });
}

PyObject* screener_scan_finish(PyObject* self, PyObject* args, PyObject* kwargs) {
  PyObject* states = single_argument(args, kwargs, "scan_finish", "partials");  // borrowed
  if (states == nullptr) return nullptr;
  return with_instance(self, [&](Screener& core) -> PyObject* {
    std::vector<std::string_view> views;
    PyObject* keep = read_states(states, "scan_finish()", views);
    if (keep == nullptr) return nullptr;
    PyObject* result =
        state_without_lock(self, [&] { return from_result(core.scan_finish(views), true); });
    Py_DECREF(keep);
    return result;
  });
}

PyObject* screener_version(PyObject*, PyObject*) {
  return text_to_str(screener::kVersion);
}

PyObject* create_instance(PyTypeObject* type, PyObject* arg) {
  std::string_view text;
  if (!read_text(arg, "Screener()", "spec_json", &text)) return nullptr;
  ModuleState* state = state_of_type(type);
  if (state == nullptr) return nullptr;

  std::unique_ptr<Screener> core;
  try {
    auto created = Screener::create(text);
    if (!created) {
      raise_text(PyExc_ValueError, created.error().display());
      return nullptr;
    }
    core = std::move(created).value();
  } catch (...) {
    raise_current_exception(state->fault_type);
    return nullptr;
  }

  auto alloc = reinterpret_cast<allocfunc>(PyType_GetSlot(type, Py_tp_alloc));
  PyObject* self = alloc == nullptr ? nullptr : alloc(type, 0);
  if (self == nullptr) return nullptr;
  PyScreener* screener = as_screener(self);
  screener->core = core.release();
  new (&screener->in_use) std::atomic<std::uintptr_t>(0);
  screener->owner = PyThread_get_thread_ident();
  return self;
}

PyObject* screener_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  PyObject* arg = single_argument(args, kwargs, "Screener", "spec_json");  // borrowed
  if (arg == nullptr) return nullptr;
  Py_INCREF(arg);  // see screener_command
  PyObject* self = create_instance(type, arg);
  Py_DECREF(arg);
  return self;
}

// Reports without raising: the host calls this with no way to propagate.
void report_foreign_drop(PyObject* type) {
  PyObject *saved_type, *saved_value, *saved_tb;
  PyErr_Fetch(&saved_type, &saved_value, &saved_tb);
  // Formatted by the host: nothing here may throw into a deallocator.
  PyErr_Format(PyExc_RuntimeError, "%s is unsendable, but is being dropped on another thread",
               kTypePath);
  PyErr_WriteUnraisable(type);
  PyErr_Restore(saved_type, saved_value, saved_tb);
}

void screener_dealloc(PyObject* self) {
  PyTypeObject* type = Py_TYPE(self);
  PyScreener* screener = as_screener(self);
  if (screener->core != nullptr) {
    // The engine's evaluators are not safe to touch from another thread, so
    // a foreign drop leaks them instead.
    if (PyThread_get_thread_ident() == screener->owner)
      delete screener->core;
    else
      report_foreign_drop(reinterpret_cast<PyObject*>(type));
    screener->core = nullptr;
  }
  auto free_slot = reinterpret_cast<freefunc>(PyType_GetSlot(type, Py_tp_free));
  if (free_slot != nullptr) free_slot(self);
  Py_DECREF(type);
}

PyMethodDef kMethods[] = {
    {"command", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(screener_command)),
     METH_VARARGS | METH_KEYWORDS,
     "command($self, cmd_json)\n--\n\nApply a command JSON and return the resulting response "
     "JSON."},
    {"scan_columns",
     reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(screener_scan_columns)),
     METH_VARARGS | METH_KEYWORDS,
     "scan_columns($self, data)\n--\n\n"
     "Run a batch scan of bars given as columns and return the result JSON.\n\n"
     "`data` is a list of (symbol, bars, reference, side) entries: `bars` a tuple\n"
     "(time, open, high, low, close, volume or None) of contiguous int64 and float64\n"
     "buffers, `reference` such a tuple or None, `side` the JSON text of the other\n"
     "side series or None. Raises ValueError with the error text for a failure."},
    {"feed_columns",
     reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(screener_feed_columns)),
     METH_VARARGS | METH_KEYWORDS,
     "feed_columns($self, symbol, bars, feeds_json=None)\n--\n\n"
     "Feed bars given as columns as consecutive steps of one symbol."},
    {"feed_step", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(screener_feed_step)),
     METH_VARARGS | METH_KEYWORDS,
     "feed_step($self, symbols, bars)\n--\n\n"
     "Feed one bar for each symbol; a rejected step changes nothing."},
    {"evaluate", screener_evaluate, METH_NOARGS,
     "evaluate($self)\n--\n\nEvaluate the live universe and return the result JSON."},
    {"scan_needs_context", screener_scan_needs_context, METH_NOARGS,
     "scan_needs_context($self)\n--\n\n"
     "Whether the shards of a split scan need the context of a gather pass."},
    {"scan_gather",
     reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(screener_scan_gather)),
     METH_VARARGS | METH_KEYWORDS,
     "scan_gather($self, data)\n--\n\n"
     "A shard's contribution to the scan context, as bytes (data as for scan_columns)."},
    {"scan_context",
     reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(screener_scan_context)),
     METH_VARARGS | METH_KEYWORDS,
     "scan_context($self, gathered)\n--\n\n"
     "Merge every shard's gathered bytes into the scan context, as bytes."},
    {"scan_partial",
     reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(screener_scan_partial)),
     METH_VARARGS | METH_KEYWORDS,
     "scan_partial($self, data, context=None)\n--\n\n"
     "Scan one shard of the universe and return its partial state as bytes."},
    {"scan_finish",
     reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(screener_scan_finish)),
     METH_VARARGS | METH_KEYWORDS,
     "scan_finish($self, partials)\n--\n\n"
     "Merge every shard's partial state and return the scan's response JSON: the\n"
     "result document, or the error reply of the scan's first error."},
    {"version", screener_version, METH_NOARGS | METH_STATIC,
     "version()\n--\n\nThe library version."},
    {nullptr, nullptr, 0, nullptr},
};

constexpr const char* kTypeDoc =
    "Screener(spec_json)\n--\n\n"
    "A screener instance driven by JSON commands.\n\n"
    "`unsendable`: the screener holds a streaming universe of stateful indicator\n"
    "evaluators, so a handle is bound to the thread that created it.";

PyType_Slot kSlots[] = {
    {Py_tp_new, reinterpret_cast<void*>(screener_new)},
    {Py_tp_dealloc, reinterpret_cast<void*>(screener_dealloc)},
    {Py_tp_methods, kMethods},
    {Py_tp_doc, const_cast<char*>(kTypeDoc)},
    {0, nullptr},
};

PyType_Spec kSpec = {
    "tolvex_screener._tolvex_screener.Screener",
    static_cast<int>(sizeof(PyScreener)),
    0,
    Py_TPFLAGS_DEFAULT,
    kSlots,
};

}  // namespace

PyObject* make_screener_type(PyObject* module) {
  return PyType_FromModuleAndSpec(module, &kSpec, nullptr);
}

}  // namespace tolvex::python
