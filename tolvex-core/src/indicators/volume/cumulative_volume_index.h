// Cumulative volume index: the same line as AdVolumeLine under its other
// name, advancing minus declining volume accumulated over the snapshots.
#pragma once

#include "indicators/volume/ad_volume_line.h"

namespace tolvex {

using CumulativeVolumeIndex = AdVolumeLine;

}  // namespace tolvex
