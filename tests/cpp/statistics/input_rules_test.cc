// Steps a type refuses give no value and leave the state exactly as it was: the
// values around such a step equal those of the same series without it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "harness.h"

namespace tolvex::stats_test {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

std::vector<Step> base_steps() {
  std::vector<Step> steps;
  for (int i = 0; i < 40; ++i) {
    double c = 100 + 7 * ((i * 13) % 9) - 0.5 * i;
    steps.push_back({c, 40.0 + (i % 5), c + 1 + (i % 3), c - 2, int64_t{3600000} * i});
  }
  return steps;
}

// The shared rule (a finite close, a valid bar) is checked for every row by
// the registry-wide contract test; these types refuse more than that.
TEST(StatisticsInput, OwnRejectionRulesChangeNothing) {
  struct Case {
    const char* name;
    std::vector<double> params;
    std::vector<Step> bad;
  };
  const std::vector<Case> kCases{
      {"LogReturn", {3}, {{0.0, 40.0}, {-5.0, 40.0}}},
      {"VarianceRatio", {12, 3}, {{100, std::nullopt}, {100, NAN}, {100, kInf}}},
      {"RegimeLabel", {3, 4}, {{0.0, 40.0}, {-5.0, 40.0}}},
  };
  const std::vector<Step> clean = base_steps();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto ref = make(c.name, c.params);
    Series want = run(*ref, clean);
    // Every rejected step is inserted twice: during warm-up and once values
    // flow.
    std::vector<Step> dirty;
    std::vector<bool> rejected;
    for (std::size_t i = 0; i < clean.size(); ++i) {
      if (i == 2 || i == 30) {
        for (const Step& b : c.bad) {
          dirty.push_back(b);
          rejected.push_back(true);
        }
      }
      dirty.push_back(clean[i]);
      rejected.push_back(false);
    }
    auto e = make(c.name, c.params);
    Series got = run(*e, dirty);
    Series kept;
    for (std::size_t i = 0; i < got.size(); ++i) {
      if (rejected[i])
        EXPECT_FALSE(got[i].has_value()) << "step " << i;
      else
        kept.push_back(got[i]);
    }
    EXPECT_EQ(kept, want);
  }
}

}  // namespace
}  // namespace tolvex::stats_test
