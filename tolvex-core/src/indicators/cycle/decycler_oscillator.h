// Ehlers' decycler oscillator: the fast decycler minus the slow one, which
// leaves the cycles between the two lengths.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/cycle/two_pole_highpass.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class DecyclerOscillator final : public CloseDriven<DecyclerOscillator> {
 public:
  static Result<DecyclerOscillator, IndicatorError> create(std::size_t fast, std::size_t slow) {
    // Zero is tested before the ordering, so fast 0 with slow 5 reports period_zero rather than
    // the fast-versus-slow error.
    if (fast == 0 || slow == 0) return err(IndicatorError::period_zero());
    if (fast >= slow)
      return err(
          IndicatorError::invalid_period("fast period must be strictly less than slow period"));
    // check_period runs on slow alone; fast is already known to be nonzero and smaller than slow.
    TOLVEX_TRY(check_period(slow));
    return DecyclerOscillator(fast, slow);
  }

  std::optional<double> push(double x) {
    // Both high-passes get every close in the same order, so the two decyclers stay in step bar
    // for bar.
    const double fast = x - fast_.push(x);
    const double slow = x - slow_.push(x);
    // The close cancels out, so this equals the slow high-pass minus the fast one.
    return fast - slow;
  }
  // Both filters give a value from the first close, so the oscillator does too.
  std::size_t warmup() const override { return 1; }

 private:
  DecyclerOscillator(std::size_t fast, std::size_t slow) : fast_(fast), slow_(slow) {}
  TwoPoleHighpass fast_;
  TwoPoleHighpass slow_;
};

}  // namespace tolvex
