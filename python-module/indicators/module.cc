// The extension module `_tolvex_indicators`: the indicator registry for the
// Python layer's `tolvex_screener.indicators`. It is a module of its own so
// that `_tolvex_screener` keeps exactly its one class and version string.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <string>

#include "catalogue.h"

namespace tolvex::python {
namespace {

constexpr const char* kModuleDoc =
    "The native indicator registry (`tolvex_screener._tolvex_indicators`).";

// The catalogue is built on each call rather than cached in a global;
// callers keep the parsed result.
PyObject* module_catalogue(PyObject*, PyObject*) {
  const std::string text = screener::catalogue_json();
  return PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size()));
}

PyMethodDef kMethods[] = {
    {"catalogue", module_catalogue, METH_NOARGS,
     "catalogue()\n--\n\nThe registered indicator types and aliases as a JSON text."},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef_Slot kSlots[] = {
    {0, nullptr},
};

// The host requires a definition with static storage that it may write to
// during initialisation; it holds no state of ours.
PyModuleDef kModuleDef = {
    PyModuleDef_HEAD_INIT,
    "_tolvex_indicators",
    kModuleDoc,
    0,
    kMethods,
    kSlots,
    nullptr,
    nullptr,
    nullptr,
};

}  // namespace
}  // namespace tolvex::python

PyMODINIT_FUNC PyInit__tolvex_indicators(void) {
  return PyModuleDef_Init(&tolvex::python::kModuleDef);
}
