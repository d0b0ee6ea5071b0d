#include "indicators/families.h"

namespace tolvex {

// No types registered yet.
std::span<const IndicatorRow> volume_rows() {
  return {};
}

}  // namespace tolvex
