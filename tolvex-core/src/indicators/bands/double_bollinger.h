// Double Bollinger bands: an inner and an outer pair of bands at k_inner
// and k_outer standard deviations around the same mean.
#pragma once

#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "indicators/bands/band_checks.h"
#include "indicators/bands/bollinger_core.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Five outputs from a single BollingerCore: the outer pair comes straight from the core and the
// inner pair is rebuilt from its middle and sd.
class DoubleBollinger final : public CloseDriven<DoubleBollinger, MultiOutputEvaluator> {
 public:
  // Both multipliers are checked, then their order, then the period. Equal multipliers are
  // rejected as well, so k_inner = k_outer = 2 fails.
  static Result<DoubleBollinger, IndicatorError> create(std::size_t n, double k_inner,
                                                        double k_outer) {
    TOLVEX_TRY(check_multiplier(k_inner));
    TOLVEX_TRY(check_multiplier(k_outer));
    if (k_inner >= k_outer)
      return err(IndicatorError::invalid_period("double bollinger requires k_outer > k_inner"));
    TOLVEX_TRY(check_period(n));
    return DoubleBollinger(n, k_inner, k_outer);
  }

  std::optional<double> push(double close) {
    // Because core_ runs with k_outer, its upper and lower are the outer bands as they stand. With
    // middle 100, sd 2, k_inner 1 and k_outer 2, the outer bands are 104/96 and the inner bands
    // are 102/98.
    auto b = core_.push(close);
    if (!b) return std::nullopt;
    return publish({{"upper_outer", b->upper},
                    {"upper_inner", b->middle + k_inner_ * b->sd},
                    {"middle", b->middle},
                    {"lower_inner", b->middle - k_inner_ * b->sd},
                    {"lower_outer", b->lower}});
  }
  // Values start once the core's window of n closes is full.
  std::size_t warmup() const override { return core_.period(); }

 private:
  DoubleBollinger(std::size_t n, double k_inner, double k_outer)
      : core_(n, k_outer), k_inner_(k_inner) {}

  BollingerCore core_;  // runs with the outer multiplier
  double k_inner_;
};

}  // namespace tolvex
