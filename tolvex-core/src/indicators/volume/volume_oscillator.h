// Volume oscillator: the percent difference of a fast and a slow simple
// mean of volume; 0 while the slow window has traded nothing.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/volume/two_periods.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class VolumeOscillator final : public BarDriven<VolumeOscillator> {
 public:
  static Result<VolumeOscillator, IndicatorError> create(std::size_t fast, std::size_t slow) {
    TOLVEX_TRY(check_fast_slow(fast, slow, "VolumeOscillator needs fast < slow"));
    return VolumeOscillator(fast, slow);
  }

  std::optional<double> push(const Candle& bar) {
    if (slow_.is_full()) traded_ -= slow_[0] != 0 ? 1 : 0;
    fast_.push(bar.volume);
    slow_.push(bar.volume);
    traded_ += bar.volume != 0 ? 1 : 0;
    const std::optional<double> fast = fast_.mean();
    const std::optional<double> slow = slow_.mean();
    if (!fast || !slow) return std::nullopt;
    // A slow window without volume averages exactly 0, whatever residue its
    // running sum kept from the volumes that left.
    if (traded_ == 0 || *slow == 0) return 0.0;
    return (*fast - *slow) * 100 / *slow;
  }
  std::size_t warmup() const override { return slow_.capacity(); }

 private:
  VolumeOscillator(std::size_t fast, std::size_t slow) : fast_(fast), slow_(slow) {}
  SumWindow fast_;
  SumWindow slow_;
  // Volumes in the slow window that are not 0.
  std::size_t traded_ = 0;
};

}  // namespace tolvex
