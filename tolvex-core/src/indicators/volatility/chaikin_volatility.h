// Percent change over b bars of the a-period EMA of the bar range; 0 when
// the EMA b bars ago was 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ChaikinVolatility final : public BarDriven<ChaikinVolatility> {
 public:
  static Result<ChaikinVolatility, IndicatorError> create(std::size_t a, std::size_t b);

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return ema_.period() + lagged_.capacity() - 1; }

 private:
  ChaikinVolatility(std::size_t a, std::size_t b) : ema_(a), lagged_(b + 1) {}

  EmaStage ema_;
  FifoWindow<double> lagged_;
};

}  // namespace tolvex
