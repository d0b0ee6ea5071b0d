// The average true range as a percentage of the close: 100 * ATR / close,
// and 0 for a bar closing at 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/atr_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Natr final : public BarDriven<Natr> {
 public:
  static Result<Natr, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Natr(n);
  }

  std::optional<double> push(const Candle& bar) {
    auto atr = atr_.push(bar);
    if (!atr) return std::nullopt;
    if (bar.close == 0.0) return 0.0;
    return 100.0 * *atr / bar.close;
  }
  std::size_t warmup() const override { return atr_.period(); }

 private:
  explicit Natr(std::size_t n) : atr_(n) {}
  AtrStage atr_;
};

}  // namespace tolvex
