// The shared indicator-series helpers bound to the DeMark rows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/indicator_series.h"

namespace tolvex::testing {

inline constexpr test_support::Family kDemark{demark_rows, "built"};

inline Candle bar(double open, double high, double low, double close, double volume = 1) {
  return test_support::ohlcv(open, high, low, close, volume);
}

// A bar whose open, high and low all equal the close.
inline Candle flat(double close) {
  return test_support::flat_bar(close);
}

inline IndicatorBox build(std::string_view name, std::vector<double> params) {
  return test_support::build(kDemark, name, params);
}

inline std::string build_error(std::string_view name, std::vector<double> params) {
  return test_support::build_error(kDemark, name, params);
}

// What one step gave: the value and the named outputs right after it.
struct Step {
  std::optional<double> value;
  OutputList fields;
};

inline std::vector<Step> run(IndicatorEvaluator& e, const std::vector<Candle>& bars) {
  return test_support::collect(bars, [&](const Candle& c) {
    Step s;
    s.value = test_support::step(e, c);
    s.fields = e.fields();
    return s;
  });
}

inline std::vector<Step> run(std::string_view name, std::vector<double> params,
                             const std::vector<Candle>& bars) {
  IndicatorBox e = build(name, std::move(params));
  return e ? run(*e, bars) : std::vector<Step>{};
}

// The values alone.
inline test_support::Values values(const std::vector<Step>& steps) {
  return test_support::collect(steps, [](const Step& s) { return s.value; });
}

}  // namespace tolvex::testing
