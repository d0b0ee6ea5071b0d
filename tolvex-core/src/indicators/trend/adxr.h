// Average directional movement rating: the midpoint of the newest ADX and
// the ADX n - 1 values before it. First value on bar 3n - 1.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicator_bases.h"
#include "indicators/trend/directional_movement.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Adxr final : public BarDriven<Adxr> {
 public:
  static Result<Adxr, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Adxr(n);
  }

  std::optional<double> push(const Candle& bar) {
    auto p = core_.push(bar);
    if (!p) return std::nullopt;
    adx_.push(p->adx);
    if (!adx_.is_full()) return std::nullopt;
    return midpoint(adx_.newest(), adx_.oldest());
  }
  std::size_t warmup() const override { return 3 * core_.period() - 1; }

 private:
  explicit Adxr(std::size_t n) : core_(n), adx_(n) {}
  AdxCore core_;
  FifoWindow<double> adx_;
};

}  // namespace tolvex
