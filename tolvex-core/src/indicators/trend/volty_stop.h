// Volatility stop: m average true ranges behind the most favourable close
// of the trade; a close beyond it reverses the trade from that close.
// First value on bar n.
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

class VoltyStop final : public BarDriven<VoltyStop> {
 public:
  static Result<VoltyStop, IndicatorError> create(std::size_t n, double m) {
    TOLVEX_TRY(check_multiplier(m));
    TOLVEX_TRY(check_period(n));
    return VoltyStop(n, m);
  }

  std::optional<double> push(const Candle& bar) {
    auto atr = atr_.push(bar);
    if (!atr) return std::nullopt;
    const double loss = m_ * *atr;
    const double c = bar.close;
    if (!started_) [[unlikely]] {
      started_ = true;
      extreme_ = c;
      return c - loss;
    }
    if (is_long_) {
      if (c >= extreme_ - loss) {
        extreme_ = std::max(extreme_, c);
        return extreme_ - loss;
      }
      is_long_ = false;
      extreme_ = c;
      return c + loss;
    }
    if (c > extreme_ + loss) {
      is_long_ = true;
      extreme_ = c;
      return c - loss;
    }
    extreme_ = std::min(extreme_, c);
    return extreme_ + loss;
  }
  std::size_t warmup() const override { return atr_.period(); }

 private:
  VoltyStop(std::size_t n, double m) : atr_(n), m_(m) {}

  AtrStage atr_;
  double m_;
  bool started_ = false;
  bool is_long_ = true;
  double extreme_ = 0;
};

}  // namespace tolvex
