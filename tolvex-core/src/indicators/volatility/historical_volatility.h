// Close-to-close volatility: the sample standard deviation of the last n
// log returns, annualised with p bars per year, in percent.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/annualise.h"
#include "indicators/common/log_return.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/window_moments.h"
#include "result.h"

namespace tolvex {

class HistoricalVolatility final : public CloseDriven<HistoricalVolatility> {
 public:
  static Result<HistoricalVolatility, IndicatorError> create(std::size_t n,
                                                             std::size_t bars_per_year) {
    if (bars_per_year == 0) return err(IndicatorError::period_zero());
    TOLVEX_TRY(check_zero_min_period(n, 2, "historical volatility period must be >= 2"));
    return HistoricalVolatility(n, annualisation_factor(bars_per_year));
  }

  // Closes at or below zero have no log return and are skipped.
  std::optional<double> push(double close) {
    auto r = log_return_.feed(close);
    if (!r) return std::nullopt;
    returns_.push(*r);
    if (!returns_.is_full()) return std::nullopt;
    return annualised_percent(std::sqrt(returns_.sample_variance()), factor_);
  }
  std::size_t warmup() const override { return returns_.capacity() + 1; }

 private:
  HistoricalVolatility(std::size_t n, double factor) : returns_(n), factor_(factor) {}

  LogReturnStage log_return_;
  WindowMoments returns_;
  double factor_;
};

}  // namespace tolvex
