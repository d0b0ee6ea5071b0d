// Shannon entropy in bits of the last n closes sorted into B equal-width bins
// spanning the window's range.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "indicator_bases.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ShannonEntropy final : public CloseDriven<ShannonEntropy> {
 public:
  static Result<ShannonEntropy, IndicatorError> create(std::size_t n, std::size_t bins);

  // Feeds one accepted close; the type's value once the window is full.
  std::optional<double> push(double x);
  std::size_t warmup() const override { return window_.capacity(); }

 private:
  explicit ShannonEntropy(std::size_t n, std::size_t bins) : window_(n), bins_(bins) {}

  FifoWindow<double> window_;
  std::size_t bins_;
  // Sized when the window fills, to whichever is smaller, so that neither
  // length claims memory ahead of the data: with no more bins than values,
  // the count of every bin (all zero between updates); with more bins than
  // values, the bin of every value.
  std::vector<std::size_t> scratch_;
};

}  // namespace tolvex
