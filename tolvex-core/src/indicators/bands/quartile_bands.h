// Quartile bands: the interpolated 75th, 50th and 25th percentiles of the
// last n closes.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/order_statistics.h"
#include "indicators/common/sorted_window.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Publishes three order statistics of the last n closes: the upper, middle and lower quartiles.
class QuartileBands final : public CloseDriven<QuartileBands, MultiOutputEvaluator> {
 public:
  static Result<QuartileBands, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return QuartileBands(n);
  }

  // Each close enters the sorted window, and nothing is published until n closes are held. All
  // three quantiles are read from the same sorted view of that window.
  std::optional<double> push(double close) {
    window_.push(close);
    if (!window_.is_full()) return std::nullopt;
    const auto& d = window_.sorted();
    return publish({{"upper", interpolated_quantile(d, 0.75)},
                    {"middle", interpolated_quantile(d, 0.5)},
                    {"lower", interpolated_quantile(d, 0.25)}});
  }
  // The first value arrives on the nth close, so warm-up is the window length.
  std::size_t warmup() const override { return window_.window(); }

 private:
  // Private, so the only route in is create, which runs check_period first.
  explicit QuartileBands(std::size_t n) : window_(n) {}

  SortedWindow window_;
};

}  // namespace tolvex
