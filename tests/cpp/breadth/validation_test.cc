// Parameter rules of the breadth types, as the registry renders them.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "indicators/breadth/breadth_thrust.h"
#include "indicators/breadth/high_low_index.h"
#include "series.h"

namespace tolvex::testing {
namespace {

TEST(BreadthValidation, PeriodRules) {
  const std::string max =
      "invalid period: period exceeds the maximum supported window length (see MAX_PERIOD)";
  struct Rule {
    std::vector<double> params;
    std::string reason;  // "built" when accepted
  };
  const Rule rules[] = {
      {{}, "missing parameter #0"},
      {{0}, "parameter #0 must be a positive integer, got 0"},
      {{2.5}, "parameter #0 must be a positive integer, got 2.5"},
      {{std::numeric_limits<double>::quiet_NaN()}, "parameter #0 must be finite"},
      {{16777217}, max},
      {{16777216}, "built"},
      {{1, -7}, "built"},  // elements past the last position are ignored
  };
  for (const char* name : {"BreadthThrust", "HighLowIndex"}) {
    for (const Rule& r : rules) {
      const std::string want =
          r.reason == "built"
              ? r.reason
              : std::string("invalid parameters for indicator ") + name + ": " + r.reason;
      EXPECT_EQ(build_error(name, r.params), want) << name;
    }
  }
  // The decoder refuses 0 before the constructor can; its own rule holds.
  EXPECT_EQ(to_string(HighLowIndex::create(0).error()), "period must be greater than zero");
  EXPECT_EQ(to_string(BreadthThrust::create(0).error()), "period must be greater than zero");
}

TEST(BreadthValidation, ParameterlessTypesAcceptAnyList) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const IndicatorRow& row : breadth_rows()) {
    if (!row.kinds().empty()) continue;
    EXPECT_EQ(build_error(row.name, {nan, -1, 2.5}), "built") << row.name;
  }
}

}  // namespace
}  // namespace tolvex::testing
