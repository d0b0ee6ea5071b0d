// Ehlers' band-pass filter of the close: the cycles near period n, in a
// band of relative width w.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/cycle/bandpass_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class BandpassFilter final : public CloseDriven<BandpassFilter> {
 public:
  static Result<BandpassFilter, IndicatorError> create(std::size_t n, double bandwidth) {
    TOLVEX_TRY(check_period(n));
    if (!valid_bandwidth(bandwidth))
      return err(IndicatorError::invalid_parameter("bandpass bandwidth must be in (0, 1)"));
    return BandpassFilter(n, bandwidth);
  }

  std::optional<double> push(double x) { return bp_.push(x); }
  std::size_t warmup() const override { return 1; }

 private:
  static constexpr double kFourPi = 12.566370614359172;
  BandpassFilter(std::size_t n, double w) : bp_(n, kFourPi * w) {}
  BandpassStage bp_;
};

}  // namespace tolvex
