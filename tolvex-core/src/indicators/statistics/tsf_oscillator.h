// Percent distance of the close from the one-bar-ahead forecast of the
// least-squares line through the last n closes.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/last_value.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/regression_fit.h"
#include "result.h"

namespace tolvex {

class TsfOscillator final : public CloseDriven<TsfOscillator> {
 public:
  static Result<TsfOscillator, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "TSF oscillator needs period >= 2"));
    return TsfOscillator(n);
  }

  std::optional<double> push(double x) {
    core_.push(x);
    if (!core_.is_full()) return std::nullopt;
    // The forecast still absorbs a zero close; only the percentage is
    // undefined, so the previous output stands in for it.
    if (x == 0) return last_.get();
    double f = static_cast<double>(core_.period()) * core_.slope() + core_.intercept();
    return last_.set((x - f) * 100.0 / x);
  }
  std::size_t warmup() const override { return core_.period(); }

 private:
  explicit TsfOscillator(std::size_t n) : core_(n) {}
  RegressionFit core_;
  // The last value returned, repeated on a bar that closes at 0.
  LastValue last_;
};

}  // namespace tolvex
