// The shared indicator-series helpers bound to the cycle rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/indicator_series.h"

namespace tolvex::testing {

using test_support::expect_values;
using test_support::first_value;
using test_support::kNone;
using test_support::Match;
using test_support::Values;

// The family pairs the cycle rows with "built", the text build_error gives when construction
// succeeds, so a test can compare a single string for both outcomes.
inline constexpr test_support::Family kCycle{cycle_rows, "built"};

inline IndicatorBox build(std::string_view name, std::vector<double> params) {
  return test_support::build(kCycle, name, params);
}

inline std::string build_error(std::string_view name, std::vector<double> params) {
  return test_support::build_error(kCycle, name, params);
}

// Returns one optional entry per close, in order; steps that give no value stay empty, which the
// tests check with has_value and first_value.
inline Values run(std::string_view name, std::vector<double> params,
                  const std::vector<double>& closes) {
  return test_support::run_closes(kCycle, name, params, closes);
}

}  // namespace tolvex::testing
