// Know sure thing: four smoothed rates of change of growing span, weighted
// 1, 2, 3, 4, with a simple-mean signal line. Outputs "kst" and "signal".
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "indicators/momentum/rate_of_change_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Kst final : public CloseDriven<Kst, MultiOutputEvaluator> {
 public:
  // Four ROC periods, four smoothing periods (one per ROC), the signal period.
  static Result<Kst, IndicatorError> create(std::size_t r1, std::size_t r2, std::size_t r3,
                                            std::size_t r4, std::size_t s1, std::size_t s2,
                                            std::size_t s3, std::size_t s4, std::size_t g) {
    const Periods p{r1, r2, r3, r4, s1, s2, s3, s4, g};
    for (std::size_t v : p)
      if (v == 0) return err(IndicatorError::period_zero());
    for (std::size_t v : p) TOLVEX_TRY(check_period(v));
    return Kst(p);
  }

  std::optional<double> push(double x);
  std::size_t warmup() const override { return warmup_; }

 private:
  using Periods = std::array<std::size_t, 9>;
  explicit Kst(const Periods& p);
  std::array<RateOfChangeStage, 4> rocs_;
  std::array<SumWindow, 4> means_;
  SumWindow signal_;
  std::size_t warmup_;
};

}  // namespace tolvex
