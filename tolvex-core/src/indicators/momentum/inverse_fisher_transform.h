// tanh(close * scale): squashes a scaled series into -1 .. 1.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "result.h"

namespace tolvex {

class InverseFisherTransform final : public CloseDriven<InverseFisherTransform> {
 public:
  static Result<InverseFisherTransform, IndicatorError> create(double scale) {
    // Rejects infinities, NaN, zero and negatives: isfinite catches NaN, and the negated
    // comparison catches the rest.
    if (!std::isfinite(scale) || !(scale > 0.0))
      return err(IndicatorError::invalid_period("scale must be a positive finite number"));
    return InverseFisherTransform(scale);
  }

  // Each close maps on its own with no state; for example, x = 2 with scale 0.5 gives tanh(1),
  // about 0.76.
  std::optional<double> push(double x) { return std::tanh(x * scale_); }
  std::size_t warmup() const override { return 1; }

 private:
  explicit InverseFisherTransform(double scale) : scale_(scale) {}
  double scale_;
};

}  // namespace tolvex
