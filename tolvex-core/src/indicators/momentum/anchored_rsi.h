// RSI over all moves since the first close: cumulative gains against
// cumulative losses, with no averaging window.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"

namespace tolvex {

class AnchoredRsi final : public CloseDriven<AnchoredRsi> {
 public:
  static Result<AnchoredRsi, IndicatorError> create() { return AnchoredRsi(); }

  std::optional<double> push(double x) {
    if (!prev_) {
      prev_ = x;
      return std::nullopt;
    }
    double move = x - *prev_;
    prev_ = x;
    if (move > 0) gains_ += move;
    if (move < 0) losses_ += -move;
    if (losses_ != 0.0) return 100.0 - 100.0 / (gains_ / losses_ + 1.0);
    return gains_ == 0.0 ? 50.0 : 100.0;
  }
  std::size_t warmup() const override { return 2; }

 private:
  AnchoredRsi() = default;
  std::optional<double> prev_;
  double gains_ = 0.0;
  double losses_ = 0.0;
};

}  // namespace tolvex
