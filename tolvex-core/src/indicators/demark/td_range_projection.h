// TD Range Projection: the next bar's expected high ("high", the value) and
// low ("low"), from a pivot X that weights the bar's low, high or close
// by whether it closed below, above or at its open.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TdRangeProjection final : public BarDriven<TdRangeProjection, MultiOutputEvaluator> {
 public:
  static Result<TdRangeProjection, IndicatorError> create() { return TdRangeProjection(); }

  std::optional<double> push(const Candle& bar) {
    double x;
    if (bar.close < bar.open) {
      x = bar.close + (bar.high + bar.low * 2.0);
    } else if (bar.close > bar.open) {
      x = bar.close + (bar.high * 2.0 + bar.low);
    } else {
      x = (bar.high + bar.low) + bar.close * 2.0;
    }
    const double half = x * 0.5;
    return publish({{"high", half - bar.low}, {"low", half - bar.high}});
  }
  std::size_t warmup() const override { return 1; }

 private:
  TdRangeProjection() = default;
};

}  // namespace tolvex
