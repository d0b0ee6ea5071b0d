// The shared indicator-series helpers bound to the candlestick rows, with
// the four-price Bar these tests write their fixtures in.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/indicator_series.h"

namespace tolvex::testing {

using test_support::kNone;
using test_support::Values;

inline constexpr test_support::Family kCandlesticks{candlesticks_rows, "built"};

struct Bar {
  double open, high, low, close;
};

inline Candle to_candle(const Bar& b) {
  return test_support::ohlcv(b.open, b.high, b.low, b.close);
}

// A bar rejected by candle validation: its high is below its low.
inline constexpr Bar kInvalidBar{10, 9, 11, 10};

inline Bar flat(double c) {
  return Bar{c, c, c, c};
}

inline IndicatorBox make(std::string_view name, std::vector<double> params = {}) {
  return test_support::build(kCandlesticks, name, params);
}

inline std::string build_error(std::string_view name, std::vector<double> params) {
  return test_support::build_error(kCandlesticks, name, params);
}

inline std::optional<double> step(IndicatorEvaluator& e, const Bar& b) {
  return test_support::step(e, to_candle(b));
}

inline Values run(IndicatorEvaluator& e, const std::vector<Bar>& bars) {
  return test_support::collect(bars, [&](const Bar& b) { return step(e, b); });
}

inline Values run(std::string_view name, const std::vector<Bar>& bars,
                  std::vector<double> params = {}) {
  IndicatorBox e = make(name, std::move(params));
  return e ? run(*e, bars) : Values{};
}

// Exact comparison, -0.0 told from +0.0.
inline void expect_exact(const Values& got, const Values& want) {
  test_support::expect_values(got, want, {});
}

}  // namespace tolvex::testing
