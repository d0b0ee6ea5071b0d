#include "indicators/families.h"

namespace tolvex {

// No types registered yet.
std::span<const IndicatorRow> candlesticks_rows() {
  return {};
}

}  // namespace tolvex
