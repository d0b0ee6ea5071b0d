// Log return over n bars: ln(close / close n bars earlier), for finite
// closes above 0.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicators/common/log_return.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class LogReturn final : public IndicatorEvaluator {
 public:
  static Result<LogReturn, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return LogReturn(n);
  }

  // Only closes that have a logarithm enter; any other step changes nothing.
  std::optional<double> update(const IndicatorInput& in) override {
    double x = in.candle.close;
    if (!LogReturnStage::accepts(x)) return std::nullopt;
    return push(x);
  }
  // Feeds one finite close above 0; the return once n + 1 closes are in.
  std::optional<double> push(double x) {
    window_.push(x);
    if (!window_.is_full()) return std::nullopt;
    return std::log(x / window_.lagged());
  }
  std::size_t warmup() const override { return n_ + 1; }

 private:
  explicit LogReturn(std::size_t n) : window_(n), n_(n) {}
  LagWindow window_;
  std::size_t n_;
};

}  // namespace tolvex
