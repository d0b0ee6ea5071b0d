/*
 * Registers every volume indicator in one compile-time table of IndicatorRow entries. Each row
 * ties a name to a factory bound to that type's create function and states what the indicator
 * reads: Bar, CrossSection, or Bar | Timestamp for SessionVwap, which keys its day on the bar
 * time. Rows that take parameters give space-separated param_names with one typical value per
 * name, as "fast slow" with {34, 55} for Kvo. Multi-output rows list their output names, as
 * "height width". The static_assert makes the build fail when first_inconsistent_row finds a row
 * out of order or incomplete; the rows as shown run in byte order of name, so AdVolumeLine comes
 * before Adl.
 */
#include "indicators/families.h"
#include "indicators/volume/ad_oscillator.h"
#include "indicators/volume/ad_volume_line.h"
#include "indicators/volume/adl.h"
#include "indicators/volume/anchored_vwap.h"
#include "indicators/volume/better_volume.h"
#include "indicators/volume/candle_volume.h"
#include "indicators/volume/chaikin_money_flow.h"
#include "indicators/volume/chaikin_oscillator.h"
#include "indicators/volume/cumulative_volume_index.h"
#include "indicators/volume/demand_index.h"
#include "indicators/volume/ease_of_movement.h"
#include "indicators/volume/equivolume.h"
#include "indicators/volume/force_index.h"
#include "indicators/volume/intraday_intensity.h"
#include "indicators/volume/kvo.h"
#include "indicators/volume/market_facilitation_index.h"
#include "indicators/volume/mfi.h"
#include "indicators/volume/nvi.h"
#include "indicators/volume/obv.h"
#include "indicators/volume/pvi.h"
#include "indicators/volume/rolling_vwap.h"
#include "indicators/volume/session_vwap.h"
#include "indicators/volume/trade_volume_index.h"
#include "indicators/volume/tsv.h"
#include "indicators/volume/twiggs_money_flow.h"
#include "indicators/volume/up_down_volume_ratio.h"
#include "indicators/volume/volume_oscillator.h"
#include "indicators/volume/volume_price_trend.h"
#include "indicators/volume/vwap.h"
#include "indicators/volume/vzo.h"
#include "indicators/volume/wad.h"

