/*
 * Checks two shared stages against independent expectations. The local calendar is tested by
 * turning millisecond timestamps and minute offsets into civil dates and seconds into the day.
 * CoMomentWindow is tested against a brute-force two-pass recomputation of means, variances and
 * covariance. Twenty-three pairs go through a window of five, so the results are compared both
 * while it fills and while it slides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "indicators/common/co_moment_window.h"
#include "indicators/common/local_calendar.h"

namespace tolvex {
namespace {

// Expected dates from Python's datetime (proleptic Gregorian, naive UTC).
TEST(LocalCalendar, DatesAndSecondsIntoDay) {
  // The offset is added to UTC: one millisecond before 2000-02-29 plus 60 minutes lands at
  // 00:59:59 local, giving 3599 seconds.
  struct Case {
    int64_t ms;
    int64_t offset_min;
    int64_t year;
    int month;
    int day;
    int64_t seconds;
  };
  const Case cases[] = {
      {0, 0, 1970, 1, 1, 0},
      {-1, 0, 1969, 12, 31, 86399},  // floor, not truncation, before the epoch
      {951782400000, 0, 2000, 2, 29, 0},
      {951782399999, 60, 2000, 2, 29, 3599},  // the offset moves it past midnight
      {4107542400000, 0, 2100, 3, 1, 0},      // 2100 is not a leap year
      {-62135596800000, 0, 1, 1, 1, 0},
      {1700000000000, -300, 2023, 11, 14, 62000},
      {253402300799999, 0, 9999, 12, 31, 86399},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    const CivilDate date = civil_from_days(local_day(c.ms, c.offset_min));
    EXPECT_EQ(date.year, c.year);
    EXPECT_EQ(date.month, c.month);
    EXPECT_EQ(date.day, c.day);
    // Worked case: 1700000000000 ms is 22:13:20 UTC, and -300 minutes makes it 17:13:20 local,
    // which is 62000 seconds.
    EXPECT_EQ(seconds_into_day(c.ms, c.offset_min), c.seconds);
  }
  EXPECT_EQ(days_in_month(2000, 2), 29);
  EXPECT_EQ(days_in_month(1900, 2), 28);
  EXPECT_EQ(days_in_month(2024, 4), 30);
}

// Two-pass population moments of the last n pairs, as the independent model.
TEST(CoMomentWindow, MatchesTwoPassMomentsAcrossRecentring) {
  const std::size_t n = 5;
  CoMomentWindow w(n);
  std::vector<double> us, vs;
  for (int i = 0; i < 23; ++i) {
    const double u = 1000.0 + std::sin(i * 0.7) * 3.0 + i;
    const double v = -50.0 + std::cos(i * 1.3) * 0.5;
    w.push(u, v);
    us.push_back(u);
    vs.push_back(v);
    // k is the number of pairs the window holds: the count so far, capped at n.
    const std::size_t k = us.size() < n ? us.size() : n;
    double mu = 0, mv = 0;
    for (std::size_t j = us.size() - k; j < us.size(); ++j) mu += us[j], mv += vs[j];
    mu /= k;
    mv /= k;
    double vu = 0, vv = 0, c = 0;
    for (std::size_t j = us.size() - k; j < us.size(); ++j) {
      vu += (us[j] - mu) * (us[j] - mu);
      vv += (vs[j] - mv) * (vs[j] - mv);
      c += (us[j] - mu) * (vs[j] - mv);
    }
    SCOPED_TRACE(i);
    EXPECT_EQ(w.size(), k);
    EXPECT_NEAR(w.mean_u(), mu, 1e-9);
    EXPECT_NEAR(w.mean_v(), mv, 1e-12);
    // Population moments, so each sum is divided by k, not k - 1.
    EXPECT_NEAR(w.var_u(), vu / k, 1e-9);
    EXPECT_NEAR(w.var_v(), vv / k, 1e-12);
    EXPECT_NEAR(w.covariance(), c / k, 1e-9);
  }
}

// For a single pair the means equal the pair, and the spread and covariance come out exactly zero,
// with no rounding residue.
TEST(CoMomentWindow, OnePairHasNoSpread) {
  CoMomentWindow w(3);
  w.push(7.5, -2.0);
  EXPECT_EQ(w.mean_u(), 7.5);
  EXPECT_EQ(w.mean_v(), -2.0);
  EXPECT_EQ(w.var_u(), 0.0);
  EXPECT_EQ(w.covariance(), 0.0);
}

}  // namespace
}  // namespace tolvex
