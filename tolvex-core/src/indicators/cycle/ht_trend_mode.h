// Whether the close trends (1) or cycles (0), by the Hilbert transform:
// a cycle shows as the sine of the phase crossing its lead, a steady phase
// advance and a smoothed close near its cycle-length mean.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/cycle/hilbert_core.h"
#include "result.h"

namespace tolvex {

class HtTrendMode final : public CloseDriven<HtTrendMode> {
 public:
  static Result<HtTrendMode, IndicatorError> create() { return HtTrendMode(); }

  std::optional<double> push(double x);
  std::size_t warmup() const override { return 50; }

 private:
  HtTrendMode() = default;
  HilbertPhase phase_;
  RecentValues<50> closes_;
  double it1_ = 0, it2_ = 0, it3_ = 0;
  double sine_ = 0, lead_sine_ = 0, prev_phase_ = 0;
  double days_in_trend_ = 0;
  double trend_ = 0;
};

}  // namespace tolvex
