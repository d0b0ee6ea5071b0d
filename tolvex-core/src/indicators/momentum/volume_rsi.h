// RSI of the bar's volume: whether participation is expanding or fading.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/rsi_stage.h"
#include "indicators/common/smma_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class VolumeRsi final : public BarDriven<VolumeRsi> {
 public:
  static Result<VolumeRsi, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return VolumeRsi(n);
  }

  // Bar volume takes the place of the close as input to the RSI stage.
  std::optional<double> push(const Candle& bar) { return stage_.push(bar.volume); }
  // For the typical 14 this is 15.
  std::size_t warmup() const override { return n_ + 1; }

 private:
  // Both smoothers run over the same period n, with up_share_percent giving the share.
  explicit VolumeRsi(std::size_t n) : n_(n), stage_(SmmaStage(n), SmmaStage(n)) {}
  std::size_t n_;
  BasicRsiStage<SmmaStage, up_share_percent> stage_;
};

}  // namespace tolvex
