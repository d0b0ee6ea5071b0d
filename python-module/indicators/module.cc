// The extension module `_tolvex_indicators`: the indicator registry for the
// Python layer's `tolvex_screener.indicators` (the catalogue, a series
// runner and the streaming handle `Indicator`). It is a module of its own
// so that `_tolvex_screener` keeps exactly its one class and version string.
#include <string>

#include "catalogue.h"
#include "indicators_state.h"

namespace tolvex::python {
namespace {

constexpr const char* kModuleDoc =
    "The native indicator registry (`tolvex_screener._tolvex_indicators`).";
constexpr const char* kFaultName = "tolvex_screener._tolvex_indicators.IndicatorFault";
constexpr const char* kFaultDoc =
    "A fault of the binding itself (an invariant violation). It derives from\n"
    "BaseException so that handlers for Exception do not swallow it.";

// The catalogue is built on each call rather than cached in a global;
// callers keep the parsed result.
PyObject* module_catalogue(PyObject*, PyObject*) {
  const std::string text = screener::catalogue_json();
  return PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size()));
}

PyMethodDef kMethods[] = {
    {"catalogue", module_catalogue, METH_NOARGS,
     "catalogue()\n--\n\nThe registered indicator types and aliases as a JSON text."},
    {"compute", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(module_compute)),
     METH_FASTCALL,
     "compute(name, params, columns, reference, side_json, out, /)\n--\n\n"
     "Step one indicator through a whole series and write its values into `out`.\n\n"
     "`columns` is (time, open, high, low, close, volume): contiguous int64 (time)\n"
     "and float64 buffers of one length, each but close possibly None; `reference`\n"
     "a float64 buffer of reference closes (NaN: none that step) or None;\n"
     "`side_json` the JSON text of the derivs, books, trades and sections series\n"
     "or None; `out` a writable float64 buffer of outputs x steps values, NaN\n"
     "where a step gives none."},
    {nullptr, nullptr, 0, nullptr},
};

int exec_module(PyObject* module) {
  IndicatorsState* state = indicators_state(module);
  if (state == nullptr) return -1;
  state->fault_type =
      PyErr_NewExceptionWithDoc(kFaultName, kFaultDoc, PyExc_BaseException, nullptr);
  if (state->fault_type == nullptr) return -1;
  state->indicator_type = make_indicator_type(module);
  if (state->indicator_type == nullptr) return -1;
  return PyModule_AddObjectRef(module, "Indicator", state->indicator_type);
}

int traverse_module(PyObject* module, visitproc visit, void* arg) {
  auto* state = static_cast<IndicatorsState*>(PyModule_GetState(module));
  if (state != nullptr) {
    Py_VISIT(state->indicator_type);
    Py_VISIT(state->fault_type);
  }
  return 0;
}

int clear_module(PyObject* module) {
  auto* state = static_cast<IndicatorsState*>(PyModule_GetState(module));
  if (state != nullptr) {
    Py_CLEAR(state->indicator_type);
    Py_CLEAR(state->fault_type);
  }
  return 0;
}

void free_module(void* module) {
  clear_module(static_cast<PyObject*>(module));
}

PyModuleDef_Slot kSlots[] = {
    {Py_mod_exec, reinterpret_cast<void*>(exec_module)},
    {0, nullptr},
};

// The host requires a definition with static storage that it may write to
// during initialisation; it holds no state of ours.
PyModuleDef kModuleDef = {
    PyModuleDef_HEAD_INIT,
    "_tolvex_indicators",
    kModuleDoc,
    static_cast<Py_ssize_t>(sizeof(IndicatorsState)),
    kMethods,
    kSlots,
    traverse_module,
    clear_module,
    free_module,
};

}  // namespace

IndicatorsState* indicators_state(PyObject* module) {
  return static_cast<IndicatorsState*>(PyModule_GetState(module));
}

IndicatorsState* indicators_state_of_type(PyTypeObject* type) {
  PyObject* module = PyType_GetModule(type);  // borrowed
  return module == nullptr ? nullptr : indicators_state(module);
}

}  // namespace tolvex::python

PyMODINIT_FUNC PyInit__tolvex_indicators(void) {
  return PyModuleDef_Init(&tolvex::python::kModuleDef);
}
