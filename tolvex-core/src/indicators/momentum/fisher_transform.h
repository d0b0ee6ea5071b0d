// Ehlers' Fisher transform of the close's position in its n-close range,
// which turns that bounded position into a roughly Gaussian series.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class FisherTransform final : public CloseDriven<FisherTransform> {
 public:
  static Result<FisherTransform, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return FisherTransform(n);
  }

  std::optional<double> push(double x);
  std::size_t warmup() const override { return n_; }

 private:
  explicit FisherTransform(std::size_t n)
      : n_(n), highest_(n, ExtremeQueue::Kind::Max), lowest_(n, ExtremeQueue::Kind::Min) {}
  std::size_t n_;
  ExtremeQueue highest_;
  ExtremeQueue lowest_;
  double smoothed_ = 0.0;
  double last_ = 0.0;
};

}  // namespace tolvex
