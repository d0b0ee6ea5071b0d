// What `compute` and the `Indicator` handle share: reading a type name and
// its parameters, building the evaluator, and raising the package's errors.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "registry.h"

namespace tolvex::python {

// Raises the package's ScreenerError (a ValueError) with `text`, so that a
// rejected input reads as a rejected command does; a bare native module
// without its package raises ValueError.
void raise_screener_error(std::string_view text);

// Inside a catch block: MemoryError for std::bad_alloc, else `fault_type`
// (RuntimeError when null) with the exception's text.
void raise_current_as(PyObject* fault_type);

// Borrows the UTF-8 text of a str; TypeError naming `what` otherwise.
bool read_str(PyObject* obj, const char* what, std::string_view* out);

// A float, an int or anything with __float__ (never a bool or a str).
bool read_number(PyObject* obj, const char* what, double* out);

// The numbers of `items` as a parameter list.
bool read_params(PyObject* const* items, Py_ssize_t n, std::vector<double>& out);

// The evaluator of `name` (aliases resolved) with `params`, and its row;
// null with ValueError carrying the registry's text when it cannot be
// built.
IndicatorBox build_evaluator(std::string_view name, const std::vector<double>& params,
                             const IndicatorRow** row);

// The values a type gives per step: its named outputs, or its one value.
inline std::size_t output_count(const IndicatorRow& row) {
  const std::size_t n = word_count(row.outputs);
  return n == 0 ? 1 : n;
}

}  // namespace tolvex::python
