// Relative momentum index: an RSI whose moves are taken over m steps
// instead of one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/rsi_stage.h"
#include "indicators/common/smma_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Fields are declared in the order the constructor initialises them.
class Rmi final : public CloseDriven<Rmi> {
 public:
  static Result<Rmi, IndicatorError> create(std::size_t n, std::size_t m) {
    TOLVEX_TRY(check_period(n));
    TOLVEX_TRY(check_period(m));
    return Rmi(n, m);
  }

  std::optional<double> push(double x) {
    lag_.push(x);
    if (!lag_.is_full()) return std::nullopt;
    // Measured against the close the full lag window holds as lagged, so a move spans m steps, not
    // one.
    double move = x - lag_.lagged();
    // Each move is split into non-negative parts: a move of -3 adds 0 to up_ and 3 to down_.
    auto up = up_.push(std::max(move, 0.0));
    auto down = down_.push(std::max(-move, 0.0));
    if (!up || !down) return std::nullopt;
    return up_share_percent(*up, *down);
  }
  // The two periods added, e.g. 19 for the typical 14 and 5.
  std::size_t warmup() const override { return n_ + m_; }

 private:
  Rmi(std::size_t n, std::size_t m) : n_(n), m_(m), lag_(m), up_(n), down_(n) {}
  std::size_t n_;
  std::size_t m_;
  LagWindow lag_;
  SmmaStage up_;
  SmmaStage down_;
};

}  // namespace tolvex
