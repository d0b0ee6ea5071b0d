// The boxes of the volume-width charts: each bar drawn with a size taken
// from its prices (the body for candle volume, the range for equivolume)
// and a width of its volume over the n-bar mean volume (0 while that mean
// is not positive).
#pragma once

#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicator_bases.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Size reads the box's size from the bar; Size::kName is its output name.
template <class Size>
class VolumeBox final : public BarDriven<VolumeBox<Size>, MultiOutputEvaluator> {
 public:
  static Result<VolumeBox, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return VolumeBox(n);
  }

  std::optional<double> push(const Candle& bar) {
    volumes_.push(bar.volume);
    const std::optional<double> mean = volumes_.mean();
    if (!mean) return std::nullopt;
    const double width = *mean > 0 ? bar.volume / *mean : 0.0;
    return this->publish({{Size::kName, Size::of(bar)}, {"width", width}});
  }
  std::size_t warmup() const override { return volumes_.capacity(); }

 private:
  explicit VolumeBox(std::size_t n) : volumes_(n) {}
  SumWindow volumes_;
};

}  // namespace tolvex
