// Wilder's average true range of period n; first value on bar n.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/atr_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Atr final : public BarDriven<Atr> {
 public:
  static Result<Atr, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Atr(n);
  }

  std::optional<double> push(const Candle& bar) { return stage_.push(bar); }
  std::size_t warmup() const override { return stage_.period(); }

 private:
  explicit Atr(std::size_t n) : stage_(n) {}
  AtrStage stage_;
};

}  // namespace tolvex
