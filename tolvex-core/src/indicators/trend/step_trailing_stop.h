// Step trailing stop: the stop sits on a grid of step k, the grid line at
// least one step below the close while long (above while short), moving
// only with the trade. First value on the first close.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/multiplier_check.h"
#include "indicators/trend/trailing_stop_machine.h"
#include "result.h"

namespace tolvex {

class StepTrailingStop final : public CloseDriven<StepTrailingStop> {
 public:
  // A step of 0 makes every stop 0 * trunc(x / 0), NaN for ever, and a
  // negative step flips the grid to the wrong side of the close.
  static Result<StepTrailingStop, IndicatorError> create(double k) {
    TOLVEX_TRY(check_multiplier(k));
    return StepTrailingStop(k);
  }

  std::optional<double> push(double close) { return machine_.push(close); }
  std::size_t warmup() const override { return 1; }

 private:
  struct Candidates {
    double k;
    double below(double x) const { return k * std::trunc((x - k) / k); }
    double above(double x) const { return k * std::trunc((x + k) / k); }
  };

  explicit StepTrailingStop(double k) : machine_(Candidates{k}) {}
  TrailingStopMachine<Candidates> machine_;
};

}  // namespace tolvex
