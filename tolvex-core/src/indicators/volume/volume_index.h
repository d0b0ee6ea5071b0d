// The negative and positive volume indices: an index starting at 1000 that
// follows the relative change of the close only on bars whose volume fell
// (negative) or rose (positive) against the previous bar's.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

enum class VolumeMove { Falls, Rises };

template <VolumeMove Move>
class VolumeIndex final : public BarDriven<VolumeIndex<Move>> {
 public:
  static Result<VolumeIndex, IndicatorError> create() { return VolumeIndex(); }

  std::optional<double> push(const Candle& bar) {
    double next = index_;
    if (has_prev_ && moved(bar.volume) && prev_close_ != 0)
      next = index_ + index_ * (bar.close - prev_close_) / prev_close_;
    // An index that overflowed could never come back; such a bar is refused.
    if (!std::isfinite(next)) return std::nullopt;
    index_ = next;
    has_prev_ = true;
    prev_close_ = bar.close;
    prev_volume_ = bar.volume;
    return index_;
  }
  std::size_t warmup() const override { return 1; }

 private:
  VolumeIndex() = default;
  bool moved(double volume) const {
    return Move == VolumeMove::Falls ? volume < prev_volume_ : volume > prev_volume_;
  }

  double index_ = 1000.0;
  bool has_prev_ = false;
  double prev_close_ = 0.0;
  double prev_volume_ = 0.0;
};

}  // namespace tolvex
