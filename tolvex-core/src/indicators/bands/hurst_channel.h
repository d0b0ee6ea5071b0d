// Hurst channel: the simple average of the close with a half-width of m
// times the range (highest high - lowest low) of the last n bars.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/bands/band_checks.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class HurstChannel final : public BarDriven<HurstChannel, MultiOutputEvaluator> {
 public:
  static Result<HurstChannel, IndicatorError> create(std::size_t n, double m) {
    TOLVEX_TRY(check_multiplier_period(m, n));
    return HurstChannel(n, m);
  }

  std::optional<double> push(const Candle& bar) {
    highs_.push(bar.high);
    lows_.push(bar.low);
    close_.push(bar.close);
    if (!close_.is_full()) return std::nullopt;
    double middle = *close_.mean();
    double half = m_ * (scan_max(highs_) - scan_min(lows_));
    return publish({{"upper", middle + half}, {"middle", middle}, {"lower", middle - half}});
  }
  std::size_t warmup() const override { return close_.capacity(); }

 private:
  HurstChannel(std::size_t n, double m) : highs_(n), lows_(n), close_(n), m_(m) {}

  FifoWindow<double> highs_;
  FifoWindow<double> lows_;
  SumWindow close_;
  double m_;
};

}  // namespace tolvex
