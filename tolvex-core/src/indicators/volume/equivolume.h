// Equivolume: each bar's height H - L and its width, volume over the n-bar
// mean volume.
#pragma once

#include <string_view>

#include "indicators/volume/volume_box.h"
#include "records.h"

namespace tolvex {

struct BarHeight {
  static constexpr std::string_view kName = "height";
  static double of(const Candle& bar) { return bar.high - bar.low; }
};

using Equivolume = VolumeBox<BarHeight>;

}  // namespace tolvex
