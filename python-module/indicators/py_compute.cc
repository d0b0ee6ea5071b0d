// `compute`: one indicator over a whole series whose columns are read in
// place, written into a float64 buffer the caller provides (so the binding
// needs no array library); the stepping runs without the interpreter lock.
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "columns.h"
#include "feeds/documents.h"
#include "indicator_args.h"
#include "indicator_series.h"
#include "indicators_state.h"

namespace tolvex::python {
namespace {

// Series at least this long are stepped without the interpreter lock.
constexpr std::size_t kLockFreeSteps = 4096;

// Holds the export of `out` for the length of compute. held_ is set as soon as the export
// succeeds, so a buffer that the checks below reject is still released by the destructor. Copying
// is deleted so that the view can be released only once.
class WritableBuffer {
 public:
  WritableBuffer() = default;
  WritableBuffer(const WritableBuffer&) = delete;
  WritableBuffer& operator=(const WritableBuffer&) = delete;
  ~WritableBuffer() {
    if (held_) PyBuffer_Release(&view_);
  }

  // `count` float64 values in one writable, C-contiguous block, or null
  // with an exception set.
  double* borrow(PyObject* obj, std::size_t count) {
    if (PyObject_GetBuffer(obj, &view_, PyBUF_WRITABLE | PyBUF_C_CONTIGUOUS | PyBUF_FORMAT) < 0)
      return nullptr;
    held_ = true;
    // A null format means unsigned bytes under the buffer protocol, so such an exporter fails the
    // format test. The length test counts bytes: for 2 outputs over 100 steps, count is 200 and
    // len must be 1600.
    const std::string_view format = view_.format == nullptr ? "B" : view_.format;
    if (view_.itemsize != 8 || (format != "d" && format != "@d" && format != "=d") ||
        static_cast<std::size_t>(view_.len) != count * 8) {
      PyErr_Format(PyExc_ValueError,
                   "compute() out must be a writable float64 buffer of %zu values", count);
      return nullptr;
    }
    return static_cast<double*>(view_.buf);
  }

