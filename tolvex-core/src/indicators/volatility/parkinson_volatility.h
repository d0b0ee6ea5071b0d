// Parkinson's estimator from the high-low range: term ln(H/L)^2, scaled by
// 1 / (4 ln 2). Annualised with p bars per year, in percent; first value on
// bar n. Prices are not checked for sign: a bar with a zero or negative
// price puts a non-finite term in the window until it leaves and the sum is
// redone.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/volatility/range_volatility.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class ParkinsonVolatility final : public BarDriven<ParkinsonVolatility> {
 public:
  static Result<ParkinsonVolatility, IndicatorError> create(std::size_t n,
                                                            std::size_t bars_per_year) {
    TOLVEX_TRY(RangeVolatility::check(n, bars_per_year));
    return ParkinsonVolatility(n, bars_per_year);
  }

  std::optional<double> push(const Candle& bar) {
    double hl = std::log(bar.high / bar.low);
    return est_.push(hl * hl);
  }
  std::size_t warmup() const override { return est_.period(); }

 private:
  static constexpr double kInverseFourLn2 = 0.3606737602222412;

  ParkinsonVolatility(std::size_t n, std::size_t bars_per_year)
      : est_(n, bars_per_year, kInverseFourLn2) {}
  RangeVolatility est_;
};

}  // namespace tolvex
