// Values of the risk measures over short windows, against an independent
// model (two-pass moments, plain scans of each window, written from the
// measures' definitions in Python); and the fixed values of the degenerate
// windows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/indicator_series.h"

namespace tolvex {
namespace {

using test_support::kNone;
using test_support::Values;

// Binds the risk rows to the shared helpers; "built" is what build_error returns when construction
// succeeds.
constexpr test_support::Family kRisk{risk_rows, "built"};
// The expected value of a ratio over a window that holds no losses.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Twelve returns, fed as closes to the measures that read returns; with period 5 their first value
// comes at index 4.
const std::vector<double> kReturns = {0.01,  -0.02, 0.015,  0.0,   -0.005, 0.03,
                                      -0.01, 0.02,  -0.025, 0.005, 0.01,   -0.015};
// Twelve price levels for the drawdown measures and RecoveryFactor.
const std::vector<double> kLevels = {100, 104, 98, 101, 95, 97, 103, 99, 105, 102, 96, 100};
// Benchmark returns, one per step, handed to InformationRatio and TreynorRatio alongside each bar.
const std::vector<double> kReference = {0.005,  -0.01, 0.01,  0.002, -0.004, 0.01,
                                        -0.008, 0.012, -0.02, 0.0,   0.006,  -0.01};

// `input` refers to one of the three series above, which are built before kModel and outlive it.
struct ModelCase {
  const char* name;
  std::vector<double> params;
  const std::vector<double>& input;
  Values want;
};

// Printed by the model; "input" is the closes fed, returns or levels.
const ModelCase kModel[] = {
    {"SharpeRatio",
     {5, 0.001},
     kReturns,
     {kNone, kNone, kNone, kNone, -0.07302967433402217, 0.15649215928719026, 0.3057089202578714,
      0.34933350584374917, 0.04438967616184749, 0.1351817727177998, -0.05656854249492382,
      -0.10806864539165985}},
    {"SortinoRatio",
     {5, 0.002},
     kReturns,
     {kNone, kNone, kNone, kNone, -0.19298691110661628, 0.1929869111066162, 0.6372529878771659,
      0.7965662348464575, -6.387336579136644e-17, 0.1513588697288331, -0.15135886972883328,
      -0.21024823947037682}},
    {"M2Measure",
     {5, 0.001, 0.02},
     kReturns,
     {kNone, kNone, kNone, kNone, -0.00046059348668044337, 0.004129843185743805,
      0.007114178405157428, 0.007986670116874983, 0.0018877935232369499, 0.003703635454355996,
      -0.00013137084989847626, -0.001161372907833197}},
    {"UpsidePotentialRatio",
     {5, 0.001},
     kReturns,
     {kNone, kNone, kNone, kNone, 0.470466696094305, 0.8795681709589181, 1.5298713439743632,
      1.7077633607155684, 0.743761569663964, 0.8237381513761655, 0.5069157854622556,
      0.46876698824723806}},
    {"OmegaRatio",
     {5, 0},
     kReturns,
     {kNone, kNone, kNone, kNone, 1.0, 1.7999999999999998, 3.0, 3.3333333333333335, 1.25,
      1.5714285714285714, 1.0, 0.8750000000000001}},
    {"MaxDrawdown",
     {5},
     kLevels,
     {kNone, kNone, kNone, kNone, 0.08653846153846154, 0.08653846153846154, 0.0594059405940594,
      0.0594059405940594, 0.038834951456310676, 0.038834951456310676, 0.08571428571428572,
      0.08571428571428572}},
    {"PainIndex",
     {5},
     kLevels,
     {kNone, kNone, kNone, kNone, 0.03461538461538462, 0.04807692307692307, 0.019801980198019802,
      0.02756897048928194, 0.007766990291262136, 0.013481276005547849, 0.03062413314840499,
      0.03238095238095238}},
    {"AverageDrawdown",
     {5},
     kLevels,
     {kNone, kNone, kNone, kNone, 0.08653846153846154, 0.08653846153846154, 0.0594059405940594,
      0.04912044602518504, 0.038834951456310676, 0.03370319001386962, 0.062274618585298196,
      0.08571428571428572}},
    {"UlcerIndex",
     {3},
     kLevels,
     {kNone, kNone, kNone, kNone, 5.0627952544172, 4.44583702229099, 4.122110890031946,
      3.202409058643758, 2.242136967726702, 2.7835708393035086, 5.216405309573011,
      5.3378312757828414}},
    {"CalmarRatio",
     {5},
     kReturns,
     {kNone, kNone, kNone, kNone, -8.673617379884037e-18, 0.1999999999999998, 0.6000000000000015,
      0.6999999999999927, 0.07999999999999957, 0.16000000000000023, -1.3877787807814418e-17,
      -0.0397276964366985}},
    {"SterlingRatio",
     {5},
     kReturns,
     {kNone, kNone, kNone, kNone, -8.673617379884037e-18, 0.1999999999999998, 0.8000000000000044,
      0.9333333333333266, 0.14999999999999908, 0.22857142857142895, -1.982541115402061e-17,
      -0.0397276964366985}},
    {"BurkeRatio",
     {5},
     kReturns,
     {kNone, kNone, kNone, kNone, -8.673617379884037e-18, 0.1999999999999998, 0.5366563145999518,
      0.6260990336999358, 0.07302967433402172, 0.14855627054164172, -1.2885202500607331e-17,
      -0.0397276964366985}},
    {"MartinRatio",
     {5},
     kReturns,
     {kNone, kNone, kNone, kNone, -1.6366411181769825e-19, 0.003773837480940088,
      0.01200000000000005, 0.013999999999999884, 0.0016329931618554424, 0.0026607420253976664,
      -2.206085642935071e-19, -0.0005314573372349043}},
    {"RecoveryFactor",
     {},
     kLevels,
     {0.0, 0.0, -0.34666666666666696, 0.17333333333333348, -0.5777777777777783,
      -0.34666666666666696, 0.34666666666666696, -0.11555555555555566, 0.5777777777777783,
      0.23111111111111132, -0.46222222222222265, 0.0}},
    {"WinRate",
     {5},
     kReturns,
     {kNone, kNone, kNone, kNone, 0.4, 0.4, 0.4, 0.4, 0.4, 0.6, 0.6, 0.6}},
    {"ProfitFactor",
     {5},
     kReturns,
     {kNone, kNone, kNone, kNone, 1.0, 1.7999999999999998, 3.0, 3.3333333333333335, 1.25,
      1.5714285714285714, 1.0, 0.8750000000000001}},
    {"GainLossRatio",
     {5},
     kReturns,
     {kNone, kNone, kNone, kNone, 1.0, 1.7999999999999998, 3.0, 3.3333333333333335, 1.875,
      1.0476190476190474, 0.6666666666666666, 0.5833333333333334}},
    {"GainToPainRatio",
     {5},
     kReturns,
     {kNone, kNone, kNone, kNone, -3.469446951953614e-17, 0.7999999999999998, 1.9999999999999996,
      2.333333333333333, 0.24999999999999986, 0.5714285714285712, -4.956352788505163e-17,
      -0.12500000000000003}},
    {"Expectancy",
     {5},
     kReturns,
     {kNone, kNone, kNone, kNone, -1.3877787807814457e-17, 0.3199999999999999, 0.7999999999999998,
      0.9333333333333332, 0.14999999999999994, 0.22857142857142845, -1.9825411154020653e-17,
      -0.05000000000000001}},
    {"KellyCriterion",
     {5},
     kReturns,
     {kNone, kNone, kNone, kNone, -0.19999999999999996, 0.06666666666666665, 0.20000000000000004,
      0.22000000000000003, 0.08000000000000002, 0.2181818181818181, -1.1102230246251565e-16,
      -0.08571428571428574}},
    {"ValueAtRisk",
     {5, 0.9},
     kReturns,
     {kNone, kNone, kNone, kNone, 0.014000000000000002, 0.014000000000000002, 0.008, 0.008,
      0.019000000000000003, 0.019000000000000003, 0.019000000000000003, 0.021}},
    {"ConditionalValueAtRisk",
     {5, 0.7},
     kReturns,
     {kNone, kNone, kNone, kNone, 0.02, 0.02, 0.01, 0.01, 0.025, 0.025, 0.025, 0.025}},
    {"TailRatio",
     {5},
     kReturns,
     {kNone, kNone, kNone, kNone, 0.8235294117647057, 1.5882352941176467, 2.999999999999999,
      3.1111111111111103, 1.2727272727272725, 1.2727272727272725, 0.818181818181818,
      0.7826086956521738}},
    {"CommonSenseRatio",
     {5},
     kReturns,
     {kNone, kNone, kNone, kNone, 0.8235294117647057, 2.858823529411764, 8.999999999999998,
      10.370370370370368, 1.5909090909090906, 1.9999999999999998, 0.818181818181818,
      0.6847826086956522}},
};

// The comparison is relative to 1e-12 rather than exact, since the model computes two-pass moments
// and scans each window afresh, so its rounding differs from that of the measures.
TEST(RiskValues, AgreeWithTheIndependentModel) {
  for (const ModelCase& c : kModel) {
    SCOPED_TRACE(c.name);
    test_support::expect_values(test_support::run_closes(kRisk, c.name, c.params, c.input), c.want,
                                {.tol = 1e-12, .relative = true});
  }
}

// Steps each return of kReturns as a flat bar together with its reference; `reference` needs at
// least kReturns.size() entries.
Values run_with_reference(const char* name, std::vector<double> params,
                          const std::vector<std::optional<double>>& reference) {
  IndicatorBox ev = test_support::build(kRisk, name, params);
  Values out;
  for (std::size_t i = 0; i < kReturns.size(); ++i)
    out.push_back(test_support::step(*ev, test_support::flat_bar(kReturns[i]), reference[i]));
  return out;
}

// Every step here has a reference, so values begin at index 4 as they do for period 5 in the model
// cases.
TEST(RiskValues, ReferenceMeasuresAgreeWithTheModel) {
  std::vector<std::optional<double>> ref(kReference.begin(), kReference.end());
  test_support::expect_values(
      run_with_reference("InformationRatio", {5}, ref),
      {kNone, kNone, kNone, kNone, -0.09695090410505988, 0.21440539355462873, 0.4251952027621871,
       0.480105289831948, 0.3931785497463922, 0.5315539805831315, 0.3746343246326775,
       0.23236714560825233},
      {.tol = 1e-12, .relative = true});
  test_support::expect_values(
      run_with_reference("TreynorRatio", {5, 0.001}, ref),
      {kNone, kNone, kNone, kNone, -0.000579047619047619, 0.0014445141065830714,
       0.002693877551020407, 0.0032287769784172652, 0.0006068965517241373, 0.0018377622377622367,
       -0.0007090909090909094, -0.0013884861407249469},
      {.tol = 1e-12, .relative = true});
}

// A step without a reference yields nothing and is not counted: the values
// around it are those of the series without that step.
TEST(RiskValues, StepsWithoutAReferenceAreSkipped) {
  for (const char* name : {"InformationRatio", "TreynorRatio"}) {
    SCOPED_TRACE(name);
    std::vector<std::optional<double>> gapped(kReference.begin(), kReference.end());
    // Index 6 lies after the first value, so the missing reference falls inside windows that
    // already produce values.
    gapped[6] = std::nullopt;
    IndicatorBox with_gap = test_support::build(kRisk, name, std::vector<double>{5, 0.001});
    // `without` is stepped only on the steps that have a reference, so it sees the series with
    // step 6 removed, eleven bars in total.
    IndicatorBox without = test_support::build(kRisk, name, std::vector<double>{5, 0.001});
    for (std::size_t i = 0; i < kReturns.size(); ++i) {
      auto got = test_support::step(*with_gap, test_support::flat_bar(kReturns[i]), gapped[i]);
      // The gap step must give nothing, and `without` is deliberately not stepped here.
      if (i == 6) {
        EXPECT_FALSE(got);
        continue;
      }
      auto want = test_support::step(*without, test_support::flat_bar(kReturns[i]), kReference[i]);
      // Presence must match as well as value, so a gap step that was counted would show up as an
      // early or shifted value.
      ASSERT_EQ(got.has_value(), want.has_value()) << i;
      if (want) {
        EXPECT_EQ(*got, *want) << i;
      }
    }
  }
}

// A short series that ends in a degenerate window, together with the exact value its last step
// must give.
struct FixedCase {
  const char* name;
  std::vector<double> params;
  std::vector<double> closes;
  double want;  // the last value
};

// The documented values of degenerate windows. The "after movement" rows
// reach a flat or one-sided window once other values have passed through
// the running sums, where only their residue would remain.
const FixedCase kFixed[] = {
    {"SharpeRatio", {3, 0}, {0.01, 0.01, 0.01}, 0.0},
    {"SharpeRatio", {3, 0}, {0.3, -0.7, 0.11, 0.1, 0.1, 0.1}, 0.0},  // after movement
    {"M2Measure", {3, 0.01, 0.2}, {0.3, -0.7, 0.11, 0.1, 0.1, 0.1}, 0.0},
    {"SortinoRatio", {3, 0}, {0.01, 0.02, 0.0}, 0.0},
    {"OmegaRatio", {3, 0}, {0.01, 0.02, 0.03}, kInf},
    {"OmegaRatio", {3, 0}, {0.0, 0.0, 0.0}, 1.0},
    {"ProfitFactor", {3}, {0.01, 0.02, 0.03}, kInf},
    {"ProfitFactor", {3}, {0.0, 0.0, 0.0}, 1.0},
    {"GainLossRatio", {3}, {0.01, 0.0, 0.03}, kInf},
    {"GainLossRatio", {3}, {0.0, 0.0, 0.0}, 1.0},
    {"KellyCriterion", {4}, {0.01, 0.0, 0.03, 0.0}, 0.5},
    {"KellyCriterion", {3}, {-0.01, 0.0, -0.03}, -1.0},
    {"MaxDrawdown", {4}, {100, 120, 90, 130}, 0.25},
    {"PainIndex", {4}, {100, 120, 90, 130}, 0.0625},
    {"AverageDrawdown", {4}, {100, 80, 100, 50}, 0.35},
    {"CalmarRatio", {3}, {0.01, 0.02, 0.03}, 0.0},
    {"SterlingRatio", {3}, {0.01, 0.02, 0.03}, 0.0},
    {"BurkeRatio", {3}, {0.01, 0.02, 0.03}, 0.0},
    {"MartinRatio", {3}, {0.01, 0.02, 0.03}, 0.0},
    // The last loss has left: the kept loss sums hold only residue.
    {"GainToPainRatio", {3}, {0.1, -0.7, 0.3, 0.1, 0.2, 0.3}, 0.0},
    {"Expectancy", {3}, {0.1, -0.7, 0.3, 0.1, 0.2, 0.3}, 0.0},
    {"UpsidePotentialRatio", {3, 0}, {0.1, -0.7, -0.3, 0.1, 0.2, 0.3}, 0.0},
    // Levels back at their high for n drawdowns after a fall.
    {"UlcerIndex", {2}, {100, 70.3, 100, 100, 100, 100}, 0.0},
    {"ConditionalValueAtRisk",
     {10, 0.95},
     {0.05, -0.02, 0.01, -0.08, 0.0, 0.02, -0.01, 0.03, 0.04, -0.05},
     0.08},
    {"TailRatio", {3}, {0.0, 0.0, 0.0}, 0.0},
    {"CommonSenseRatio", {3}, {0.01, 0.02, 0.03}, 0.0},
    {"ValueAtRisk", {3, 0.9}, {0.01, 0.02, 0.03}, 0.0},
    // Nothing gained, or no positive peak: exactly 0, which the result
    // document writes as 0.0 where -0 would read as a rounded loss.
    {"ProfitFactor", {3}, {-0.01, -0.02, -0.03}, 0.0},
    {"OmegaRatio", {3, 0}, {-0.01, -0.02, -0.03}, 0.0},
    {"CommonSenseRatio", {3}, {-0.01, -0.02, -0.03}, 0.0},
    {"PainIndex", {3}, {-1, -2, 0}, 0.0},
};

// The trace includes the number of closes, which tells apart the several rows that share a name.
TEST(RiskValues, DegenerateWindowsGiveTheirFixedValues) {
  for (const FixedCase& c : kFixed) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.closes.size()));
    Values got = test_support::run_closes(kRisk, c.name, c.params, c.closes);
    ASSERT_FALSE(got.empty());
    ASSERT_TRUE(got.back().has_value());
    EXPECT_EQ(*got.back(), c.want);
    // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign is checked on its own; this is how the
    // rows that must give exactly 0.0 are held to it.
    EXPECT_EQ(std::signbit(*got.back()), std::signbit(c.want));
  }
}

