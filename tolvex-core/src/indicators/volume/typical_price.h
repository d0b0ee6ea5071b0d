// The bar's typical price (H + L + C) / 3.
#pragma once

#include "records.h"

namespace tolvex {

inline double typical_price(const Candle& bar) {
  return (bar.high + bar.low + bar.close) / 3;
}

}  // namespace tolvex
