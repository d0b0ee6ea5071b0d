// Money flow index over n typical-price changes, 0 to 100: the share of the
// raw money flow (typical price times volume) that came on rising typical
// prices. The first bar only records its typical price.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/flow_window.h"
#include "indicators/volume/typical_price.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Mfi final : public BarDriven<Mfi> {
 public:
  static Result<Mfi, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Mfi(n);
  }

  std::optional<double> push(const Candle& bar) {
    const double tp = typical_price(bar);
    if (!has_prev_) {
      has_prev_ = true;
      prev_tp_ = tp;
      return std::nullopt;
    }
    const double raw = tp * bar.volume;
    positive_.push(tp > prev_tp_ ? raw : 0.0);
    negative_.push(tp < prev_tp_ ? raw : 0.0);
    prev_tp_ = tp;
    if (!positive_.is_full()) return std::nullopt;
    // Sums without any flow left are exactly 0, so a window of unchanged
    // typical prices reads 50, not a ratio of residues.
    const double p = positive_.sum();
    const double n = negative_.sum();
    if (n == 0) return p == 0 ? 50.0 : 100.0;
    return 100 - 100 / (1 + p / n);
  }
  std::size_t warmup() const override { return positive_.capacity() + 1; }

 private:
  explicit Mfi(std::size_t n)
      : positive_(n, FlowWindow::Sum::Resummed), negative_(n, FlowWindow::Sum::Resummed) {}
  FlowWindow positive_;
  FlowWindow negative_;
  bool has_prev_ = false;
  double prev_tp_ = 0.0;
};

}  // namespace tolvex
