// Stochastic RSI: where the RSI sits within the range of its last k
// values, 0 to 100 (50 for a flat window).
#pragma once

#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "indicators/common/rsi_stage.h"
#include "indicators/common/storage_check.h"
#include "indicators/oscillators/stochastic.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class StochRsi final : public CloseDriven<StochRsi> {
 public:
  static Result<StochRsi, IndicatorError> create(std::size_t a, std::size_t k) {
    if (a == 0 || k == 0) return err(IndicatorError::period_zero());
    TOLVEX_TRY(check_period(a));
    // The stochastic window has no upper bound of its own, but an absurd
    // length must still fail as an error rather than abort the process.
    TOLVEX_TRY(check_storage(k, sizeof(double)));
    return StochRsi(a, k);
  }

  std::optional<double> push(double x) {
    auto rsi = rsi_.push(x);
    if (!rsi) return std::nullopt;
    values_.push(*rsi);
    if (!values_.is_full()) return std::nullopt;
    return stochastic_percent(*rsi, scan_min(values_), scan_max(values_));
  }
  std::size_t warmup() const override { return rsi_.period() + values_.capacity(); }

 private:
  StochRsi(std::size_t a, std::size_t k) : rsi_(a), values_(k) {}
  RsiStage rsi_;
  FifoWindow<double> values_;
};

}  // namespace tolvex
