// Average weighted by a half sine wave over the window.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class SineWeightedMa final : public CloseDriven<SineWeightedMa> {
 public:
  static Result<SineWeightedMa, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return SineWeightedMa(n);
  }

  std::optional<double> push(double x);
  std::size_t warmup() const override { return win_.capacity(); }

 private:
  explicit SineWeightedMa(std::size_t n) : win_(n) {}
  // Weights for the whole window, taken when the window fills.
  void fill_weights();
  FifoWindow<double> win_;
  std::vector<double> weights_;
  double weight_sum_ = -0.0;
};

}  // namespace tolvex
