// Builds microstructure types through the family's rows and steps them
// through steps made of an optional book, a close and a list of trades.
#pragma once

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/indicator_series.h"

namespace tolvex::test {

using test_support::kNone;
using test_support::Values;

// Pairs the microstructure rows with the reason "built", the same word the validation rules use
// for cases that must construct.
inline constexpr test_support::Family kMicrostructure{microstructure_rows, "built"};

// Callers test the result with ASSERT_TRUE before dereferencing it, so a failed build comes back
// falsy. The empty default suits the types that take no parameters.
inline IndicatorBox build(std::string_view name, std::vector<double> params = {}) {
  return test_support::build(kMicrostructure, name, params);
}

inline std::string build_error(std::string_view name, std::vector<double> params) {
  return test_support::build_error(kMicrostructure, name, params);
}

// The side is set here and the last field is always 0, so tests only choose price and size.
inline TradePrint buy(double price, double size) {
  return {price, size, TradeSide::Buy, 0};
}
inline TradePrint sell(double price, double size) {
  return {price, size, TradeSide::Sell, 0};
}

// A book from (price, size) pairs, best level first.
inline OrderBook book(std::initializer_list<std::pair<double, double>> bids,
                      std::initializer_list<std::pair<double, double>> asks) {
  // Levels are stored in the order given, with no sorting, so the caller must list the best level
  // first. An empty list leaves that side empty, which is how the one-sided books are made.
  OrderBook b;
  for (auto [p, q] : bids) b.bids.push_back({p, q});
  for (auto [p, q] : asks) b.asks.push_back({p, q});
  return b;
}

// A step with no book passes a null book pointer. The close then stands in as the mid for the
// types that need one.
struct Step {
  std::optional<OrderBook> book;
  double close = 100;
  std::vector<TradePrint> trades;
};

inline std::optional<double> feed(IndicatorEvaluator& ev, const Step& s) {
  // All four prices of the bar equal the close, so any type reading the bar sees s.close. A NaN,
  // zero or negative close therefore reaches the type unchanged.
  const Candle bar{0, s.close, s.close, s.close, s.close, 1};
  // The pointer refers into s, which stays alive for the whole update call.
  const IndicatorInput in{std::nullopt, nullptr, bar, s.trades, s.book ? &*s.book : nullptr,
                          nullptr};
  return ev.update(in);
}

inline Values run(IndicatorEvaluator& ev, const std::vector<Step>& steps) {
  return test_support::collect(steps, [&](const Step& s) { return feed(ev, s); });
}

inline Values run(std::string_view name, std::vector<double> params,
                  const std::vector<Step>& steps) {
  IndicatorBox ev = build(name, std::move(params));
  // A type that fails to build yields an empty Values, so a comparison with a non-empty want fails
  // instead of crashing.
  return ev ? run(*ev, steps) : Values{};
}

// Trades only, one step each.
inline std::vector<Step> one_per_step(std::initializer_list<TradePrint> trades) {
  std::vector<Step> steps;
  // Each trade gets its own step with no book and a close of 100, so the mid is always 100.
  for (const TradePrint& t : trades) steps.push_back({std::nullopt, 100, {t}});
  return steps;
}

inline void expect_values(const Values& got, const Values& want, double rel = 0) {
  // The tolerance is always relative, and rel = 0 demands exact equality.
  test_support::expect_values(got, want, {.tol = rel, .relative = true});
}

}  // namespace tolvex::test
