// The geometric test of every swing-point pattern, case by case: a price
// path lays down the pivots (oldest first) and the bar confirming the last
// of them must give the sign. Expected signs are worked by hand from the
// ratio bands and level rules; pattern_model.py, an exact-arithmetic model
// of the same rules, recomputes every row of the table. Prices are whole
// numbers so that a ratio on a band's end rounds onto the bound exactly.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "patterns/patterns_series.h"

namespace tolvex::patterns_test {
namespace {

struct Case {
  const char* name;
  std::vector<double> pivots;
  double sign;
  const char* why;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name << ::testing::PrintToString(c.pivots) << " " << c.why;
}

class Geometry : public ::testing::TestWithParam<Case> {};

TEST_P(Geometry, SignOnTheBarConfirmingTheLastPivot) {
  const Case& c = GetParam();
  const Values got = run_flat(c.name, swing_path(c.pivots));
  ASSERT_FALSE(got.empty());
  ASSERT_TRUE(got.back().has_value());
  EXPECT_EQ(*got.back(), c.sign);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, Geometry,
    ::testing::Values(
        // Harmonic rows: AB/XA, BC/AB, CD/BC, AD/XA.
        Case{"Gartley", {1000, 2000, 1382, 1760, 1214}, 1, ".618 .612 1.444 .786"},
        Case{"Gartley", {2000, 1000, 1618, 1240, 1786}, -1, "the mirror image"},
        Case{"Gartley", {1000, 2000, 1450, 1800, 1260}, 1, "AB/XA = .55, AD/XA = .74: ends count"},
        Case{"Gartley", {1000, 2000, 1451, 1800, 1260}, 0, "AB/XA = .549"},
        Case{"Gartley", {1000, 2000, 1382, 1760, 1100}, 0, "AD/XA = .9"},
        Case{"Bat", {1000, 2000, 1550, 1850, 1120}, 1, ".45 .667 2.444 .88"},
        Case{"Bat", {2000, 1000, 1450, 1150, 1880}, -1, "the mirror image"},
        Case{"Butterfly", {1000, 2000, 1214, 1700, 700}, 1, ".786 .618 2.058 1.3"},
        Case{"Butterfly", {2000, 1000, 1786, 1300, 2300}, -1, "the mirror image"},
        Case{"Crab", {1000, 2000, 1500, 1940, 400}, 1, ".5 .88 3.5 1.6"},
        Case{"Crab", {2000, 1000, 1500, 1060, 2600}, -1, "the mirror image"},
        Case{"Crab", {1000, 2000, 1500, 1800, 400}, 0, "CD/BC = 4.67"},
        Case{"Shark", {1000, 2000, 700, 3300, 1000}, 1, "1.3 2 .885 1"},
        Case{"Shark", {3000, 2000, 3300, 700, 3000}, -1, "the mirror image"},
        // AB/XA, XC/XA, CD/XC
        Case{"Cypher", {1000, 2000, 1500, 2300, 1300}, 1, ".5 1.3 .769"},
        Case{"Cypher", {2000, 1000, 1500, 700, 1700}, -1, "the mirror image"},
        Case{"Cypher", {1000, 2000, 1500, 2500, 1300}, 0, "XC/XA = 1.5"},
        // BC/AB, CD/BC, |AB - CD| against 10 % of the longer
        Case{"Abcd", {1000, 2000, 1400, 2400}, -1, ".6 1.667 equal drives"},
        Case{"Abcd", {2000, 1000, 1600, 600}, 1, "the mirror image"},
        Case{"Abcd", {1000, 2000, 1400, 2250}, 0, "CD 850 vs AB 1000: 15 % apart"},
        // legs 200 300 200 300 200 300
        Case{"ThreeDrives", {2000, 2200, 1900, 2100, 1800, 2000, 1700}, 1, "drives down"},
        Case{"ThreeDrives", {1000, 800, 1100, 900, 1200, 1000, 1300}, -1, "drives up"},
        Case{"ThreeDrives", {1000, 800, 1100, 900, 1200, 1000, 1500}, 0, "L6/L5 = 2.5"},
        // level: within 3 % of the larger magnitude
        Case{"DoubleTopBottom", {100, 90, 102}, -1, "2 <= 3.06"},
        Case{"DoubleTopBottom", {90, 100, 92}, 1, "2 <= 2.76"},
        Case{"DoubleTopBottom", {100, 90, 104}, 0, "4 > 3.12"},
        Case{"TripleTopBottom", {100, 90, 102, 80, 99}, -1, "P2 and P4 free"},
        Case{"TripleTopBottom", {90, 110, 92, 120, 91}, 1, "three bottoms"},
        Case{"TripleTopBottom", {100, 90, 102, 80, 106}, 0, "fifth 4 above the third"},
        Case{"HeadAndShoulders", {100, 90, 120, 91, 101}, -1, "head above the shoulders"},
        Case{"HeadAndShoulders", {90, 100, 70, 99, 89}, 1, "inverse"},
        Case{"HeadAndShoulders", {100, 90, 120, 80, 101}, 0, "necklines 90 and 80"},
        Case{"HeadAndShoulders", {100, 90, 120, 91, 110}, 0, "shoulders 100 and 110"},
        Case{"HeadAndShoulders", {100, 80, 90, 81, 101}, 0, "head below, but ends on a high"},
        // pole, then a retracement of less than half of it
        Case{"FlagPennant", {100, 120, 112}, 1, "pole 20, retracement 8"},
        Case{"FlagPennant", {120, 100, 108}, -1, "falling pole"},
        Case{"FlagPennant", {100, 120, 110}, 0, "exactly half is not less"},
        Case{"CupAndHandle", {100, 80, 101, 95}, 1, "handle between bottom and rim"},
        Case{"CupAndHandle", {80, 100, 79, 85}, -1, "inverted cup"},
        Case{"CupAndHandle", {100, 80, 101, 70}, 0, "handle below the cup"},
        Case{"RectangleRange", {100, 90, 101, 91}, 1, "ends at the floor"},
        Case{"RectangleRange", {90, 100, 91, 101}, -1, "ends at the ceiling"},
        Case{"RectangleRange", {100, 90, 101, 80}, 0, "floor broken"},
        // highs H1 H2, lows L1 L2
        Case{"Triangle", {100, 80, 101, 90}, 1, "ascending: flat top, lows up 12.5 %"},
        Case{"Triangle", {80, 100, 81, 90}, -1, "descending: flat bottom, highs down 10 %"},
        Case{"Triangle", {120, 80, 100, 90}, 1, "symmetrical, ends on a low"},
        Case{"Triangle", {80, 120, 90, 100}, -1, "symmetrical, ends on a high"},
        Case{"Triangle", {100, 80, 101, 81}, 0, "flat top and bottom"},
        Case{"Triangle", {100, 80, 110, 90}, 0, "highs rising"},
        Case{"Wedge", {80, 100, 90, 105}, -1, "rising: lows +10, highs +5"},
        Case{"Wedge", {120, 80, 110, 76}, 1, "falling: highs -10, lows -4"},
        Case{"Wedge", {80, 100, 90, 110}, 0, "parallel channel"},
        Case{"Wedge", {80, 100, 90, 100}, 0, "flat top is not rising"}),
    [](const ::testing::TestParamInfo<Case>& info) {
      return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

// Every bar of an all-zero series confirms a pivot at 0 (0 <= 0 * 0.95),
// so every ratio has a zero denominator and every pair of prices is level.
// Ratios fail rather than poison the value; the level patterns alternate
// with the kind of the pivot just confirmed (bar 1 confirms a high).
TEST(Patterns, CoincidentPivotsGiveFixedValues) {
  struct Expect {
    const char* name;
    std::size_t k;
    bool level_pattern;
  };
  const Expect types[] = {
      {"Gartley", 5, false},
      {"Bat", 5, false},
      {"Butterfly", 5, false},
      {"Crab", 5, false},
      {"Shark", 5, false},
      {"Cypher", 5, false},
      {"HeadAndShoulders", 5, false},
      {"TripleTopBottom", 5, true},
      {"Abcd", 4, false},
      {"CupAndHandle", 4, false},
      {"RectangleRange", 4, true},
      {"Triangle", 4, false},
      {"Wedge", 4, false},
      {"DoubleTopBottom", 3, true},
      {"FlagPennant", 3, false},
      {"ThreeDrives", 7, false},
  };
  const std::vector<double> zeros(12, 0.0);
  for (const Expect& t : types) {
    const Values got = run_flat(t.name, zeros);
    for (std::size_t i = 0; i < zeros.size(); ++i) {
      SCOPED_TRACE(std::string(t.name) + " bar " + std::to_string(i));
      if (i < t.k) {
        EXPECT_FALSE(got[i].has_value());
        continue;
      }
      ASSERT_TRUE(got[i].has_value());
      const double want = !t.level_pattern ? 0.0 : (i % 2 == 1 ? -1.0 : 1.0);
      EXPECT_EQ(*got[i], want);
    }
  }
}

}  // namespace
}  // namespace tolvex::patterns_test
