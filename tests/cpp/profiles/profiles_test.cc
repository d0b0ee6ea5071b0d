// The profile types on small hand-built windows, where every bin can be
// counted by hand: a window with unit-wide bins gives bin k the prices
// [k, k + 1), so a bar with low k + 0.2 and high k + 0.8 lands in bin k.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "series.h"

namespace tolvex::profiles_test {
namespace {

// A bar inside unit bin k with volume v.
Candle in_bin(int k, double v) {
  return ohlcv(k + 0.5, k + 0.8, k + 0.2, k + 0.5, v);
}

// Five bars over [0, 5] with 5 bins of width 1; the outer bars carry no
// volume, so the bins hold 0, 2, 5, 2, 0. The lowest low and the highest
// high sit on the edges, so the bins are exactly unit wide.
const std::vector<Candle> kSymmetric{ohlcv(0.2, 0.5, 0, 0.2, 0), in_bin(1, 2), in_bin(2, 5),
                                     in_bin(3, 2), ohlcv(4.8, 5, 4.5, 4.8, 0)};

struct Expect {
  std::string_view name;
  std::vector<double> params;
  std::vector<double> fields;  // the last step's outputs in published order (or its value)
};

void expect_last(const std::vector<Out>& out, const Expect& e) {
  ASSERT_FALSE(out.empty());
  const Out& last = out.back();
  ASSERT_TRUE(last.value);
  if (e.fields.size() == 1) {
    EXPECT_EQ(*last.value, e.fields[0]);
    return;
  }
  ASSERT_EQ(last.fields.size(), e.fields.size());
  for (std::size_t k = 0; k < e.fields.size(); ++k)
    EXPECT_EQ(last.fields[k].value, e.fields[k]) << last.fields[k].name;
}

// Bins 0, 2, 5, 2, 0: the point of control is bin 2 (centre 2.5). With
// p = 0.7 the area needs 6.3 of 9: one step, and the tie between bins 1
// and 3 goes up. The light node is the lower of the two bins holding 2.
TEST(Profiles, SymmetricWindow) {
  const Expect cases[] = {
      {"ValueArea", {5, 5, 0.7}, {2.5, 4, 2}},             // edges of bins 2..3
      {"CompositeProfile", {5, 5, 0.7}, {2.5, 3.5, 2.5}},  // centres of bins 2..3
      {"HighLowVolumeNodes", {5, 5}, {2.5, 1.5}},
      {"VolumeProfile", {5, 5}, {0, 5}},
      {"TpoProfile", {5, 5}, {0, 5}},
      {"SinglePrints", {5, 5}, {5}},  // each bar reaches one bin, each bin once
      {"ProfileShape", {5, 5}, {0}},  // bin 2 of 5: the middle third
  };
  for (const Expect& e : cases) {
    SCOPED_TRACE(e.name);
    expect_last(run(e.name, e.params, kSymmetric), e);
  }
}

// Bins 2, 5, 0, 0 over [0, 4]: from the point of control (bin 1) the heavier
// neighbour is below, and with it the area holds all the volume, so even
// p = 1 leaves the two empty upper bins outside.
TEST(Profiles, FullValueAreaLeavesEmptyOuterBins) {
  const std::vector<Candle> bars{ohlcv(0.5, 0.8, 0, 0.5, 2), in_bin(1, 5),
                                 ohlcv(3.8, 4, 3.5, 3.8, 0)};
  expect_last(run("ValueArea", {3, 4, 1}, bars), {"ValueArea", {}, {1.5, 2, 0}});
  expect_last(run("CompositeProfile", {3, 4, 1}, bars), {"CompositeProfile", {}, {1.5, 1.5, 0.5}});
}

// A window at one price, a range that underflows to a zero bin width and a
// range that overflows: all take the degenerate path, whose levels are the
// lowest low, with no single prints and a profile reading low.
TEST(Profiles, DegenerateWindows) {
  const std::vector<std::vector<Candle>> windows{
      {ohlcv(7, 7, 7, 7, 3), ohlcv(7, 7, 7, 7, 1)},
      {ohlcv(0, 0, 0, 0), ohlcv(5e-324, 5e-324, 5e-324, 5e-324)},
      {ohlcv(-1e308, -1e308, -1e308, -1e308), ohlcv(1e308, 1e308, 1e308, 1e308)}};
  for (const std::vector<Candle>& w : windows) {
    const double lo = w[0].low;
    SCOPED_TRACE(lo);
    const Expect cases[] = {
        {"ValueArea", {2, 2, 0.7}, {lo, lo, lo}}, {"CompositeProfile", {2, 2, 0.7}, {lo, lo, lo}},
        {"HighLowVolumeNodes", {2, 2}, {lo, lo}}, {"VolumeProfile", {2, 2}, {lo, lo}},
        {"TpoProfile", {2, 2}, {lo, lo}},         {"SinglePrints", {2, 2}, {0}},
        {"ProfileShape", {2, 3}, {-1}},           {"NakedPoc", {2, 2}, {lo}},
    };
    for (const Expect& e : cases) {
      SCOPED_TRACE(e.name);
      expect_last(run(e.name, e.params, w), e);
    }
  }
}

// With B = 3 an anchor bar over [0, 3] puts 1/3 in every bin and a heavy
// bar picks the point of control: bins 0, 1 and 2 read -1, 0 and +1.
TEST(Profiles, ShapeFollowsThePointOfControl) {
  const Candle anchor = ohlcv(1.5, 3, 0, 1.5, 1);
  const std::vector<Candle> bars{anchor, in_bin(0, 5), anchor, in_bin(1, 5), anchor, in_bin(2, 5)};
  test_support::expect_values(values(run("ProfileShape", {2, 3}, bars)), {kNone, -1, -1, 0, 0, 1},
                              {});
}

// No volume anywhere: the light node falls back to the point of control,
// which is then bin 0.
TEST(Profiles, NodesWithoutVolume) {
  const std::vector<Candle> bars{ohlcv(0.5, 0.8, 0, 0.5, 0), ohlcv(3.5, 4, 3.2, 3.5, 0)};
  expect_last(run("HighLowVolumeNodes", {2, 4}, bars), {"HighLowVolumeNodes", {}, {0.5, 0.5}});
}

// Blocks of two bars, two bins. Block 1 stores 10.5 and block 2 stores
// 13.25; bar 4 reaches 10.5 and removes it for good, block 3 stores 10.25;
// bar 6 closes 1.5 from both 10.25 and 13.25 and the earlier stored wins;
// bar 7 removes both and its block stores 11; bar 8 removes 11, and with the
// list empty the close itself is the value.
TEST(Profiles, NakedPointsOfControl) {
  const std::vector<Candle> bars{
      ohlcv(11, 12, 10, 11, 1),         ohlcv(10.5, 10.8, 10, 10.5, 3),  // block 1: 10.5
      ohlcv(13.5, 14, 13, 13.5, 1),     ohlcv(13.2, 14, 13, 13.2, 1),    // block 2: 13.25
      ohlcv(10.2, 11, 10, 10.2, 1),     ohlcv(10.3, 10.4, 10, 10.3, 1),  // block 3: 10.25
      ohlcv(11.75, 12, 11.5, 11.75, 1), ohlcv(12, 14, 10, 12, 1),        // block 4: 11
      ohlcv(12.5, 14, 10, 12.5, 1)};
  test_support::expect_values(values(run("NakedPoc", {2, 2}, bars)),
                              {kNone, 10.5, 10.5, 13.25, 13.25, 10.25, 13.25, 11, 12.5}, {});
}

}  // namespace
}  // namespace tolvex::profiles_test
