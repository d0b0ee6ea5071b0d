/*
 * Builds the catalogue of statistics indicators, with one row per type. Each row gives the name, a
 * factory bound to the type's create function, space-separated parameter names, typical parameter
 * values and a summary, plus the inputs it reads or its flags where needed. The table is a
 * function-local constexpr array, so it exists once, and statistics_rows hands out a span over it.
 * A static_assert checks the table at compile time, so an inconsistent row stops the build instead
 * of showing up at run time.
 */
#include "indicators/families.h"
#include "indicators/statistics/autocorrelation.h"
#include "indicators/statistics/coefficient_of_variation.h"
#include "indicators/statistics/detrended_std_dev.h"
#include "indicators/statistics/hurst_exponent.h"
#include "indicators/statistics/jarque_bera.h"
#include "indicators/statistics/k_ratio.h"
#include "indicators/statistics/kurtosis.h"
#include "indicators/statistics/lin_reg_angle.h"
#include "indicators/statistics/lin_reg_intercept.h"
#include "indicators/statistics/lin_reg_slope.h"
#include "indicators/statistics/linear_regression.h"
#include "indicators/statistics/log_return.h"
#include "indicators/statistics/median_absolute_deviation.h"
#include "indicators/statistics/mid_point.h"
#include "indicators/statistics/mid_price.h"
#include "indicators/statistics/r_squared.h"
#include "indicators/statistics/regime_label.h"
#include "indicators/statistics/rolling_iqr.h"
#include "indicators/statistics/rolling_min_max_scaler.h"
#include "indicators/statistics/rolling_percentile_rank.h"
#include "indicators/statistics/rolling_quantile.h"
#include "indicators/statistics/sample_entropy.h"
#include "indicators/statistics/seasonal_z_score.h"
#include "indicators/statistics/shannon_entropy.h"
#include "indicators/statistics/skewness.h"
#include "indicators/statistics/standard_error.h"
#include "indicators/statistics/std_dev.h"
#include "indicators/statistics/trend_label.h"
#include "indicators/statistics/tsf.h"
#include "indicators/statistics/tsf_oscillator.h"
#include "indicators/statistics/variance.h"
#include "indicators/statistics/variance_ratio.h"
#include "indicators/statistics/z_score.h"

