#include "indicators/families.h"

namespace tolvex {

// No types registered yet.
std::span<const IndicatorRow> breadth_rows() {
  return {};
}

}  // namespace tolvex
