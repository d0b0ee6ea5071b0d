// The money-flow volume of a bar: its volume weighted by where the close
// sits in the range, from -V at the low to +V at the high. A bar without a
// range contributes 0.
#pragma once

#include "records.h"

namespace tolvex {

inline double money_flow_volume(const Candle& bar) {
  const double range = bar.high - bar.low;
  if (range == 0) return 0.0;
  return bar.volume * ((bar.close - bar.low) - (bar.high - bar.close)) / range;
}

}  // namespace tolvex
