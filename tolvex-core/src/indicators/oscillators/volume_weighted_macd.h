// MACD whose fast and slow lines are volume-weighted averages of the close;
// the signal line is an exponential stage over their difference.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "indicators/common/vwma_stage.h"
#include "indicators/oscillators/macd_stage.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class VolumeWeightedMacd final : public BarDriven<VolumeWeightedMacd, MacdLines> {
 public:
  static Result<VolumeWeightedMacd, IndicatorError> create(std::size_t fast, std::size_t slow,
                                                           std::size_t signal) {
    TOLVEX_TRY(MacdStage::check(fast, slow, signal));
    return VolumeWeightedMacd(fast, slow, signal);
  }

  std::optional<double> push(const Candle& bar) {
    auto f = fast_.push(bar.close, bar.volume);
    auto s = slow_.push(bar.close, bar.volume);
    auto p = macd_point(f, s, signal_);
    if (!p) return std::nullopt;
    return publish_lines(*p);
  }
  std::size_t warmup() const override { return slow_.period() + signal_.period() - 1; }

 private:
  VolumeWeightedMacd(std::size_t fast, std::size_t slow, std::size_t signal)
      : fast_(fast), slow_(slow), signal_(signal) {}
  VwmaStage fast_, slow_;
  EmaStage signal_;
};

}  // namespace tolvex
