// MACD built from zero-lag exponential averages for the fast, slow and
// signal lines.
#pragma once

#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "indicators/common/zlema_stage.h"
#include "indicators/oscillators/macd_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ZeroLagMacd final : public CloseDriven<ZeroLagMacd, MacdLines> {
 public:
  static Result<ZeroLagMacd, IndicatorError> create(std::size_t fast, std::size_t slow,
                                                    std::size_t signal) {
    // Zero periods are caught before the ordering test, so (0, 0, 9) reports period_zero rather
    // than the fast-not-below-slow error.
    if (fast == 0 || slow == 0 || signal == 0) return err(IndicatorError::period_zero());
    if (fast >= slow)
      return err(IndicatorError::invalid_period(
          "ZeroLagMACD fast period must be strictly less than slow"));
    // check_period runs on each of the three periods in turn, and the first failure is returned.
    for (std::size_t n : {fast, slow, signal}) TOLVEX_TRY(check_period(n));
    return ZeroLagMacd(fast, slow, signal);
  }

  // Fast and slow are both fed on every step, even while one is still warming, so each stays
  // aligned with the same closes. The signal line is handed to macd_point, and publish_lines runs
  // only when macd_point returns a point.
  std::optional<double> push(double x) {
    auto f = fast_.push(x);
    auto s = slow_.push(x);
    auto p = macd_point(f, s, signal_);
    if (!p) return std::nullopt;
    return publish_lines(*p);
  }
  // Each zero-lag line starts L = (n - 1) / 2 steps after its plain EMA.
  std::size_t warmup() const override { return slow_.warmup() + signal_.warmup() - 1; }

 private:
  ZeroLagMacd(std::size_t fast, std::size_t slow, std::size_t signal)
      : fast_(fast), slow_(slow), signal_(signal) {}
  ZlemaStage fast_, slow_, signal_;
};

}  // namespace tolvex
