// STARC bands: a simple average of the close with bands at m times
// Wilder's average true range.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/bands/band_checks.h"
#include "indicators/common/atr_stage.h"
#include "indicators/common/sma_stage.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class StarcBands final : public BarDriven<StarcBands, MultiOutputEvaluator> {
 public:
  static Result<StarcBands, IndicatorError> create(std::size_t a, std::size_t b, double m) {
    TOLVEX_TRY(check_multiplier_periods(m, a, b));
    return StarcBands(a, b, m);
  }

  std::optional<double> push(const Candle& bar) {
    // Both stages see every bar, so each fills on its own schedule.
    auto middle = sma_.push(bar.close);
    auto atr = atr_.push(bar);
    if (!middle || !atr) return std::nullopt;
    double width = m_ * *atr;
    return publish({{"upper", *middle + width}, {"middle", *middle}, {"lower", *middle - width}});
  }
  std::size_t warmup() const override { return std::max(sma_.period(), atr_.period()); }

 private:
  StarcBands(std::size_t a, std::size_t b, double m) : sma_(a), atr_(b), m_(m) {}

  SmaStage sma_;
  AtrStage atr_;
  double m_;
};

}  // namespace tolvex
