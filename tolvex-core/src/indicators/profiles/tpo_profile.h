// Price range of the time-price-opportunity profile of the last n bars (B
// bins). Only the range is published, and a TPO histogram spans the same
// range as the volume histogram of the same bars, so the type is
// VolumeProfile under another name.
#pragma once

#include "indicators/profiles/volume_profile.h"

namespace tolvex {

using TpoProfile = VolumeProfile;

}  // namespace tolvex
