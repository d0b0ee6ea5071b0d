// Stochastic oscillator: %K of the close within the last k bars' range and
// its simple mean %D.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/sma_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// Where a value sits in its window's range, in percent; 50 for a flat
// window. Shared by the stochastic types.
inline double stochastic_percent(double x, double lo, double hi) {
  if (hi == lo) return 50.0;
  return (x - lo) * 100.0 / (hi - lo);
}

class Stochastic final : public BarDriven<Stochastic, MultiOutputEvaluator> {
 public:
  static Result<Stochastic, IndicatorError> create(std::size_t k, std::size_t d) {
    TOLVEX_TRY(check_period(k));
    TOLVEX_TRY(check_period(d));
    return Stochastic(k, d);
  }

  std::optional<double> push(const Candle& bar) {
    double hh = highs_.push(bar.high);
    double ll = lows_.push(bar.low);
    if (!highs_.is_full()) return std::nullopt;
    double k = stochastic_percent(bar.close, ll, hh);
    if (!std::isfinite(k)) return std::nullopt;
    auto d = d_.push(k);
    if (!d) return std::nullopt;
    return publish({{"k", k}, {"d", *d}});
  }
  std::size_t warmup() const override { return k_ + d_.period() - 1; }

 private:
  Stochastic(std::size_t k, std::size_t d)
      : k_(k), highs_(k, ExtremeQueue::Kind::Max), lows_(k, ExtremeQueue::Kind::Min), d_(d) {}
  std::size_t k_;
  ExtremeQueue highs_, lows_;
  SmaStage d_;
};

}  // namespace tolvex