TEST(RiskValues, ValueAtRiskInterpolatesBetweenRanks) {
  std::vector<double> returns;
  // The returns run from -0.10 to 0.09 in steps of 0.01, twenty values, so with period 20 the only
  // window is the full series and it completes at index 19.
  for (int i = 0; i < 20; ++i) returns.push_back(-0.10 + 0.01 * i);
  Values got =
      test_support::run_closes(kRisk, "ValueAtRisk", std::vector<double>{20, 0.95}, returns);
  EXPECT_EQ(test_support::first_value(got), 19);
  // At 0.95 the rank is (20 - 1) * 0.05 = 0.95, which lies 0.95 of the way from -0.10 to -0.09;
  // that point is -0.0905, and its loss is 0.0905. The tolerance absorbs the rounding in the
  // generated returns.
  EXPECT_TRUE(test_support::near(*got.back(), 0.0905, 1e-12));
}

// Each level is read relative to the first one: 80 gives 0.8, so the gain is -0.2, over the
// deepest fall so far, 0.2, which makes -1. Then 120 gives +0.2 over the same 0.2, which makes +1.
// Step 0 has neither a gain nor a fall and reads 0.
TEST(RiskValues, RecoveryFactorStartsAtZeroAndAFirstZeroSilencesIt) {
  Values got =
      test_support::run_closes(kRisk, "RecoveryFactor", std::vector<double>{}, {100, 80, 120});
  EXPECT_EQ(got[0], 0.0);
  EXPECT_EQ(got[1], (0.8 - 1.0) / 0.2);
  EXPECT_EQ(got[2], (1.2 - 1.0) / 0.2);
  // With a first level of 0 no step gives a value, not even the later steps whose levels are
  // positive.
  Values silent =
      test_support::run_closes(kRisk, "RecoveryFactor", std::vector<double>{}, {0, 10, 5, 12});
  for (const auto& v : silent) EXPECT_FALSE(v);
}

