// Bollinger bands: the mean of the last n closes with bands at k population
// standard deviations.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/bands/band_checks.h"
#include "indicators/bands/bollinger_core.h"
#include "result.h"

namespace tolvex {

class BollingerBands final : public CloseDriven<BollingerBands, MultiOutputEvaluator> {
 public:
  static Result<BollingerBands, IndicatorError> create(std::size_t n, double k) {
    TOLVEX_TRY(check_period_multiplier(n, k));
    return BollingerBands(n, k);
  }

  std::optional<double> push(double close) {
    auto b = core_.push(close);
    if (!b) return std::nullopt;
    return publish(
        {{"upper", b->upper}, {"middle", b->middle}, {"lower", b->lower}, {"stddev", b->sd}});
  }
  std::size_t warmup() const override { return core_.period(); }

 private:
  BollingerBands(std::size_t n, double k) : core_(n, k) {}

  BollingerCore core_;
};

}  // namespace tolvex
