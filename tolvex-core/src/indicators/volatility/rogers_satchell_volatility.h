// Rogers-Satchell estimator, which allows for drift: term
// ln(H/C) ln(H/O) + ln(L/C) ln(L/O). Annualised with p bars per year, in
// percent; first value on bar n. Prices are not checked for sign: a bar with
// a zero or negative price puts a non-finite term in the window until it
// leaves and the sum is redone.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/volatility/range_volatility.h"
#include "indicators/volatility/rogers_satchell_term.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class RogersSatchellVolatility final : public BarDriven<RogersSatchellVolatility> {
 public:
  static Result<RogersSatchellVolatility, IndicatorError> create(std::size_t n,
                                                                 std::size_t bars_per_year) {
    TOLVEX_TRY(RangeVolatility::check(n, bars_per_year));
    return RogersSatchellVolatility(n, bars_per_year);
  }

  std::optional<double> push(const Candle& bar) { return est_.push(rogers_satchell_term(bar)); }
  std::size_t warmup() const override { return est_.period(); }

 private:
  RogersSatchellVolatility(std::size_t n, std::size_t bars_per_year)
      : est_(n, bars_per_year, 1.0) {}
  RangeVolatility est_;
};

}  // namespace tolvex
