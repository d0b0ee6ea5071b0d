// The shared indicator-series helpers bound to the derivatives rows, with
// steps that carry a derivatives tick (or none).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/indicator_series.h"

namespace tolvex::deriv_test {

using test_support::kNone;
using test_support::Values;

inline constexpr test_support::Family kDerivatives{derivatives_rows, "ok"};

// A valid tick whose members all differ, so that a type reading the wrong
// member shows it. Tests override the members they exercise.
inline DerivativesTick tick() {
  return DerivativesTick{.funding_rate = 0.0002,
                         .mark_price = 102,
                         .index_price = 100,
                         .futures_price = 105,
                         .open_interest = 500,
                         .long_size = 300,
                         .short_size = 200,
                         .taker_buy_volume = 150,
                         .taker_sell_volume = 50,
                         .long_liquidation = 30,
                         .short_liquidation = 10};
}

inline DerivativesTick funding(double rate) {
  DerivativesTick t = tick();
  t.funding_rate = rate;
  return t;
}

inline DerivativesTick oi(double open_interest, double mark = 102) {
  DerivativesTick t = tick();
  t.open_interest = open_interest;
  t.mark_price = mark;
  return t;
}

// A step: its tick, or none (a step of the candle series without one).
using TickStep = std::optional<DerivativesTick>;

inline IndicatorBox make(std::string_view name, const std::vector<double>& params) {
  return test_support::build(kDerivatives, name, params);
}

// The rendered registry error, or "ok" when the request builds.
inline std::string build_error(std::string_view name, const std::vector<double>& params) {
  return test_support::build_error(kDerivatives, name, params);
}

inline std::optional<double> step(IndicatorEvaluator& e, const TickStep& t,
                                  std::optional<double> reference = std::nullopt,
                                  double close = 100) {
  const Candle bar = test_support::flat_bar(close);
  IndicatorInput in{reference, t ? &*t : nullptr, bar, {}, nullptr, nullptr};
  return e.update(in);
}

inline Values run(IndicatorEvaluator& e, const std::vector<TickStep>& steps) {
  return test_support::collect(steps, [&](const TickStep& t) { return step(e, t); });
}

inline Values run(std::string_view name, const std::vector<double>& params,
                  const std::vector<TickStep>& steps) {
  IndicatorBox e = make(name, params);
  return e ? run(*e, steps) : Values{};
}

}  // namespace tolvex::deriv_test