// Each case is a request that must fail with the rule that is checked first, or "built" when the
// parameters are accepted.
TEST(RiskValidation, MessagesInTheirOrder) {
  const std::string max_period =
      "period exceeds the maximum supported window length (see MAX_PERIOD)";
  // One more than 16777216, the largest period that the profile validation tests build.
  const double too_long = 16777217;
  struct Case {
    const char* name;
    std::vector<double> params;
    std::string want;
  };
  const Case cases[] = {
      {"SharpeRatio", {1, 0}, "invalid period: sharpe ratio needs period >= 2"},
      {"SortinoRatio", {1, 0}, "invalid period: sortino ratio needs period >= 2"},
      {"InformationRatio", {1}, "invalid period: information ratio needs period >= 2"},
      {"TreynorRatio", {1, 0}, "invalid period: treynor ratio needs period >= 2"},
      {"M2Measure", {1, 0, 0}, "invalid period: m2 measure needs period >= 2"},
      {"UpsidePotentialRatio", {1, 0}, "invalid period: upside potential ratio needs period >= 2"},
      {"CalmarRatio", {1}, "invalid period: calmar ratio needs period >= 2"},
      {"SterlingRatio", {1}, "invalid period: sterling ratio needs period >= 2"},
      {"BurkeRatio", {1}, "invalid period: burke ratio needs period >= 2"},
      {"MartinRatio", {1}, "invalid period: martin ratio needs period >= 2"},
      {"ValueAtRisk", {1, 0.5}, "invalid period: value-at-risk needs period >= 2"},
      {"ConditionalValueAtRisk",
       {1, 0.5},
       "invalid period: conditional value-at-risk needs period >= 2"},
      {"TailRatio", {1}, "invalid period: tail ratio needs period >= 2"},
      {"CommonSenseRatio", {1}, "invalid period: common sense ratio needs period >= 2"},
      {"SharpeRatio", {too_long, 0}, "invalid period: " + max_period},
      {"MaxDrawdown", {too_long}, "invalid period: " + max_period},
      // The period rule comes before the parameter rules.
      {"ValueAtRisk", {1, 2}, "invalid period: value-at-risk needs period >= 2"},
      {"ValueAtRisk", {5, 1}, "invalid period: confidence must lie strictly between 0 and 1"},
      {"ConditionalValueAtRisk",
       {5, 0},
       "invalid period: confidence must lie strictly between 0 and 1"},
      {"M2Measure",
       {5, 0, -0.1},
       "invalid parameter: risk_free must be finite and benchmark_stddev finite and non-negative"},
      {"M2Measure", {5, 0, -0.0}, "built"},
      {"UpsidePotentialRatio", {5, -1e300}, "built"},
      {"OmegaRatio", {5, -3}, "built"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string got = test_support::build_error(kRisk, c.name, c.params);
    // A failure is rendered as "invalid parameters for indicator", then the long name and the
    // reason, while a success stays "built".
    const std::string want = c.want == "built" ? c.want
                                               : "invalid parameters for indicator " +
                                                     std::string(c.name) + ": " + c.want;
    EXPECT_EQ(got, want);
  }
}

}  // namespace
}  // namespace tolvex
