// DeMark pivots of the current bar: X weights the low on a down bar, the high
// on an up bar and the close on a doji; pivot X / 4, r1 X / 2 - L, s1 X / 2 - H.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class DemarkPivots final : public BarDriven<DemarkPivots, MultiOutputEvaluator> {
 public:
  static Result<DemarkPivots, IndicatorError> create() { return DemarkPivots(); }

  std::optional<double> push(const Candle& bar) {
    const double h = bar.high;
    const double l = bar.low;
    const double c = bar.close;
    const double o = bar.open;
    double x;
    if (c < o)
      x = h + 2 * l + c;
    else if (c > o)
      x = 2 * h + l + c;
    else
      x = h + l + 2 * c;
    return publish({{"pp", x / 4}, {"r1", x / 2 - l}, {"s1", x / 2 - h}});
  }
  std::size_t warmup() const override { return 1; }

 private:
  DemarkPivots() = default;
};

}  // namespace tolvex
