// The shared indicator-series helpers bound to the volume rows, plus the
// cross-section steps of the market volume lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/indicator_series.h"

namespace tolvex::testing {

using test_support::kNone;
using test_support::Values;

inline constexpr test_support::Family kVolume{volume_rows, "built"};

inline Candle bar(double open, double high, double low, double close, double volume,
                  int64_t time = 0) {
  return test_support::ohlcv(open, high, low, close, volume, time);
}

inline IndicatorBox build(std::string_view name, std::vector<double> params = {}) {
  return test_support::build(kVolume, name, params);
}

inline std::string build_error(std::string_view name, std::vector<double> params) {
  return test_support::build_error(kVolume, name, params);
}

inline Values run(std::string_view name, std::vector<double> params,
                  const std::vector<Candle>& bars) {
  return test_support::run_bars(kVolume, name, params, bars);
}

// One step that carries only a cross-section (or none, when null).
inline std::optional<double> step_section(IndicatorEvaluator& ev, const CrossSection* section) {
  const Candle c{};
  IndicatorInput in{std::nullopt, nullptr, c, {}, nullptr, section};
  return ev.update(in);
}

// A section of (change, volume) members.
inline CrossSection section(std::vector<std::pair<double, double>> members) {
  CrossSection s;
  for (auto [change, volume] : members) s.members.push_back({change, volume});
  return s;
}

}  // namespace tolvex::testing
