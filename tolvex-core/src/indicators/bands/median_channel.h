// Median channel: the median of the last n closes, with bands at m times
// the median absolute deviation (unscaled) on either side.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "indicator_bases.h"
#include "indicators/common/sorted_window.h"
#include "result.h"

namespace tolvex {

class MedianChannel final : public CloseDriven<MedianChannel, MultiOutputEvaluator> {
 public:
  static Result<MedianChannel, IndicatorError> create(std::size_t n, double m);
  std::optional<double> push(double close);
  std::size_t warmup() const override { return window_.window(); }

 private:
  MedianChannel(std::size_t n, double m) : window_(n), m_(m) {}

  SortedWindow window_;
  std::vector<double> deviations_;  // scratch, sized when the window fills
  double m_;
};

}  // namespace tolvex
