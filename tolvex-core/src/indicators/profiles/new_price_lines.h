// New price lines: -1 once the close has risen on at least n consecutive
// bars, +1 once it has fallen on at least n, else 0; an unchanged close
// ends both runs.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class NewPriceLines final : public BarDriven<NewPriceLines> {
 public:
  static Result<NewPriceLines, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "new price lines count must be >= 2"));
    return NewPriceLines(n);
  }

  std::optional<double> push(const Candle& bar) {
    const double c = bar.close;
    if (!prev_close_) {
      prev_close_ = c;
      return std::nullopt;
    }
    const double cp = *prev_close_;
    if (c > cp) {
      ++up_;
      down_ = 0;
    } else if (c < cp) {
      ++down_;
      up_ = 0;
    } else {
      up_ = 0;
      down_ = 0;
    }
    prev_close_ = c;
    if (up_ >= n_) return -1.0;
    if (down_ >= n_) return 1.0;
    return 0.0;
  }
  std::size_t warmup() const override { return 2; }

 private:
  explicit NewPriceLines(std::size_t n) : n_(n) {}

  std::size_t n_;
  std::optional<double> prev_close_;
  std::size_t up_ = 0;
  std::size_t down_ = 0;
};

}  // namespace tolvex
