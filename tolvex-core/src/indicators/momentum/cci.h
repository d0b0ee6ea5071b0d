// Commodity channel index: the typical price's distance from its n-bar mean
// in units of 0.015 mean absolute deviations.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/cci_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Cci final : public BarDriven<Cci> {
 public:
  static Result<Cci, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Cci(n);
  }

  std::optional<double> push(const Candle& bar) { return stage_.push(bar); }
  std::size_t warmup() const override { return stage_.period(); }

 private:
  explicit Cci(std::size_t n) : stage_(n) {}
  CciStage stage_;
};

}  // namespace tolvex
