// Percentage price oscillator: the EMA difference as a percentage of the
// slow EMA (0 when the slow EMA is 0).
#pragma once

#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// The oscillator as a stage, shared with PpoHistogram.
class PpoStage {
 public:
  PpoStage(std::size_t fast, std::size_t slow) : fast_(fast), slow_(slow) {}

  // The fast/slow rules shared with PpoHistogram.
  static Status<IndicatorError> check(std::size_t fast, std::size_t slow) {
    if (fast == 0 || slow == 0) return err(IndicatorError::period_zero());
    if (fast >= slow)
      return err(IndicatorError::invalid_period("PPO fast period must be < slow period"));
    for (std::size_t n : {fast, slow}) TOLVEX_TRY(check_period(n));
    return Unit{};
  }

  // Feeds one finite value; the percentage once both averages exist.
  std::optional<double> push(double x) {
    auto f = fast_.push(x);
    auto s = slow_.push(x);
    if (!f || !s) return std::nullopt;
    if (*s == 0) return 0.0;
    return (*f - *s) * 100.0 / *s;
  }
  std::size_t warmup() const { return slow_.period(); }

 private:
  EmaStage fast_, slow_;
};

class Ppo final : public CloseDriven<Ppo> {
 public:
  static Result<Ppo, IndicatorError> create(std::size_t fast, std::size_t slow) {
    TOLVEX_TRY(PpoStage::check(fast, slow));
    return Ppo(fast, slow);
  }

  std::optional<double> push(double x) { return stage_.push(x); }
  std::size_t warmup() const override { return stage_.warmup(); }

 private:
  Ppo(std::size_t fast, std::size_t slow) : stage_(fast, slow) {}
  PpoStage stage_;
};

}  // namespace tolvex
