// Acceleration bands: simple averages of the high widened and the low
// narrowed by f times the bar's relative range, around the average close.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/bands/band_checks.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class AccelerationBands final : public BarDriven<AccelerationBands, MultiOutputEvaluator> {
 public:
  static Result<AccelerationBands, IndicatorError> create(std::size_t n, double f) {
    TOLVEX_TRY(check_multiplier_period(f, n));
    return AccelerationBands(n, f);
  }

  std::optional<double> push(const Candle& bar) {
    double total = bar.high + bar.low;
    double w = total == 0 ? 0.0 : (bar.high - bar.low) / total;
    upper_.push(bar.high * (1 + f_ * w));
    close_.push(bar.close);
    lower_.push(bar.low * (1 - f_ * w));
    if (!close_.is_full()) return std::nullopt;
    return publish(
        {{"upper", *upper_.mean()}, {"middle", *close_.mean()}, {"lower", *lower_.mean()}});
  }
  std::size_t warmup() const override { return close_.capacity(); }

 private:
  AccelerationBands(std::size_t n, double f) : upper_(n), close_(n), lower_(n), f_(f) {}

  SumWindow upper_;
  SumWindow close_;
  SumWindow lower_;
  double f_;
};

}  // namespace tolvex
