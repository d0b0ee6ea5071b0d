// Awesome oscillator: fast mean minus slow mean of the bar midpoint.
#pragma once

#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator.h"
#include "indicator_bases.h"
#include "indicators/common/sma_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// The oscillator as a stage, shared by the awesome histogram and the
// accelerator oscillator.
class AwesomeStage {
 public:
  AwesomeStage(std::size_t fast, std::size_t slow) : fast_(fast), slow_(slow) {}

  // The rules of the three types: every period non-zero, fast below slow,
  // then the window limit. `extra` is the third period of the derived types.
  static Status<IndicatorError> check(std::size_t fast, std::size_t slow, std::size_t extra = 1) {
    if (fast == 0 || slow == 0 || extra == 0) return err(IndicatorError::period_zero());
    if (fast >= slow)
      return err(IndicatorError::invalid_period("AO fast period must be strictly less than slow"));
    for (std::size_t n : {fast, slow, extra}) TOLVEX_TRY(check_period(n));
    return Unit{};
  }

  // Feeds one validated bar; the oscillator once both means exist.
  std::optional<double> push(const Candle& bar) {
    double mid = midpoint(bar.high, bar.low);
    auto f = fast_.push(mid);
    auto s = slow_.push(mid);
    if (!f || !s) return std::nullopt;
    return *f - *s;
  }
  std::size_t warmup() const { return slow_.period(); }

 private:
  SmaStage fast_, slow_;
};

class AwesomeOscillator final : public BarDriven<AwesomeOscillator> {
 public:
  static Result<AwesomeOscillator, IndicatorError> create(std::size_t fast, std::size_t slow) {
    TOLVEX_TRY(AwesomeStage::check(fast, slow));
    return AwesomeOscillator(fast, slow);
  }

  std::optional<double> push(const Candle& bar) { return stage_.push(bar); }
  std::size_t warmup() const override { return stage_.warmup(); }

 private:
  AwesomeOscillator(std::size_t fast, std::size_t slow) : stage_(fast, slow) {}
  AwesomeStage stage_;
};

}  // namespace tolvex
