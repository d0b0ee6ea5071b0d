// Pretty good oscillator: the close's distance from its n-bar simple mean in
// units of the exponentially averaged true range.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "indicators/common/equal_run.h"
#include "indicators/common/last_value.h"
#include "indicators/common/stage_chain.h"
#include "indicators/common/true_range.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Pgo final : public BarDriven<Pgo> {
 public:
  static Result<Pgo, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Pgo(n);
  }

  std::optional<double> push(const Candle& bar) {
    mean_.push(bar.close);
    closes_.push(bar.close);
    // A range too wide for a double gives no value on this bar; the mean and
    // the previous close keep the update they already made.
    auto a = feed(range_, tr_.push(bar));
    auto m = mean_.mean();
    if (!m || !a) return std::nullopt;
    // No range to scale by: the last reading stands.
    if (!(*a > 0.0)) return last_.get();
    // Over a flat window the running mean may sit an ulp off the close, and
    // the range average decays towards zero: their ratio would grow without
    // bound from rounding residue alone. The mean of equal closes is exact.
    const double mean = closes_.covers(mean_.capacity()) ? closes_.value() : *m;
    return last_.set((bar.close - mean) / *a);
  }
  std::size_t warmup() const override { return mean_.capacity(); }

 private:
  explicit Pgo(std::size_t n) : mean_(n), range_(n) {}
  SumWindow mean_;
  EqualRun closes_;
  TrueRangeStage tr_;
  EmaStage range_;
  LastValue last_;
};

}  // namespace tolvex
