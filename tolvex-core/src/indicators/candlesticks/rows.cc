// The candlestick family: bar transforms, the Heikin-Ashi bars and the
// candlestick pattern detectors.
#include "indicators/candlesticks/abandoned_baby.h"
#include "indicators/candlesticks/advance_block.h"
#include "indicators/candlesticks/avg_price.h"
#include "indicators/candlesticks/belt_hold.h"
#include "indicators/candlesticks/body_size_pct.h"
#include "indicators/candlesticks/breakaway.h"
#include "indicators/candlesticks/close_vs_open.h"
#include "indicators/candlesticks/closing_marubozu.h"
#include "indicators/candlesticks/concealing_baby_swallow.h"
#include "indicators/candlesticks/counterattack.h"
#include "indicators/candlesticks/doji.h"
#include "indicators/candlesticks/doji_star.h"
#include "indicators/candlesticks/downside_gap_three_methods.h"
#include "indicators/candlesticks/dragonfly_doji.h"
#include "indicators/candlesticks/engulfing.h"
#include "indicators/candlesticks/evening_doji_star.h"
#include "indicators/candlesticks/falling_three_methods.h"
#include "indicators/candlesticks/gap_side_by_side_white.h"
#include "indicators/candlesticks/gravestone_doji.h"
#include "indicators/candlesticks/hammer.h"
#include "indicators/candlesticks/hanging_man.h"
#include "indicators/candlesticks/harami.h"
#include "indicators/candlesticks/harami_cross.h"
#include "indicators/candlesticks/heikin_ashi.h"
#include "indicators/candlesticks/high_wave.h"
#include "indicators/candlesticks/hikkake.h"
#include "indicators/candlesticks/hikkake_modified.h"
#include "indicators/candlesticks/homing_pigeon.h"
#include "indicators/candlesticks/identical_three_crows.h"
#include "indicators/candlesticks/in_neck.h"
#include "indicators/candlesticks/inverted_hammer.h"
#include "indicators/candlesticks/kicking.h"
#include "indicators/candlesticks/kicking_by_length.h"
#include "indicators/candlesticks/ladder_bottom.h"
#include "indicators/candlesticks/long_legged_doji.h"
#include "indicators/candlesticks/long_line.h"
#include "indicators/candlesticks/marubozu.h"
#include "indicators/candlesticks/mat_hold.h"
#include "indicators/candlesticks/matching_low.h"
#include "indicators/candlesticks/median_price.h"
#include "indicators/candlesticks/morning_doji_star.h"
#include "indicators/candlesticks/morning_evening_star.h"
#include "indicators/candlesticks/on_neck.h"
#include "indicators/candlesticks/opening_marubozu.h"
#include "indicators/candlesticks/piercing_dark_cloud.h"
#include "indicators/candlesticks/rickshaw_man.h"
#include "indicators/candlesticks/rising_three_methods.h"
#include "indicators/candlesticks/separating_lines.h"
#include "indicators/candlesticks/shooting_star.h"
#include "indicators/candlesticks/short_line.h"
#include "indicators/candlesticks/smoothed_heikin_ashi.h"
#include "indicators/candlesticks/spinning_top.h"
#include "indicators/candlesticks/stalled_pattern.h"
#include "indicators/candlesticks/stick_sandwich.h"
#include "indicators/candlesticks/takuri.h"
#include "indicators/candlesticks/tasuki_gap.h"
#include "indicators/candlesticks/three_inside.h"
#include "indicators/candlesticks/three_line_strike.h"
#include "indicators/candlesticks/three_outside.h"
#include "indicators/candlesticks/three_soldiers_or_crows.h"
#include "indicators/candlesticks/three_stars_in_south.h"
#include "indicators/candlesticks/thrusting.h"
#include "indicators/candlesticks/tristar.h"
#include "indicators/candlesticks/tweezer.h"
#include "indicators/candlesticks/two_crows.h"
#include "indicators/candlesticks/typical_price.h"
#include "indicators/candlesticks/unique_three_river.h"
#include "indicators/candlesticks/upside_gap_three_methods.h"
#include "indicators/candlesticks/upside_gap_two_crows.h"
#include "indicators/candlesticks/weighted_close.h"
#include "indicators/candlesticks/wick_ratio.h"
#include "indicators/families.h"

