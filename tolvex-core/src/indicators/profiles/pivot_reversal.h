// Pivot reversal: -1 on the bar whose close first falls below the last pivot
// low, +1 on the bar whose close first rises above the last pivot high,
// else 0. A pivot is the bar with l bars before and r bars after it whose
// high (low) strictly beats all of theirs.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class PivotReversal final : public BarDriven<PivotReversal> {
 public:
  // Neither side has a limit of its own; refusing what could never be
  // stored bounds each by MAX_PERIOD, so l + r + 1 cannot wrap.
  static Result<PivotReversal, IndicatorError> create(std::size_t left, std::size_t right) {
    if (left == 0 || right == 0) return err(IndicatorError::period_zero());
    TOLVEX_TRY(check_storable(left));
    TOLVEX_TRY(check_storable(right));
    return PivotReversal(left, right);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  PivotReversal(std::size_t left, std::size_t right) : window_(left + right + 1), left_(left) {}

  struct Bar {
    double high;
    double low;
  };

  FifoWindow<Bar> window_;
  std::size_t left_;
  std::optional<double> prev_close_;
  std::optional<double> pivot_high_;
  std::optional<double> pivot_low_;
};

}  // namespace tolvex
