// FibTimeZones: whether the bars elapsed since the newest swing point's bar
// fall on a term of 1, 2, 3, 5, 8, 13, ... ("on_zone", 1 or 0), and how
// many bars remain to the next term ("bars_to_next").
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/swing_tracker.h"
#include "records.h"
#include "result.h"

namespace tolvex {

struct TimeZone {
  bool on_zone = false;
  std::uint64_t bars_to_next = 0;
};

// Walks the sequence in integers, so no term is rounded; fewer than 100
// terms fit below 2^64, which bounds the walk. A bar count large enough to
// overflow the walk (about 7e18 bars) cannot occur.
inline TimeZone time_zone(std::uint64_t a) {
  TimeZone z;
  std::uint64_t term = 1;
  std::uint64_t next = 2;
  while (term <= a) {
    if (term == a) z.on_zone = true;
    const std::uint64_t after = term + next;
    term = next;
    next = after;
  }
  z.bars_to_next = term - a;
  return z;
}

class FibTimeZones final : public BarDriven<FibTimeZones, MultiOutputEvaluator> {
 public:
  static Result<FibTimeZones, IndicatorError> create() { return FibTimeZones(); }

  std::optional<double> push(const Candle& bar) {
    swings_.push(bar.high, bar.low);
    if (swings_.size() < 1) return std::nullopt;
    const std::uint64_t elapsed = swings_.bars() - 1 - swings_.newest().index;
    const TimeZone z = time_zone(elapsed);
    return publish({{"on_zone", z.on_zone ? 1.0 : 0.0},
                    {"bars_to_next", static_cast<double>(z.bars_to_next)}});
  }
  std::size_t warmup() const override { return 2; }

 private:
  FibTimeZones() = default;
  SwingTracker swings_{kSwingReversal, 2};
};

}  // namespace tolvex
