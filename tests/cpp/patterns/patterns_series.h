// The shared indicator-series helpers bound to the pattern rows, and the
// price paths that lay down a chosen list of swing points.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/indicator_series.h"

namespace tolvex::patterns_test {

using test_support::kNone;
using test_support::Values;

inline constexpr test_support::Family kPatterns{patterns_rows, "<built>"};

inline IndicatorBox build(std::string_view name, const std::vector<double>& params = {}) {
  return test_support::build(kPatterns, name, params);
}

// The rendered registry error of a request that must fail, "<built>" otherwise.
inline std::string build_error(std::string_view name, const std::vector<double>& params) {
  return test_support::build_error(kPatterns, name, params);
}

// A bar whose open, high, low and close are all `x`.
inline Candle flat(double x) {
  return test_support::flat_bar(x);
}

inline Values run(std::string_view name, const std::vector<Candle>& bars,
                  const std::vector<double>& params = {}) {
  return test_support::run_bars(kPatterns, name, params, bars);
}

inline Values run_flat(std::string_view name, const std::vector<double>& prices,
                       const std::vector<double>& params = {}) {
  return run(name, test_support::collect(prices, flat), params);
}

// Flat bars that make `pivots` (oldest first, each at least 5 % from the
// one before, alternating) the swing points of the 5 % tracker, the last
// one confirmed on the final bar. A bar at a price confirms the pivot
// before it. The tracker opens with an up leg, so a path whose first pivot
// is a low starts from a higher bar, itself an extra swing high.
inline std::vector<double> swing_path(const std::vector<double>& pivots) {
  std::vector<double> prices;
  if (pivots.size() > 1 && pivots[0] < pivots[1]) prices.push_back(pivots[0] * 1.5);
  prices.insert(prices.end(), pivots.begin(), pivots.end());
  const bool last_low = pivots.size() > 1 && pivots.back() < pivots[pivots.size() - 2];
  prices.push_back(last_low ? pivots.back() * 1.5 : pivots.back() * 0.5);
  return prices;
}

}  // namespace tolvex::patterns_test
