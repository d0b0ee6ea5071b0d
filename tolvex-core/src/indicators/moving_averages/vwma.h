// Volume-weighted average of the last n closes; the plain mean when the
// window traded no volume.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/vwma_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Vwma final : public BarDriven<Vwma> {
 public:
  static Result<Vwma, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Vwma(n);
  }

  std::optional<double> push(const Candle& bar) { return stage_.push(bar.close, bar.volume); }
  std::size_t warmup() const override { return stage_.period(); }

 private:
  explicit Vwma(std::size_t n) : stage_(n) {}
  VwmaStage stage_;
};

}  // namespace tolvex
