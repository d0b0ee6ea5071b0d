// Volume-weighted support and resistance: the volume-weighted means of the
// lows and of the highs of the last n bars, or their plain means when the
// window holds no volume.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/resummed_sum.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class VolumeWeightedSr final : public BarDriven<VolumeWeightedSr, MultiOutputEvaluator> {
 public:
  static Result<VolumeWeightedSr, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return VolumeWeightedSr(n);
  }

  std::optional<double> push(const Candle& bar) {
    // Whether the window holds volume is counted, not read off the running
    // sum: between re-sums that sum can keep a residue after the last
    // volume has left.
    if (volume_.is_full() && volume_.window().oldest() != 0) --with_volume_;
    if (bar.volume != 0) ++with_volume_;
    high_volume_.push(bar.high * bar.volume);
    low_volume_.push(bar.low * bar.volume);
    volume_.push(bar.volume);
    high_.push(bar.high);
    low_.push(bar.low);
    if (!volume_.is_full()) return std::nullopt;
    const double v = volume_.sum();
    if (with_volume_ > 0 && v > 0)
      return publish({{"support", low_volume_.sum() / v}, {"resistance", high_volume_.sum() / v}});
    const double n = static_cast<double>(volume_.capacity());
    return publish({{"support", low_.sum() / n}, {"resistance", high_.sum() / n}});
  }
  std::size_t warmup() const override { return volume_.capacity(); }

 private:
  explicit VolumeWeightedSr(std::size_t n)
      : high_volume_(n), low_volume_(n), volume_(n), high_(n), low_(n) {}

  ResummedSum high_volume_;
  ResummedSum low_volume_;
  ResummedSum volume_;
  ResummedSum high_;
  ResummedSum low_;
  std::size_t with_volume_ = 0;
};

}  // namespace tolvex
