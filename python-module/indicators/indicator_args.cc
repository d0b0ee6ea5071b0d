/*
 * Turns Python arguments into indicator inputs and turns failures into Python exceptions. read_str
 * and read_number check one argument each, read_params reads an array of them as doubles, and
 * build_evaluator looks an indicator up by name and builds it, raising through
 * raise_screener_error on an unknown name or a failed build. raise_current_as converts the C++
 * exception being handled into a Python error, so it must be called from inside a catch block.
 */
#include "indicator_args.h"

#include <exception>
#include <new>
#include <string>
#include <utility>

namespace tolvex::python {

void raise_screener_error(std::string_view text) {
  PyObject* message =
      PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "replace");
  if (message == nullptr) return;
  PyObject* errors = PyImport_ImportModule("tolvex_screener._errors");
  PyObject* type = errors == nullptr ? nullptr : PyObject_GetAttrString(errors, "ScreenerError");
  Py_XDECREF(errors);
  // If the errors module or its class cannot be loaded, that failure is cleared and a ValueError
  // carries the same message.
  if (type == nullptr) {
    PyErr_Clear();
    PyErr_SetObject(PyExc_ValueError, message);
  } else {
    PyErr_SetObject(type, message);
    Py_DECREF(type);
  }
  Py_DECREF(message);
}

void raise_current_as(PyObject* fault_type) {
  PyObject* type = fault_type != nullptr ? fault_type : PyExc_RuntimeError;
  try {
    // Rethrows the exception currently being handled, so the caller must be inside a handler.
    throw;
  } catch (const std::bad_alloc&) {
    // Out-of-memory always becomes MemoryError, whatever fault_type is.
    PyErr_NoMemory();
  } catch (const std::exception& e) {
    PyErr_SetString(type, e.what());
  } catch (...) {
    PyErr_SetString(type, "unknown internal error");
  }
}

bool read_str(PyObject* obj, const char* what, std::string_view* out) {
  if (!PyUnicode_Check(obj)) {
    PyErr_Format(PyExc_TypeError, "%s must be str, not %R", what, obj);
    return false;
  }
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(obj, &size);
  // The text lives in the str object, so the view is valid only while obj is alive.
  if (data == nullptr) return false;
  *out = std::string_view(data, static_cast<std::size_t>(size));
  return true;
}

bool read_number(PyObject* obj, const char* what, double* out) {
  if (PyFloat_Check(obj)) {
    *out = PyFloat_AsDouble(obj);
    return true;
  }
  // Python would take a bool as 1 or 0 and a str through float(); neither
  // is a number here.
  if (!PyBool_Check(obj) && !PyUnicode_Check(obj) && !PyBytes_Check(obj)) {
    const double v = PyFloat_AsDouble(obj);
    // A result of -1.0 is also a real value, so only a set error marks failure.
    if (!(v == -1.0 && PyErr_Occurred())) {
      *out = v;
      return true;
    }
    if (!PyErr_ExceptionMatches(PyExc_TypeError)) return false;  // an int too large
    PyErr_Clear();
  }
  PyErr_Format(PyExc_TypeError, "%s must be a number, not %R", what, obj);
  return false;
}

bool read_params(PyObject* const* items, Py_ssize_t n, std::vector<double>& out) {
  out.reserve(static_cast<std::size_t>(n));
  for (Py_ssize_t i = 0; i < n; ++i) {
    double v = 0;
    // Stops at the first parameter that is not a number; values read before it stay in out.
    if (!read_number(items[i], "an indicator parameter", &v)) return false;
    out.push_back(v);
  }
  return true;
}

IndicatorBox build_evaluator(std::string_view name, const std::vector<double>& params,
                             const IndicatorRow** row) {
  *row = find_row(name);
  // An unknown name leaves *row null and returns an empty box with ScreenerError set.
  if (*row == nullptr) {
    const std::string text = "unknown indicator: " + std::string(name);
    raise_screener_error(text);
    return nullptr;
  }
  BuildResult built = build_from_row(**row, params);
  if (!built) {
    raise_screener_error(to_string(built.error()));
    return nullptr;
  }
  return std::move(built).value();
}

}  // namespace tolvex::python
