// Construction rules as the registry renders them, in their checking order.
#include "indicators/momentum/adaptive_cci.h"
#include "indicators/momentum/cfo.h"
#include "indicators/momentum/coppock.h"
#include "indicators/momentum/derivative_oscillator.h"
#include "indicators/momentum/inertia.h"
#include "indicators/momentum/kst.h"
#include "indicators/momentum/pmo.h"
#include "indicators/momentum/projection_oscillator.h"
#include "indicators/momentum/rsi.h"
#include "indicators/momentum/tii.h"
#include "momentum/series.h"

namespace tolvex::momentum_test {
namespace {

// The size_t form feeds the constructors directly. kLongest and kOver are the doubles the registry
// decodes; kLongest still builds (Rsi) and kOver gets kTooLong.
constexpr std::size_t kMax = 16777216;
constexpr double kLongest = 16777216;
constexpr double kOver = 16777217;
const std::string kZero = "period must be greater than zero";
const std::string kTooLong =
    "invalid period: period exceeds the maximum supported window length (see MAX_PERIOD)";

// Empty reason means the build must succeed and is compared against "<built>".
struct Rule {
  const char* name;
  std::vector<double> params;
  std::string reason;  // "" when construction must succeed
};

const Rule kRules[] = {
    {"Rsi", {kOver}, kTooLong},
    {"Rsi", {kLongest}, ""},
    {"Rmi", {14}, "missing parameter #1"},
    {"Rmi", {14, kOver}, kTooLong},
    {"LaguerreRsi", {-0.1}, "invalid period: LaguerreRSI gamma must be a finite value in [0, 1]"},
    {"LaguerreRsi", {1.5}, "invalid period: LaguerreRSI gamma must be a finite value in [0, 1]"},
    {"LaguerreRsi", {0}, ""},
    {"LaguerreRsi", {1}, ""},
    {"InverseFisherTransform", {0}, "invalid period: scale must be a positive finite number"},
    {"InverseFisherTransform", {-2}, "invalid period: scale must be a positive finite number"},
    {"InverseFisherTransform", {1e-9}, ""},
    {"Pmo", {1, 5}, "invalid period: PMO smoothing periods must be >= 2"},
    {"Pmo", {5, 1}, "invalid period: PMO smoothing periods must be >= 2"},
    {"Pmo", {2, 2}, ""},
    {"Cfo", {1}, "invalid period: linear regression needs period >= 2"},
    {"Cfo", {kOver}, kTooLong},
    // The projection rule covers zero as well.
    // The decoder refuses a zero before any constructor sees it.
    {"ProjectionOscillator", {0}, "parameter #0 must be a positive integer, got 0"},
    {"ProjectionOscillator", {1}, "invalid period: projection bands need period >= 2"},
    {"ProjectionOscillator", {kOver}, kTooLong},
    {"AdaptiveCci", {1}, "invalid period: adaptive CCI needs period >= 2"},
    {"AdaptiveCci", {kOver}, kTooLong},
    // The index's own rules, then the line's.
    {"Inertia", {1, 5}, "invalid period: RVI period must be >= 2"},
    {"Inertia", {kOver, 1}, kTooLong},
    {"Inertia", {5, 1}, "invalid period: linear regression needs period >= 2"},
    {"Inertia", {5, kOver}, kTooLong},
    {"Coppock", {5, 5, kOver}, kTooLong},
    {"Kst", {1, 1, 1, 1, 1, 1, 1, 1, kOver}, kTooLong},
    {"Kst", {1, 1, 1, 1, 1, 1, 1, 1}, "missing parameter #8"},
    {"DerivativeOscillator", {1, 1, kOver, 1}, kTooLong},
    {"Tii", {kOver, 5}, kTooLong},
    {"Tii", {5, kOver}, kTooLong},
    {"ConnorsRsi", {3, 2, kOver}, kTooLong},
    {"DynamicMomentumIndex", {kOver}, kTooLong},
    {"FisherTransform", {kOver}, kTooLong},
};

TEST(MomentumValidation, RulesAndMessages) {
  for (const Rule& r : kRules) {
    // Every failure is wrapped as "invalid parameters for indicator <name>: <reason>", so each row
    // lists only the reason.
    std::string want = r.reason.empty() ? "<built>"
                                        : "invalid parameters for indicator " +
                                              std::string(r.name) + ": " + r.reason;
    // The name is streamed because all rows share one test, and otherwise a failure would not say
    // which row broke.
    EXPECT_EQ(build_error(r.name, r.params), want) << r.name;
  }
}

// Zero lengths never get past the decoder, so their place in the checking
// order is visible only through the constructors themselves.
TEST(MomentumValidation, ZeroLengthsComeFirst) {
  // Works on any Result type. It gives "<built>" on success so a build that should fail shows up
  // as a text mismatch.
  auto text = [](const auto& r) { return r.ok() ? std::string("<built>") : to_string(r.error()); };
  EXPECT_EQ(text(Rsi::create(0)), kZero);
  // Both arguments also break the ">= 2" rule, yet a zero in either position is reported first.
  EXPECT_EQ(text(Pmo::create(1, 0)), kZero);
  EXPECT_EQ(text(Pmo::create(0, 1)), kZero);
  EXPECT_EQ(text(Cfo::create(0)), kZero);
  EXPECT_EQ(text(AdaptiveCci::create(0)), kZero);
  // Here the projection minimum covers zero, so the generic zero text never appears for this type.
  EXPECT_EQ(text(ProjectionOscillator::create(0)),
            "invalid period: projection bands need period >= 2");
  // The zero in the second period beats the RVI ">= 2" rule that the first period, 1, already
  // breaks.
  EXPECT_EQ(text(Inertia::create(1, 0)), kZero);
  // The first period is over the limit, yet the zero in the last period is reported. Each of these
  // four types tests every period for zero before any limit.
  EXPECT_EQ(text(Coppock::create(kMax + 1, 5, 0)), kZero);
  EXPECT_EQ(text(Kst::create(kMax + 1, 1, 1, 1, 1, 1, 1, 1, 0)), kZero);
  EXPECT_EQ(text(DerivativeOscillator::create(kMax + 1, 1, 1, 0)), kZero);
  EXPECT_EQ(text(Tii::create(kMax + 1, 0)), kZero);
}

}  // namespace
}  // namespace tolvex::momentum_test
