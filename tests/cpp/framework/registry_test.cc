// Parameter decoding and row dispatch of the registry, over a fixture table
// so the framework is tested without any indicator family.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "indicator_bases.h"
#include "registry.h"

namespace tolvex {
namespace {

// Records what the registry decoded, so tests can see the values.
class Probe final : public IndicatorEvaluator {
 public:
  // Probe keeps the values the registry decoded in seen_, so decoded() can read them back after a
  // downcast. update always yields no value and warmup is 1, since no test here feeds a Probe.
  explicit Probe(std::vector<double> seen) : seen_(std::move(seen)) {}
  std::optional<double> update(const IndicatorInput&) override { return std::nullopt; }
  std::size_t warmup() const override { return 1; }
  std::vector<double> seen_;
};

// Wraps a Probe in an IndicatorBox as a successful Result, so each fixture factory can hand back
// whatever it decoded.
Result<IndicatorBox, IndicatorError> probe(std::vector<double> seen) {
  return IndicatorBox(std::make_unique<Probe>(std::move(seen)));
}

const IndicatorRow kRows[] = {
    {.name = "Flat", .factory = {"", [](const Params&) { return probe({}); }}},
    {.name = "One",
     .factory = {"P", [](const Params& p) { return probe({static_cast<double>(p.usize(0))}); }}},
    {.name = "Mixed",
     .factory = {"PRIU",
                 [](const Params& p) {
                   // Each position is read with the accessor matching its letter and widened to
                   // double, so one vector can hold all four values.
                   return probe({static_cast<double>(p.usize(0)), p.f64(1),
                                 static_cast<double>(p.i32(2)), static_cast<double>(p.u32(3))});
                 }}},
    {.name = "MacdIndicator",
     .factory = {"P",
                 [](const Params& p) -> Result<IndicatorBox, IndicatorError> {
                   // A factory can still reject values that decoded cleanly. Here 101 passes the P
                   // check but exceeds 100, and the registry reports the factory's error under the
                   // row's name.
                   if (p.usize(0) > 100) return err(IndicatorError::invalid_period("too long"));
                   return probe({});
                 }}},
};

// Returns the error text, or "<built>" on success, so every test compares a single string whether
// or not building failed.
std::string error_of(std::string_view name, std::vector<double> params) {
  auto r = build_from(kRows, name, params);
  return r.ok() ? "<built>" : to_string(r.error());
}

// Same as error_of but over a caller-supplied table; it is used with kGood, whose rows are made
// through factory<>.
std::string error_of_rows(std::span<const IndicatorRow> rows, std::string_view name,
                          std::vector<double> params) {
  auto r = build_from(rows, name, params);
  return r.ok() ? "<built>" : to_string(r.error());
}

// The downcast holds because every kRows factory builds a Probe. On failure it returns {-999},
// which no accepted case decodes to, so a failed build shows up as a mismatch.
std::vector<double> decoded(std::string_view name, std::vector<double> params) {
  auto r = build_from(kRows, name, params);
  if (!r.ok()) return {-999};
  return static_cast<Probe&>(**r).seen_;
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every case goes through Mixed (PRIU). The reason names the first failing position and prints the
// value as written: -0.0 prints as -0, and 1.0000001 keeps its digits. The second case gives three
// values for four kinds, so #3 is missing.
TEST(Decoders, RejectionMessages) {
  struct Case {
    std::vector<double> params;
    std::string reason;
  };
  const Case cases[] = {
      {{}, "missing parameter #0"},
      {{5, 1.5, 0}, "missing parameter #3"},
      {{kNan, 1, 1, 1}, "parameter #0 must be finite"},
      {{5, -kInf, 1, 1}, "parameter #1 must be finite"},
      {{0, 1, 1, 1}, "parameter #0 must be a positive integer, got 0"},
      {{-0.0, 1, 1, 1}, "parameter #0 must be a positive integer, got -0"},
      {{-3, 1, 1, 1}, "parameter #0 must be a positive integer, got -3"},
      {{1.0000001, 1, 1, 1}, "parameter #0 must be a positive integer, got 1.0000001"},
      {{5, 1, 2.5, 1}, "parameter #2 must be an i32, got 2.5"},
      {{5, 1, 2147483648.0, 1}, "parameter #2 must be an i32, got 2147483648"},
      {{5, 1, -2147483649.0, 1}, "parameter #2 must be an i32, got -2147483649"},
      {{5, 1, 1, -1}, "parameter #3 must be a u32, got -1"},
      {{5, 1, 1, 4294967296.0}, "parameter #3 must be a u32, got 4294967296"},
      {{5, 1, 1, 0.0000001}, "parameter #3 must be a u32, got 0.0000001"},
      // Beyond 2^53 the value shows its shortest digits padded with zeros,
      // not every digit of the binary value (99999999999999991611392).
      {{5, 1, 1, 1e23}, "parameter #3 must be a u32, got 100000000000000000000000"},
      {{5, 1, 18446744073709551616.0, 1}, "parameter #2 must be an i32, got 18446744073709552000"},
      {{5, 1, 1, -1.5e-300}, "parameter #3 must be a u32, got -0." + std::string(299, '0') + "15"},
      // The first failing position ends decoding; later ones are not read.
      {{0, kNan, 0.5, -1}, "parameter #0 must be a positive integer, got 0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(error_of("Mixed", c.params),
              std::string("invalid parameters for indicator Mixed: ") + c.reason);
}

TEST(Decoders, AcceptedValues) {
  // Integers within machine epsilon of a whole number truncate; the word
  // decoder saturates; the 32-bit decoders take their full ranges.
  EXPECT_EQ(decoded("Mixed", {14.0000000000000002, -1e300, -2147483648.0, 4294967295.0}),
            (std::vector<double>{14, -1e300, -2147483648.0, 4294967295.0}));
  // 1e30 in the P position saturates to the largest size_t. -0.0 in the U position is accepted as
  // zero, although the P position refuses it in the rejection cases.
  EXPECT_EQ(decoded("Mixed", {1e30, 0, 2147483647.0, -0.0}),
            (std::vector<double>{static_cast<double>(std::numeric_limits<std::size_t>::max()), 0,
                                 2147483647.0, 0}));
  // 14.000000000000004 lies farther from 14 than the whole-number tolerance allows, so One refuses
  // it and prints its shortest round-trip digits.
  EXPECT_EQ(error_of("One", {14.000000000000004}),
            "invalid parameters for indicator One: parameter #0 must be a positive integer, got "
            "14.000000000000004");
}

// Only as many values as the kinds string has letters are decoded. Values beyond that, even NaN or
// negative ones, are never checked.
TEST(Registry, SurplusParametersAreIgnored) {
  EXPECT_EQ(decoded("One", {14, 99}), std::vector<double>{14});
  EXPECT_EQ(decoded("One", {14, kNan, -1}), std::vector<double>{14});
  // Flat's kinds string is empty, so it builds from no values or from any surplus.
  EXPECT_TRUE(build_from(kRows, "Flat", std::vector<double>{}).ok());
  EXPECT_TRUE(build_from(kRows, "Flat", std::vector<double>{kNan, 0.5}).ok());
}

// Lookup is exact and case-sensitive, with no trimming or prefix match. Each miss echoes the name
// as given, even the empty one.
TEST(Registry, NamesMatchExactly) {
  for (const char* name : {"one", "One ", " One", "On", "", "MixedX"})
    EXPECT_EQ(error_of(name, {1}), std::string("unknown indicator type: ") + name);
}

// A factory's own error gets the same invalid-parameters prefix with the row name, followed by
// that error's text.
TEST(Registry, ConstructorFailuresNameTheType) {
  EXPECT_EQ(error_of("MacdIndicator", {101}),
            "invalid parameters for indicator MacdIndicator: invalid period: too long");
}

// Only exact short names are mapped to row names. Anything else comes back unchanged, including a
// long name, a near miss and the empty string.
TEST(Registry, AliasesResolveToTheLongNames) {
  EXPECT_EQ(resolve_alias("Macd"), "MacdIndicator");
  EXPECT_EQ(resolve_alias("Bollinger"), "BollingerBands");
  for (const char* other : {"macd", "Macd ", "MacdIndicator", "Sma", ""})
    EXPECT_EQ(resolve_alias(other), other);
  // Errors after an alias carry the long name.
  EXPECT_EQ(error_of(resolve_alias("Macd"), {0}),
            "invalid parameters for indicator MacdIndicator: parameter #0 must be a positive "
            "integer, got 0");
}

// A type built through the factory: its parameter kinds are read off the
// signature of `create`, and the close base applies the input rule.
class Echo final : public CloseDriven<Echo> {
 public:
  static Result<Echo, IndicatorError> create(std::size_t n, double, int32_t, uint32_t) {
    TOLVEX_TRY(n > 9 ? Status<IndicatorError>(err(IndicatorError::period_zero()))
                     : Status<IndicatorError>(Unit{}));
    return Echo();
  }
  std::optional<double> push(double x) { return x * 2; }
  std::size_t warmup() const override { return 1; }
};

// With no parameters, Span's kinds string is empty. As a BarDriven type it receives the whole
// candle and returns high minus low.
class Span final : public BarDriven<Span> {
 public:
  static Result<Span, IndicatorError> create() { return Span(); }
  std::optional<double> push(const Candle& bar) { return bar.high - bar.low; }
  std::size_t warmup() const override { return 1; }
};

static_assert(factory<&Echo::create>.kinds == "PRIU");
static_assert(factory<&Span::create>.kinds.empty());

// Each row gives one parameter name and one typical value per kind. Span declares that it reads
// Input::Bar. The rows are in name order, Echo before Span.
constexpr IndicatorRow kGood[] = {
    {.name = "Echo",
     .factory = factory<&Echo::create>,
     .param_names = "period gain shift count",
     .typical = {3, 0.5, -1, 2},
     .summary = "Twice the close."},
    {.name = "Span", .factory = factory<&Span::create>, .reads = Input::Bar, .summary = "Range."},
};
// npos means no row breaks a consistency rule; the check runs at compile time.
static_assert(first_inconsistent_row(kGood) == std::string_view::npos);

TEST(Rows, FactoryDecodesBySignatureAndPropagatesCreateFailures) {
  auto built = build_from(kGood, "Echo", std::vector<double>{3, 0.5, -1, 2});
  ASSERT_TRUE(built.ok());
  // Decoding follows the signature: position 2 is int32_t, so 1.5 is refused exactly as in the
  // fixture rows.
  EXPECT_EQ(error_of_rows(kGood, "Echo", {3, 0.5, 1.5, 2}),
            "invalid parameters for indicator Echo: parameter #2 must be an i32, got 1.5");
  EXPECT_EQ(error_of_rows(kGood, "Echo", {10, 0.5, 1, 2}),
            "invalid parameters for indicator Echo: period must be greater than zero");
}

TEST(Rows, BasesApplyTheSharedInputRules) {
  auto echo = build_from(kGood, "Echo", std::vector<double>{3, 0.5, -1, 2});
  auto span = build_from(kGood, "Span", std::vector<double>{});
  ASSERT_TRUE(echo.ok() && span.ok());
  // From the expected results, the third and fourth fields are high and low and the fifth is the
  // close. So good yields 11 * 2 = 22 for Echo and 12 - 9 = 3 for Span.
  const Candle good{1, 10, 12, 9, 11, 100};
  const Candle nan_close{2, 10, 12, 9, std::nan(""), 100};
  const Candle inverted{3, 10, 8, 9, 11, 100};
  // Builds an input carrying only the candle, leaving every other field empty or null.
  auto feed = [](IndicatorEvaluator& e, const Candle& c) {
    return e.update(IndicatorInput{{}, {}, c, {}, nullptr, nullptr});
  };
  EXPECT_EQ(feed(**echo, good), 22.0);
  EXPECT_FALSE(feed(**echo, nan_close));
  EXPECT_EQ(feed(**echo, inverted), 22.0);  // the close alone is finite
  EXPECT_EQ(feed(**span, good), 3.0);
  EXPECT_FALSE(feed(**span, nan_close));
  // inverted has high 8 below low 9, so the bar base refuses it, while Echo, reading only the
  // close, does not.
  EXPECT_FALSE(feed(**span, inverted));
}

TEST(Rows, ConsistencyRulesFindTheFirstBadRow) {
  // With Span placed before Echo the table is out of name order, and the first offending index, 1,
  // is reported.
  constexpr IndicatorRow kUnsorted[] = {kGood[1], kGood[0]};
  // Three parameter names for four kinds makes row 0 inconsistent.
  constexpr IndicatorRow kNames[] = {{.name = "Echo",
                                      .factory = factory<&Echo::create>,
                                      .param_names = "period gain shift",
                                      .typical = {3, 0.5, -1, 2},
                                      .summary = "Twice the close."}};
  // One typical value for four kinds makes row 0 inconsistent.
  constexpr IndicatorRow kTypical[] = {{.name = "Echo",
                                        .factory = factory<&Echo::create>,
                                        .param_names = "period gain shift count",
                                        .typical = {3},
                                        .summary = "Twice the close."}};
  // A row that declares both close and bar input is flagged.
  constexpr IndicatorRow kBoth[] = {{.name = "Span",
                                     .factory = factory<&Span::create>,
                                     .reads = Input::Close | Input::Bar,
                                     .summary = "Range."}};
  static_assert(first_inconsistent_row(kUnsorted) == 1);
  static_assert(first_inconsistent_row(kNames) == 0);
  static_assert(first_inconsistent_row(kTypical) == 0);
  static_assert(first_inconsistent_row(kBoth) == 0);
  // output_index returns a word's position in the space-separated outputs list. A word that is
  // absent, even a prefix such as "mid", gives npos.
  static_assert(output_index(IndicatorRow{.outputs = "upper middle lower"}, "lower") == 2);
  static_assert(output_index(IndicatorRow{.outputs = "upper middle"}, "mid") ==
                std::string_view::npos);
  // A row reading bars, trades and order books falls in the TradesAndBooks feed class.
  static_assert(feed_class(Input::Bar | Input::Trades | Input::OrderBook) ==
                FeedClass::TradesAndBooks);
  // All checks in this test are static_asserts, so the runtime body only records a pass.
  SUCCEED();
}

}  // namespace
}  // namespace tolvex
