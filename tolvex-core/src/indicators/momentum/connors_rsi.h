// Connors RSI: the mean of a short RSI of the close, an RSI of the up/down
// streak length, and the percent rank of the latest one-step return among
// the last n returns.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/rsi_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ConnorsRsi final : public CloseDriven<ConnorsRsi> {
 public:
  static Result<ConnorsRsi, IndicatorError> create(std::size_t a, std::size_t b, std::size_t n) {
    for (std::size_t p : {a, b, n}) TOLVEX_TRY(check_period(p));
    return ConnorsRsi(a, b, n);
  }

  std::optional<double> push(double x);
  std::size_t warmup() const override;

 private:
  ConnorsRsi(std::size_t a, std::size_t b, std::size_t n)
      : close_rsi_(a), streak_rsi_(b), returns_(n) {}
  RsiStage close_rsi_;
  RsiStage streak_rsi_;
  FifoWindow<double> returns_;
  std::optional<double> prev_;
  double streak_ = 0.0;
};

}  // namespace tolvex
