// Flags a log return that lies more than k sample standard deviations from
// the mean of the n returns before it: +1 above, -1 below, 0 otherwise (and
// 0 while those returns are all equal). The return joins the window only
// after it has been tested.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/log_return.h"
#include "indicators/common/window_moments.h"
#include "result.h"

namespace tolvex {

class JumpIndicator final : public CloseDriven<JumpIndicator> {
 public:
  static Result<JumpIndicator, IndicatorError> create(std::size_t n, double k);

  // Closes at or below zero have no log return and are skipped.
  std::optional<double> push(double close);
  std::size_t warmup() const override { return returns_.capacity() + 2; }

 private:
  JumpIndicator(std::size_t n, double k) : returns_(n), k_(k) {}

  LogReturnStage log_return_;
  WindowMoments returns_;
  double k_;
};

}  // namespace tolvex
