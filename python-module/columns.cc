/*
 * Turns Python bar columns into engine candles in two steps: read_series_columns checks a six-item
 * tuple and borrows each column through HeldBuffers::add, which keeps every buffer export alive
 * until the HeldBuffers is destroyed, and append_candles then copies the borrowed rows into Candle
 * records, rejecting prices or volume that are not finite. read_symbols separately copies a list
 * or tuple of str into strings. The pointers in a SeriesColumns stay valid only while the
 * HeldBuffers that supplied them lives.
 */
#include "columns.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tolvex::python {
namespace {

// Order matches the tuple positions; index 0 is time, so append_candles names a price or volume
// field with f + 1.
constexpr const char* kFields[] = {"time", "open", "high", "low", "close", "volume"};

// The item format of a buffer as one letter, or 0. Native order and size
// only ('@', '=' and, on little-endian hosts, '<' say the same).
char format_letter(const char* format) {
  // A buffer that gives no format holds unsigned bytes, so 'B' is reported, and it matches neither
  // 'd' nor 'q'.
  if (format == nullptr) return 'B';
  std::string_view f(format);
  if (!f.empty() && (f[0] == '@' || f[0] == '=' || (f[0] == '<' && PY_LITTLE_ENDIAN))) {
    f.remove_prefix(1);
  }
  // A longer format such as "2d", or "<d" on a big-endian host, gives 0, which matches no kind.
  return f.size() == 1 ? f[0] : 0;
}

bool format_matches(char kind, char letter) {
  if (kind == 'd') return letter == 'd';
  // 'l' and 'q' are both 8-byte signed integers where 'l' is 8 bytes wide.
  return letter == 'q' || (letter == 'l' && sizeof(long) == 8);
}

// Python's repr of a float that is not finite.
const char* non_finite_text(double v) {
  if (std::isnan(v)) return "nan";
  return v > 0 ? "inf" : "-inf";
}

}  // namespace

// Also releases views kept after a failed shape or format check in add, since those are not
// removed from views_.
HeldBuffers::~HeldBuffers() {
  for (Py_buffer& view : views_) PyBuffer_Release(&view);
}

const void* HeldBuffers::add(PyObject* obj, char kind, const std::string& label, const char* name,
                             std::size_t* length) {
  const char* expected = kind == 'd' ? "float64" : "int64";
  // The slot is had first: once the export exists nothing may fail before
  // the destructor can see it, or the exporter would stay pinned for good.
  views_.emplace_back();
  if (PyObject_GetBuffer(obj, &views_.back(), PyBUF_C_CONTIGUOUS | PyBUF_FORMAT) < 0) {
    // No export was made, so the empty slot is dropped and nothing will be released for it.
    views_.pop_back();
    // A MemoryError passes through unchanged; any other failure is replaced by a TypeError naming
    // the column and the object's type.
    if (PyErr_ExceptionMatches(PyExc_MemoryError)) return nullptr;
    PyErr_Clear();
    PyObject* type_name =
        PyObject_GetAttrString(reinterpret_cast<PyObject*>(Py_TYPE(obj)), "__name__");
    // If the type's name cannot be read, that lookup's error is the one left set.
    if (type_name == nullptr) return nullptr;
    PyErr_Format(PyExc_TypeError,
                 "%s: the %s column must be a contiguous one-dimensional buffer of %s, not %U",
                 label.c_str(), name, expected, type_name);
    Py_DECREF(type_name);
    return nullptr;
  }
  Py_buffer& held = views_.back();
  const char letter = format_letter(held.format);
  // For example, a float32 array fails on itemsize 4 and a two-dimensional float64 array fails on
  // ndim.
  if (held.ndim != 1 || held.itemsize != 8 || !format_matches(kind, letter)) {
    PyErr_Format(PyExc_TypeError,
                 "%s: the %s column must be a contiguous one-dimensional buffer of %s, not "
                 "format '%s' with %d dimensions",
                 label.c_str(), name, expected, held.format == nullptr ? "B" : held.format,
                 held.ndim);
    // The view stays in views_ and is released by the destructor.
    return nullptr;
  }
  *length = static_cast<std::size_t>(held.len / 8);
  return held.buf;
}

