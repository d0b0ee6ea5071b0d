// Camarilla levels of the current bar: four resistance and four support levels
// at 1/12, 1/6, 1/4 and 1/2 of 1.1 times the range around the close.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class Camarilla final : public BarDriven<Camarilla, MultiOutputEvaluator> {
 public:
  static Result<Camarilla, IndicatorError> create() { return Camarilla(); }

  std::optional<double> push(const Candle& bar) {
    const double h = bar.high;
    const double l = bar.low;
    const double c = bar.close;
    const double pp = (h + l + c) / 3;
    const double d = 1.1 * (h - l);
    return publish({{"pp", pp},
                    {"r1", c + d / 12},
                    {"r2", c + d / 6},
                    {"r3", c + d / 4},
                    {"r4", c + d / 2},
                    {"s1", c - d / 12},
                    {"s2", c - d / 6},
                    {"s3", c - d / 4},
                    {"s4", c - d / 2}});
  }
  std::size_t warmup() const override { return 1; }

 private:
  Camarilla() = default;
};

}  // namespace tolvex
