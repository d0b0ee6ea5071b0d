// Central pivot range of the current bar: the pivot (H + L + C) / 3 and the top
// and bottom central levels, the bar midpoint and its reflection in the pivot.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class CentralPivotRange final : public BarDriven<CentralPivotRange, MultiOutputEvaluator> {
 public:
  static Result<CentralPivotRange, IndicatorError> create() { return CentralPivotRange(); }

  std::optional<double> push(const Candle& bar) {
    const double h = bar.high;
    const double l = bar.low;
    const double c = bar.close;
    const double pivot = (h + l + c) / 3;
    const double m = midpoint(h, l);
    const double x = 2 * pivot - m;
    return publish({{"pivot", pivot}, {"tc", x > m ? x : m}, {"bc", x < m ? x : m}});
  }
  std::size_t warmup() const override { return 1; }

 private:
  CentralPivotRange() = default;
};

}  // namespace tolvex
