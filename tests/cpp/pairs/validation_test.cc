// Parameter rules of every type, in their checking order, as the registry
// renders them; and the sizes derived from several parameters, which must
// neither wrap around nor ask for more than a window may hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "harness.h"
#include "indicators/pairs/cointegration.h"
#include "indicators/pairs/granger_causality.h"
#include "indicators/pairs/lead_lag_cross_correlation.h"

namespace tolvex::pairs_test {
namespace {

// The registry's text for a period above the largest window. Rows below expect it for kTooLong in
// any parameter that is checked as a window length.
const std::string kMax =
    "invalid period: period exceeds the maximum supported window length (see MAX_PERIOD)";
// Rendered when a size derived from several parameters is too big even though each parameter is in
// range. LeadLagCrossCorrelation {kLimit - 1, 1} is one case: its ring would need kLimit - 1 + 2 =
// kLimit + 1 values.
const std::string kTooLarge = "invalid period: window length is too large to allocate";
// The largest period accepted: Beta builds with it.
constexpr double kLimit = 16777216;
// One past kLimit. It is refused with kMax both as a period and as a lag, as GrangerCausality
// {100, kTooLong} shows.
constexpr double kTooLong = 16777217;
// Decodes to the largest machine word: the decoder saturates.
constexpr double kHuge = 1e30;

// One request and its expected outcome: the type name, the parameters as raw doubles before
// decoding, and the reason text without the registry's prefix.
struct Rule {
  const char* name;
  std::vector<double> params;
  std::string reason;  // "ok" when the request builds
};

// Each row goes through build_error, so the parameters pass the decoder before the type's own
// checks. Where a row breaks two rules, the expected reason fixes which one is checked first:
// KalmanHedgeRatio {0, 0} reports delta, not observation_var.
TEST(PairsValidation, RegistryMessages) {
  // Worked minima: Cointegration {5, 1} needs 2*1 + 4 = 6 and fails, while {6, 1} builds.
  // GrangerCausality {4, 1} needs 3*1 + 2 = 5 and fails, while {5, 1} builds. A subnormal 4e-320
  // is refused as a Kalman delta or variance but accepted as a band width.
  const std::vector<Rule> kRules{
      {"Alpha", {1, 0}, "invalid period: alpha needs period >= 2"},
      {"Alpha", {kTooLong, 0}, kMax},
      {"Alpha", {2, -3.5}, "ok"},
      {"Beta", {1}, "invalid period: beta needs period >= 2"},
      {"Beta", {kTooLong}, kMax},
      {"Beta", {kLimit}, "ok"},
      {"BetaNeutralSpread", {1}, "invalid period: beta-neutral spread needs period >= 2"},
      {"BetaNeutralSpread", {kTooLong}, kMax},
      {"Cointegration", {5, 1}, "invalid period: cointegration needs period >= 2*adf_lags + 4"},
      {"Cointegration", {6, 1}, "ok"},
      // The period minimum comes before its maximum, and a saturated lag
      // count must not wrap 2 * adf_lags + 4 round to a small number.
      {"Cointegration",
       {kTooLong, kTooLong},
       "invalid period: cointegration needs period >= 2*adf_lags + 4"},
      {"Cointegration", {kTooLong, 1}, kMax},
      {"Cointegration",
       {kLimit, kHuge},
       "invalid period: cointegration needs period >= 2*adf_lags + 4"},
      // 4096^2 entries of normal matrix are more than a window may hold.
      {"Cointegration", {8198, 4095}, "ok"},
      {"Cointegration", {8200, 4096}, kTooLarge},
      {"DistanceSsd", {1}, "invalid period: distance SSD needs period >= 2"},
      {"DistanceSsd", {kTooLong}, kMax},
      {"GrangerCausality", {100, kTooLong}, kMax},
      {"GrangerCausality", {4, 1}, "invalid period: granger causality needs period >= 3*lag + 2"},
      {"GrangerCausality", {5, 1}, "ok"},
      {"GrangerCausality", {kTooLong, 1}, kMax},
      {"GrangerCausality", {kLimit, kHuge}, kMax},
      {"GrangerCausality", {6143, 2047}, "ok"},
      {"GrangerCausality", {6146, 2048}, kTooLarge},
      {"HasbrouckInformationShare", {5}, "invalid period: information share needs period >= 6"},
      {"HasbrouckInformationShare", {kTooLong}, kMax},
      {"HasbrouckInformationShare", {6}, "ok"},
      {"KalmanHedgeRatio", {0, 1}, "invalid parameter: kalman hedge ratio needs delta in (0, 1)"},
      {"KalmanHedgeRatio", {1, 1}, "invalid parameter: kalman hedge ratio needs delta in (0, 1)"},
      {"KalmanHedgeRatio",
       {-0.5, 1},
       "invalid parameter: kalman hedge ratio needs delta in (0, 1)"},
      {"KalmanHedgeRatio",
       {4e-320, 1},
       "invalid parameter: kalman hedge ratio needs delta in (0, 1)"},
      {"KalmanHedgeRatio",
       {0.5, 0},
       "invalid parameter: kalman hedge ratio needs observation_var > 0"},
      {"KalmanHedgeRatio",
       {0.5, -1},
       "invalid parameter: kalman hedge ratio needs observation_var > 0"},
      {"KalmanHedgeRatio",
       {0.5, 4e-320},
       "invalid parameter: kalman hedge ratio needs observation_var > 0"},
      {"KalmanHedgeRatio", {0, 0}, "invalid parameter: kalman hedge ratio needs delta in (0, 1)"},
      {"KalmanHedgeRatio", {1e-300, 1e300}, "ok"},
      {"KendallTau", {1}, "invalid period: Kendall tau needs period >= 2"},
      {"KendallTau", {kTooLong}, kMax},
      {"LeadLagCrossCorrelation",
       {1, 1},
       "invalid period: lead-lag cross-correlation needs window >= 2"},
      {"LeadLagCrossCorrelation", {kTooLong, 1}, kMax},
      {"LeadLagCrossCorrelation", {2, 1}, "ok"},
      // The ring holds window + 2 * max_lag values: computed without
      // wrap-around, and no longer than a window may be.
      {"LeadLagCrossCorrelation", {kLimit - 2, 1}, "ok"},
      {"LeadLagCrossCorrelation", {kLimit - 1, 1}, kTooLarge},
      {"LeadLagCrossCorrelation", {2, kHuge}, kTooLarge},
      {"LeadLagCrossCorrelation", {2, 9223372036854775808.0}, kTooLarge},
      {"OuHalfLife", {2}, "invalid period: OU half-life needs period >= 3"},
      {"OuHalfLife", {kTooLong}, kMax},
      {"PairSpreadZScore", {1, 1}, "invalid period: pair spread z-score needs beta_period >= 2"},
      {"PairSpreadZScore", {kTooLong, 1}, kMax},
      {"PairSpreadZScore", {2, 1}, "invalid period: pair spread z-score needs z_period >= 2"},
      {"PairSpreadZScore", {2, kTooLong}, kMax},
      {"PairwiseBeta", {1}, "invalid period: pairwise beta needs period >= 2"},
      {"PairwiseBeta", {kTooLong}, kMax},
      {"PearsonCorrelation", {1}, "invalid period: pearson correlation needs period >= 2"},
      {"PearsonCorrelation", {kTooLong}, kMax},
      {"RelativeStrengthAB", {kTooLong, 1}, kMax},
      {"RelativeStrengthAB", {1, kTooLong}, kMax},
      {"RelativeStrengthAB", {1, 1}, "ok"},
      {"RollingCorrelation", {1}, "invalid period: rolling correlation needs period >= 2"},
      {"RollingCorrelation", {kTooLong}, kMax},
      {"RollingCovariance", {1}, "invalid period: rolling covariance needs period >= 2"},
      {"RollingCovariance", {kTooLong}, kMax},
      {"SpearmanCorrelation", {1}, "invalid period: spearman correlation needs period >= 2"},
      {"SpearmanCorrelation", {kTooLong}, kMax},
      {"SpreadAr1Coefficient", {2}, "invalid period: AR(1) spread coefficient needs period >= 3"},
      {"SpreadAr1Coefficient", {kTooLong}, kMax},
      {"SpreadBollingerBands", {1, -1}, "invalid period: spread bollinger bands needs period >= 2"},
      {"SpreadBollingerBands", {kTooLong, -1}, kMax},
      {"SpreadBollingerBands",
       {2, 0},
       "invalid parameter: spread bollinger bands needs num_std > 0"},
      {"SpreadBollingerBands",
       {2, -1},
       "invalid parameter: spread bollinger bands needs num_std > 0"},
      {"SpreadBollingerBands", {2, 4e-320}, "ok"},
      {"SpreadHurst", {7}, "invalid period: spread Hurst needs period >= 8"},
      {"SpreadHurst", {kTooLong}, kMax},
      {"SpreadHurst", {8}, "ok"},
  };
  for (const Rule& r : kRules) {
    // An "ok" reason is compared as it stands. Any other reason gets the registry's prefix with
    // the type name, e.g. "invalid parameters for indicator Beta: invalid period: beta needs
    // period >= 2".
    const std::string want = r.reason == "ok" ? r.reason
                                              : "invalid parameters for indicator " +
                                                    std::string(r.name) + ": " + r.reason;
    // Several rows share a type name and differ only in parameters, so the printed parameters
    // identify the failing row.
    EXPECT_EQ(build_error(r.name, r.params), want) << ::testing::PrintToString(r.params);
  }
}

// Values the decoder never delivers (a zero period, an unchecked real), given
// to the constructors directly.
TEST(PairsValidation, ConstructorsDirectly) {
  // The largest size_t, the value a saturated decode would give. Half of it is passed below so
  // that doubling it lands just under the word, and any further addition wraps.
  constexpr std::size_t kWord = std::numeric_limits<std::size_t>::max();
  // A lag of 0 reaches the constructor only through create. The error result is rendered with
  // to_string to the reason text the registry would show after its prefix.
  EXPECT_EQ(to_string(GrangerCausality::create(100, 0).error()),
            "invalid period: granger causality needs lag >= 1");
  // A max_lag of 0 is checked apart from the window minimum, with its own reason.
  EXPECT_EQ(to_string(LeadLagCrossCorrelation::create(10, 0).error()),
            "invalid period: lead-lag cross-correlation needs max_lag >= 1");
  // Unchecked, 10 + 2 * (kWord / 2) wraps round to 8, which would look like a small ring. The
  // expected answer is still kTooLarge.
  EXPECT_EQ(to_string(LeadLagCrossCorrelation::create(10, kWord / 2).error()), kTooLarge);
  // 2 * adf_lags + 4 wraps round to 2 here.
  EXPECT_EQ(to_string(Cointegration::create(100, kWord / 2).error()),
            "invalid period: cointegration needs period >= 2*adf_lags + 4");
  // Through the registry, a fractional period is stopped by the decoder before RelativeStrengthAB
  // sees it. The message names the parameter's position and echoes the raw value.
  EXPECT_EQ(build_error("RelativeStrengthAB", {0.5, 1}),
            "invalid parameters for indicator RelativeStrengthAB: parameter #0 must be a positive "
            "integer, got 0.5");
}

}  // namespace
}  // namespace tolvex::pairs_test
