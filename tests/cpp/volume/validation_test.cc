// Parameter rules of the volume types, in their checking order, as the
// registry renders them.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "indicators/volume/chaikin_oscillator.h"
#include "indicators/volume/kvo.h"
#include "indicators/volume/mfi.h"
#include "indicators/volume/volume_oscillator.h"
#include "series.h"

namespace tolvex::testing {
namespace {

constexpr const char* kZero = "period must be greater than zero";
constexpr const char* kMax =
    "invalid period: period exceeds the maximum supported window length (see MAX_PERIOD)";

struct Rule {
  const char* name;
  std::vector<double> params;
  std::string reason;  // "built" when the parameters are accepted
};

std::vector<Rule> rules() {
  std::vector<Rule> r;
  for (const char* name :
       {"RollingVwap", "Mfi", "ChaikinMoneyFlow", "TwiggsMoneyFlow", "Vzo", "DemandIndex",
        "ForceIndex", "EaseOfMovement", "Tsv", "BetterVolume", "CandleVolume", "Equivolume"}) {
    r.push_back({name, {16777216}, "built"});
    r.push_back({name, {16777217}, kMax});
    r.push_back({name, {}, "missing parameter #0"});
    r.push_back({name, {0}, "parameter #0 must be a positive integer, got 0"});
  }
  const std::pair<const char*, const char*> pairs[] = {
      {"ChaikinOscillator", "invalid period: Chaikin Oscillator needs fast < slow"},
      {"Kvo", "invalid period: KVO needs fast < slow"},
      {"VolumeOscillator", "invalid period: VolumeOscillator needs fast < slow"},
  };
  for (auto [name, order] : pairs) {
    r.push_back({name, {3, 3}, order});
    r.push_back({name, {5, 3}, order});
    // The order rule comes before the maximum length.
    r.push_back({name, {16777218, 16777217}, order});
    r.push_back({name, {3, 16777217}, kMax});
    r.push_back({name, {16777215, 16777216}, "built"});
    r.push_back({name, {3}, "missing parameter #1"});
  }
  r.push_back({"TradeVolumeIndex",
               {-0.01},
               "invalid parameter: trade volume index min_tick must be finite and non-negative"});
  r.push_back({"TradeVolumeIndex", {0}, "built"});
  r.push_back({"TradeVolumeIndex",
               {std::numeric_limits<double>::infinity()},
               "parameter #0 must be finite"});
  r.push_back({"SessionVwap", {-2147483648.0}, "built"});
  r.push_back({"SessionVwap", {2147483648.0}, "parameter #0 must be an i32, got 2147483648"});
  r.push_back({"SessionVwap", {1.5}, "parameter #0 must be an i32, got 1.5"});
  // Parameterless types accept any list.
  r.push_back({"Obv", {1, 2, 3}, "built"});
  r.push_back({"UpDownVolumeRatio", {-1}, "built"});
  return r;
}

TEST(VolumeValidation, RulesInOrder) {
  for (const Rule& r : rules()) {
    std::string params;
    for (double p : r.params) params += std::to_string(p) + " ";
    const std::string want =
        r.reason == "built"
            ? r.reason
            : std::string("invalid parameters for indicator ") + r.name + ": " + r.reason;
    EXPECT_EQ(build_error(r.name, r.params), want) << r.name << " " << params;
  }
}

// The registry's decoder refuses a 0 period before a constructor sees it,
// so the types' own zero rule is reached through `create`: it comes before
// the order rule on either position (a slow period of 0 is not "fast >=
// slow").
TEST(VolumeValidation, ZeroPeriodComesFirst) {
  const auto kind = [](const auto& r) { return r.ok() ? -1 : static_cast<int>(r.error().kind); };
  const int zero = static_cast<int>(IndicatorError::Kind::PeriodZero);
  EXPECT_EQ(kind(ChaikinOscillator::create(0, 3)), zero);
  EXPECT_EQ(kind(ChaikinOscillator::create(3, 0)), zero);
  EXPECT_EQ(kind(Kvo::create(3, 0)), zero);
  EXPECT_EQ(kind(VolumeOscillator::create(3, 0)), zero);
  EXPECT_EQ(kind(Mfi::create(0)), zero);
  EXPECT_EQ(to_string(Kvo::create(0, 0).error()), kZero);
}

}  // namespace
}  // namespace tolvex::testing
