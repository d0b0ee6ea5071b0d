// Garman-Klass estimator: term 0.5 ln(H/L)^2 - (2 ln 2 - 1) ln(C/O)^2.
// Annualised with p bars per year, in percent; first value on bar n. Prices
// are not checked for sign: a bar with a zero or negative price puts a
// non-finite term in the window until it leaves and the sum is redone.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/volatility/range_volatility.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class GarmanKlassVolatility final : public BarDriven<GarmanKlassVolatility> {
 public:
  static Result<GarmanKlassVolatility, IndicatorError> create(std::size_t n,
                                                              std::size_t bars_per_year) {
    TOLVEX_TRY(RangeVolatility::check(n, bars_per_year));
    return GarmanKlassVolatility(n, bars_per_year);
  }

  std::optional<double> push(const Candle& bar) {
    double hl = std::log(bar.high / bar.low);
    double co = std::log(bar.close / bar.open);
    return est_.push(0.5 * (hl * hl) - kTwoLn2MinusOne * (co * co));
  }
  std::size_t warmup() const override { return est_.period(); }

 private:
  static constexpr double kTwoLn2MinusOne = 0.3862943611198906;

  GarmanKlassVolatility(std::size_t n, std::size_t bars_per_year) : est_(n, bars_per_year, 1.0) {}
  RangeVolatility est_;
};

}  // namespace tolvex
