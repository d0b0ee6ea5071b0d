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
// `update` and `update_batch` are final and call `push` without a virtual
// call.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>

#include "fma_path.h"
#include "indicator.h"
#include "records.h"

namespace tolvex {

// What every input rule shares: `Rule` (the base of an input rule, such as
// CloseDriven) supplies `read_step`, which applies the rule to one step and
// calls the type's `push`; this supplies `update` and `update_batch` from
// it. Each is built twice where the processor may have a fused multiply-add
// (see fma_path.h), and each build is flattened: the type's `push` and its
// stages are inlined whole, so that the hardware build holds the
// instruction wherever the arithmetic calls std::fma (a stage left out of
// line would be the portable build, however often it is called) and a
// batch makes no call per step.
template <class Rule, class Base>
class StepLoop : public Base {
 public:
  std::optional<double> update(const IndicatorInput& in) final {
#if TOLVEX_FMA_DISPATCH
    if (hardware_fma()) return update_fma(in);
#endif
    return update_portable(in);
  }

  void update_batch(std::span<const IndicatorInput> steps, std::span<double> values,
                    std::span<bool> present) final {
#if TOLVEX_FMA_DISPATCH
    if (hardware_fma()) return batch_fma(steps, values, present);
#endif
    batch_portable(steps, values, present);
  }

 private:
  Rule& rule() { return *static_cast<Rule*>(this); }

  // The flag test is hoisted out of the loop.
  [[gnu::always_inline]] inline void batch(std::span<const IndicatorInput> steps,
                                           std::span<double> values, std::span<bool> present) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    const std::size_t n = steps.size();
    double* out = values.data();
    if (present.empty()) {
      for (std::size_t i = 0; i < n; ++i) {
        const std::optional<double> v = rule().read_step(steps[i]);
        out[i] = v ? *v : kNone;
      }
      return;
    }
    bool* has = present.data();
    for (std::size_t i = 0; i < n; ++i) {
      const std::optional<double> v = rule().read_step(steps[i]);
      out[i] = v ? *v : kNone;
      has[i] = v.has_value();
    }
  }

  [[gnu::flatten]] std::optional<double> update_portable(const IndicatorInput& in) {
    return rule().read_step(in);
  }
  [[gnu::flatten]] void batch_portable(std::span<const IndicatorInput> steps,
                                       std::span<double> values, std::span<bool> present) {
    batch(steps, values, present);
  }
#if TOLVEX_FMA_DISPATCH
  [[gnu::flatten]] TOLVEX_FMA_TARGET std::optional<double> update_fma(const IndicatorInput& in) {
    return rule().read_step(in);
  }
  [[gnu::flatten]] TOLVEX_FMA_TARGET void batch_fma(std::span<const IndicatorInput> steps,
                                                   std::span<double> values,
                                                   std::span<bool> present) {
    batch(steps, values, present);
  }
#endif
};

// One finite number per step: the close. A non-finite close gives no value
// and never reaches `push(double)`.
template <class Derived, class Base = IndicatorEvaluator>
class CloseDriven : public StepLoop<CloseDriven<Derived, Base>, Base> {
 public:
  [[gnu::always_inline]] inline std::optional<double> read_step(const IndicatorInput& in) {
    const double x = in.candle.close;
    if (!std::isfinite(x)) return std::nullopt;
    return static_cast<Derived*>(this)->push(x);
  }
};

// The whole bar, validated: a bar that fails candle validation gives no
// value and never reaches `push(const Candle&)`.
template <class Derived, class Base = IndicatorEvaluator>
class BarDriven : public StepLoop<BarDriven<Derived, Base>, Base> {
 public:
  [[gnu::always_inline]] inline std::optional<double> read_step(const IndicatorInput& in) {
    if (!in.candle.is_valid()) return std::nullopt;
    return static_cast<Derived*>(this)->push(in.candle);
  }
};

}  // namespace tolvex
