// The breadth snapshot's settings a specification asks for, defaults filled.
#pragma once

#include "scan/breadth_state.h"
#include "scan/spec.h"

namespace tolvex::screener {

BreadthSettings breadth_settings(const ScanSpec& spec);

}  // namespace tolvex::screener
