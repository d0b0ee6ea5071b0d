// Whether the bar at one position of a window is a strict swing point: its
// high above every other high, its low below every other low. A tie with
// any other bar rules it out.
#pragma once

#include <cstddef>

namespace tolvex {

struct StrictExtremes {
  bool high = true;
  bool low = true;
};

// `Window` is a FifoWindow of items with `high` and `low` members.
template <class Window>
StrictExtremes strict_extremes(const Window& window, std::size_t pos) {
  const auto& centre = window[pos];
  const double h = centre.high;
  const double l = centre.low;
  StrictExtremes out;
  std::size_t i = 0;
  window.for_each([&](const auto& item) {
    if (i++ == pos) return;
    if (item.high >= h) out.high = false;
    if (item.low <= l) out.low = false;
  });
  return out;
}

}  // namespace tolvex