bool read_series_columns(PyObject* obj, std::string label, HeldBuffers& held, SeriesColumns& out) {
  if (!PyTuple_Check(obj) || PyTuple_Size(obj) != 6) {
    PyErr_Format(PyExc_TypeError,
                 "%s: bars are a tuple of six columns (time, open, high, low, close, volume or "
                 "None)",
                 label.c_str());
    return false;
  }
  out.label = std::move(label);
  std::size_t lengths[6] = {};
  // The number of columns whose lengths are compared: 5 while volume is None, 6 once a volume
  // column is read.
  int present = 5;
  for (int i = 0; i < 6; ++i) {
    PyObject* item = PyTuple_GetItem(obj, i);  // borrowed
    if (item == nullptr) return false;
    // Only the last item may be None; volume then stays null.
    if (i == 5 && item == Py_None) break;
    // The time column must hold 8-byte signed integers, every other column doubles.
    const void* data = held.add(item, i == 0 ? 'q' : 'd', out.label, kFields[i], &lengths[i]);
    if (data == nullptr) return false;
    if (i == 0) {
      out.time = static_cast<const std::int64_t*>(data);
    } else if (i < 5) {
      out.prices[i - 1] = static_cast<const double*>(data);
    } else {
      out.volume = static_cast<const double*>(data);
      present = 6;
    }
  }
  // Each present column is compared with the time column; for time 100, open 100, high 100, low
  // 100, close 99 and no volume, the message lists "99, 100".
  if (std::any_of(lengths + 1, lengths + present, [&](std::size_t n) { return n != lengths[0]; })) {
    std::vector<std::size_t> distinct(lengths, lengths + present);
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::string list;
    for (std::size_t n : distinct) list += (list.empty() ? "" : ", ") + std::to_string(n);
    PyErr_Format(PyExc_ValueError, "%s: the columns differ in length ([%s])", out.label.c_str(),
                 list.c_str());
    return false;
  }
  // On any false return out may already hold the label and some pointers.
  out.length = lengths[0];
  return true;
}

bool read_symbols(PyObject* obj, std::vector<std::string>& out) {
  // Other sequence types are refused even though PySequence_Size would accept them.
  if (!PyList_Check(obj) && !PyTuple_Check(obj)) {
    PyErr_SetString(PyExc_TypeError, "symbols must be a list or tuple of str");
    return false;
  }
  const Py_ssize_t n = PySequence_Size(obj);
  if (n < 0) return false;
  out.reserve(static_cast<std::size_t>(n));
  for (Py_ssize_t i = 0; i < n; ++i) {
    PyObject* item = PySequence_GetItem(obj, i);  // new reference
    if (item == nullptr) return false;
    if (!PyUnicode_Check(item)) {
      PyErr_Format(PyExc_TypeError, "a symbol must be str, not %R", item);
      Py_DECREF(item);
      return false;
    }
    Py_ssize_t size = 0;
    const char* text = PyUnicode_AsUTF8AndSize(item, &size);
    if (text != nullptr) out.emplace_back(text, static_cast<std::size_t>(size));
    Py_DECREF(item);
    // The item is released first; symbols read before the failure stay in out.
    if (text == nullptr) return false;
  }
  return true;
}

std::optional<std::string> append_candles(const SeriesColumns& c, std::vector<Candle>& out) {
  out.reserve(out.size() + c.length);
  for (std::size_t i = 0; i < c.length; ++i) {
    Candle bar;
    bar.time = c.time[i];
    bar.open = c.prices[0][i];
    bar.high = c.prices[1][i];
    bar.low = c.prices[2][i];
    bar.close = c.prices[3][i];
    // A series without a volume column gets volume 0 in every bar.
    bar.volume = c.volume != nullptr ? c.volume[i] : 0.0;
    const double values[5] = {bar.open, bar.high, bar.low, bar.close, bar.volume};
    for (int f = 0; f < 5; ++f) {
      if (!std::isfinite(values[f])) {
        // Rows before the bad one stay appended; a NaN high in row 3 leaves three new bars and
        // returns "<label>, row 3: high is not finite (nan)".
        return c.label + ", row " + std::to_string(i) + ": " + kFields[f + 1] + " is not finite (" +
               non_finite_text(values[f]) + ")";
      }
    }
    out.push_back(bar);
  }
  return std::nullopt;
}

}  // namespace tolvex::python
