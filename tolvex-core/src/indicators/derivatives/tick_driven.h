// The input rule of the types that read the step's derivatives tick: a step
// without a tick gives no value and never reaches `push`, so windows and
// accumulators advance by ticks, not by steps, and a gap in the feed joins
// the ticks on either side of it. The engine validates every tick before it
// is stepped (prices finite and above 0; open interest, sizes, volumes and
// liquidations finite and not negative), so the types use it as it comes.
#pragma once

#include <optional>

#include "indicator.h"
#include "indicator_bases.h"
#include "records.h"

namespace tolvex {

template <class Derived, class Base = IndicatorEvaluator>
class TickDriven : public StepLoop<TickDriven<Derived, Base>, Base> {
 public:
  [[gnu::always_inline]] inline std::optional<double> read_step(const IndicatorInput& in) {
    if (!in.deriv) return std::nullopt;
    return static_cast<Derived*>(this)->push(*in.deriv);
  }
};

}  // namespace tolvex
