// Yo-yo exit: a long stop m average true ranges under the close that only
// rises; once the close falls through it the trade waits, stop unchanged,
// until the close recovers m ranges above the stop. First value on bar n.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/atr_stage.h"
#include "indicators/common/multiplier_check.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class YoyoExit final : public BarDriven<YoyoExit> {
 public:
  static Result<YoyoExit, IndicatorError> create(std::size_t n, double m) {
    TOLVEX_TRY(check_multiplier(m));
    TOLVEX_TRY(check_period(n));
    return YoyoExit(n, m);
  }

  std::optional<double> push(const Candle& bar) {
    auto atr = atr_.push(bar);
    if (!atr) return std::nullopt;
    const double f = m_ * *atr;
    const double c = bar.close;
    if (!started_) [[unlikely]] {
      started_ = true;
      stop_ = c - f;
    } else if (is_long_) {
      if (c < stop_)
        is_long_ = false;
      else
        stop_ = std::max(stop_, c - f);
    } else if (c > stop_ + f) {
      is_long_ = true;
      stop_ = c - f;
    }
    return stop_;
  }
  std::size_t warmup() const override { return atr_.period(); }

 private:
  YoyoExit(std::size_t n, double m) : atr_(n), m_(m) {}

  AtrStage atr_;
  double m_;
  bool started_ = false;
  bool is_long_ = true;
  double stop_ = 0;
};

}  // namespace tolvex