namespace tolvex {

namespace {

// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "AdOscillator", .factory = factory<&AdOscillator::create>, .reads = Input::Bar,
     .summary = "Williams accumulation/distribution minus its 13-bar simple mean."},
    {.name = "AdVolumeLine", .factory = factory<&AdVolumeLine::create>,
     .reads = Input::CrossSection,
     .summary = "Running total of the market's advancing minus declining volume."},
    {.name = "Adl", .factory = factory<&Adl::create>, .reads = Input::Bar,
     .summary = "Accumulation/distribution line: running total of money-flow volume."},
    {.name = "AnchoredVwap", .factory = factory<&AnchoredVwap::create>, .reads = Input::Bar,
     .summary = "Volume-weighted typical price since the first bar."},
    {.name = "BetterVolume", .factory = factory<&BetterVolume::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {20},
     .summary = "Better Volume bar class (-3, 0, 1, 2, 3 or 4) against the n - 1 bars before."},
    {.name = "CandleVolume", .factory = factory<&CandleVolume::create>, .param_names = "period",
     .outputs = "body width", .reads = Input::Bar, .typical = {20},
     .summary = "Bar body and width: volume over its n-bar mean."},
    {.name = "ChaikinMoneyFlow", .factory = factory<&ChaikinMoneyFlow::create>,
     .param_names = "period", .reads = Input::Bar, .typical = {20},
     .summary = "Money-flow volume of the last n bars over their volume."},
    {.name = "ChaikinOscillator", .factory = factory<&ChaikinOscillator::create>,
     .param_names = "fast slow", .reads = Input::Bar, .typical = {3, 10},
     .summary = "Fast minus slow EMA of the accumulation/distribution line."},
    {.name = "CumulativeVolumeIndex", .factory = factory<&CumulativeVolumeIndex::create>,
     .reads = Input::CrossSection,
     .summary = "Running total of the market's advancing minus declining volume."},
    {.name = "DemandIndex", .factory = factory<&DemandIndex::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {10},
     .summary = "Sibbet's demand index: smoothed buying against selling pressure, -100 to 100."},
    {.name = "EaseOfMovement", .factory = factory<&EaseOfMovement::create>,
     .param_names = "period", .reads = Input::Bar, .typical = {14},
     .summary = "n-bar mean of the midpoint move times range per 100,000,000 volume."},
    {.name = "Equivolume", .factory = factory<&Equivolume::create>, .param_names = "period",
     .outputs = "height width", .reads = Input::Bar, .typical = {20},
     .summary = "Bar range and width: volume over its n-bar mean."},
    {.name = "ForceIndex", .factory = factory<&ForceIndex::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {13},
     .summary = "EMA of volume times the change of the close."},
    {.name = "IntradayIntensity", .factory = factory<&IntradayIntensity::create>,
     .reads = Input::Bar,
     .summary = "Volume times (2C - H - L) / (H - L); 0 for a bar without a range."},
    {.name = "Kvo", .factory = factory<&Kvo::create>, .param_names = "fast slow",
     .reads = Input::Bar, .typical = {34, 55},
     .summary = "Klinger volume oscillator: fast minus slow EMA of the volume force."},
    {.name = "MarketFacilitationIndex", .factory = factory<&MarketFacilitationIndex::create>,
     .reads = Input::Bar,
     .summary = "Bar range per unit of volume; nothing for a bar without volume."},
    {.name = "Mfi", .factory = factory<&Mfi::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Money flow index: share of n bars' money flow on rising typical prices, 0 to 100."},
    {.name = "Nvi", .factory = factory<&Nvi::create>, .reads = Input::Bar,
     .summary = "Negative volume index from 1000: follows the close on bars of falling volume."},
    {.name = "Obv", .factory = factory<&Obv::create>, .reads = Input::Bar,
     .summary = "On-balance volume: volume added on up closes, subtracted on down closes."},
    {.name = "Pvi", .factory = factory<&Pvi::create>, .reads = Input::Bar,
     .summary = "Positive volume index from 1000: follows the close on bars of rising volume."},
    {.name = "RollingVwap", .factory = factory<&RollingVwap::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {20},
     .summary = "Volume-weighted typical price of the last n bars."},
    {.name = "SessionVwap", .factory = factory<&SessionVwap::create>,
     .param_names = "utc_offset", .reads = Input::Bar | Input::Timestamp, .typical = {0},
     .summary = "Volume-weighted typical price of the current calendar day."},
    {.name = "TradeVolumeIndex", .factory = factory<&TradeVolumeIndex::create>,
     .param_names = "min_tick", .reads = Input::Bar, .typical = {0},
     .summary = "Volume accumulated with the sign of the last move larger than the tick."},
    {.name = "Tsv", .factory = factory<&Tsv::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {18},
     .summary = "Time-segmented volume: sum of volume times close change over n bars."},
    {.name = "TwiggsMoneyFlow", .factory = factory<&TwiggsMoneyFlow::create>,
     .param_names = "period", .reads = Input::Bar, .typical = {21},
     .summary = "Smoothed true-range accumulation/distribution over smoothed volume."},
    {.name = "UpDownVolumeRatio", .factory = factory<&UpDownVolumeRatio::create>,
     .reads = Input::CrossSection,
     .summary = "The market's advancing volume over its declining volume (at least 1)."},
    {.name = "VolumeOscillator", .factory = factory<&VolumeOscillator::create>,
     .param_names = "fast slow", .reads = Input::Bar, .typical = {14, 28},
     .summary = "Percent difference of a fast and a slow simple mean of volume."},
    {.name = "VolumePriceTrend", .factory = factory<&VolumePriceTrend::create>,
     .reads = Input::Bar,
     .summary = "Running total of volume times the relative change of the close."},
    {.name = "Vwap", .factory = factory<&Vwap::create>, .reads = Input::Bar,
     .summary = "Cumulative volume-weighted typical price."},
    {.name = "Vzo", .factory = factory<&Vzo::create>, .param_names = "period",
     .reads = Input::Bar, .typical = {14},
     .summary = "Volume zone oscillator: EMA of direction-signed volume over EMA of volume, in percent."},
    {.name = "Wad", .factory = factory<&Wad::create>, .reads = Input::Bar,
     .summary = "Williams accumulation/distribution line."},
};
// clang-format on

static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "a volume row is out of order or incomplete");

}  // namespace

// Gives a read-only span over the whole table. kRows has static storage, so the span stays valid
// for the life of the program and needs no copy. Adding a row changes only the span's length;
// callers must not assume a fixed count.
std::span<const IndicatorRow> volume_rows() {
  return kRows;
}

}  // namespace tolvex
