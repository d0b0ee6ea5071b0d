// Average directional index with the two directional indicators it is made
// of; the primary value is +DI. First value on bar 2n.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/trend/directional_movement.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Adx final : public BarDriven<Adx, MultiOutputEvaluator> {
 public:
  static Result<Adx, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Adx(n);
  }

  std::optional<double> push(const Candle& bar) {
    auto p = core_.push(bar);
    if (!p) return std::nullopt;
    return publish({{"plus_di", p->plus_di}, {"minus_di", p->minus_di}, {"adx", p->adx}});
  }
  std::size_t warmup() const override { return 2 * core_.period(); }

 private:
  explicit Adx(std::size_t n) : core_(n) {}
  AdxCore core_;
};

}  // namespace tolvex
