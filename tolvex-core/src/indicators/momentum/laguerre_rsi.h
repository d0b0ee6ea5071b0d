// Ehlers' Laguerre RSI: the close passes through a four-element Laguerre
// filter with damping gamma, and the index compares the rises and falls
// between neighbouring elements.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "result.h"

namespace tolvex {

class LaguerreRsi final : public CloseDriven<LaguerreRsi> {
 public:
  static Result<LaguerreRsi, IndicatorError> create(double gamma) {
    if (!std::isfinite(gamma) || gamma < 0.0 || gamma > 1.0)
      return err(
          IndicatorError::invalid_period("LaguerreRSI gamma must be a finite value in [0, 1]"));
    return LaguerreRsi(gamma);
  }

  std::optional<double> push(double x);
  std::size_t warmup() const override { return 1; }

 private:
  explicit LaguerreRsi(double gamma) : g_(gamma) {}
  double g_;
  bool started_ = false;
  double l0_ = 0, l1_ = 0, l2_ = 0, l3_ = 0;
};

}  // namespace tolvex
