// Base of the breadth types: they read the step's cross-section snapshot,
// counted once, and nothing else.
//
// The bar is not looked at, so a step with a snapshot gives a value whatever
// its candle. A step without a snapshot, or with one that has no members,
// never reaches `push`: it yields nothing and changes no state. The engine
// never delivers a memberless snapshot, but a share of the members would be
// 0 / 0 on one, so it is refused here rather than trusted away.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicator_bases.h"
#include "indicators/common/section_counts.h"
#include "records.h"

namespace tolvex {

template <class Derived>
class SectionDriven : public StepLoop<SectionDriven<Derived>, IndicatorEvaluator> {
 public:
  [[gnu::always_inline]] inline std::optional<double> read_step(const IndicatorInput& in) {
    const CrossSection* section = in.cross_section;
    if (section == nullptr || section->members.empty()) return std::nullopt;
    return static_cast<Derived*>(this)->push(count_section(section->members));
  }
};

// A count as the arithmetic uses it. Differences such as A - D are formed
// on these doubles, so more decliners than advancers give a negative number.
inline double as_number(std::size_t count) {
  return static_cast<double>(count);
}

// max(k, 1): a count taken as 1 when it is 0, the guard of every ratio.
inline double at_least_one(double k) {
  return k < 1.0 ? 1.0 : k;
}

}  // namespace tolvex
