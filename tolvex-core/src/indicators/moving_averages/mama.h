// MESA adaptive moving average; publishes "mama" and "fama".
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/moving_averages/mesa_adaptive.h"
#include "result.h"

namespace tolvex {

// Runs the MESA engine and publishes both of its lines, under the names mama and fama.
class Mama final : public CloseDriven<Mama, MultiOutputEvaluator> {
 public:
  static Result<Mama, IndicatorError> create(double fast_limit, double slow_limit) {
    // The limits are validated by the engine's check, the same one Fama uses.
    TOLVEX_TRY(MesaAdaptive::check(fast_limit, slow_limit));
    return Mama(MesaAdaptive(fast_limit, slow_limit));
  }

  std::optional<double> push(double x) {
    auto lines = engine_.push(x);
    if (!lines) return std::nullopt;
    // Nothing is published while the engine is still withholding lines, that is, before close
    // kFirstValue.
    return publish({{"mama", lines->mama}, {"fama", lines->fama}});
  }
  std::size_t warmup() const override { return MesaAdaptive::kFirstValue; }

 private:
  explicit Mama(MesaAdaptive engine) : engine_(engine) {}
  MesaAdaptive engine_;
};

}  // namespace tolvex
