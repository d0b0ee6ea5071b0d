// Bars given as columns: one buffer per field, read in place through the
// buffer protocol (limited API 3.11) and copied once into the engine's
// records.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "records.h"

namespace tolvex::python {

// Buffer exports held for the length of a call. Reading the memory needs no
// interpreter lock (an export pins it); releasing does, so an instance must
// be destroyed with the lock held.
class HeldBuffers {
 public:
  HeldBuffers() = default;
  HeldBuffers(const HeldBuffers&) = delete;
  HeldBuffers& operator=(const HeldBuffers&) = delete;
  ~HeldBuffers();

  // Borrows `obj` as a one-dimensional, C-contiguous buffer of 8-byte items
  // of `kind` ('q' signed integers, 'd' doubles). Null with TypeError
  // naming `label` and `name` when it is not one.
  const void* add(PyObject* obj, char kind, const std::string& label, const char* name,
                  std::size_t* length);

 private:
  std::deque<Py_buffer> views_;  // stable addresses: a view is released where it was filled
};

// One series' columns as borrowed pointers; `volume` is null when absent.
struct SeriesColumns {
  std::string label;  // the series in messages: the symbol, or "<symbol> reference"
  std::size_t length = 0;
  const std::int64_t* time = nullptr;
  const double* prices[4] = {};  // open, high, low, close
  const double* volume = nullptr;
};

// Reads a tuple (time, open, high, low, close, volume or None). False with
// TypeError or ValueError (columns of different lengths) set.
bool read_series_columns(PyObject* obj, std::string label, HeldBuffers& held, SeriesColumns& out);

// Reads a sequence of str. False with TypeError set.
bool read_symbols(PyObject* obj, std::vector<std::string>& out);

// Appends the bars of `columns` to `out`. A value that is not finite stops
// it with the text "<label>, row <i>: <field> is not finite (<value>)" for
// the first such value by row, then field order. Needs no interpreter lock.
std::optional<std::string> append_candles(const SeriesColumns& columns, std::vector<Candle>& out);

}  // namespace tolvex::python
