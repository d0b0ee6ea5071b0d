// The shared indicator-series helpers bound to the profile rows, and a run
// that keeps every step's value and named outputs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/indicator_series.h"

namespace tolvex::profiles_test {

using test_support::kNone;
using test_support::ohlcv;

inline constexpr test_support::Family kProfiles{profiles_rows, "built"};

inline IndicatorBox make(std::string_view name, const std::vector<double>& params) {
  return test_support::build(kProfiles, name, params);
}

// The rendered error of a request that must fail, or "built".
inline std::string build_error(std::string_view name, const std::vector<double>& params) {
  return test_support::build_error(kProfiles, name, params);
}

// What one step gave: the value and the outputs `fields` then held.
struct Out {
  std::optional<double> value;
  OutputList fields;
  double operator[](std::string_view field) const { return fields.find(field).value_or(-999); }
};

inline Out step(IndicatorEvaluator& e, const Candle& c) {
  Out o;
  o.value = test_support::step(e, c);
  o.fields = e.fields();
  return o;
}

inline std::vector<Out> run(IndicatorEvaluator& e, const std::vector<Candle>& bars) {
  return test_support::collect(bars, [&](const Candle& c) { return step(e, c); });
}

inline std::vector<Out> run(std::string_view name, const std::vector<double>& params,
                            const std::vector<Candle>& bars) {
  IndicatorBox e = make(name, params);
  return e ? run(*e, bars) : std::vector<Out>{};
}

// The primary values of a run.
inline test_support::Values values(const std::vector<Out>& outs) {
  return test_support::collect(outs, [](const Out& o) { return o.value; });
}

// A bar at time `ms` (milliseconds since the epoch).
inline Candle at(int64_t ms, double open, double high, double low, double close,
                 double volume = 1.0) {
  return ohlcv(open, high, low, close, volume, ms);
}

// Milliseconds since the epoch of a UTC date and time.
inline constexpr int64_t utc(int64_t days_since_epoch, int hour, int minute = 0, int second = 0) {
  return ((days_since_epoch * 24 + hour) * 60 + minute) * 60000 + second * 1000;
}

}  // namespace tolvex::profiles_test
