// Percentage trailing stop: p percent of the close below it while long and
// above it while short. First value on the first close.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/trend/trailing_stop_machine.h"
#include "result.h"

namespace tolvex {

class PercentageTrailingStop final : public CloseDriven<PercentageTrailingStop> {
 public:
  // Any finite percentage is accepted: at 0 the stop is the close itself,
  // and below 0 it sits on the wrong side of the close and reverses the
  // trade on every bar, which is well defined if seldom wanted.
  static Result<PercentageTrailingStop, IndicatorError> create(double p) {
    return PercentageTrailingStop(p);
  }

  std::optional<double> push(double close) { return machine_.push(close); }
  std::size_t warmup() const override { return 1; }

 private:
  struct Candidates {
    double p;
    double distance(double x) const { return std::fabs(x) * p / 100.0; }
    double below(double x) const { return x - distance(x); }
    double above(double x) const { return x + distance(x); }
  };

  explicit PercentageTrailingStop(double p) : machine_(Candidates{p}) {}
  TrailingStopMachine<Candidates> machine_;
};

}  // namespace tolvex
