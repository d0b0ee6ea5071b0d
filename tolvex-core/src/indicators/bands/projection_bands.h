// Projection bands: the edges of the projection envelope of the last n bars
// and their midpoint.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/projection_envelope.h"
#include "records.h"
#include "result.h"

namespace tolvex {

// Three outputs from a ProjectionEnvelope: its two edges and their midpoint.
class ProjectionBands final : public BarDriven<ProjectionBands, MultiOutputEvaluator> {
 public:
  static Result<ProjectionBands, IndicatorError> create(std::size_t n) {
    // Periods below 2 are rejected before the envelope is built.
    TOLVEX_TRY(check_min_period(n, 2, "projection bands need period >= 2"));
    return ProjectionBands(n);
  }

  std::optional<double> push(const Candle& bar) {
    // No value until the envelope yields edges. Upper 110 and lower 100 give a middle of 105.
    auto e = envelope_.push(bar);
    if (!e) return std::nullopt;
    return publish(
        {{"upper", e->upper}, {"middle", midpoint(e->upper, e->lower)}, {"lower", e->lower}});
  }
  // Warm-up is taken from the envelope's own period.
  std::size_t warmup() const override { return envelope_.period(); }

 private:
  explicit ProjectionBands(std::size_t n) : envelope_(n) {}
  ProjectionEnvelope envelope_;
};

}  // namespace tolvex
