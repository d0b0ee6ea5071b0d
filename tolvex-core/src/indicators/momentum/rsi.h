// Wilder's relative strength index of the close, 0 to 100.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/rsi_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Rsi final : public CloseDriven<Rsi> {
 public:
  // Only the period is checked here; any further rule on it rests with RsiStage.
  static Result<Rsi, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Rsi(n);
  }

  std::optional<double> push(double x) { return stage_.push(x); }
  // One more than the period, e.g. 15 for the typical 14.
  std::size_t warmup() const override { return stage_.period() + 1; }

 private:
  explicit Rsi(std::size_t n) : stage_(n) {}
  RsiStage stage_;
};

}  // namespace tolvex
