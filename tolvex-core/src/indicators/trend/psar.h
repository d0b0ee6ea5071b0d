// Parabolic SAR: Wilder's stop and reverse with one set of accelerations
// for both trades. First value on bar 2.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/trend/sar_core.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class Psar final : public BarDriven<Psar> {
 public:
  static Result<Psar, IndicatorError> create(double af_start, double af_step, double af_max) {
    const SarAcceleration acc{af_start, af_step, af_max};
    TOLVEX_TRY(check_acceleration(acc, "af_start must be <= af_max"));
    return Psar(acc);
  }

  std::optional<double> push(const Candle& bar) { return core_.push(bar.high, bar.low); }
  std::size_t warmup() const override { return 2; }

 private:
  explicit Psar(const SarAcceleration& acc) : core_(0.0, 0.0, acc, acc) {}
  SarCore core_;
};

}  // namespace tolvex
