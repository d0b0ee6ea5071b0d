// The MACD line minus its signal average, as a single value.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "indicators/oscillators/macd_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class MacdHistogram final : public CloseDriven<MacdHistogram> {
 public:
  // Only the common window rules apply here: the histogram is well defined
  // whichever of the two averages is the faster.
  static Result<MacdHistogram, IndicatorError> create(std::size_t fast, std::size_t slow,
                                                      std::size_t signal) {
    for (std::size_t n : {fast, slow, signal}) TOLVEX_TRY(check_period(n));
    return MacdHistogram(MacdStage(EmaStage(fast), EmaStage(slow), EmaStage(signal)));
  }

  std::optional<double> push(double x) {
    auto p = stage_.push(x);
    if (!p) return std::nullopt;
    return p->histogram;
  }
  std::size_t warmup() const override { return stage_.warmup(); }

 private:
  explicit MacdHistogram(MacdStage s) : stage_(s) {}
  MacdStage stage_;
};

}  // namespace tolvex
