// Stochastic RSI: where the RSI sits within the range of its last k
// values, 0 to 100 (50 for a flat window).
#pragma once

#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "indicators/common/rsi_stage.h"
#include "indicators/oscillators/stochastic.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class StochRsi final : public CloseDriven<StochRsi> {
 public:
  static Result<StochRsi, IndicatorError> create(std::size_t a, std::size_t k) {
    if (a == 0 || k == 0) return err(IndicatorError::period_zero());
    TOLVEX_TRY(check_period(a));
    TOLVEX_TRY(check_period(k));
    return StochRsi(a, k);
  }

  std::optional<double> push(double x) {
    auto rsi = rsi_.push(x);
    if (!rsi) return std::nullopt;
    values_.push(*rsi);
    if (!values_.is_full()) return std::nullopt;
    const double lo = scan_min(values_);
    const double hi = scan_max(values_);
    // On a flat close the index holds still up to a unit or two in the last
    // place; a range that narrow is rounding residue, and scaling the index
    // by it would swing the value across the whole 0 to 100 scale.
    if (hi - lo <= kResidue * hi) return 50.0;
    return stochastic_percent(*rsi, lo, hi);
  }
  std::size_t warmup() const override { return rsi_.period() + values_.capacity(); }

 private:
  // Relative width below which a window of indices counts as flat.
  static constexpr double kResidue = 1e-12;

  StochRsi(std::size_t a, std::size_t k) : rsi_(a), values_(k) {}
  RsiStage rsi_;
  FifoWindow<double> values_;
};

}  // namespace tolvex
