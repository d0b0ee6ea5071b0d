// Tower top or bottom over the last three accepted bars: a long bar, a
// small one, then a long bar the other colour. A white tower turned black
// is a top (-1), a black one turned white a bottom (+1). "Long" is a body
// of at least half a non-empty range; "small" a body of at most 30 % of the
// range, or no range at all.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TowerTopBottom final : public BarDriven<TowerTopBottom> {
 public:
  static Result<TowerTopBottom, IndicatorError> create() { return TowerTopBottom(); }

  std::optional<double> push(const Candle& bar) {
    first_ = second_;
    second_ = third_;
    third_ = Body{bar.open, bar.close, bar.high - bar.low};
    if (held_ < 3) ++held_;
    if (held_ < 3) return std::nullopt;
    const bool small_middle =
        second_.range <= 0 || std::fabs(second_.close - second_.open) <= 0.3 * second_.range;
    if (!(first_.is_long() && small_middle && third_.is_long())) return 0.0;
    if (first_.white() && third_.black()) return -1.0;
    if (first_.black() && third_.white()) return 1.0;
    return 0.0;
  }
  std::size_t warmup() const override { return 3; }

 private:
  struct Body {
    double open = 0, close = 0, range = 0;
    bool is_long() const { return range > 0 && std::fabs(close - open) >= 0.5 * range; }
    bool white() const { return close > open; }
    bool black() const { return close < open; }
  };

  TowerTopBottom() = default;
  Body first_, second_, third_;
  std::size_t held_ = 0;
};

}  // namespace tolvex
