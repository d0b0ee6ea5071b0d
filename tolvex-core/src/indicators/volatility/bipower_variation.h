// (pi / 2) times the sum of |r_i * r_(i-1)| over the adjacent pairs of the
// last n log returns: a variance measure that a single jump barely moves.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/log_return.h"
#include "indicators/common/period_rules.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class BipowerVariation final : public CloseDriven<BipowerVariation> {
 public:
  static Result<BipowerVariation, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_zero_min_period(n, 2, "bipower variation period must be >= 2"));
    return BipowerVariation(n);
  }

  // Closes at or below zero have no log return and are skipped.
  std::optional<double> push(double close);
  std::size_t warmup() const override { return returns_.capacity() + 1; }

 private:
  explicit BipowerVariation(std::size_t n) : returns_(n) {}

  void resum();

  LogReturnStage log_return_;
  FifoWindow<double> returns_;
  double sum_ = 0.0;
  std::size_t added_ = 0;
};

}  // namespace tolvex
