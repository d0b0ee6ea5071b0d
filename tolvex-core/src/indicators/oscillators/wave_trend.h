// WaveTrend: a channel index of the bar's typical price smoothed into the
// line wt1, with wt2 its simple mean.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "indicators/common/sma_stage.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class WaveTrend final : public BarDriven<WaveTrend, MultiOutputEvaluator> {
 public:
  static Result<WaveTrend, IndicatorError> create(std::size_t channel, std::size_t average,
                                                  std::size_t signal);

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override {
    return wt1_.period() + 2 * esa_.period() + wt2_.period() - 3;
  }

 private:
  WaveTrend(std::size_t channel, std::size_t average, std::size_t signal)
      : esa_(channel), dev_(channel), wt1_(average), wt2_(signal) {}
  EmaStage esa_, dev_, wt1_;
  SmaStage wt2_;
};

}  // namespace tolvex
