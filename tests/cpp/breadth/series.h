// The shared indicator-series helpers bound to the breadth rows, plus the
// snapshot steps the breadth types read.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/indicator_series.h"

namespace tolvex::testing {

using test_support::kNone;
using test_support::Values;

inline constexpr test_support::Family kBreadth{breadth_rows, "built"};

inline IndicatorBox build(std::string_view name, std::vector<double> params = {}) {
  return test_support::build(kBreadth, name, params);
}

inline std::string build_error(std::string_view name, std::vector<double> params) {
  return test_support::build_error(kBreadth, name, params);
}

// A member: its change, volume and flags, in the record's field order.
struct M {
  double change = 0;
  double volume = 1;
  bool new_high = false;
  bool new_low = false;
  bool above_ma = false;
  bool pnf_buy = false;
};

inline CrossSection section(const std::vector<M>& members) {
  CrossSection s;
  for (const M& m : members)
    s.members.push_back({m.change, m.volume, m.new_high, m.new_low, m.above_ma, m.pnf_buy});
  return s;
}

// A bar no bar-based type would accept: the breadth types must not care.
inline Candle broken_bar() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  return Candle{0, nan, 1, 2, nan, -1};
}

// One step carrying `section` (none when null) beside `bar`.
inline std::optional<double> step(IndicatorEvaluator& ev, const CrossSection* section,
                                  const Candle& bar = Candle{}) {
  IndicatorInput in{std::nullopt, nullptr, bar, {}, nullptr, section};
  return ev.update(in);
}

// Steps through `sections`, a null entry being a step without a snapshot.
inline Values run(IndicatorEvaluator& ev, const std::vector<const CrossSection*>& sections) {
  Values out;
  for (const CrossSection* s : sections) out.push_back(step(ev, s));
  return out;
}

}  // namespace tolvex::testing
