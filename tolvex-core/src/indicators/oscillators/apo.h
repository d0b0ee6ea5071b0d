// Absolute price oscillator: fast EMA minus slow EMA of the close.
#pragma once

#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Apo final : public CloseDriven<Apo> {
 public:
  static Result<Apo, IndicatorError> create(std::size_t fast, std::size_t slow) {
    // Zero is reported before the ordering test, and fast must be strictly below slow, so equal
    // periods fail.
    if (fast == 0 || slow == 0) return err(IndicatorError::period_zero());
    if (fast >= slow)
      return err(IndicatorError::invalid_period("APO fast period must be strictly less than slow"));
    // The window limit is checked for fast and then slow, and the first failure is returned.
    for (std::size_t n : {fast, slow}) TOLVEX_TRY(check_period(n));
    return Apo(fast, slow);
  }

  std::optional<double> push(double x) {
    auto f = fast_.push(x);
    // Both averages take every close so they stay aligned; the difference appears only once both
    // have a value.
    auto s = slow_.push(x);
    if (!f || !s) return std::nullopt;
    return *f - *s;
  }
  // Warm-up is the slow period, the longer of the two since fast < slow.
  std::size_t warmup() const override { return slow_.period(); }

 private:
  Apo(std::size_t fast, std::size_t slow) : fast_(fast), slow_(slow) {}
  EmaStage fast_, slow_;
};

}  // namespace tolvex
