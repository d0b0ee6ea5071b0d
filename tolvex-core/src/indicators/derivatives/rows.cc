/*
 * Registers the derivatives indicators as a constant table of rows. Each row pairs a name with a
 * factory wrapping that class's create, the inputs it reads, and a summary. Parametrised rows also
 * carry parameter names with one typical value each, and the multi-output row lists its output
 * names. A static_assert stops compilation if first_inconsistent_row finds any row, so a new row
 * must be complete and placed in name order. The existing order puts "OIWeighted" before
 * "OiToVolumeRatio", as byte order of the names does. derivatives_rows hands the finished table to
 * callers.
 */
#include "indicators/derivatives/calendar_spread.h"
#include "indicators/derivatives/estimated_leverage_ratio.h"
#include "indicators/derivatives/funding_basis.h"
#include "indicators/derivatives/funding_implied_apr.h"
#include "indicators/derivatives/funding_rate.h"
#include "indicators/derivatives/funding_rate_mean.h"
#include "indicators/derivatives/funding_rate_z_score.h"
#include "indicators/derivatives/liquidation_features.h"
#include "indicators/derivatives/long_short_ratio.h"
#include "indicators/derivatives/oi_price_divergence.h"
#include "indicators/derivatives/oi_to_volume_ratio.h"
#include "indicators/derivatives/oi_weighted.h"
#include "indicators/derivatives/open_interest_delta.h"
#include "indicators/derivatives/open_interest_momentum.h"
#include "indicators/derivatives/perpetual_premium_index.h"
#include "indicators/derivatives/taker_buy_sell_ratio.h"
#include "indicators/derivatives/term_structure_basis.h"
#include "indicators/families.h"

namespace tolvex {

namespace {

// This is the single input most rows read. EstimatedLeverageRatio instead reads the close and the
// reference, matching its update, and is marked kOptionalFeed because its reference may be absent.
constexpr Inputs kTick = Input::Derivatives;

// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "CalendarSpread", .factory = factory<&CalendarSpread::create>, .reads = kTick,
     .summary = "Dated futures price over the mark price, minus 1: (futures - mark) / mark."},
    // Reads the reference where there is one; a scan need not supply it.
    {.name = "EstimatedLeverageRatio", .factory = factory<&EstimatedLeverageRatio::create>,
     .reads = Input::Close | Input::Reference,
     .summary = "Close over the reference close, 0 for a reference not above 0; none without one.",
     .flags = kOptionalFeed},
    {.name = "FundingBasis", .factory = factory<&FundingBasis::create>, .reads = kTick,
     .summary = "Mark price over the index price, minus 1: (mark - index) / index."},
    {.name = "FundingImpliedApr", .factory = factory<&FundingImpliedApr::create>,
     .param_names = "intervals_per_year", .reads = kTick, .typical = {1095},
     .summary = "Funding rate times the number of funding intervals per year."},
    {.name = "FundingRate", .factory = factory<&FundingRate::create>, .reads = kTick,
     .summary = "The tick's funding rate."},
    {.name = "FundingRateMean", .factory = factory<&FundingRateMean::create>,
     .param_names = "period", .reads = kTick, .typical = {21},
     .summary = "Mean of the last n funding rates."},
    {.name = "FundingRateZScore", .factory = factory<&FundingRateZScore::create>,
     .param_names = "period", .reads = kTick, .typical = {90},
     .summary = "Funding rate's distance from the mean of the last n in standard deviations."},
    {.name = "LiquidationFeatures", .factory = factory<&LiquidationFeatures::create>,
     .outputs = "long short net total imbalance", .reads = kTick,
     .summary = "Long and short liquidations, their difference, total and imbalance."},
    {.name = "LongShortRatio", .factory = factory<&LongShortRatio::create>, .reads = kTick,
     .summary = "Long size over short size; 0 when the short size is 0."},
    {.name = "OIPriceDivergence", .factory = factory<&OIPriceDivergence::create>,
     .param_names = "period", .reads = kTick, .typical = {24},
     .summary = "Relative open-interest change minus relative mark-price change over n ticks."},
    {.name = "OIWeighted", .factory = factory<&OIWeighted::create>, .reads = kTick,
     .summary = "Mark price averaged over every tick so far, weighted by open interest."},
    {.name = "OiToVolumeRatio", .factory = factory<&OiToVolumeRatio::create>, .reads = kTick,
     .summary = "Open interest over the taker buy and sell volume; 0 when there is none."},
    {.name = "OpenInterestDelta", .factory = factory<&OpenInterestDelta::create>, .reads = kTick,
     .summary = "Change of open interest since the previous tick."},
    {.name = "OpenInterestMomentum", .factory = factory<&OpenInterestMomentum::create>,
     .param_names = "period", .reads = kTick, .typical = {24},
     .summary = "Percentage change of open interest over n ticks; 0 from an open interest of 0."},
    {.name = "PerpetualPremiumIndex", .factory = factory<&PerpetualPremiumIndex::create>,
     .reads = kTick,
     .summary = "Premium of the mark price over the index: (mark - index) / index."},
    {.name = "TakerBuySellRatio", .factory = factory<&TakerBuySellRatio::create>, .reads = kTick,
     .summary = "Taker buy volume over taker sell volume; 0 when the sell volume is 0."},
    {.name = "TermStructureBasis", .factory = factory<&TermStructureBasis::create>,
     .reads = kTick,
     .summary = "Dated futures price over the index price, minus 1: (futures - index) / index."},
};
// clang-format on

static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "every derivatives row must be complete and the rows in name order");

}  // namespace

// The span views kRows, which has static storage duration, so it stays valid for the whole run of
// the program.
std::span<const IndicatorRow> derivatives_rows() {
  // The array converts directly to a span covering every row, in the checked name order.
  return kRows;
}

}  // namespace tolvex
