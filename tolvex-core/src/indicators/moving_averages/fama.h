// The following line of the MESA adaptive engine alone.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/moving_averages/mesa_adaptive.h"
#include "result.h"

namespace tolvex {

// Runs the full MESA engine on every close but publishes only its fama line; Mama uses the same
// engine and the same limits.
class Fama final : public CloseDriven<Fama> {
 public:
  static Result<Fama, IndicatorError> create(double fast_limit, double slow_limit) {
    // The limits go through the engine's own check before any engine is built, so Fama and Mama
    // accept and reject exactly the same pairs.
    TOLVEX_TRY(MesaAdaptive::check(fast_limit, slow_limit));
    return Fama(MesaAdaptive(fast_limit, slow_limit));
  }

  std::optional<double> push(double x) {
    auto lines = engine_.push(x);
    if (!lines) return std::nullopt;
    return lines->fama;
  }
  // Matches kFirstValue, the close count from which the engine starts returning lines.
  std::size_t warmup() const override { return MesaAdaptive::kFirstValue; }

 private:
  explicit Fama(MesaAdaptive engine) : engine_(engine) {}
  MesaAdaptive engine_;
};

}  // namespace tolvex
