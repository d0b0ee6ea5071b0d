// Parameter rules of every type, as the registry renders them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "indicators/statistics/autocorrelation.h"
#include "indicators/statistics/jarque_bera.h"
#include "indicators/statistics/rolling_min_max_scaler.h"
#include "indicators/statistics/sample_entropy.h"
#include "indicators/statistics/shannon_entropy.h"
#include "indicators/statistics/skewness.h"

namespace tolvex::stats_test {
namespace {

// Shared tail of every over-limit message; the rows that use it show that the length check covers
// each window-like parameter, including chunks, q, bins and lookback.
const std::string kMax =
    "invalid period: period exceeds the maximum supported window length (see MAX_PERIOD)";
// A length the registry parses as a number but rejects as longer than MAX_PERIOD.
constexpr double kTooLong = 16777217;

// Each row is built by name through the registry. Where a row breaks two rules, the reported one
// shows the check order. SampleEntropy with kTooLong and r_factor 0 reports the r_factor error.
// HurstExponent with chunks set to kTooLong reports the length error before the period >= 2 *
// chunks rule.
TEST(StatisticsValidation, RegistryMessages) {
  struct Case {
    const char* name;
    std::vector<double> params;
    std::string reason;  // "ok" when the request builds
  };
  // The ok rows sit exactly on each boundary: quantile 0 and 1, Hurst period 2 * chunks (8, 4),
  // VarianceRatio period q + 2 (5, 3), and Autocorrelation lag one below period. SeasonalZScore
  // accepts the smallest i32 offset but refuses a fraction.
  const std::vector<Case> kCases{
      {"Variance", {kTooLong}, kMax},
      {"StdDev", {kTooLong}, kMax},
      {"MidPrice", {kTooLong}, kMax},
      {"LogReturn", {kTooLong}, kMax},
      {"Skewness", {2}, "invalid period: skewness needs period >= 3"},
      {"Skewness", {kTooLong}, kMax},
      {"Kurtosis", {3}, "invalid period: kurtosis needs period >= 4"},
      {"JarqueBera", {3}, "invalid period: Jarque-Bera needs period >= 4"},
      {"JarqueBera", {kTooLong}, kMax},
      {"RollingQuantile", {kTooLong, 2}, kMax},
      {"RollingQuantile",
       {5, 1.5},
       "invalid parameter: rolling quantile must be a finite value in [0.0, 1.0]"},
      {"RollingQuantile",
       {5, -0.1},
       "invalid parameter: rolling quantile must be a finite value in [0.0, 1.0]"},
      {"RollingQuantile", {5, 1}, "ok"},
      {"RollingQuantile", {5, 0}, "ok"},
      {"RollingMinMaxScaler", {1}, "invalid period: min-max scaler needs period >= 2"},
      {"LinRegSlope", {1}, "invalid period: linear regression slope needs period >= 2"},
      {"LinRegAngle", {1}, "invalid period: linear regression slope needs period >= 2"},
      {"LinRegIntercept", {1}, "invalid period: linear regression intercept needs period >= 2"},
      {"LinearRegression", {1}, "invalid period: linear regression needs period >= 2"},
      {"LinearRegression", {kTooLong}, kMax},
      {"Tsf", {1}, "invalid period: time series forecast needs period >= 2"},
      {"TsfOscillator", {1}, "invalid period: TSF oscillator needs period >= 2"},
      {"RSquared", {1}, "invalid period: R\u00b2 needs period >= 2"},
      {"DetrendedStdDev", {1}, "invalid period: detrended stddev needs period >= 2"},
      {"StandardError", {2}, "invalid period: standard error needs period >= 3"},
      {"KRatio", {2}, "invalid period: k-ratio needs period >= 3"},
      {"TrendLabel", {1}, "invalid period: trend label needs period >= 2"},
      {"TrendLabel", {2}, "ok"},
      {"Autocorrelation", {5, 5}, "invalid period: autocorrelation needs period > lag"},
      {"Autocorrelation", {5, 4}, "ok"},
      {"Autocorrelation", {kTooLong, 1}, kMax},
      {"HurstExponent", {10, 1}, "invalid period: Hurst chunks must be >= 2"},
      {"HurstExponent", {100, kTooLong}, kMax},
      {"HurstExponent", {7, 4}, "invalid period: Hurst period must be >= 2 * chunks"},
      {"HurstExponent", {8, 4}, "ok"},
      {"HurstExponent", {kTooLong, 2}, kMax},
      {"VarianceRatio", {10, 1}, "invalid period: variance ratio needs q >= 2"},
      {"VarianceRatio", {10, kTooLong}, kMax},
      {"VarianceRatio", {4, 3}, "invalid period: variance ratio needs period >= q + 2"},
      {"VarianceRatio", {5, 3}, "ok"},
      {"VarianceRatio", {kTooLong, 2}, kMax},
      {"SampleEntropy", {3, 2, 0}, "invalid period: sample entropy needs period >= m + 2"},
      {"SampleEntropy",
       {4, 2, 0},
       "invalid parameter: sample entropy r_factor must be finite and positive"},
      {"SampleEntropy",
       {4, 2, -1},
       "invalid parameter: sample entropy r_factor must be finite and positive"},
      {"SampleEntropy", {4, 2, 0.2}, "ok"},
      {"SampleEntropy", {kTooLong, 2, 0.2}, kMax},
      {"SampleEntropy",
       {kTooLong, 2, 0},
       "invalid parameter: sample entropy r_factor must be finite and positive"},
      {"ShannonEntropy", {10, 1}, "invalid period: Shannon entropy needs bins >= 2"},
      {"ShannonEntropy", {10, kTooLong}, kMax},
      {"ShannonEntropy", {kTooLong, 2}, kMax},
      {"RegimeLabel", {1, 1}, "invalid period: regime label needs vol_period >= 2"},
      {"RegimeLabel", {kTooLong, 5}, kMax},
      {"RegimeLabel", {5, 1}, "invalid period: regime label needs lookback >= 2"},
      {"RegimeLabel", {5, kTooLong}, kMax},
      {"SeasonalZScore", {-2147483648.0}, "ok"},
      {"SeasonalZScore", {1.5}, "parameter #0 must be an i32, got 1.5"},
  };
  for (const Case& c : kCases) {
    // Every failure carries the registry prefix with the indicator name, so reason holds only the
    // type's own text. For example, Skewness {2} expects "invalid parameters for indicator
    // Skewness: invalid period: skewness needs period >= 3".
    std::string want = c.reason == "ok" ? c.reason
                                        : "invalid parameters for indicator " +
                                              std::string(c.name) + ": " + c.reason;
    EXPECT_EQ(build_error(c.name, c.params), want) << c.name;
  }
}

// Zero lengths cannot pass the registry's positive-integer decoder, so the
// constructors' own zero rules are checked directly.
TEST(StatisticsValidation, ZeroLengthsAtTheConstructor) {
  // Calls create directly, without the registry, so the text has no indicator prefix.
  auto text = [](const auto& r) { return r.ok() ? std::string("ok") : to_string(r.error()); };
  const std::string kZero = "period must be greater than zero";
  // Some types report zero with the shared message; others, such as Skewness, let their own
  // minimum catch it.
  EXPECT_EQ(text(JarqueBera::create(0)), kZero);
  EXPECT_EQ(text(RollingMinMaxScaler::create(0)), kZero);
  EXPECT_EQ(text(Skewness::create(0)), "invalid period: skewness needs period >= 3");
  EXPECT_EQ(text(Autocorrelation::create(0, 1)),
            "invalid period: autocorrelation needs period > lag");
  // With period and lag both zero the lag rule is the one reported, so lag >= 1 is checked before
  // period > lag.
  EXPECT_EQ(text(Autocorrelation::create(0, 0)),
            "invalid period: autocorrelation lag must be >= 1");
  EXPECT_EQ(text(Autocorrelation::create(5, 0)),
            "invalid period: autocorrelation lag must be >= 1");
  EXPECT_EQ(text(SampleEntropy::create(0, 2, 0.2)), kZero);
  // A zero m also gets the shared zero message, not the period >= m + 2 rule.
  EXPECT_EQ(text(SampleEntropy::create(5, 0, 0.2)), kZero);
  EXPECT_EQ(text(SampleEntropy::create(1, 1, 0.2)),
            "invalid period: sample entropy needs period >= m + 2");
  // NaN is refused as r_factor, just as zero and negative values are.
  EXPECT_EQ(text(SampleEntropy::create(5, 2, NAN)),
            "invalid parameter: sample entropy r_factor must be finite and positive");
  EXPECT_EQ(text(ShannonEntropy::create(0, 4)), kZero);
  // Zero bins gives the shared zero message rather than the bins >= 2 text that the registry
  // reports for 1.
  EXPECT_EQ(text(ShannonEntropy::create(5, 0)), kZero);
}

}  // namespace
}  // namespace tolvex::stats_test
