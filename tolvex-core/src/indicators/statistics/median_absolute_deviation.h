// Median of the absolute deviations of the last n closes from their median
// (no scale factor).
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/sorted_window.h"
#include "result.h"

namespace tolvex {

class MedianAbsoluteDeviation final : public CloseDriven<MedianAbsoluteDeviation> {
 public:
  static Result<MedianAbsoluteDeviation, IndicatorError> create(std::size_t n);

  // Feeds one accepted close; the type's value once the window is full.
  std::optional<double> push(double x);
  std::size_t warmup() const override { return window_.window(); }

 private:
  explicit MedianAbsoluteDeviation(std::size_t n);

  SortedWindow window_;
};

}  // namespace tolvex
