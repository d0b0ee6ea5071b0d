// Klinger volume oscillator: the fast EMA of the volume force minus its slow
// EMA. The volume force weighs volume by the trend of H + L + C and by how
// the bar's range compares with the range accumulated since the trend last
// turned. The first bar only records its range and sum.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "indicators/volume/two_periods.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class Kvo final : public BarDriven<Kvo> {
 public:
  static Result<Kvo, IndicatorError> create(std::size_t fast, std::size_t slow) {
    TOLVEX_TRY(check_fast_slow(fast, slow, "KVO needs fast < slow"));
    return Kvo(fast, slow);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return slow_.period() + 1; }

 private:
  Kvo(std::size_t fast, std::size_t slow) : fast_(fast), slow_(slow) {}
  EmaStage fast_;
  EmaStage slow_;
  bool has_prev_ = false;
  double prev_dm_ = 0.0;
  double prev_sum_ = 0.0;
  double trend_ = 0.0;
  double cm_ = 0.0;
};

}  // namespace tolvex
