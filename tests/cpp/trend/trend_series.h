// The shared indicator-series helpers bound to the trend rows. A step keeps
// the named outputs next to the value, since the multi-valued stops are
// read through them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/indicator_series.h"

namespace tolvex::trend_test {

using test_support::kNone;
using test_support::Values;

inline constexpr test_support::Family kTrend{trend_rows, "<built>"};

struct Bar {
  double open, high, low, close;
};

inline Candle candle(const Bar& b) {
  return test_support::ohlcv(b.open, b.high, b.low, b.close);
}

// A bar whose open, high and low all equal the close.
inline Bar flat(double x) {
  return Bar{x, x, x, x};
}

// A bar with the given range, opening and closing at its midpoint.
inline Bar range(double high, double low) {
  const double m = (high + low) / 2;
  return Bar{m, high, low, m};
}

inline IndicatorBox build(std::string_view name, const std::vector<double>& params) {
  return test_support::build(kTrend, name, params);
}

// The rendered registry error of a request that must fail, "<built>" otherwise.
inline std::string build_error(std::string_view name, const std::vector<double>& params) {
  return test_support::build_error(kTrend, name, params);
}

struct Step {
  std::optional<double> value;
  OutputList fields;
};

inline std::vector<Step> run(IndicatorEvaluator& e, const std::vector<Bar>& bars) {
  return test_support::collect(bars, [&](const Bar& b) {
    Step s;
    s.value = test_support::step(e, candle(b));
    s.fields = e.fields();
    return s;
  });
}

inline std::vector<Step> run(std::string_view name, const std::vector<double>& params,
                             const std::vector<Bar>& bars) {
  IndicatorBox e = build(name, params);
  return e ? run(*e, bars) : std::vector<Step>{};
}

inline std::vector<Step> run_closes(std::string_view name, const std::vector<double>& params,
                                    const std::vector<double>& closes) {
  return run(name, params, test_support::collect(closes, flat));
}

// The primary values of a run.
inline Values values(const std::vector<Step>& steps) {
  return test_support::collect(steps, [](const Step& s) { return s.value; });
}

// The named output `name` of every step that has a value.
inline Values field(const std::vector<Step>& steps, std::string_view name) {
  return test_support::collect(steps, [&](const Step& s) -> std::optional<double> {
    if (!s.value) return std::nullopt;
    return s.fields.find(name);
  });
}

}  // namespace tolvex::trend_test
