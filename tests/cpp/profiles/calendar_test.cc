// The calendar types on bars placed by UTC date and time: where local days
// and sessions start for a given offset, what the first local day yields,
// zero bases, and which days count as turn-of-month days. Values by hand;
// day numbers from Python's datetime.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "series.h"

namespace tolvex::profiles_test {
namespace {

// Days since 1970-01-01 (Python: (date(y, m, d) - date(1970, 1, 1)).days).
constexpr int64_t kJan30_2024 = 19752;
constexpr int64_t kFeb27_2024 = 19780;
constexpr int64_t kFeb26_2100 = 47538;

struct Fields {
  std::vector<std::string_view> names;
  std::vector<std::vector<double>> steps;  // empty: no value at that step
};

void expect_fields(const std::vector<Out>& out, const Fields& want) {
  ASSERT_EQ(out.size(), want.steps.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(out[i].value.has_value(), !want.steps[i].empty());
    for (std::size_t k = 0; k < want.steps[i].size(); ++k)
      EXPECT_EQ(out[i][want.names[k]], want.steps[i][k]) << want.names[k];
  }
}

TEST(Calendar, SessionHighLowRestartsAtLocalMidnight) {
  const std::vector<Candle> bars{at(utc(0, 1), 9, 10, 8, 9), at(utc(0, 5), 10, 12, 9, 10),
                                 at(utc(1, 0, 30), 10.5, 11, 10, 10.5)};
  // At UTC the third bar opens a new day; an hour behind UTC it is 23:30 of
  // the same day.
  expect_fields(run("SessionHighLow", {0}, bars), {{"high", "low"}, {{10, 8}, {12, 8}, {11, 10}}});
  expect_fields(run("SessionHighLow", {-60}, bars), {{"high", "low"}, {{10, 8}, {12, 8}, {12, 8}}});
}

TEST(Calendar, SessionRangeSplitsTheLocalDayInThree) {
  const Fields utc0{{"asia", "eu", "us"}, {{1, 0, 0}, {1, 2.5, 0}, {1, 2.5, 0.5}, {0.25, 0, 0}}};
  expect_fields(run("SessionRange", {0},
                    {at(utc(0, 7, 59, 59), 9, 10, 9, 9), at(utc(0, 8), 10, 12, 9.5, 10),
                     at(utc(0, 16), 11, 11, 10.5, 11), at(utc(1, 3), 10, 10, 9.75, 10)}),
                utc0);
  // Two hours ahead of UTC the local day starts at 22:00 UTC.
  expect_fields(run("SessionRange", {120},
                    {at(utc(0, 21, 59, 59), 9, 10, 9, 9), at(utc(0, 22), 11, 11, 10.5, 11)}),
                {{"asia", "eu", "us"}, {{0, 0, 1}, {0.5, 0, 0}}});
  // Half a second before the epoch is 23:59:59 of the day before it.
  expect_fields(run("SessionRange", {0}, {at(-500, 9, 10, 9, 9), at(0, 9, 9.5, 9, 9)}),
                {{"asia", "eu", "us"}, {{0, 0, 1}, {0.5, 0, 0}}});
}

// Day 0 closes at 8; day 1 opens at 10 and closes at 0; day 2 opens at 0.
const std::vector<Candle> kDays{
    at(utc(0, 10), 10, 10, 8, 8),       at(utc(0, 12), 8, 9, 7, 8),
    at(utc(1, 9), 10, 12.5, 9.5, 12.5), at(utc(1, 15), 12.5, 12.5, 0, 0),
    at(utc(2, 9), 0, 3, 0, 2),          at(utc(2, 10), 2, 4, 2, 4)};

TEST(Calendar, OvernightGapAndReturns) {
  // Nothing on the first day; 10 / 8 - 1; a previous close of 0 gives 0.
  test_support::expect_values(values(run("OvernightGap", {0}, kDays)),
                              {kNone, kNone, 0.25, 0.25, 0, 0}, {});
  // Ten hours ahead of UTC, 15:00 UTC is already the next local day, which
  // opens where the day before closed.
  test_support::expect_values(values(run("OvernightGap", {600}, kDays)),
                              {kNone, kNone, 0.25, 0, 0, 0}, {});
  // Intraday: 12.5 / 10 - 1, then 0 / 10 - 1; a day open of 0 gives 0.
  expect_fields(run("OvernightIntradayReturn", {0}, kDays),
                {{"overnight", "intraday"}, {{}, {}, {0.25, 0.25}, {0.25, -1}, {0, 0}, {0, 0}}});
}

std::vector<Candle> daily(int64_t first_day, const std::vector<double>& closes) {
  std::vector<Candle> bars;
  for (std::size_t i = 0; i < closes.size(); ++i) {
    const double c = closes[i];
    bars.push_back(at(utc(first_day + static_cast<int64_t>(i), 12), c, c, c, c));
  }
  return bars;
}

struct MonthCase {
  const char* what;
  std::vector<double> params;
  std::vector<Candle> bars;
  test_support::Values want;
};

// A day's return is known on the next day's first bar and needs the close
// of the day before it: 80 then 100 is +0.25, 100 then 50 is -0.5.
TEST(Calendar, TurnOfMonthDays) {
  std::vector<Candle> jan_feb = daily(kJan30_2024, {70, 80, 100, 50, 50});
  // Two bars on January 31st: its close is the later one.
  jan_feb.insert(jan_feb.begin() + 1, at(utc(kJan30_2024 + 1, 9), 60, 60, 60, 60));
  const MonthCase cases[] = {
      {"first day of the month", {1, 0, 0}, jan_feb, {kNone, kNone, kNone, kNone, 0.25, 0.25}},
      {"first two days", {2, 0, 0}, jan_feb, {kNone, kNone, kNone, kNone, 0.25, -0.125}},
      {"last day of a leap February",
       {0, 1, 0},
       daily(kFeb27_2024, {100, 80, 100, 50, 50}),
       {kNone, kNone, kNone, 0.25, 0.25}},
      {"last day of February 2100 (not a leap year)",
       {0, 1, 0},
       daily(kFeb26_2100, {100, 80, 100, 50, 50}),
       {kNone, kNone, kNone, 0.25, 0.25}},
      // The first day has no day before it, so its return never counts.
      {"first day seen", {1, 0, 0}, daily(kJan30_2024 + 2, {80, 100, 50}), {kNone, kNone, kNone}},
      {"second day seen", {2, 0, 0}, daily(kJan30_2024 + 2, {80, 100, 50}), {kNone, kNone, 0.25}},
  };
  for (const MonthCase& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::expect_values(values(run("TurnOfMonth", c.params, c.bars)), c.want, {});
  }
}

}  // namespace
}  // namespace tolvex::profiles_test
