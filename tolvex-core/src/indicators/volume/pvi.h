// Positive volume index: follows the close only on bars whose volume rose.
#pragma once

#include "indicators/volume/volume_index.h"

namespace tolvex {

using Pvi = VolumeIndex<VolumeMove::Rises>;

}  // namespace tolvex
