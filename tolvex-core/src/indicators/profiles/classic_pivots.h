// Classic floor-trader pivots of the current bar: the pivot (H + L + C) / 3 with
// three resistance and three support levels around it.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class ClassicPivots final : public BarDriven<ClassicPivots, MultiOutputEvaluator> {
 public:
  static Result<ClassicPivots, IndicatorError> create() { return ClassicPivots(); }

  std::optional<double> push(const Candle& bar) {
    const double h = bar.high;
    const double l = bar.low;
    const double c = bar.close;
    const double pp = (h + l + c) / 3;
    return publish({{"pp", pp},
                    {"r1", 2 * pp - l},
                    {"r2", pp + (h - l)},
                    {"r3", h + 2 * (pp - l)},
                    {"s1", 2 * pp - h},
                    {"s2", pp - (h - l)},
                    {"s3", l - 2 * (h - pp)}});
  }
  std::size_t warmup() const override { return 1; }

 private:
  ClassicPivots() = default;
};

}  // namespace tolvex
