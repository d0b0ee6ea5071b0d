// Bands at a fixed proportion above and below the simple mean.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/sma_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Publishes three lines built from one simple mean, and returns whatever publish gives for them.
class MaEnvelope final : public CloseDriven<MaEnvelope, MultiOutputEvaluator> {
 public:
  // The width is checked before the period: NaN, infinite, zero and negative widths are all
  // rejected.
  static Result<MaEnvelope, IndicatorError> create(std::size_t n, double width) {
    if (!std::isfinite(width) || !(width > 0))
      return err(IndicatorError::non_positive_multiplier());
    TOLVEX_TRY(check_period(n));
    return MaEnvelope(n, width);
  }

  std::optional<double> push(double x) {
    auto m = sma_.push(x);
    if (!m) return std::nullopt;
    // For a mean of 100 and width 0.025, the lines are 102.5, 100 and 97.5.
    return publish({{"upper", *m * (1 + width_)}, {"middle", *m}, {"lower", *m * (1 - width_)}});
  }
  // No bands appear until the simple mean has its first value, after n closes.
  std::size_t warmup() const override { return sma_.period(); }

 private:
  MaEnvelope(std::size_t n, double width) : sma_(n), width_(width) {}
  SmaStage sma_;
  double width_;
};

}  // namespace tolvex
