// The in-phase and quadrature components of the Hilbert transform of the
// smoothed, detrended close.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/cycle/hilbert_core.h"
#include "result.h"

namespace tolvex {

class HtPhasor final : public CloseDriven<HtPhasor, MultiOutputEvaluator> {
 public:
  static Result<HtPhasor, IndicatorError> create() { return HtPhasor(); }

  std::optional<double> push(double x) {
    if (!core_.push(x)) return std::nullopt;
    return publish({{"inphase", core_.i1()}, {"quadrature", core_.q1()}});
  }
  std::size_t warmup() const override { return 22; }

 private:
  HtPhasor() = default;
  HilbertCore core_;
};

}  // namespace tolvex
