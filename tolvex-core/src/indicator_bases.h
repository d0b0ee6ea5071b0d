// The bases a type derives from so that it writes only its validation, its
// stage form `push` and its warm-up: the base reads the step's input by the
// shared rules and hands `push` the values the type really reads. Another
// type that embeds it calls the same `push` directly, with no made-up input.
//
//   class Sma final : public CloseDriven<Sma> {
//    public:
//     std::optional<double> push(double close);
//     ...
//   };
//
// A multi-valued type names MultiOutputEvaluator as the second argument.
// `update` is final and calls `push` without a virtual call.
#pragma once

#include <cmath>
#include <optional>

#include "indicator.h"
#include "records.h"

namespace tolvex {

// One finite number per step: the close. A non-finite close gives no value
// and never reaches `push(double)`.
template <class Derived, class Base = IndicatorEvaluator>
class CloseDriven : public Base {
 public:
  std::optional<double> update(const IndicatorInput& in) final {
    const double x = in.candle.close;
    if (!std::isfinite(x)) return std::nullopt;
    return static_cast<Derived*>(this)->push(x);
  }
};

// The whole bar, validated: a bar that fails candle validation gives no
// value and never reaches `push(const Candle&)`.
template <class Derived, class Base = IndicatorEvaluator>
class BarDriven : public Base {
 public:
  std::optional<double> update(const IndicatorInput& in) final {
    if (!in.candle.is_valid()) return std::nullopt;
    return static_cast<Derived*>(this)->push(in.candle);
  }
};

}  // namespace tolvex
