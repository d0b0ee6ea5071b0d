// Chaikin oscillator: the fast EMA of the accumulation/distribution line
// minus its slow EMA.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "indicators/volume/money_flow_volume.h"
#include "indicators/volume/running_line.h"
#include "indicators/volume/two_periods.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class ChaikinOscillator final : public BarDriven<ChaikinOscillator> {
 public:
  static Result<ChaikinOscillator, IndicatorError> create(std::size_t fast, std::size_t slow) {
    TOLVEX_TRY(check_fast_slow(fast, slow, "Chaikin Oscillator needs fast < slow"));
    return ChaikinOscillator(fast, slow);
  }

  std::optional<double> push(const Candle& bar) {
    // The accumulation/distribution line is the running total of each bar's money-flow volume.
    const std::optional<double> line = adl_.add(money_flow_volume(bar));
    if (!line) return std::nullopt;
    // Both EMAs are fed before either result is checked, so the slow one never misses a line value
    // while the fast one warms up, and both stay on the same bars.
    const std::optional<double> fast = fast_.push(*line);
    const std::optional<double> slow = slow_.push(*line);
    if (!fast || !slow) return std::nullopt;
    return *fast - *slow;
  }
  // The first value comes once the slow EMA has taken its period of line values.
  std::size_t warmup() const override { return slow_.period(); }

 private:
  ChaikinOscillator(std::size_t fast, std::size_t slow) : fast_(fast), slow_(slow) {}
  RunningLine adl_;
  EmaStage fast_;
  EmaStage slow_;
};

}  // namespace tolvex
