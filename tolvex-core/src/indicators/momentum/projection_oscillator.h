// Where the close sits between the edges of the projection envelope (highs
// and lows carried forward along their regression slopes), 0 .. 100.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/projection_envelope.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class ProjectionOscillator final : public BarDriven<ProjectionOscillator> {
 public:
  // The envelope's rule refuses every period below 2, zero included.
  static Result<ProjectionOscillator, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "projection bands need period >= 2"));
    return ProjectionOscillator(n);
  }

  std::optional<double> push(const Candle& bar) {
    auto e = envelope_.push(bar);
    if (!e) return std::nullopt;
    if (e->upper == e->lower) return 50.0;
    return (bar.close - e->lower) * 100.0 / (e->upper - e->lower);
  }
  std::size_t warmup() const override { return envelope_.period(); }

 private:
  explicit ProjectionOscillator(std::size_t n) : envelope_(n) {}
  ProjectionEnvelope envelope_;
};

}  // namespace tolvex
