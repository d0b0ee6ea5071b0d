// The detectors of two to five bars. Every fixture is a pattern's k bars,
// built by hand to show its bullish form, its bearish form, or a near miss
// that fails one condition (the comment says which). Each fixture is also
// run behind an unrelated leading bar and with a rejected bar before its
// last bar: the window must pair the right bars in both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "candle_series.h"

namespace tolvex::testing {
namespace {

struct Case {
  const char* name;
  std::vector<Bar> bars;
  double want;
};

// Bars that recur: a long black and a long white bar over 99..111.
constexpr Bar kBlack{110, 111, 99, 100};
constexpr Bar kWhite{100, 111, 99, 110};

const std::vector<Case> kCases = {
    // Two bars.
    {"Engulfing", {{105, 106, 99, 100}, {99, 107, 98, 106}}, 1},
    {"Engulfing", {{100, 106, 99, 105}, {106, 107, 98, 99}}, -1},
    {"Engulfing", {{105, 106, 99, 100}, {100, 106, 99, 105}}, 0},  // equal bodies
    {"Harami", {kBlack, {102, 108, 101, 107}}, 1},
    {"Harami", {kWhite, {107, 108, 101, 102}}, -1},
    {"Harami", {kBlack, {105, 106, 104, 105}}, 0},  // no body
    {"HaramiCross", {kBlack, {105, 107, 103, 105.2}}, 1},
    {"HaramiCross", {kWhite, {105, 107, 103, 105.2}}, -1},
    {"HaramiCross", {kBlack, {111, 113, 109, 111.2}}, 0},                    // opens above the body
    {"HaramiCross", {{100, 110, 90, 100.5}, {100.2, 101, 99.5, 100.3}}, 0},  // bar 1 a doji
    // A flat first bar is not a doji and not black: -1.
    {"HaramiCross", {flat(100), {100, 101, 99, 100}}, -1},
    {"Counterattack", {kBlack, {90, 101, 89, 100.3}}, 1},
    {"Counterattack", {kWhite, {120, 121, 109, 110.3}}, -1},
    {"Counterattack", {kBlack, {90, 102, 89, 101}}, 0},  // closes 1 apart > 0.625
    {"DojiStar", {kBlack, {98, 99, 96, 98.1}}, 1},
    {"DojiStar", {kWhite, {112, 114, 111, 112.1}}, -1},
    {"DojiStar", {kBlack, {100.5, 101, 99, 100.6}}, 0},  // no gap below the close
    {"HomingPigeon", {kBlack, {108, 109, 101, 102}}, 1},
    {"HomingPigeon", {kBlack, {102, 109, 101, 108}}, 0},  // second bar white
    {"InNeck", {kBlack, {97, 101, 96, 100.5}}, -1},
    {"InNeck", {kBlack, {97, 102, 96, 101.5}}, 0},  // closes above close + 0.1 body
    {"OnNeck", {kBlack, {97, 100, 96, 99.3}}, -1},
    {"OnNeck", {kBlack, {97, 100, 96, 99.8}}, 0},  // 0.8 from the low > 0.6
    {"Thrusting", {kBlack, {97, 105, 96, 104}}, -1},
    {"Thrusting", {kBlack, {97, 107, 96, 106}}, 0},  // above the middle: piercing
    {"Thrusting", {kBlack, {97, 101, 96, 100.5}}, 0},
    {"PiercingDarkCloud", {kBlack, {97, 108, 96, 106}}, 1},
    {"PiercingDarkCloud", {kWhite, {113, 114, 103, 104}}, -1},
    {"PiercingDarkCloud", {kBlack, {97, 105, 96, 104}}, 0},
    {"Kicking", {{110, 110.2, 99.9, 100}, {111, 121, 111, 120.6}}, 1},
    {"Kicking", {{100, 110.2, 99.9, 110}, {99, 99, 89, 89.4}}, -1},
    {"Kicking", {{110, 110.2, 99.9, 100}, {110, 120, 110, 119.6}}, 0},  // no gap
    {"Kicking", {{110, 110, 100, 100}, {111, 121, 111, 121}}, 1},
    // Equal bodies take the colour of bar 1.
    {"KickingByLength", {{110, 110, 100, 100}, {111, 121, 111, 121}}, -1},
    {"KickingByLength", {{110, 110, 100, 100}, {111, 122, 111, 122}}, 1},
    {"KickingByLength", {{100, 110, 100, 110}, {99, 99, 90, 90}}, 1},
    {"KickingByLength", {{100, 110, 100, 110}, {99, 99, 88, 88}}, -1},
    {"KickingByLength", {{110, 110.2, 99.9, 100}, {110, 120, 110, 119.6}}, 0},
    {"MatchingLow", {kBlack, {105, 106, 99.5, 100.2}}, 1},
    {"MatchingLow", {kBlack, {105, 106, 99, 100.6}}, 0},  // 0.6 > 0.05 x 9.5
    {"SeparatingLines", {kBlack, {110.2, 121, 110, 120}}, 1},
    {"SeparatingLines", {kWhite, {100.2, 100.5, 90, 91}}, -1},
    {"SeparatingLines", {kBlack, {111, 121, 110.8, 120}}, 0},  // opens 1 away > 0.6
    {"Tweezer", {{100, 110, 95, 105}, {104, 108, 95.05, 106}}, 1},
    {"Tweezer", {{100, 110, 95, 105}, {104, 110.05, 97, 106}}, -1},
    {"Tweezer", {{100, 110, 95, 105}, {104, 110, 95, 106}}, 1},  // both: the lows win
    {"Tweezer", {{100, 110, 95, 105}, {104, 108, 97, 106}}, 0},
    // Three bars.
    {"AbandonedBaby", {kBlack, {97, 98, 96, 97.05}, {99, 105, 98.5, 104}}, 1},
    {"AbandonedBaby", {kWhite, {113, 114, 112, 113}, {111, 111.5, 105, 106}}, -1},
    {"AbandonedBaby", {kBlack, {97, 98, 96, 97}, {99, 105, 97.5, 104}}, 0},    // no gap back
    {"AbandonedBaby", {kBlack, {97, 98, 96, 97.2}, {99, 105, 98.5, 104}}, 0},  // body 0.2
    {"MorningDojiStar", {kBlack, {98, 99, 96, 98.1}, {99, 105, 98.5, 104}}, 1},
    {"MorningDojiStar", {kBlack, {98, 99, 96, 98.1}, {99, 105, 98.5, 102.5}}, 0},  // < 103
    {"EveningDojiStar", {kWhite, {112, 114, 111, 112.1}, {111, 111.5, 105, 106}}, -1},
    {"EveningDojiStar", {kWhite, {112, 114, 111, 112.1}, {111, 111.5, 105, 107.5}}, 0},
    {"MorningEveningStar", {kBlack, {98, 99, 96, 97}, {99, 105, 98.5, 104}}, 1},
    {"MorningEveningStar", {kWhite, {112, 114, 111, 113}, {111, 111.5, 105, 106}}, -1},
    {"MorningEveningStar", {kBlack, {98, 99, 92, 93}, {99, 105, 98.5, 104}}, 0},  // b3 < 2 b2
    {"Tristar", {{100, 101, 99, 100}, {98, 99, 97, 98}, {99, 100, 98, 99}}, 1},
    {"Tristar", {{100, 101, 99, 100}, {102, 103, 101, 102}, {101, 102, 100, 101}}, -1},
    {"Tristar", {{100, 101, 99, 100}, {102, 103, 101, 102}, {101, 103, 100, 102.5}}, 0},
    {"AdvanceBlock", {kWhite, {105, 118, 104, 113}, {110, 122, 109, 115}}, -1},
    {"AdvanceBlock", {kWhite, {105, 118, 104, 113}, {110, 119, 109, 115}}, 0},  // u3 < u2
    {"StalledPattern", {kWhite, {105, 121, 104, 120}, {119.5, 124, 119, 120.5}}, -1},
    {"StalledPattern", {kWhite, {105, 121, 104, 120}, {118, 126, 117.5, 120.1}}, 0},  // low open
    {"ThreeSoldiersOrCrows", {kWhite, {105, 118, 104, 116}, {112, 122, 111, 121}}, 1},
    {"ThreeSoldiersOrCrows", {kBlack, {105, 106, 93, 94}, {98, 99, 87, 88}}, -1},
    {"ThreeSoldiersOrCrows", {kWhite, {105, 118, 104, 116}, {117, 122, 111, 121}}, 0},
    {"ThreeSoldiersOrCrows", {kWhite, {110, 118, 104, 116}, {116, 122, 111, 121}}, 1},
    {"IdenticalThreeCrows", {kBlack, {100.05, 101, 89, 90}, {90, 91, 79, 80}}, -1},
    {"IdenticalThreeCrows", {kBlack, {100.05, 101, 89, 90}, {91, 92, 79, 80}}, 0},
    {"ThreeInside", {kBlack, {102, 108, 101, 107}, {107, 113, 106, 112}}, 1},
    {"ThreeInside", {kWhite, {108, 109, 102, 103}, {103, 104, 97, 98}}, -1},
    {"ThreeInside", {kBlack, {102, 108, 101, 107}, {107, 110, 106, 109}}, 0},  // below O1
    {"ThreeOutside", {{105, 106, 99, 100}, {99, 107, 98, 106}, {106, 110, 105, 109}}, 1},
    {"ThreeOutside", {{100, 106, 99, 105}, {106, 107, 98, 99}, {99, 100, 95, 96}}, -1},
    {"ThreeOutside", {{100, 106, 99, 105}, {106, 107, 98, 99}, {99, 101, 98, 100}}, 0},
    {"ThreeStarsInSouth", {{110, 111, 90, 100}, {106, 107, 95, 101}, {100, 100.05, 97, 97.05}}, 1},
    {"ThreeStarsInSouth", {{110, 111, 90, 100}, {106, 107, 95, 101}, {100, 100.05, 96, 97.05}}, 0},
    {"UniqueThreeRiver", {kBlack, {105, 106, 95, 101}, {99.5, 100.5, 97, 100}}, 1},
    {"UniqueThreeRiver", {kBlack, {105, 106, 95, 101}, {99.5, 101.5, 97, 100}}, 0},  // H3 > C2
    {"StickSandwich", {kBlack, {101, 109, 100.5, 108}, {109, 110, 99.5, 100.5}}, 1},
    {"StickSandwich", {kBlack, {101, 109, 99.5, 108}, {109, 110, 99.5, 100.5}}, 0},
    {"TwoCrows", {kWhite, {114, 116, 111, 112}, {113, 114, 104, 105}}, -1},
    {"TwoCrows", {kWhite, {114, 116, 111, 112}, {113, 114, 98, 99}}, 0},
    {"UpsideGapTwoCrows", {kWhite, {114, 116, 111, 112}, {115, 116, 110.5, 111}}, -1},
    {"UpsideGapTwoCrows", {kWhite, {114, 116, 111, 112}, {115, 116, 109, 109.5}}, 0},
    {"UpsideGapThreeMethods", {kWhite, {112, 121, 111, 120}, {115, 116, 104, 105}}, 1},
    {"UpsideGapThreeMethods", {kWhite, {112, 121, 111, 120}, {115, 116, 98, 99}}, 0},
    {"DownsideGapThreeMethods", {kBlack, {98, 99, 89, 90}, {95, 106, 94, 105}}, -1},
    {"DownsideGapThreeMethods", {kBlack, {98, 99, 89, 90}, {95, 112, 94, 111}}, 0},
    {"TasukiGap", {kWhite, {112, 121, 111, 120}, {115, 116, 110.5, 111}}, 1},
    {"TasukiGap", {kBlack, {98, 99, 89, 90}, {95, 99.5, 94, 99}}, -1},
    {"TasukiGap", {kWhite, {112, 121, 111, 120}, {115, 116, 109, 109.5}}, 0},  // gap filled
    {"GapSideBySideWhite", {kWhite, {112, 121, 111, 118}, {112.5, 120, 112, 117}}, 1},
    {"GapSideBySideWhite", {kBlack, {90, 97, 89, 96}, {90.5, 97, 90, 95}}, -1},
    {"GapSideBySideWhite", {kWhite, {112, 121, 111, 118}, {112.5, 120, 112, 114.5}}, 0},
    {"Hikkake", {{100, 110, 90, 105}, {102, 108, 95, 104}, {101, 107, 94, 96}}, 1},
    {"Hikkake", {{100, 110, 90, 105}, {102, 108, 95, 104}, {103, 109, 96, 108}}, -1},
    {"Hikkake", {{100, 110, 90, 105}, {102, 110, 95, 104}, {101, 107, 94, 96}}, 0},  // equal high
    // Four bars.
    {"ConcealingBabySwallow",
     {{120, 120.2, 109.9, 110}, {108, 108.2, 97.9, 98}, {96, 99, 95, 95.5}, {100, 100.5, 94, 94.5}},
     1},
    {"ConcealingBabySwallow",
     {{120, 120.2, 109.9, 110},
      {108, 108.2, 97.9, 98},
      {96, 99, 95, 95.5},
      {98.5, 100.5, 94, 94.5}},
     0},  // opens below the third high
    {"HikkakeModified",
     {{100, 120, 80, 105}, {100, 115, 85, 87}, {95, 110, 90, 100}, {96, 108, 88, 90}},
     1},
    {"HikkakeModified",
     {{100, 120, 80, 105}, {100, 115, 85, 112}, {95, 110, 90, 100}, {99, 112, 92, 110}},
     -1},
    {"HikkakeModified",
     {{100, 120, 80, 105}, {100, 115, 85, 100}, {95, 110, 90, 100}, {96, 108, 88, 90}},
     0},  // bar 2 closes mid-range
    {"ThreeLineStrike",
     {kWhite, {105, 118, 104, 116}, {112, 122, 111, 121}, {123, 124, 98, 99}},
     1},
    {"ThreeLineStrike", {kBlack, {105, 106, 93, 94}, {98, 99, 87, 88}, {86, 112, 85, 111}}, -1},
    {"ThreeLineStrike",
     {kWhite, {105, 118, 104, 116}, {112, 122, 111, 121}, {123, 124, 100, 101}},
     0},  // closes above the first open
    // Five bars.
    {"Breakaway",
     {{120, 121, 109, 110},
      {108, 109, 101, 102},
      {103, 104, 97, 98},
      {99, 100, 93, 94},
      {95, 109, 94, 109}},
     1},
    {"Breakaway",
     {kWhite,
      {112, 119, 111, 118},
      {117, 123, 116, 122},
      {121, 127, 120, 126},
      {125, 126, 110.5, 111}},
     -1},
    {"Breakaway",
     {{120, 121, 109, 110},
      {108, 109, 101, 102},
      {103, 104, 97, 98},
      {99, 100, 93, 94},
      {95, 111, 94, 110.5}},
     0},  // closes above the gap
    {"RisingThreeMethods",
     {kWhite,
      {109, 110, 104, 105},
      {107, 108, 102, 103},
      {105, 106, 100, 101},
      {102, 114, 101.5, 113}},
     1},
    {"RisingThreeMethods",
     {kWhite,
      {109.5, 110, 103, 103.5},
      {107, 108, 102, 103},
      {105, 106, 100, 101},
      {102, 114, 101.5, 113}},
     0},  // bar 2's body 6 is above half the first
    {"FallingThreeMethods",
     {kBlack,
      {101, 106, 100, 105},
      {103, 108, 102, 107},
      {105, 110, 104, 109},
      {108, 108.5, 96, 97}},
     -1},
    {"FallingThreeMethods",
     {kBlack,
      {101, 106, 100, 105},
      {103, 108, 102, 107},
      {105, 110, 104, 109},
      {109.5, 110, 96, 97}},
     0},  // opens above the fourth close
    {"MatHold",
     {kWhite,
      {112, 113, 110, 111},
      {111, 112, 108, 109},
      {109, 110, 106, 107},
      {107, 115, 106.5, 114}},
     1},
    {"MatHold",
     {kWhite,
      {112, 113, 110, 111},
      {111, 112, 108, 109},
      {109, 110, 104, 107},
      {107, 115, 106.5, 114}},
     0},  // bar 4 dips below C1 - 0.5 b
    {"LadderBottom",
     {{120, 121, 109, 110}, {115, 116, 104, 105}, kBlack, {101, 104, 94, 95}, {102, 106, 101, 105}},
     1},
    {"LadderBottom",
     {{120, 121, 109, 110}, {115, 116, 104, 105}, kBlack, {101, 101, 94, 95}, {102, 106, 101, 105}},
     0},  // bar 4 has no upper shadow
};

// Nothing for the first k - 1 bars, then `want`.
Values expected(std::size_t k, std::size_t extra, double want) {
  Values v(k - 1 + extra, kNone);
  v.push_back(want);
  return v;
}

TEST(MultiBar, HandBuiltFixtures) {
  const Bar lead{500, 520, 480, 510};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " expecting " + std::to_string(c.want));
    const std::size_t k = c.bars.size();
    IndicatorBox e = make(c.name);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->warmup(), k);
    expect_exact(run(*e, c.bars), expected(k, 0, c.want));

