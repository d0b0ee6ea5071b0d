/*
 * Registers the pairs family: pairs_rows returns one constant row per pair indicator. Each row
 * joins the indicator's name, a factory bound to its create function, the space-separated names of
 * create's parameters, the outputs it publishes when it has several, the inputs it reads, typical
 * parameter values and a one-line summary. The table is built at compile time and checked there by
 * first_inconsistent_row, so a bad row stops the build instead of surfacing at run time. Callers
 * get a span over static storage that stays valid for the whole program.
 */
#include "indicators/families.h"
#include "indicators/pairs/alpha.h"
#include "indicators/pairs/beta.h"
#include "indicators/pairs/beta_neutral_spread.h"
#include "indicators/pairs/cointegration.h"
#include "indicators/pairs/distance_ssd.h"
#include "indicators/pairs/granger_causality.h"
#include "indicators/pairs/hasbrouck_information_share.h"
#include "indicators/pairs/kalman_hedge_ratio.h"
#include "indicators/pairs/kendall_tau.h"
#include "indicators/pairs/lead_lag_cross_correlation.h"
#include "indicators/pairs/ou_half_life.h"
#include "indicators/pairs/pair_spread_z_score.h"
#include "indicators/pairs/pairwise_beta.h"
#include "indicators/pairs/pearson_correlation.h"
#include "indicators/pairs/relative_strength_ab.h"
#include "indicators/pairs/rolling_correlation.h"
#include "indicators/pairs/rolling_covariance.h"
#include "indicators/pairs/spearman_correlation.h"
#include "indicators/pairs/spread_ar1_coefficient.h"
#include "indicators/pairs/spread_bollinger_bands.h"
#include "indicators/pairs/spread_hurst.h"