 private:
  Py_buffer view_{};
  bool held_ = false;
};

// A float64 column as long as close, or null for None.
bool optional_column(PyObject* obj, HeldBuffers& held, const char* name, std::size_t length,
                     const double** out) {
  *out = nullptr;
  // None leaves the pointer null and succeeds, so the column is simply absent from the view.
  if (obj == Py_None) return true;
  std::size_t n = 0;
  const void* data = held.add(obj, 'd', "compute()", name, &n);
  if (data == nullptr) return false;
  if (n != length) {
    PyErr_Format(PyExc_ValueError, "the %s column has %zu values but close has %zu", name, n,
                 length);
    return false;
  }
  *out = static_cast<const double*>(data);
  return true;
}

// Close is read first because its length becomes view.length, and every other column is measured
// against it. The view keeps raw pointers into buffers registered with `held`, which compute keeps
// alive until it returns. 'q' asks for int64 time and 'd' for float64.
bool read_view(PyObject* columns, PyObject* reference, HeldBuffers& held,
               screener::SeriesView& view) {
  if (!PyTuple_Check(columns) || PyTuple_Size(columns) != 6) {
    PyErr_SetString(PyExc_TypeError,
                    "compute() columns are a tuple (time, open, high, low, close, volume) of "
                    "buffers, each but close possibly None");
    return false;
  }
  std::size_t n = 0;
  const void* close = held.add(PyTuple_GetItem(columns, 4), 'd', "compute()", "close", &n);
  if (close == nullptr) return false;
  view.length = n;
  view.close = static_cast<const double*>(close);
  PyObject* time = PyTuple_GetItem(columns, 0);
  if (time != Py_None) {
    std::size_t tn = 0;
    const void* t = held.add(time, 'q', "compute()", "time", &tn);
    if (t == nullptr) return false;
    if (tn != n) {
      PyErr_Format(PyExc_ValueError, "the time column has %zu values but close has %zu", tn, n);
      return false;
    }
    view.time = static_cast<const std::int64_t*>(t);
  }
  // The chain stops at the first column that fails, leaving that column's exception set. Reference
  // goes through the same length check as the price columns.
  return optional_column(PyTuple_GetItem(columns, 1), held, "open", n, &view.open) &&
         optional_column(PyTuple_GetItem(columns, 2), held, "high", n, &view.high) &&
         optional_column(PyTuple_GetItem(columns, 3), held, "low", n, &view.low) &&
         optional_column(PyTuple_GetItem(columns, 5), held, "volume", n, &view.volume) &&
         optional_column(reference, held, "reference", n, &view.reference);
}

// Name and params come first because building the evaluator yields the row that the side-series
// check and the output count both need. The columns, side series and out buffer follow.
// module_compute has already guaranteed six arguments.
PyObject* compute(PyObject* const* args) {
  std::string_view name;
  if (!read_str(args[0], "compute() name", &name)) return nullptr;
  if (!PyTuple_Check(args[1])) {
    PyErr_SetString(PyExc_TypeError, "compute() params must be a tuple of numbers");
    return nullptr;
  }
  std::vector<double> params;
  // The tuple's borrowed items are gathered into a contiguous array because read_params takes a
  // pointer and a count.
  std::vector<PyObject*> items;
  for (Py_ssize_t i = 0; i < PyTuple_Size(args[1]); ++i)
    items.push_back(PyTuple_GetItem(args[1], i));
  if (!read_params(items.data(), static_cast<Py_ssize_t>(items.size()), params)) return nullptr;
  const IndicatorRow* row = nullptr;
  IndicatorBox ev = build_evaluator(name, params, &row);
  if (!ev) return nullptr;

  HeldBuffers held;
  screener::SeriesView view;
  if (!read_view(args[2], args[3], held, view)) return nullptr;
  // view.side points into `side`, which lives in this frame until run_series is done.
  std::optional<screener::SymbolSeries> side;
  if (args[4] != Py_None) {
    std::string_view text;
    if (!read_str(args[4], "compute() side_json", &text)) return nullptr;
    auto read = screener::read_side_series(text);
    if (!read) {
      raise_screener_error(read.error().display());
      return nullptr;
    }
    side = std::move(read).value();
    auto checked = screener::check_side_series(row->name, view.length, *side);
    if (!checked) {
      raise_screener_error(checked.error().display());
      return nullptr;
    }
    view.side = &*side;
  }
  // One output when the row names none. For example, 3 named outputs over 5000 steps need an out
  // buffer of 15000 float64 values.
  const std::size_t outputs = output_count(*row);
  WritableBuffer out;
  double* dest = out.borrow(args[5], outputs * view.length);
  if (dest == nullptr) return nullptr;
  // With 4095 steps or fewer the run keeps the lock, and any C++ exception passes straight to
  // module_compute's handler.
  if (view.length < kLockFreeSteps) {
    screener::run_series(*ev, view, outputs, dest);
    Py_RETURN_NONE;
  }
  // An exception must not leave the block between the two macros, or the lock would never be taken
  // back. It is caught, kept and rethrown once the lock is held again.
  std::exception_ptr failure;
  Py_BEGIN_ALLOW_THREADS;
  try {
    screener::run_series(*ev, view, outputs, dest);
  } catch (...) {
    failure = std::current_exception();
  }
  Py_END_ALLOW_THREADS;
  if (failure) std::rethrow_exception(failure);
  Py_RETURN_NONE;
}

}  // namespace

// Any C++ exception out of compute, including one rethrown after the lock-free run, becomes the
// module's fault type, or RuntimeError when the module state cannot be found.
PyObject* module_compute(PyObject* module, PyObject* const* args, Py_ssize_t nargs) {
  if (nargs != 6) {
    PyErr_Format(PyExc_TypeError,
                 "compute() takes 6 positional arguments (name, params, columns, reference, "
                 "side_json, out) but %zd were given",
                 nargs);
    return nullptr;
  }
  try {
    return compute(args);
  } catch (...) {
    IndicatorsState* state = indicators_state(module);
    raise_current_as(state == nullptr ? nullptr : state->fault_type);
    return nullptr;
  }
}

}  // namespace tolvex::python
