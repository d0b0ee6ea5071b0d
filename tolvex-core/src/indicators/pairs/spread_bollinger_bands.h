// Bollinger bands of the spread s = close - reference over the last n
// spreads: the mean, the mean plus and minus num_std population standard
// deviations, and where the current spread sits between the bands.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicators/common/flat_moments.h"
#include "indicators/common/period_rules.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"

namespace tolvex {

class SpreadBollingerBands final : public PairDriven<SpreadBollingerBands, MultiOutputEvaluator> {
 public:
  static Result<SpreadBollingerBands, IndicatorError> create(std::size_t n, double num_std) {
    TOLVEX_TRY(check_min_period(n, 2, "spread bollinger bands needs period >= 2"));
    if (!(std::isfinite(num_std) && num_std > 0.0))
      return err(IndicatorError::invalid_parameter("spread bollinger bands needs num_std > 0"));
    return SpreadBollingerBands(n, num_std);
  }

  std::optional<double> push(double x, double y) {
    const double s = x - y;
    moments_.push(s);
    if (!moments_.is_full()) return std::nullopt;
    const double middle = moments_.mean();
    const double width = num_std_ * std::sqrt(moments_.population_variance());
    const double upper = middle + width;
    const double lower = middle - width;
    // Bands that coincide, or that round to the same number, place nothing.
    const double span = upper - lower;
    const double percent_b = width == 0.0 || span == 0.0 ? 0.5 : (s - lower) / span;
    return publish(
        {{"middle", middle}, {"upper", upper}, {"lower", lower}, {"percent_b", percent_b}});
  }
  std::size_t warmup() const override { return moments_.capacity(); }

 private:
  SpreadBollingerBands(std::size_t n, double num_std) : moments_(n), num_std_(num_std) {}
  FlatAwareMoments moments_;
  double num_std_;
};

}  // namespace tolvex
