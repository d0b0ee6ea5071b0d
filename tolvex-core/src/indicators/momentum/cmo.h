// Chande momentum oscillator of the close, -100 .. 100.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/chande_momentum.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Cmo final : public CloseDriven<Cmo> {
 public:
  // The constructor is private, so this is the only way to make one, and only after check_period
  // has accepted m.
  static Result<Cmo, IndicatorError> create(std::size_t m) {
    TOLVEX_TRY(check_period(m));
    return Cmo(m);
  }

  std::optional<double> push(double x) { return stage_.push(x); }
  // One close more than the period, since m changes between closes need m + 1 closes.
  std::size_t warmup() const override { return stage_.period() + 1; }

 private:
  explicit Cmo(std::size_t m) : stage_(m) {}
  ChandeMomentum stage_;
};

}  // namespace tolvex
