// Mean of the last n differences close - reference per unit of their sample
// standard deviation; 0 for a window without spread. Close and reference
// are used as given (returns of the strategy and of its benchmark).
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicators/common/flat_moments.h"
#include "indicators/common/period_rules.h"
#include "result.h"

namespace tolvex {

class InformationRatio final : public IndicatorEvaluator {
 public:
  static Result<InformationRatio, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "information ratio needs period >= 2"));
    return InformationRatio(n);
  }

  // A step without a finite close and a finite reference is not counted.
  std::optional<double> update(const IndicatorInput& in) override {
    const double x = in.candle.close;
    if (!in.reference || !std::isfinite(x) || !std::isfinite(*in.reference)) return std::nullopt;
    return push(x, *in.reference);
  }

  std::optional<double> push(double x, double reference) {
    moments_.push(x - reference);
    if (!moments_.is_full()) return std::nullopt;
    const double var = moments_.sample_variance();
    if (var == 0) return 0.0;
    return moments_.mean() / std::sqrt(var);
  }
  std::size_t warmup() const override { return moments_.capacity(); }

 private:
  explicit InformationRatio(std::size_t n) : moments_(n) {}
  FlatAwareMoments moments_;
};

}  // namespace tolvex
