// Objects the indicator module creates when it is executed, kept in the
// module's own state rather than in process-wide globals.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

namespace tolvex::python {

struct IndicatorsState {
  PyObject* indicator_type;  // strong reference
  PyObject* fault_type;      // strong reference; derives directly from BaseException
};

IndicatorsState* indicators_state(PyObject* module);

// The state of the module `type` was created for, or null with an exception
// set (a subclass made in Python has no module of its own).
IndicatorsState* indicators_state_of_type(PyTypeObject* type);

// Creates the `Indicator` type bound to `module`, or returns null with an
// exception set.
PyObject* make_indicator_type(PyObject* module);

// The module function `compute(name, params, columns, reference, side_json,
// out)`.
PyObject* module_compute(PyObject* module, PyObject* const* args, Py_ssize_t nargs);

}  // namespace tolvex::python