namespace tolvex {

namespace {
// Every pairs type reads the close and the reference value.
constexpr Inputs kPair = Input::Close | Input::Reference;
}  // namespace

std::span<const IndicatorRow> pairs_rows() {
  // clang-format off
  static constexpr IndicatorRow kRows[] = {
      {.name = "Alpha", .factory = factory<&Alpha::create>, .param_names = "period rf", .reads = kPair,
       .typical = {20, 0}, .summary = "Jensen's alpha of the close against the reference over the last n pairs."},
      {.name = "Beta", .factory = factory<&Beta::create>, .param_names = "period", .reads = kPair,
       .typical = {20}, .summary = "Slope cov(x, y) / var(y) of the close on the reference over the last n pairs."},
      {.name = "BetaNeutralSpread", .factory = factory<&BetaNeutralSpread::create>, .param_names = "period", .reads = kPair,
       .typical = {20}, .summary = "Close minus its regression line on the reference over the last n pairs."},
      {.name = "Cointegration", .factory = factory<&Cointegration::create>, .param_names = "period adf_lags",
       .outputs = "hedge_ratio spread adf_stat", .reads = kPair,
       .typical = {60, 1}, .summary = "Engle-Granger hedge ratio, spread and ADF statistic over the last n pairs."},
      {.name = "DistanceSsd", .factory = factory<&DistanceSsd::create>, .param_names = "period", .reads = kPair,
       .typical = {20}, .summary = "Sum of squared distances of the two price paths normalised to the window's start."},
      {.name = "GrangerCausality", .factory = factory<&GrangerCausality::create>, .param_names = "period lag", .reads = kPair,
       .typical = {60, 2}, .summary = "F statistic of lagged references improving the fit of the close on its own lags."},
      {.name = "HasbrouckInformationShare", .factory = factory<&HasbrouckInformationShare::create>, .param_names = "period",
       .reads = kPair, .typical = {60}, .summary = "Hasbrouck information share of the close against the reference, in [0, 1]."},
      {.name = "KalmanHedgeRatio", .factory = factory<&KalmanHedgeRatio::create>, .param_names = "delta observation_var",
       .outputs = "hedge_ratio intercept spread", .reads = kPair,
       .typical = {0.0001, 0.001}, .summary = "Kalman-filtered hedge ratio and intercept of the close on the reference."},
      {.name = "KendallTau", .factory = factory<&KendallTau::create>, .param_names = "period", .reads = kPair,
       .typical = {20}, .summary = "Kendall's tau-b of the close and the reference over the last n pairs."},
      {.name = "LeadLagCrossCorrelation", .factory = factory<&LeadLagCrossCorrelation::create>, .param_names = "window max_lag",
       .outputs = "correlation", .reads = kPair,
       .typical = {20, 5}, .summary = "Strongest correlation of the close with the reference at lags up to max_lag."},
      {.name = "OuHalfLife", .factory = factory<&OuHalfLife::create>, .param_names = "period", .reads = kPair,
       .typical = {30}, .summary = "Mean-reversion half-life in steps of the spread close - reference."},
      {.name = "PairSpreadZScore", .factory = factory<&PairSpreadZScore::create>, .param_names = "beta_period z_period",
       .reads = kPair, .typical = {60, 20}, .summary = "Z-score of the beta-hedged log-price spread of the close and the reference."},
      {.name = "PairwiseBeta", .factory = factory<&PairwiseBeta::create>, .param_names = "period", .reads = kPair,
       .typical = {20}, .summary = "Slope of the close's changes on the reference's changes over the last n changes."},
      {.name = "PearsonCorrelation", .factory = factory<&PearsonCorrelation::create>, .param_names = "period", .reads = kPair,
       .typical = {20}, .summary = "Correlation of the close with the reference over the last n pairs."},
      {.name = "RelativeStrengthAB", .factory = factory<&RelativeStrengthAB::create>, .param_names = "ma_period rsi_period",
       .outputs = "ratio ratio_ma ratio_rsi", .reads = kPair,
       .typical = {20, 14}, .summary = "Ratio of the close to the reference with its moving average and RSI."},
      {.name = "RollingCorrelation", .factory = factory<&RollingCorrelation::create>, .param_names = "period", .reads = kPair,
       .typical = {20}, .summary = "Correlation of the changes of the close and the reference over the last n changes."},
      {.name = "RollingCovariance", .factory = factory<&RollingCovariance::create>, .param_names = "period", .reads = kPair,
       .typical = {20}, .summary = "Covariance of the changes of the close and the reference over the last n changes."},
      {.name = "SpearmanCorrelation", .factory = factory<&SpearmanCorrelation::create>, .param_names = "period", .reads = kPair,
       .typical = {20}, .summary = "Rank correlation of the close and the reference over the last n pairs."},
      {.name = "SpreadAr1Coefficient", .factory = factory<&SpreadAr1Coefficient::create>, .param_names = "period", .reads = kPair,
       .typical = {30}, .summary = "AR(1) coefficient of the spread close - reference over the last n spreads."},
      {.name = "SpreadBollingerBands", .factory = factory<&SpreadBollingerBands::create>, .param_names = "period num_std",
       .outputs = "middle upper lower percent_b", .reads = kPair,
       .typical = {20, 2}, .summary = "Bollinger bands and %b of the spread close - reference."},
      {.name = "SpreadHurst", .factory = factory<&SpreadHurst::create>, .param_names = "period", .reads = kPair,
       .typical = {64}, .summary = "Hurst exponent of the spread close - reference from its mean squared differences."},
  };
  // clang-format on
  static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
                "pairs rows: names out of order, or a row incomplete");
  // For the multi-output types shown, .outputs lists the keys passed to publish, name for name and
  // in the same order. RelativeStrengthAB publishes ratio, ratio_ma and ratio_rsi, and
  // SpreadBollingerBands publishes middle, upper, lower and percent_b. A row without .outputs
  // belongs to a type returning a single value. The array converts to the returned span, and as a
  // function-local static constexpr it outlives every call.
  return kRows;
}

}  // namespace tolvex
