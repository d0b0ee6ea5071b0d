// Coppock curve: the weighted mean of the sum of two rates of change.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "indicators/common/stage_chain.h"
#include "indicators/common/weighted_mean.h"
#include "indicators/momentum/rate_of_change_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Coppock final : public CloseDriven<Coppock> {
 public:
  static Result<Coppock, IndicatorError> create(std::size_t r1, std::size_t r2, std::size_t w) {
    // Zero periods are turned away with period_zero before check_period sees them.
    if (r1 == 0 || r2 == 0 || w == 0) return err(IndicatorError::period_zero());
    for (std::size_t p : {r1, r2, w}) TOLVEX_TRY(check_period(p));
    return Coppock(r1, r2, w);
  }

  std::optional<double> push(double x) {
    auto a = roc1_.push(x);
    auto b = roc2_.push(x);
    // Both rates of change must be ready, so the shorter one's early readings are computed but
    // never summed.
    if (!a || !b) return std::nullopt;
    return feed(wma_, *a + *b);
  }
  std::size_t warmup() const override {
    // The longer rate of change's delay plus the weighted mean's length; r1 = 11, r2 = 14, w = 10
    // gives 24.
    return std::max(roc1_.period(), roc2_.period()) + wma_.period();
  }

 private:
  Coppock(std::size_t r1, std::size_t r2, std::size_t w) : roc1_(r1), roc2_(r2), wma_(w) {}
  RateOfChangeStage roc1_;
  RateOfChangeStage roc2_;
  WeightedMean wma_;
};

}  // namespace tolvex
