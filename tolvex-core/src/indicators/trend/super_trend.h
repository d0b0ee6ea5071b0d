// SuperTrend: bands m average true ranges around the bar's midpoint that
// only tighten while the close stays inside them; the value is the lower
// band in an up-trend and the upper band in a down-trend. First value on
// bar n.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicator_bases.h"
#include "indicators/common/atr_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class SuperTrend final : public BarDriven<SuperTrend, MultiOutputEvaluator> {
 public:
  // Any finite multiplier: at or below 0 the bands collapse onto or cross
  // the price, an odd but well-defined stop that stays the user's choice.
  static Result<SuperTrend, IndicatorError> create(std::size_t n, double m) {
    TOLVEX_TRY(check_period(n));
    return SuperTrend(n, m);
  }

  std::optional<double> push(const Candle& bar) {
    auto atr = atr_.push(bar);
    if (!atr) return std::nullopt;
    const double mid = midpoint(bar.high, bar.low);
    const double ub = mid + m_ * *atr;
    const double lb = mid - m_ * *atr;
    if (direction_ == 0) [[unlikely]] {
      direction_ = 1;
      upper_ = ub;
      lower_ = lb;
    } else {
      // The previous bar's close against the previous bands.
      upper_ = prev_close_ > upper_ || ub < upper_ ? ub : upper_;
      lower_ = prev_close_ < lower_ || lb > lower_ ? lb : lower_;
      if (direction_ > 0)
        direction_ = bar.close >= lower_ ? 1 : -1;
      else
        direction_ = bar.close <= upper_ ? -1 : 1;
    }
    prev_close_ = bar.close;
    const double value = direction_ > 0 ? lower_ : upper_;
    return publish({{"value", value}, {"direction", static_cast<double>(direction_)}});
  }
  std::size_t warmup() const override { return atr_.period(); }

 private:
  SuperTrend(std::size_t n, double m) : atr_(n), m_(m) {}

  AtrStage atr_;
  double m_;
  int direction_ = 0;
  double upper_ = 0;
  double lower_ = 0;
  double prev_close_ = 0;
};

}  // namespace tolvex
