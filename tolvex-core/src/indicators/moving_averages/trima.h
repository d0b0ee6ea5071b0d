// Triangular average: a mean of length n - n/2 whose values feed a mean of
// length n/2 + 1; the first value comes after exactly n closes.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/sma_stage.h"
#include "indicators/common/stage_chain.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Trima final : public CloseDriven<Trima> {
 public:
  // Both lengths are at most n, so they pass whenever n does.
  static Result<Trima, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Trima(n);
  }

  std::optional<double> push(double x) { return feed(outer_, inner_.push(x)); }
  std::size_t warmup() const override { return inner_.period() + outer_.period() - 1; }

 private:
  explicit Trima(std::size_t n) : inner_(n - n / 2), outer_(n / 2 + 1) {}
  SmaStage inner_, outer_;
};

}  // namespace tolvex
