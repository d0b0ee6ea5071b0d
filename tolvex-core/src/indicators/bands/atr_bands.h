// ATR bands: the close with bands at m times Wilder's average true range.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/bands/band_checks.h"
#include "indicators/common/atr_stage.h"
#include "records.h"
#include "result.h"

namespace tolvex {

// Centred on the bar's own close rather than an average of closes; the value is the upper band,
// the first output published.
class AtrBands final : public BarDriven<AtrBands, MultiOutputEvaluator> {
 public:
  static Result<AtrBands, IndicatorError> create(std::size_t n, double m) {
    TOLVEX_TRY(check_multiplier_period(m, n));
    return AtrBands(n, m);
  }

  // Bars feed the ATR stage even while it gives nothing yet. Once it does, with close 10, m 2 and
  // ATR 0.5, the bands are 11, 10 and 9.
  std::optional<double> push(const Candle& bar) {
    auto atr = atr_.push(bar);
    if (!atr) return std::nullopt;
    double width = m_ * *atr;
    return publish(
        {{"upper", bar.close + width}, {"middle", bar.close}, {"lower", bar.close - width}});
  }
  std::size_t warmup() const override { return atr_.period(); }

 private:
  AtrBands(std::size_t n, double m) : atr_(n), m_(m) {}

  AtrStage atr_;
  double m_;
};

}  // namespace tolvex
