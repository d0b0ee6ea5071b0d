// The shared indicator-series helpers bound to the pairs rows, with steps
// that carry a close and an optional reference value.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/indicator_series.h"

namespace tolvex::pairs_test {

using Series = test_support::Values;
using test_support::kNone;

inline constexpr test_support::Family kPairs{pairs_rows, "ok"};

inline IndicatorBox make(std::string_view name, const std::vector<double>& params) {
  return test_support::build(kPairs, name, params);
}

// The rendered registry error, or "ok" when the request builds.
inline std::string build_error(std::string_view name, const std::vector<double>& params) {
  return test_support::build_error(kPairs, name, params);
}

// One step: the close (a flat bar) and the reference value, if any.
struct Pair {
  double x;
  std::optional<double> y;
};

inline std::optional<double> step(IndicatorEvaluator& e, const Pair& p) {
  return test_support::step(e, test_support::flat_bar(p.x), p.y);
}

inline Series run(IndicatorEvaluator& e, const std::vector<Pair>& pairs) {
  return test_support::collect(pairs, [&](const Pair& p) { return step(e, p); });
}

// Pairs of two equally long series.
inline std::vector<Pair> zip(const std::vector<double>& xs, const std::vector<double>& ys) {
  std::vector<Pair> out;
  for (std::size_t i = 0; i < xs.size(); ++i) out.push_back({xs[i], ys[i]});
  return out;
}

// The value of field `name` after the latest update that gave one.
inline double field(const IndicatorEvaluator& e, std::string_view name) {
  std::optional<double> v = e.fields().find(name);
  EXPECT_TRUE(v.has_value()) << "no field " << name;
  return v.value_or(NAN);
}

inline ::testing::AssertionResult near(double got, double want, double rel = 1e-9) {
  return test_support::near(got, want, rel);
}

}  // namespace tolvex::pairs_test
