// Fibonacci pivots of the current bar: the pivot (H + L + C) / 3 with levels at
// 0.382, 0.618 and 1 times the range above and below it.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class FibonacciPivots final : public BarDriven<FibonacciPivots, MultiOutputEvaluator> {
 public:
  static Result<FibonacciPivots, IndicatorError> create() { return FibonacciPivots(); }

  std::optional<double> push(const Candle& bar) {
    const double h = bar.high;
    const double l = bar.low;
    const double c = bar.close;
    const double pp = (h + l + c) / 3;
    const double r = h - l;
    return publish({{"pp", pp},
                    {"r1", pp + 0.382 * r},
                    {"r2", pp + 0.618 * r},
                    {"r3", pp + r},
                    {"s1", pp - 0.382 * r},
                    {"s2", pp - 0.618 * r},
                    {"s3", pp - r}});
  }
  std::size_t warmup() const override { return 1; }

 private:
  FibonacciPivots() = default;
};

}  // namespace tolvex
