// Anchored VWAP: anchored at the first bar the evaluator sees, which makes
// it the cumulative Vwap.
#pragma once

#include "indicators/volume/vwap.h"

namespace tolvex {

using AnchoredVwap = Vwap;

}  // namespace tolvex
