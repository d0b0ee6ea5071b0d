// The shell of every swing-point pattern: an own tracker keeping the last
// K pivots (5 % reversals), no value until K pivots exist, then 0 on every
// accepted bar except one that confirms a pivot completing the pattern,
// which gets the pattern's sign. The type supplies only its geometric test
// over the K pivots, oldest first:
//
//   static int test(const SwingTracker& pivots);   // +1, -1 or 0
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/swing_tracker.h"
#include "records.h"

namespace tolvex {

// The reversal that confirms a swing point, the same for every pattern.
inline constexpr double kPatternReversal = 0.05;

template <class Derived, std::size_t K>
class PivotPattern : public BarDriven<Derived> {
 public:
  std::optional<double> push(const Candle& bar) {
    const bool confirmed = pivots_.push(bar.high, bar.low);
    if (pivots_.size() < K) return std::nullopt;
    if (!confirmed) return 0.0;
    return static_cast<double>(Derived::test(pivots_));
  }
  // Nominal: the K-th pivot needs at least K reversals, so the first value
  // comes when the price path allows.
  std::size_t warmup() const override { return K + 1; }

 protected:
  PivotPattern() : pivots_(kPatternReversal, K) {}

 private:
  SwingTracker pivots_;
};

}  // namespace tolvex
