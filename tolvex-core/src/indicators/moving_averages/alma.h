// Arnaud Legoux average: Gaussian weights centred at offset * (n - 1).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Alma final : public CloseDriven<Alma> {
 public:
  static Result<Alma, IndicatorError> create(std::size_t n, double offset, double sigma);

  std::optional<double> push(double x);
  std::size_t warmup() const override { return win_.capacity(); }

 private:
  Alma(std::size_t n, double offset, double sigma) : win_(n), offset_(offset), sigma_(sigma) {}
  // Weights for the whole window, taken when the window fills.
  void fill_weights();
  FifoWindow<double> win_;
  double offset_, sigma_;
  std::vector<double> weights_;
};

}  // namespace tolvex
