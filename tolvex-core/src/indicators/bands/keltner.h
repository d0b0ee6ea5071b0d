// Keltner channel: an exponential average of the close with bands at m
// times Wilder's average true range.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/bands/band_checks.h"
#include "indicators/common/atr_stage.h"
#include "indicators/common/ema_stage.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class Keltner final : public BarDriven<Keltner, MultiOutputEvaluator> {
 public:
  static Result<Keltner, IndicatorError> create(std::size_t a, std::size_t b, double m) {
    TOLVEX_TRY(check_multiplier_periods(m, a, b));
    return Keltner(a, b, m);
  }

  std::optional<double> push(const Candle& bar) {
    // Both stages see every bar, so each seeds on its own schedule.
    auto middle = ema_.push(bar.close);
    auto atr = atr_.push(bar);
    if (!middle || !atr) return std::nullopt;
    double width = m_ * *atr;
    return publish({{"upper", *middle + width}, {"middle", *middle}, {"lower", *middle - width}});
  }
  std::size_t warmup() const override { return std::max(ema_.period(), atr_.period()); }

 private:
  Keltner(std::size_t a, std::size_t b, double m) : ema_(a), atr_(b), m_(m) {}

  EmaStage ema_;
  AtrStage atr_;
  double m_;
};

}  // namespace tolvex
