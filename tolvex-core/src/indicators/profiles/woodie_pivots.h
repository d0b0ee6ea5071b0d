// Woodie pivots of the current bar: the close-weighted pivot (2C + H + L) / 4
// with two resistance and two support levels.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class WoodiePivots final : public BarDriven<WoodiePivots, MultiOutputEvaluator> {
 public:
  static Result<WoodiePivots, IndicatorError> create() { return WoodiePivots(); }

  std::optional<double> push(const Candle& bar) {
    const double h = bar.high;
    const double l = bar.low;
    const double c = bar.close;
    const double pp = (2 * c + h + l) / 4;
    return publish({{"pp", pp},
                    {"r1", 2 * pp - l},
                    {"r2", pp + (h - l)},
                    {"s1", 2 * pp - h},
                    {"s2", pp - (h - l)}});
  }
  std::size_t warmup() const override { return 1; }

 private:
  WoodiePivots() = default;
};

}  // namespace tolvex
