// Median of the last n closes.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/sorted_window.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Median over a sorted window of n closes; push inserts the close and then returns whatever
// SortedWindow's median reports.
class MedianMa final : public CloseDriven<MedianMa> {
 public:
  static Result<MedianMa, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return MedianMa(n);
  }

  std::optional<double> push(double x) {
    win_.push(x);
    return win_.median();
  }
  // Defers to SortedWindow's window() rather than storing a separate copy of n.
  std::size_t warmup() const override { return win_.window(); }

 private:
  explicit MedianMa(std::size_t n) : win_(n) {}
  SortedWindow win_;
};

}  // namespace tolvex