namespace tolvex {

namespace {

// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "AbandonedBaby", .factory = factory<&AbandonedBaby::create>, .reads = Input::Bar,
     .summary = "Doji gapping away from a bar, the next bar gapping back: +1 at a bottom, -1 at a top."},
    {.name = "AdvanceBlock", .factory = factory<&AdvanceBlock::create>, .reads = Input::Bar,
     .summary = "-1 for three rising white bars with shrinking bodies and a growing last upper shadow."},
    {.name = "AvgPrice", .factory = factory<&AvgPrice::create>, .reads = Input::Bar,
     .summary = "Mean of the bar's open, high, low and close."},
    {.name = "BeltHold", .factory = factory<&BeltHold::create>, .reads = Input::Bar,
     .summary = "+1 for a long white bar opening at its low, -1 for a long black bar opening at its high."},
    {.name = "BodySizePct", .factory = factory<&BodySizePct::create>, .reads = Input::Bar,
     .summary = "Body as a fraction of the bar's range; 0 for a bar without range."},
    {.name = "Breakaway", .factory = factory<&Breakaway::create>, .reads = Input::Bar,
     .summary = "Gap, two more bars the same way, then a close back in the gap: +1 after a fall, -1 after a rise."},
    {.name = "CloseVsOpen", .factory = factory<&CloseVsOpen::create>, .reads = Input::Bar,
     .summary = "Open-to-close change as a fraction of the open; 0 for an open of 0."},
    {.name = "ClosingMarubozu", .factory = factory<&ClosingMarubozu::create>, .reads = Input::Bar,
     .summary = "+1 for a long white bar closing at its high, -1 for a long black bar closing at its low."},
    {.name = "ConcealingBabySwallow", .factory = factory<&ConcealingBabySwallow::create>, .reads = Input::Bar,
     .summary = "+1 for two black marubozu, a black bar gapping down and a black bar engulfing it."},
    {.name = "Counterattack", .factory = factory<&Counterattack::create>, .reads = Input::Bar,
     .summary = "Two long opposite bars closing at about one price: +1 black then white, -1 white then black."},
    {.name = "Doji", .factory = factory<&Doji::create>, .reads = Input::Bar,
     .summary = "+1 for a bar whose body is at most a tenth of its range."},
    {.name = "DojiStar", .factory = factory<&DojiStar::create>, .reads = Input::Bar,
     .summary = "Doji gapping away from a long bar: +1 below a black bar, -1 above a white bar."},
    {.name = "DownsideGapThreeMethods", .factory = factory<&DownsideGapThreeMethods::create>, .reads = Input::Bar,
     .summary = "-1 for two gapping black bars and a white bar closing the gap."},
    {.name = "DragonflyDoji", .factory = factory<&DragonflyDoji::create>, .reads = Input::Bar,
     .summary = "+1 for a doji with a long lower shadow and almost no upper shadow."},
    {.name = "Engulfing", .factory = factory<&Engulfing::create>, .reads = Input::Bar,
     .summary = "Body engulfing the previous opposite body: +1 white over black, -1 black over white."},
    {.name = "EveningDojiStar", .factory = factory<&EveningDojiStar::create>, .reads = Input::Bar,
     .summary = "-1 for a long white bar, a doji gapping above it and a black bar closing into the first body."},
    {.name = "FallingThreeMethods", .factory = factory<&FallingThreeMethods::create>, .reads = Input::Bar,
     .summary = "-1 for a long black bar, three small rising white bars and a black bar closing lower."},
    {.name = "GapSideBySideWhite", .factory = factory<&GapSideBySideWhite::create>, .reads = Input::Bar,
     .summary = "Two similar white bars gapping away from a bar: +1 above it, -1 below it."},
    {.name = "GravestoneDoji", .factory = factory<&GravestoneDoji::create>, .reads = Input::Bar,
     .summary = "-1 for a doji with a long upper shadow and almost no lower shadow."},
    {.name = "Hammer", .factory = factory<&Hammer::create>, .reads = Input::Bar,
     .summary = "+1 for a small body over a lower shadow of at least twice its length; trend not tested."},
    {.name = "HangingMan", .factory = factory<&HangingMan::create>, .reads = Input::Bar,
     .summary = "-1 for the hammer shape; trend not tested."},
    {.name = "Harami", .factory = factory<&Harami::create>, .reads = Input::Bar,
     .summary = "Smaller opposite body inside the previous body: +1 white inside black, -1 black inside white."},
    {.name = "HaramiCross", .factory = factory<&HaramiCross::create>, .reads = Input::Bar,
     .summary = "Doji inside the previous body: +1 after a black bar, -1 otherwise."},
    {.name = "HeikinAshi", .factory = factory<&HeikinAshi::create>, .outputs = "open high low close",
     .reads = Input::Bar,
     .summary = "Heikin-Ashi bar: open, high, low and close of the averaged candle; the value is its open."},
    {.name = "HighWave", .factory = factory<&HighWave::create>, .reads = Input::Bar,
     .summary = "+1 for a bar with shadows of at least 40% of its range on both sides."},
    {.name = "Hikkake", .factory = factory<&Hikkake::create>, .reads = Input::Bar,
     .summary = "Inside bar then a false breakout: +1 when it breaks down, -1 when it breaks up."},
    {.name = "HikkakeModified", .factory = factory<&HikkakeModified::create>, .reads = Input::Bar,
     .summary = "Two nested inside bars then a false breakout: +1 down, -1 up."},
    {.name = "HomingPigeon", .factory = factory<&HomingPigeon::create>, .reads = Input::Bar,
     .summary = "+1 for a black body inside a longer previous black body."},
    {.name = "IdenticalThreeCrows", .factory = factory<&IdenticalThreeCrows::create>, .reads = Input::Bar,
     .summary = "-1 for three falling black bars, each opening at about the previous close."},
    {.name = "InNeck", .factory = factory<&InNeck::create>, .reads = Input::Bar,
     .summary = "-1 for a white bar opening below a long black bar and closing just above its close."},
    {.name = "InvertedHammer", .factory = factory<&InvertedHammer::create>, .reads = Input::Bar,
     .summary = "+1 for a small body under an upper shadow of at least twice its length."},
    {.name = "Kicking", .factory = factory<&Kicking::create>, .reads = Input::Bar,
     .summary = "Opposite marubozu with a gap between them: +1 gapping up, -1 gapping down."},
    {.name = "KickingByLength", .factory = factory<&KickingByLength::create>, .reads = Input::Bar,
     .summary = "The kicking pattern signed by the colour of the longer marubozu."},
    {.name = "LadderBottom", .factory = factory<&LadderBottom::create>, .reads = Input::Bar,
     .summary = "+1 for three falling black bars, a black bar with an upper shadow and a white breakout."},
    {.name = "LongLeggedDoji", .factory = factory<&LongLeggedDoji::create>, .reads = Input::Bar,
     .summary = "+1 for a doji with shadows of at least 30% of its range on both sides."},
    // The first value comes on the sixth bar; warmup() reports the lookback, 5.
    {.name = "LongLine", .factory = factory<&LongLine::create>, .reads = Input::Bar,
     .summary = "Bar longer than the mean of the 5 previous ranges with a long body: +1 white, -1 otherwise.",
     .flags = kNominalWarmup},
    {.name = "Marubozu", .factory = factory<&Marubozu::create>, .reads = Input::Bar,
     .summary = "Bar with almost no shadows: +1 white, -1 black."},
    {.name = "MatHold", .factory = factory<&MatHold::create>, .reads = Input::Bar,
     .summary = "+1 for a long white bar, three small bars holding above it and a white bar closing higher."},
    {.name = "MatchingLow", .factory = factory<&MatchingLow::create>, .reads = Input::Bar,
     .summary = "+1 for two black bars closing at about the same price."},
    {.name = "MedianPrice", .factory = factory<&MedianPrice::create>, .reads = Input::Bar,
     .summary = "Midpoint of the bar's high and low."},
    {.name = "MorningDojiStar", .factory = factory<&MorningDojiStar::create>, .reads = Input::Bar,
     .summary = "+1 for a long black bar, a doji gapping below it and a white bar closing into the first body."},
    {.name = "MorningEveningStar", .factory = factory<&MorningEveningStar::create>, .reads = Input::Bar,
     .summary = "Small body between two long opposite bars: +1 morning star, -1 evening star."},
    {.name = "OnNeck", .factory = factory<&OnNeck::create>, .reads = Input::Bar,
     .summary = "-1 for a white bar opening below a long black bar and closing at about its low."},
    {.name = "OpeningMarubozu", .factory = factory<&OpeningMarubozu::create>, .reads = Input::Bar,
     .summary = "+1 for a long white bar opening at its low, -1 for a long black bar opening at its high."},
    {.name = "PiercingDarkCloud", .factory = factory<&PiercingDarkCloud::create>, .reads = Input::Bar,
     .summary = "+1 for the piercing line, -1 for the dark cloud cover."},
    {.name = "RickshawMan", .factory = factory<&RickshawMan::create>, .reads = Input::Bar,
     .summary = "+1 for a long-legged doji whose body sits near the middle of its range."},
    {.name = "RisingThreeMethods", .factory = factory<&RisingThreeMethods::create>, .reads = Input::Bar,
     .summary = "+1 for a long white bar, three small falling black bars and a white bar closing higher."},
    {.name = "SeparatingLines", .factory = factory<&SeparatingLines::create>, .reads = Input::Bar,
     .summary = "Opposite bars opening at one price, the second long: +1 white after black, -1 black after white."},
    {.name = "ShootingStar", .factory = factory<&ShootingStar::create>, .reads = Input::Bar,
     .summary = "-1 for a small body under an upper shadow of at least twice its length."},
    // The first value comes on the sixth bar; warmup() reports the lookback, 5.
    {.name = "ShortLine", .factory = factory<&ShortLine::create>, .reads = Input::Bar,
     .summary = "Bar shorter than the mean of the 5 previous ranges with a long body: +1 white, -1 otherwise.",
     .flags = kNominalWarmup},
    {.name = "SmoothedHeikinAshi", .factory = factory<&SmoothedHeikinAshi::create>, .param_names = "period", .outputs = "open high low close",
     .reads = Input::Bar, .typical = {10},
     .summary = "Heikin-Ashi bar of the EMA(n)-smoothed open, high, low and close; the value is its open."},
    {.name = "SpinningTop", .factory = factory<&SpinningTop::create>, .reads = Input::Bar,
     .summary = "Small body between shadows of at least twice its length: +1 white, -1 black."},
    {.name = "StalledPattern", .factory = factory<&StalledPattern::create>, .reads = Input::Bar,
     .summary = "-1 for two long rising white bars followed by a small white bar near the top."},
    {.name = "StickSandwich", .factory = factory<&StickSandwich::create>, .reads = Input::Bar,
     .summary = "+1 for a white bar between two black bars closing at about one price."},
    {.name = "Takuri", .factory = factory<&Takuri::create>, .reads = Input::Bar,
     .summary = "+1 for a doji with a lower shadow of at least 70% of its range and almost no upper shadow."},
    {.name = "TasukiGap", .factory = factory<&TasukiGap::create>, .reads = Input::Bar,
     .summary = "Gap between two bars of one colour, partly filled by the next bar: +1 up, -1 down."},
    {.name = "ThreeInside", .factory = factory<&ThreeInside::create>, .reads = Input::Bar,
     .summary = "Harami confirmed by the next bar: +1 up, -1 down."},
    {.name = "ThreeLineStrike", .factory = factory<&ThreeLineStrike::create>, .reads = Input::Bar,
     .summary = "Three soldiers struck down (+1) or three crows struck up (-1) by a fourth bar."},
    {.name = "ThreeOutside", .factory = factory<&ThreeOutside::create>, .reads = Input::Bar,
     .summary = "Engulfing confirmed by the next bar: +1 up, -1 down."},
    {.name = "ThreeSoldiersOrCrows", .factory = factory<&ThreeSoldiersOrCrows::create>, .reads = Input::Bar,
     .summary = "+1 for three white soldiers, -1 for three black crows."},
    {.name = "ThreeStarsInSouth", .factory = factory<&ThreeStarsInSouth::create>, .reads = Input::Bar,
     .summary = "+1 for three shrinking black bars with rising lows, the last a small marubozu."},
    {.name = "Thrusting", .factory = factory<&Thrusting::create>, .reads = Input::Bar,
     .summary = "-1 for a white bar opening below a long black bar and closing below its body's middle."},
    {.name = "Tristar", .factory = factory<&Tristar::create>, .reads = Input::Bar,
     .summary = "Three doji, the middle one gapping: -1 gapping up, +1 gapping down."},
    {.name = "Tweezer", .factory = factory<&Tweezer::create>, .reads = Input::Bar,
     .summary = "+1 for two bars with about equal lows, else -1 for about equal highs."},
    {.name = "TwoCrows", .factory = factory<&TwoCrows::create>, .reads = Input::Bar,
     .summary = "-1 for a white bar and two black bars, the second closing into the first body."},
    {.name = "TypicalPrice", .factory = factory<&TypicalPrice::create>, .reads = Input::Bar,
     .summary = "Mean of the bar's high, low and close."},
    {.name = "UniqueThreeRiver", .factory = factory<&UniqueThreeRiver::create>, .reads = Input::Bar,
     .summary = "+1 for a long black bar, a lower-low black bar within it and a small white bar."},
    {.name = "UpsideGapThreeMethods", .factory = factory<&UpsideGapThreeMethods::create>, .reads = Input::Bar,
     .summary = "+1 for two gapping white bars and a black bar closing the gap."},
    {.name = "UpsideGapTwoCrows", .factory = factory<&UpsideGapTwoCrows::create>, .reads = Input::Bar,
     .summary = "-1 for a white bar and two black bars above its close, the second engulfing the first."},
    {.name = "WeightedClose", .factory = factory<&WeightedClose::create>, .reads = Input::Bar,
     .summary = "High, low and twice the close, averaged over four."},
    {.name = "WickRatio", .factory = factory<&WickRatio::create>, .reads = Input::Bar,
     .summary = "Upper minus lower shadow as a fraction of the range; 0 for a bar without range."},
};
// clang-format on

static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "every candlestick row must be complete and the rows in name order");

}  // namespace

// Returns every candlestick row in a single table, so the registry can read the whole family at
// once. The span views kRows, which has static storage, so it stays valid for the life of the
// program. The static_assert above rejects the build whenever first_inconsistent_row reports a
// row, and its message requires every row to be complete and the rows to be in name order. A new
// pattern therefore needs its header included and its row placed in name order. Most rows take no
// parameters. SmoothedHeikinAshi takes a period, typically 10. HeikinAshi and SmoothedHeikinAshi
// each publish four outputs. LongLine and ShortLine carry kNominalWarmup because warmup() reports
// a lookback of 5, while their first value comes on the sixth bar.
std::span<const IndicatorRow> candlesticks_rows() {
  // The array converts to a fixed-extent span of const rows, which only points at the table and
  // copies none of it.
  return kRows;
}

}  // namespace tolvex
