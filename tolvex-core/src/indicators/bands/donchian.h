// Donchian channel: highest high and lowest low of the last n bars.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Built only through create, so every instance holds a period that passed check_period; each full
// window yields an upper, a middle and a lower output through publish.
class Donchian final : public BarDriven<Donchian, MultiOutputEvaluator> {
 public:
  static Result<Donchian, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Donchian(n);
  }

  // Both windows take a value on every bar before the fullness test, so they always hold the same
  // bars and highs_ being full means lows_ is full too. With n = 3 and highs 5, 7, 6 the upper is
  // 7.
  std::optional<double> push(const Candle& bar) {
    highs_.push(bar.high);
    lows_.push(bar.low);
    if (!highs_.is_full()) return std::nullopt;
    double upper = scan_max(highs_);
    double lower = scan_min(lows_);
    return publish({{"upper", upper}, {"middle", midpoint(upper, lower)}, {"lower", lower}});
  }
  std::size_t warmup() const override { return highs_.capacity(); }

 private:
  explicit Donchian(std::size_t n) : highs_(n), lows_(n) {}

  FifoWindow<double> highs_;
  FifoWindow<double> lows_;
};

}  // namespace tolvex
