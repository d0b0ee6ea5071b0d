// The Williams accumulation/distribution line minus its 13-bar simple mean.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/sma_stage.h"
#include "indicators/volume/wad_line.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class AdOscillator final : public BarDriven<AdOscillator> {
 public:
  static constexpr std::size_t kPeriod = 13;

  static Result<AdOscillator, IndicatorError> create() { return AdOscillator(); }

  std::optional<double> push(const Candle& bar) {
    const std::optional<double> line = line_.push(bar);
    if (!line) return std::nullopt;
    const std::optional<double> mean = sma_.push(*line);
    if (!mean) return std::nullopt;
    return *line - *mean;
  }
  // The line starts on the second bar and its mean needs 13 of them.
  std::size_t warmup() const override { return kPeriod + 1; }

 private:
  AdOscillator() = default;
  WadLine line_;
  SmaStage sma_{kPeriod};
};

}  // namespace tolvex
