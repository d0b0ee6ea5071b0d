// The volume types' fixed results where their arithmetic has no ordinary
// answer: windows that traded nothing or never moved, days that change,
// moves below the tick, forces and lines that overflow, and the market
// volume lines over cross-section snapshots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "indicators/common/section_counts.h"
#include "indicators/common/flow_window.h"
#include "series.h"

namespace tolvex::testing {
namespace {

Candle flat(double c, double v = 1.0) {
  return bar(c, c, c, c, v);
}

// Adding and then removing 0.1 and 0.2 leaves 2.8e-17 (plain) or 5.6e-17
// (after a re-sum that held both) where the window holds only zeros.
TEST(VolumeEdges, FlowWindowReadsExactZeroWithoutFlow) {
  FlowWindow plain(2, FlowWindow::Sum::Plain);
  for (double x : {0.1, 0.2, 0.0, 0.0}) plain.push(x);
  EXPECT_EQ(plain.sum(), 0.0);
  FlowWindow resummed(3, FlowWindow::Sum::Resummed);
  for (double x : {1.0, 1.0, 1.0, 0.1, 0.2, 0.0, 0.0, 0.0}) resummed.push(x);
  EXPECT_EQ(resummed.sum(), 0.0);
  // A window that still holds flow keeps its running sum.
  resummed.push(0.25);
  EXPECT_EQ(resummed.sum(), 0.25);
}

// Each series ends on a window whose sums are residues without the mend;
// the value on the last bar is the type's documented fixed result.
TEST(VolumeEdges, WindowsWithoutFlowGiveTheirFixedResults) {
  // Flows of 0.1 and 0.2 on rising typical prices, then an unchanged price:
  // no flow either way is 50 (a residue in P would read 100).
  const std::vector<Candle> mfi = {flat(1),       flat(1),    flat(1),    flat(1),   flat(2, 0.05),
                                   flat(4, 0.05), flat(4, 1), flat(4, 1), flat(4, 1)};
  EXPECT_EQ(run("Mfi", {3}, mfi).back(), 50.0);
  // The window's volume 0.1 and 0.2 has left: nothing, not a price of residues.
  const std::vector<Candle> vwap = {
      flat(1),    flat(1),    flat(1),   bar(5, 6, 4, 5, 0.1), bar(5, 6, 4, 5, 0.2),
      flat(5, 0), flat(5, 0), flat(5, 0)};
  EXPECT_EQ(run("RollingVwap", {3}, vwap).back(), kNone);
  const std::vector<Candle> cmf = {bar(5, 6, 4, 5.5, 0.1), bar(5, 6, 4, 5.5, 0.2),
                                   bar(5, 6, 4, 5.5, 0), bar(5, 6, 4, 5.5, 0)};
  EXPECT_EQ(run("ChaikinMoneyFlow", {2}, cmf).back(), 0.0);
  const std::vector<Candle> vo = {flat(5, 0.1), flat(5, 0.2), flat(5, 0), flat(5, 0)};
  EXPECT_EQ(run("VolumeOscillator", {1, 2}, vo).back(), 0.0);
  // Two-bar ranges 0.2 and 1.9, then none: the mean range is 0 and the last
  // reading stands.
  const std::vector<Candle> di = {flat(1, 100), bar(1, 1.2, 1, 1.1, 100), flat(2.9, 100),
                                  flat(2.9, 100), flat(2.9, 100)};
  const Values got = run("DemandIndex", {2}, di);
  ASSERT_TRUE(got[3] && got[4]);
  EXPECT_EQ(*got[4], *got[3]);
}

TEST(VolumeEdges, MfiOfOnlyRisingOrUnchangedPrices) {
  EXPECT_EQ(run("Mfi", {2}, {flat(1), flat(2), flat(3), flat(4)}).back(), 100.0);
  EXPECT_EQ(run("Mfi", {2}, {flat(3), flat(3), flat(3), flat(3)}).back(), 50.0);
}

// With one bar there are no older bars: every bar sets a record range x
// volume, and a bar with a range is churn against no earlier one.
TEST(VolumeEdges, BetterVolumeOfOneBar) {
  EXPECT_EQ(run("BetterVolume", {1}, {bar(5, 6, 4, 5.5, 10), flat(5, 10), bar(5, 6, 4, 4.5, 0)}),
            (Values{4.0, 3.0, 4.0}));
  // A volume below every earlier one without a record range x volume is 1.
  EXPECT_EQ(
      run("BetterVolume", {3}, {bar(5, 6, 4, 5, 50), bar(5, 6, 4, 5, 40), flat(5, 30)}).back(),
      1.0);
}

constexpr int64_t kDay = 86400000;
constexpr int64_t kHour = 3600000;

TEST(VolumeEdges, SessionVwapRestartsAtLocalMidnight) {
  // 2024-01-01 21:00, 21:59, 22:00 and 22:30 UTC; bar c is the first of the
  // new day at +120 minutes and trades nothing, so it returns its own
  // typical price; bar d starts the day's sums.
  const int64_t t0 = 19723 * kDay + 21 * kHour;
  const std::vector<Candle> bars = {bar(1, 4, 1, 1, 10, t0), bar(1, 7, 1, 1, 30, t0 + 59 * 60000),
                                    bar(1, 10, 1, 1, 0, t0 + kHour),
                                    bar(1, 13, 1, 1, 10, t0 + kHour + 30 * 60000)};
  // Typical prices 2, 3, 4, 5.
  EXPECT_EQ(run("SessionVwap", {120}, bars), (Values{2.0, 2.75, 4.0, 5.0}));
  // At UTC the day runs on: (20 + 90 + 0 + 50) / 50.
  EXPECT_EQ(run("SessionVwap", {0}, bars), (Values{2.0, 2.75, 2.75, 3.2}));
  // Before the epoch the day is floored, not truncated: -1 ms is 1969-12-31.
  EXPECT_EQ(run("SessionVwap", {0}, {bar(1, 4, 1, 1, 10, -1), bar(1, 7, 1, 1, 10, 0)}),
            (Values{2.0, 3.0}));
}

TEST(VolumeEdges, VwapWaitsForTheFirstVolume) {
  EXPECT_EQ(run("Vwap", {}, {flat(3, 0), flat(4, 0), flat(5, 2), flat(8, 1)}),
            (Values{kNone, kNone, 5.0, 6.0}));
}

TEST(VolumeEdges, TradeVolumeIndexIgnoresMovesWithinTheTick) {
  // Moves of 0.5 and 1.0 are not larger than the tick of 1; 1.5 is.
  EXPECT_EQ(run("TradeVolumeIndex", {1},
                {flat(10, 5), flat(10.5, 5), flat(11.5, 5), flat(13, 5), flat(13.5, 7)}),
            (Values{kNone, 0.0, 0.0, 5.0, 12.0}));
}

// A force that overflows is not fed: the bar repeats the average and the
// previous close still advances.
TEST(VolumeEdges, ForceIndexSkipsAnOverflowingForce) {
  const Values got = run("ForceIndex", {1}, {flat(1), flat(2), flat(1e10, 1e300), flat(1e10 + 2)});
  EXPECT_EQ(got, (Values{kNone, 1.0, 1.0, 2.0}));
}

// An overflowing volume force is kept out of the averages only: the range
// it accumulated still counts on the next bar (cm 6 + 4, not 3 + 4).
TEST(VolumeEdges, KvoSkipsAnOverflowingForceButKeepsTheTrend) {
  const Values got = run("Kvo", {1, 2},
                         {bar(1.5, 2, 1, 1.5, 1), bar(2.5, 3, 1, 2.5, 1),
                          bar(3.5, 4, 1, 3.5, 1e308), bar(4.5, 5, 1, 4.5, 1)});
  // Forces 66.67 and 120 (|2 (4 / 10 - 1)| x 100); slow seed their mean.
  test_support::expect_values(got, {kNone, kNone, kNone, 26.66666666666666},
                              {.tol = 1e-12, .relative = true});
}

// A bar whose term would overflow a cumulative line is refused like an
// unusable bar: no value, and the line carries on from where it was.
TEST(VolumeEdges, LinesRefuseAnOverflow) {
  const double big = 1.5e308;
  EXPECT_EQ(run("Obv", {}, {flat(1), flat(2, big), flat(3, big), flat(2.5, 1)}),
            (Values{0.0, big, kNone, big - 1}));
  const Values vpt = run("VolumePriceTrend", {}, {flat(1), flat(2, big), flat(4, big)});
  EXPECT_EQ(vpt, (Values{0.0, big, kNone}));
}

TEST(VolumeEdges, SectionCountsInOnePass) {
  std::vector<CrossSectionMember> m = {{1, 100, true, false, true, false},
                                       {-1, 40, false, true, false, true},
                                       {0, 999, true, true, true, true},
                                       {2, 0.5, false, false, false, false}};
  const SectionCounts c = count_section(m);
  EXPECT_EQ(c.advancers, 2u);
  EXPECT_EQ(c.decliners, 1u);
  EXPECT_EQ(c.advancing_volume, 100.5);
  EXPECT_EQ(c.declining_volume, 40.0);
  EXPECT_EQ(c.new_highs, 2u);
  EXPECT_EQ(c.new_lows, 2u);
  EXPECT_EQ(c.above_ma, 2u);
  EXPECT_EQ(c.pnf_buy, 2u);
  EXPECT_EQ(c.members, 4u);
  // A side without members sums to -0.0.
  const SectionCounts up = count_section(std::vector<CrossSectionMember>{{1, 3}});
  EXPECT_TRUE(std::signbit(up.declining_volume));
  EXPECT_EQ(up.declining_volume, 0.0);
}

TEST(VolumeEdges, VolumeLinesAccumulateOverSnapshotsOnly) {
  const CrossSection s = section({{1, 100}, {-1, 40}, {0, 999}});
  for (const char* name : {"AdVolumeLine", "CumulativeVolumeIndex"}) {
    SCOPED_TRACE(name);
    IndicatorBox ev = build(name);
    ASSERT_TRUE(ev);
    EXPECT_EQ(step_section(*ev, &s), 60.0);
    EXPECT_EQ(step_section(*ev, nullptr), kNone);
    EXPECT_EQ(step_section(*ev, &s), 120.0);
    const CrossSection down = section({{-0.5, 25}});
    EXPECT_EQ(step_section(*ev, &down), 95.0);
  }
}

TEST(VolumeEdges, UpDownVolumeRatio) {
  IndicatorBox ev = build("UpDownVolumeRatio");
  ASSERT_TRUE(ev);
  const CrossSection mixed = section({{1, 100}, {-1, 30}, {2, 50}, {-3, 10}});
  EXPECT_EQ(step_section(*ev, &mixed), 150.0 / 40.0);
  // A declining volume below 1 counts as 1: the advancing volume itself.
  const CrossSection thin = section({{1, 7}, {-1, 0.5}});
  EXPECT_EQ(step_section(*ev, &thin), 7.0);
  const CrossSection up = section({{1, 7}});
  EXPECT_EQ(step_section(*ev, &up), 7.0);
  // No advancing volume reads 0, not -0.
  const CrossSection down = section({{-1, 5}, {0, 9}});
  const std::optional<double> v = step_section(*ev, &down);
  ASSERT_TRUE(v);
  EXPECT_EQ(*v, 0.0);
  EXPECT_FALSE(std::signbit(*v));
  EXPECT_EQ(step_section(*ev, nullptr), kNone);
}

}  // namespace
}  // namespace tolvex::testing
