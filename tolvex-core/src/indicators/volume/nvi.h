// Negative volume index: follows the close only on bars whose volume fell.
#pragma once

#include "indicators/volume/volume_index.h"

namespace tolvex {

using Nvi = VolumeIndex<VolumeMove::Falls>;

}  // namespace tolvex
