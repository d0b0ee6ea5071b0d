// Aroon: how recently, as a share of n, the last n + 1 bars made their
// highest high ("up") and lowest low ("down"). First value on bar n + 1.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/trend/aroon_window.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Aroon final : public BarDriven<Aroon, MultiOutputEvaluator> {
 public:
  static Result<Aroon, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Aroon(n);
  }

  std::optional<double> push(const Candle& bar) {
    auto lines = window_.push(bar);
    if (!lines) return std::nullopt;
    return publish({{"up", lines->up}, {"down", lines->down}});
  }
  std::size_t warmup() const override { return window_.period() + 1; }

 private:
  explicit Aroon(std::size_t n) : window_(n) {}
  AroonWindow window_;
};

}  // namespace tolvex