namespace tolvex {

// Each row's typical list has as many values as param_names has words, for example "period m
// r_factor" with {50, 2, 0.2}. The 33 rows run in byte order of name, so uppercase sorts before
// lowercase: LinRegSlope comes before LinearRegression and RSquared before RegimeLabel. A new row
// has to be placed in that same order. Rows that give no .reads or .flags leave those fields at
// their defaults; MidPrice, SeasonalZScore and VarianceRatio are the only rows that set .reads.
// Per its message, first_inconsistent_row reports the position of a row whose order, arity, name
// or inputs do not fit.
std::span<const IndicatorRow> statistics_rows() {
  // clang-format off
  static constexpr IndicatorRow kRows[] = {
      {.name = "Autocorrelation", .factory = factory<&Autocorrelation::create>, .param_names = "period lag",
       .typical = {20, 1}, .summary = "Lag-k autocorrelation of the last n closes about their mean."},
      {.name = "CoefficientOfVariation", .factory = factory<&CoefficientOfVariation::create>, .param_names = "period",
       .typical = {14}, .summary = "Population standard deviation of the last n closes over their signed mean."},
      {.name = "DetrendedStdDev", .factory = factory<&DetrendedStdDev::create>, .param_names = "period",
       .typical = {14}, .summary = "Standard deviation of the last n closes around their least-squares line."},
      {.name = "HurstExponent", .factory = factory<&HurstExponent::create>, .param_names = "period chunks",
       .typical = {100, 4}, .summary = "Rescaled-range Hurst exponent of the last n closes over 1 to c chunks."},
      {.name = "JarqueBera", .factory = factory<&JarqueBera::create>, .param_names = "period",
       .typical = {14}, .summary = "Jarque-Bera normality statistic of the last n closes."},
      {.name = "KRatio", .factory = factory<&KRatio::create>, .param_names = "period",
       .typical = {14}, .summary = "K-ratio of the running total of the last n closes taken as returns."},
      {.name = "Kurtosis", .factory = factory<&Kurtosis::create>, .param_names = "period",
       .typical = {14}, .summary = "Population excess kurtosis of the last n closes."},
      {.name = "LinRegAngle", .factory = factory<&LinRegAngle::create>, .param_names = "period",
       .typical = {14}, .summary = "Angle in degrees of the least-squares line through the last n closes."},
      {.name = "LinRegIntercept", .factory = factory<&LinRegIntercept::create>, .param_names = "period",
       .typical = {14}, .summary = "Value at the oldest bar of the least-squares line through the last n closes."},
      {.name = "LinRegSlope", .factory = factory<&LinRegSlope::create>, .param_names = "period",
       .typical = {14}, .summary = "Slope of the least-squares line through the last n closes."},
      {.name = "LinearRegression", .factory = factory<&LinearRegression::create>, .param_names = "period",
       .typical = {14}, .summary = "Value at the newest bar of the least-squares line through the last n closes."},
      {.name = "LogReturn", .factory = factory<&LogReturn::create>, .param_names = "period",
       .typical = {14}, .summary = "Log of the close over the close n bars earlier, for closes above 0."},
      {.name = "MedianAbsoluteDeviation", .factory = factory<&MedianAbsoluteDeviation::create>, .param_names = "period",
       .typical = {14}, .summary = "Median absolute deviation of the last n closes from their median."},
      {.name = "MidPoint", .factory = factory<&MidPoint::create>, .param_names = "period",
       .typical = {14}, .summary = "Midpoint of the largest and smallest of the last n closes."},
      {.name = "MidPrice", .factory = factory<&MidPrice::create>, .param_names = "period", .reads = Input::Bar,
       .typical = {14}, .summary = "Midpoint of the highest high and lowest low of the last n bars."},
      {.name = "RSquared", .factory = factory<&RSquared::create>, .param_names = "period",
       .typical = {14}, .summary = "Coefficient of determination of the least-squares line through the last n closes."},
      {.name = "RegimeLabel", .factory = factory<&RegimeLabel::create>, .param_names = "vol_period lookback",
       .typical = {20, 50}, .summary = "Volatility regime: log-return volatility against the quartiles of its recent values."},
      {.name = "RollingIqr", .factory = factory<&RollingIqr::create>, .param_names = "period",
       .typical = {14}, .summary = "Interquartile range of the last n closes."},
      {.name = "RollingMinMaxScaler", .factory = factory<&RollingMinMaxScaler::create>, .param_names = "period",
       .typical = {14}, .summary = "Position of the close within the range of the last n closes, 0 to 1."},
      {.name = "RollingPercentileRank", .factory = factory<&RollingPercentileRank::create>, .param_names = "period",
       .typical = {14}, .summary = "Percentile rank of the close among the last n closes, ties counted half."},
      {.name = "RollingQuantile", .factory = factory<&RollingQuantile::create>, .param_names = "period quantile",
       .typical = {20, 0.9}, .summary = "Linear-interpolated quantile of the last n closes."},
      {.name = "SampleEntropy", .factory = factory<&SampleEntropy::create>, .param_names = "period m r_factor",
       .typical = {50, 2, 0.2}, .summary = "Sample entropy of the last n closes for templates of length m."},
      {.name = "SeasonalZScore", .factory = factory<&SeasonalZScore::create>, .param_names = "utc_offset", .reads = Input::Bar | Input::Timestamp,
       .typical = {0}, .summary = "Z-score of the bar's return against earlier returns at the same hour of day.", .flags = kNominalWarmup},
      {.name = "ShannonEntropy", .factory = factory<&ShannonEntropy::create>, .param_names = "period bins",
       .typical = {50, 10}, .summary = "Shannon entropy in bits of the last n closes in equal-width bins."},
      {.name = "Skewness", .factory = factory<&Skewness::create>, .param_names = "period",
       .typical = {14}, .summary = "Population skewness of the last n closes."},
      {.name = "StandardError", .factory = factory<&StandardError::create>, .param_names = "period",
       .typical = {14}, .summary = "Standard error of the least-squares line through the last n closes."},
      {.name = "StdDev", .factory = factory<&StdDev::create>, .param_names = "period",
       .typical = {14}, .summary = "Population standard deviation of the last n closes."},
      {.name = "TrendLabel", .factory = factory<&TrendLabel::create>, .param_names = "period",
       .typical = {14}, .summary = "Sign of the covariance of the last n closes with time: -1, 0 or +1."},
      {.name = "Tsf", .factory = factory<&Tsf::create>, .param_names = "period",
       .typical = {14}, .summary = "Least-squares line of the last n closes extended one bar ahead."},
      {.name = "TsfOscillator", .factory = factory<&TsfOscillator::create>, .param_names = "period",
       .typical = {14}, .summary = "Percent distance of the close from the one-bar-ahead regression forecast."},
      {.name = "Variance", .factory = factory<&Variance::create>, .param_names = "period",
       .typical = {14}, .summary = "Population variance of the last n closes."},
      {.name = "VarianceRatio", .factory = factory<&VarianceRatio::create>, .param_names = "period q", .reads = Input::Close | Input::Reference,
       .typical = {50, 4}, .summary = "Variance ratio of q-step to one-step changes of the spread close - reference."},
      {.name = "ZScore", .factory = factory<&ZScore::create>, .param_names = "period",
       .typical = {14}, .summary = "Distance of the close from the mean of the last n closes in standard deviations."},
  };
  // clang-format on
  static_assert(first_inconsistent_row(kRows) == std::string_view::npos,
                "statistics rows: order, arity, names or inputs inconsistent");
  // The array is static, so the returned span stays valid for the life of the program and callers
  // may keep it across calls.
  return kRows;
}

}  // namespace tolvex
