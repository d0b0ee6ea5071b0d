// A CCI whose centre line is an adaptive mean of the typical price that
// speeds up when the window trends efficiently and slows down in noise.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class AdaptiveCci final : public BarDriven<AdaptiveCci> {
 public:
  static Result<AdaptiveCci, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_zero_min_period(n, 2, "adaptive CCI needs period >= 2"));
    return AdaptiveCci(n);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return prices_.capacity(); }

 private:
  explicit AdaptiveCci(std::size_t n) : prices_(n) {}
  FifoWindow<double> prices_;
  std::optional<double> mean_;
};

}  // namespace tolvex
