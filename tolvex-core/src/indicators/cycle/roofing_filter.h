// Ehlers' roofing filter: a one-pole high-pass of period hp_period and a
// super smoother of length lp_period, passing the cycles between them.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/cycle/roofing_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class RoofingFilter final : public CloseDriven<RoofingFilter> {
 public:
  // hp_period only sets a coefficient, so it has no upper bound.
  static Result<RoofingFilter, IndicatorError> create(std::size_t lp, std::size_t hp) {
    if (lp == 0 || hp == 0) return err(IndicatorError::period_zero());
    if (lp >= hp)
      return err(IndicatorError::invalid_period("lp_period must be strictly less than hp_period"));
    TOLVEX_TRY(check_period(lp));
    return RoofingFilter(lp, hp);
  }

  std::optional<double> push(double x) { return stage_.push(x); }
  std::size_t warmup() const override { return 1; }

 private:
  RoofingFilter(std::size_t lp, std::size_t hp)
      : stage_(roofing_alpha(static_cast<double>(hp)), SuperSmootherStage(lp)) {}
  RoofingStage stage_;
};

}  // namespace tolvex
