// Memory follows the data, not the parameters: over every registry row, a
// type built with any of its lengths at MAX_PERIOD costs kilobytes for its
// first bar, and no window length above MAX_PERIOD is accepted.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contract/allocation_probe.h"
#include "contract/market_fixture.h"
#include "registry.h"
#include "window.h"

namespace tolvex {
namespace {

constexpr std::uint64_t kOneBarBudget = 64 * 1024;

// How far a DeMark setup, countdown or run may count: a cap on a counter,
// with no limit of its own.
bool is_demark_count(const IndicatorRow& row, std::string_view param) {
  return row.name.starts_with("Td") &&
         (param == "setup_length" || param == "countdown_length" || param == "run_length");
}

// Positive integers that are not window lengths and hold no storage: the
// smoothing lengths of Kama and Vidya, the high-pass periods of the
// roofing filter and the even better sinewave, an annualisation base (a year of
// one-second bars is above MAX_PERIOD), and the caps of the DeMark counts.
bool holds_no_window(const IndicatorRow& row, std::string_view param) {
  return param == "bars_per_year" || (row.name == "Kama" && param == "slow") ||
         ((row.name == "RoofingFilter" || row.name == "EvenBetterSinewave") &&
          param == "hp_period") ||
         (row.name == "Vidya" && param == "smoothing") || is_demark_count(row, param);
}

// Parameter lists that put length k at `value`: the typical list first,
// then with every other length at MAX_PERIOD, and with length k just below
// or at half of them, for rules that tie lengths together (fast < slow,
// lag < period, period >= 2 * chunks).
std::vector<std::vector<double>> placing(const IndicatorRow& row, std::size_t k, double value) {
  const auto typical = row.typical.span();
  std::vector<double> base(typical.begin(), typical.end());
  std::vector<double> raised = base;
  for (std::size_t j = 0; j < raised.size(); ++j)
    if (row.kinds()[j] == 'P') raised[j] = static_cast<double>(MAX_PERIOD);
  std::vector<std::vector<double>> lists;
  for (std::vector<double> list : {base, raised}) {
    list[k] = value;
    lists.push_back(list);
  }
  for (double below : {value - 1, std::floor(value / 2)}) {
    lists.push_back(raised);
    lists.back()[k] = below;
  }
  return lists;
}

// Lengths that a rule ties to other lengths so that none of the lists above
// puts them near MAX_PERIOD: a ring of window + 2 * max_lag values, and lag
// counts whose normal matrices, of (lags + 1)^2 entries, may hold no more
// values than a window. Their longest accepted list is tried first instead.
std::vector<double> longest_tied(const IndicatorRow& row, std::string_view param) {
  const double m = static_cast<double>(MAX_PERIOD);
  if (row.name == "LeadLagCrossCorrelation")
    return param == "window" ? std::vector<double>{m - 2, 1} : std::vector<double>{2, m / 2 - 1};
  if (row.name == "GrangerCausality" && param == "lag") return {m, 2047};
  if (row.name == "Cointegration" && param == "adf_lags") return {m, 4095};
  return {};
}

std::string param_name(const IndicatorRow& row, std::size_t k) {
  return std::string(word_at(row.param_names, k));
}

class MemoryBounds : public ::testing::TestWithParam<const IndicatorRow*> {
 protected:
  const IndicatorRow& row() const { return *GetParam(); }
  test::Fixture fixture_;
};

TEST_P(MemoryBounds, OneBarAtTheLongestWindowCostsKilobytes) {
  // The input borrows its bar from the step, which must outlive it.
  const std::vector<test::Step> steps = fixture_.moving(1);
  const IndicatorInput bar = fixture_.input(steps.front());
  for (std::size_t k = 0; k < row().kinds().size(); ++k) {
    if (row().kinds()[k] != 'P') continue;
    SCOPED_TRACE(param_name(row(), k));
    bool built = false;
    std::vector<std::vector<double>> lists = placing(row(), k, static_cast<double>(MAX_PERIOD));
    if (std::vector<double> tied = longest_tied(row(), word_at(row().param_names, k));
        !tied.empty())
      lists.insert(lists.begin(), tied);
    for (const std::vector<double>& params : lists) {
      std::uint64_t bytes = 0;
      {
        test::AllocationProbe probe;
        BuildResult ev = build_from_row(row(), params);
        if (!ev) continue;
        (void)ev.value()->update(bar);
        bytes = probe.bytes();
      }
      built = true;
      EXPECT_LT(bytes, kOneBarBudget) << "at " << ::testing::PrintToString(params);
      break;
    }
    EXPECT_TRUE(built) << "no parameter list with this length near MAX_PERIOD is accepted";
  }
}

TEST_P(MemoryBounds, NoWindowLengthAboveMaxPeriod) {
  const double over = static_cast<double>(MAX_PERIOD) + 1;
  for (std::size_t k = 0; k < row().kinds().size(); ++k) {
    if (row().kinds()[k] != 'P' || holds_no_window(row(), param_name(row(), k))) continue;
    SCOPED_TRACE(param_name(row(), k));
    const std::vector<std::vector<double>> lists = placing(row(), k, over);
    for (std::size_t i = 0; i < 2; ++i)
      EXPECT_FALSE(build_from_row(row(), lists[i]))
          << "accepted " << ::testing::PrintToString(lists[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRow, MemoryBounds, ::testing::ValuesIn(test::all_rows()),
                         [](const ::testing::TestParamInfo<const IndicatorRow*>& info) {
                           return std::string(info.param->name);
                         });

}  // namespace
}  // namespace tolvex
