// Ehlers' autocorrelation periodogram: the dominant cycle of the
// roofing-filtered close, from a smoothed power spectrum of its 3-bar
// autocorrelations at lags 0 .. max_period. Each bar costs
// O(max_period * (max_period - min_period)).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "indicator_bases.h"
#include "indicators/cycle/roofing_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class AutocorrelationPeriodogram final : public CloseDriven<AutocorrelationPeriodogram> {
 public:
  static Result<AutocorrelationPeriodogram, IndicatorError> create(std::size_t lo, std::size_t hi) {
    if (lo == 0 || hi == 0) return err(IndicatorError::period_zero());
    if (!(kAvgLength < lo && lo < hi))
      return err(IndicatorError::invalid_period(
          "autocorrelation periodogram needs AvgLength < min_period < max_period"));
    if (hi <= kLowPass)
      return err(IndicatorError::invalid_period("lp_period must be strictly less than hp_period"));
    // The filter ring holds hi + 3 values.
    TOLVEX_TRY(check_period(hi));
    return AutocorrelationPeriodogram(lo, hi);
  }

  std::optional<double> push(double x);
  std::size_t warmup() const override { return hi_ + 3; }

 private:
  static constexpr std::size_t kAvgLength = 3;
  static constexpr std::size_t kLowPass = 10;
  AutocorrelationPeriodogram(std::size_t lo, std::size_t hi);
  void correlate();
  void start();

  std::size_t lo_;
  std::size_t hi_;
  RoofingStage roof_;
  FifoWindow<double> filt_;
  // Sized on the first full window, so that a long max_period costs its
  // memory only once data is there.
  std::vector<double> corr_;   // lags 0 .. hi
  std::vector<double> power_;  // periods lo .. hi
  // cos and sin of 2 pi n / P for n = 3 .. hi, P = lo .. hi, when small.
  std::vector<double> cos_;
  std::vector<double> sin_;
  double max_power_ = 0;
};

}  // namespace tolvex
