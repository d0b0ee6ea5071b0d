// Bomar bands: around the mean of the last n closes, a band placed so that
// a fraction q of the window's relative deviations from the mean lies inside.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "indicator_bases.h"
#include "indicators/common/sorted_window.h"
#include "result.h"

namespace tolvex {

class BomarBands final : public CloseDriven<BomarBands, MultiOutputEvaluator> {
 public:
  static Result<BomarBands, IndicatorError> create(std::size_t n, double q);
  std::optional<double> push(double close);
  std::size_t warmup() const override { return window_.window(); }

 private:
  BomarBands(std::size_t n, double q) : window_(n), q_(q) {}

  SortedWindow window_;
  std::vector<double> deviations_;  // scratch, sized when the window fills
  double q_;
};

}  // namespace tolvex
