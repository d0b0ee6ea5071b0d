// The shared indicator-series helpers bound to the Fibonacci rows. A step
// keeps the named outputs next to the value: every type here is read
// through them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "support/indicator_series.h"

namespace tolvex::fibonacci_test {

inline constexpr test_support::Family kFibonacci{fibonacci_rows, "<built>"};

struct Step {
  std::optional<double> value;
  OutputList fields;
};

// Bars given as (high, low), opening at the high and closing at the low.
struct Range {
  double high, low;
};

inline std::vector<Step> run(std::string_view name, const std::vector<Range>& bars) {
  IndicatorBox e = test_support::build(kFibonacci, name, {});
  if (!e) return {};
  return test_support::collect(bars, [&](const Range& r) {
    Step s;
    s.value = test_support::step(*e, test_support::ohlcv(r.high, r.high, r.low, r.low));
    s.fields = e->fields();
    return s;
  });
}

// Bars with no range at all, high = low = close.
inline std::vector<Range> flat(const std::vector<double>& closes) {
  return test_support::collect(closes, [](double c) { return Range{c, c}; });
}

}  // namespace tolvex::fibonacci_test
