/*
 * Builds the table of microstructure indicators. Each constant row names a type, binds its create
 * function through factory, lists its parameter names with typical values, the step inputs it
 * reads, a one-line summary and any flags. The static_assert runs first_inconsistent_row over the
 * table at compile time, so a row it flags fails the build instead of reaching run time; its
 * message asks for complete rows in name order. A new indicator therefore needs its header
 * included here and its row placed alphabetically. microstructure_rows hands the finished table
 * out as a read-only span.
 */
#include "indicators/families.h"
#include "indicators/microstructure/amihud_illiquidity.h"
#include "indicators/microstructure/cumulative_volume_delta.h"
#include "indicators/microstructure/depth_slope.h"
#include "indicators/microstructure/effective_spread.h"
#include "indicators/microstructure/kyles_lambda.h"
#include "indicators/microstructure/microprice.h"
#include "indicators/microstructure/order_book_imbalance_full.h"
#include "indicators/microstructure/order_book_imbalance_top1.h"
#include "indicators/microstructure/order_book_imbalance_top_n.h"
#include "indicators/microstructure/order_flow_imbalance.h"
#include "indicators/microstructure/pin.h"
#include "indicators/microstructure/quoted_spread.h"
#include "indicators/microstructure/realized_spread.h"
#include "indicators/microstructure/roll_measure.h"
#include "indicators/microstructure/signed_volume.h"
#include "indicators/microstructure/trade_imbalance.h"
#include "indicators/microstructure/trade_sign_autocorrelation.h"
#include "indicators/microstructure/vpin.h"

namespace tolvex {

namespace {

// The trade-based windows count trades, not steps: a step may carry any
// number of them, so their warm-up is a count of trades and only nominally
// one of steps. The mid-based types fall back on the close when a step has
// no book, so they read it too.
constexpr Inputs kTrades = Input::Trades;
// For DepthSlope, Microprice, the three OrderBookImbalance rows, OrderFlowImbalance and
// QuotedSpread, whose push takes only the OrderBook. None of these rows carries kNominalWarmup.
// That flag sits on the eight trade-reading rows that take a parameter, whose windows count
// trades. The parameterless trade rows, CumulativeVolumeDelta, EffectiveSpread and SignedVolume,
// have no flag.
constexpr Inputs kBook = Input::OrderBook;
// Used by exactly the MidTradeDriven rows: EffectiveSpread, KylesLambda and RealizedSpread. Their
// mid comes from step_mid, so a step whose book lacks a side is measured against the close.
// Leaving Close out would misstate what those steps read.
constexpr Inputs kTradesAtMid = Input::Close | Input::Trades | Input::OrderBook;

// clang-format off
constexpr IndicatorRow kRows[] = {
    {.name = "AmihudIlliquidity", .factory = factory<&AmihudIlliquidity::create>,
     .param_names = "period", .reads = kTrades, .typical = {20},
     .summary = "Mean absolute log return per unit of value traded over the last n trades.",
     .flags = kNominalWarmup},
    {.name = "CumulativeVolumeDelta", .factory = factory<&CumulativeVolumeDelta::create>,
     .reads = kTrades,
     .summary = "Running total of buy size minus sell size since the first trade."},
    {.name = "DepthSlope", .factory = factory<&DepthSlope::create>, .reads = kBook,
     .summary = "Mean slope of cumulative book depth against distance from the mid."},
    {.name = "EffectiveSpread", .factory = factory<&EffectiveSpread::create>,
     .reads = kTradesAtMid,
     .summary = "Twice the signed distance of the last trade from the mid, in bps."},
    {.name = "KylesLambda", .factory = factory<&KylesLambda::create>, .param_names = "window",
     .reads = kTradesAtMid, .typical = {50},
     .summary = "Slope of mid changes on signed trade sizes over the last n trades.",
     .flags = kNominalWarmup},
    {.name = "Microprice", .factory = factory<&Microprice::create>, .reads = kBook,
     .summary = "Best bid and ask weighted by the size on the opposite side."},
    {.name = "OrderBookImbalanceFull", .factory = factory<&OrderBookImbalanceFull::create>,
     .reads = kBook,
     .summary = "(bid depth - ask depth) / (bid depth + ask depth) over the whole book."},
    {.name = "OrderBookImbalanceTop1", .factory = factory<&OrderBookImbalanceTop1::create>,
     .reads = kBook,
     .summary = "(bid size - ask size) / (bid size + ask size) at the best quotes."},
    {.name = "OrderBookImbalanceTopN", .factory = factory<&OrderBookImbalanceTopN::create>,
     .param_names = "levels", .reads = kBook, .typical = {5},
     .summary = "(bid depth - ask depth) / (bid depth + ask depth) over the first n levels."},
    {.name = "OrderFlowImbalance", .factory = factory<&OrderFlowImbalance::create>,
     .param_names = "period", .reads = kBook, .typical = {20},
     .summary = "Net best-quote order flow summed over the last n book changes."},
    {.name = "Pin", .factory = factory<&Pin::create>, .param_names = "period", .reads = kTrades,
     .typical = {50},
     .summary = "Gap between the buy and sell counts of the last n trades, as a share of n.",
     .flags = kNominalWarmup},
    {.name = "QuotedSpread", .factory = factory<&QuotedSpread::create>, .reads = kBook,
     .summary = "Best ask minus best bid, in bps of their midpoint."},
    {.name = "RealizedSpread", .factory = factory<&RealizedSpread::create>,
     .param_names = "horizon", .reads = kTradesAtMid, .typical = {5},
     .summary = "Effective spread of the trade h trades back, against the current mid, in bps.",
     .flags = kNominalWarmup},
    {.name = "RollMeasure", .factory = factory<&RollMeasure::create>, .param_names = "period",
     .reads = kTrades, .typical = {20},
     .summary = "Roll's spread 2 sqrt(-c) from the autocovariance c of n trade-price changes.",
     .flags = kNominalWarmup},
    {.name = "SignedVolume", .factory = factory<&SignedVolume::create>, .reads = kTrades,
     .summary = "Size of the step's last trade, negative for a sell."},
    {.name = "TradeImbalance", .factory = factory<&TradeImbalance::create>,
     .param_names = "period", .reads = kTrades, .typical = {50},
     .summary = "(buy volume - sell volume) / total volume over the last n trades.",
     .flags = kNominalWarmup},
    {.name = "TradeSignAutocorrelation", .factory = factory<&TradeSignAutocorrelation::create>,
     .param_names = "period", .reads = kTrades, .typical = {50},
     .summary = "Mean product of consecutive trade signs over the last n trades.",
     .flags = kNominalWarmup},
    {.name = "Vpin", .factory = factory<&Vpin::create>, .param_names = "bucket_volume buckets",
     .reads = kTrades, .typical = {50, 20},
     .summary = "Mean buy-sell gap of the last n equal-volume buckets, as a share of a bucket.",
     .flags = kNominalWarmup},
};
// clang-format on

static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
              "every microstructure row must be complete and the rows in name order");

}  // namespace

// The span views kRows, a namespace-scope constexpr array with static storage duration, so it
// stays valid for the whole program. Callers that search or list it can count on name order, since
// the build fails otherwise.
std::span<const IndicatorRow> microstructure_rows() {
  // The array converts to a span of all its rows, eighteen here, with no copy of the table.
  return kRows;
}

}  // namespace tolvex