    // Behind a leading bar: the first answer covers it and is not checked.
    std::vector<Bar> led = c.bars;
    led.insert(led.begin(), lead);
    const Values got = run(c.name, led);
    ASSERT_EQ(got.size(), k + 1);
    EXPECT_EQ(test_support::first_value(got), static_cast<long>(k - 1));
    EXPECT_EQ(got.back(), c.want) << "after a leading bar";

    // A rejected bar before the last one is skipped, not stored.
    std::vector<Bar> gapped = c.bars;
    gapped.insert(gapped.end() - 1, kInvalidBar);
    Values want = expected(k, 1, c.want);
    expect_exact(run(c.name, gapped), want);
  }
}

// Every answer after the window fills is exactly +1, -1 or 0, and the
// window keeps sliding: the soldiers repeat on bars 2 to 4, which bars 1, 3
// and 4 would not form.
TEST(MultiBar, WindowSlidesOneBarAtATime) {
  expect_exact(run("ThreeSoldiersOrCrows", {kWhite,
                                            {105, 118, 104, 116},
                                            {112, 122, 111, 121},
                                            {117, 126, 116, 125},
                                            {130, 131, 90, 91}}),
               {kNone, kNone, 1, 1, 0});
}

}  // namespace
}  // namespace tolvex::testing
