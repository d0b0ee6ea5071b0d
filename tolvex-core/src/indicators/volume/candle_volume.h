// Candle volume: each bar's body C - O and its width, volume over the n-bar
// mean volume.
#pragma once

#include <string_view>

#include "indicators/volume/volume_box.h"
#include "records.h"

namespace tolvex {

struct CandleBody {
  static constexpr std::string_view kName = "body";
  static double of(const Candle& bar) { return bar.close - bar.open; }
};

using CandleVolume = VolumeBox<CandleBody>;

}  // namespace tolvex
