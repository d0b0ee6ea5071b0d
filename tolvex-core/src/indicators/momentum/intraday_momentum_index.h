// Intraday momentum index: an RSI of the bar bodies (close - open) over the
// last n bars.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/momentum/signed_sums.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class IntradayMomentumIndex final : public BarDriven<IntradayMomentumIndex> {
 public:
  static Result<IntradayMomentumIndex, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return IntradayMomentumIndex(n);
  }

  std::optional<double> push(const Candle& bar) {
    bodies_.push(bar.close - bar.open);
    if (!bodies_.is_full()) return std::nullopt;
    double total = bodies_.up() + bodies_.down();
    if (total == 0.0) return 50.0;
    return bodies_.up() * 100.0 / total;
  }
  std::size_t warmup() const override { return bodies_.capacity(); }

 private:
  explicit IntradayMomentumIndex(std::size_t n) : bodies_(n) {}
  SignedSums bodies_;
};

}  // namespace tolvex
