// The input rule of the pairs types: x is the close of the step's bar and y
// the reference value. A step without a reference, or with either number
// not finite, yields nothing and never reaches `push(x, y)`, so the state
// stays exactly as it was.
#pragma once

#include <cmath>
#include <optional>

#include "indicator.h"
#include "indicator_bases.h"

namespace tolvex {

struct PairInput {
  double x;
  double y;
};

inline std::optional<PairInput> read_pair(const IndicatorInput& in) {
  const double x = in.candle.close;
  if (!in.reference || !std::isfinite(x) || !std::isfinite(*in.reference)) return std::nullopt;
  return PairInput{x, *in.reference};
}

// A type whose `push(double x, double y)` takes every usable pair; a
// multi-valued type names MultiOutputEvaluator as the second argument.
template <class Derived, class Base = IndicatorEvaluator>
class PairDriven : public StepLoop<PairDriven<Derived, Base>, Base> {
 public:
  [[gnu::always_inline]] inline std::optional<double> read_step(const IndicatorInput& in) {
    const std::optional<PairInput> p = read_pair(in);
    if (!p) return std::nullopt;
    return static_cast<Derived*>(this)->push(p->x, p->y);
  }
};

}  // namespace tolvex
