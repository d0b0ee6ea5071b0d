// The ratio of the close to the reference with its simple moving average
// and its relative strength index.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicators/common/rsi_stage.h"
#include "indicators/common/sma_stage.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class RelativeStrengthAB final : public MultiOutputEvaluator {
 public:
  static Result<RelativeStrengthAB, IndicatorError> create(std::size_t ma_period,
                                                           std::size_t rsi_period) {
    TOLVEX_TRY(check_period(ma_period));
    TOLVEX_TRY(check_period(rsi_period));
    return RelativeStrengthAB(ma_period, rsi_period);
  }

  std::optional<double> update(const IndicatorInput& in) override {
    const std::optional<PairInput> p = read_pair(in);
    // A zero or subnormal reference gives a ratio that is infinite or all
    // rounding.
    if (!p || !std::isnormal(p->y)) return std::nullopt;
    return push(p->x, p->y);
  }
  std::optional<double> push(double x, double y) {
    const double q = x / y;
    // An overflowing ratio is refused before it reaches the averages: an
    // infinity in the RSI's Wilder averages would stay there for ever.
    if (!std::isfinite(q)) return std::nullopt;
    const std::optional<double> ma = sma_.push(q);
    const std::optional<double> rsi = rsi_.push(q);
    if (!ma || !rsi) return std::nullopt;
    return publish({{"ratio", q}, {"ratio_ma", *ma}, {"ratio_rsi", *rsi}});
  }
  std::size_t warmup() const override {
    const std::size_t rsi_first = rsi_.period() + 1;
    return sma_.period() > rsi_first ? sma_.period() : rsi_first;
  }

 private:
  RelativeStrengthAB(std::size_t ma_period, std::size_t rsi_period)
      : sma_(ma_period), rsi_(rsi_period) {}
  SmaStage sma_;
  RsiStage rsi_;
};

}  // namespace tolvex
