// Cumulative volume-weighted typical price from the first bar on, never
// restarted; nothing while no volume has traded.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/volume/typical_price.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class Vwap final : public BarDriven<Vwap> {
 public:
  static Result<Vwap, IndicatorError> create() { return Vwap(); }

  std::optional<double> push(const Candle& bar) {
    const double pv = pv_sum_ + bar.volume * typical_price(bar);
    const double v = v_sum_ + bar.volume;
    // Sums that are never restarted could not recover from an overflow; the
    // bar that would cause one is refused.
    if (!std::isfinite(pv) || !std::isfinite(v)) return std::nullopt;
    pv_sum_ = pv;
    v_sum_ = v;
    if (v_sum_ == 0) return std::nullopt;
    return pv_sum_ / v_sum_;
  }
  std::size_t warmup() const override { return 1; }

 private:
  Vwap() = default;
  double pv_sum_ = 0.0;
  double v_sum_ = 0.0;
};

}  // namespace tolvex
