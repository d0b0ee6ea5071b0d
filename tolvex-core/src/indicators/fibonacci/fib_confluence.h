// FibConfluence: where the retracements of the recent swings cluster. Each
// leg between consecutive points of the last six contributes its 38.2 %,
// 50 % and 61.8 % retracements; the largest group of levels lying within
// 3 % of one of them (the later one on a tie) gives the mean price of the
// group ("price") and its size ("strength").
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/swing_tracker.h"
#include "records.h"
#include "result.h"

namespace tolvex {

struct Confluence {
  double price = 0;
  std::size_t strength = 0;
};

// The best cluster of `levels` (at least one level).
Confluence best_confluence(const double* levels, std::size_t count);

class FibConfluence final : public BarDriven<FibConfluence, MultiOutputEvaluator> {
 public:
  static Result<FibConfluence, IndicatorError> create() { return FibConfluence(); }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return 3; }

 private:
  static constexpr std::size_t kPoints = 6;
  FibConfluence() = default;
  SwingTracker swings_{kSwingReversal, kPoints};
  // Three levels per leg, rebuilt when a swing point is added; kept here so
  // that a step never allocates.
  std::array<double, 3 * (kPoints - 1)> levels_{};
  // The best cluster of the current levels.
  Confluence best_;
};

}  // namespace tolvex
