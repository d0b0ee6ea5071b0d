#include "feeds/live_universe.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine_fixtures.h"
#include "scan/result_writer.h"

namespace tolvex::screener {
namespace {

using namespace testing;

LiveStep no_feeds() {
  return {};
}

LiveStep with_reference(double v) {
  LiveStep s;
  s.reference = v;
  s.supplied.reference = true;
  return s;
}

TEST(LiveUniverse, FeedsAndEvaluatesPerSymbol) {
  ScanSpec spec = spec_of(
      Condition::cross_section(Expr::indicator("Sma", {2}), CrossSectionMetric::Rank, CmpOp::Le, 1),
      {"B", "A", "C", "A"});
  LiveUniverse live;
  EXPECT_EQ(write_result(live.evaluate(spec)),
            "{\"matches\":[],\"scanned\":0,\"missing\":[\"B\",\"A\",\"C\"]}");

  const Status<ScreenerError> outside = live.apply_step(spec, "Q", bar(1), no_feeds());
  ASSERT_FALSE(outside.ok());
  EXPECT_EQ(outside.error().display(), "symbol Q is not in the spec's universe");
  EXPECT_EQ(live.size(), 0u);

  // Unrelated timestamps; each symbol is read at its own latest step. C has
  // one bar, short of Sma(2)'s warm-up, so it is not ranked.
  ASSERT_TRUE(live.apply_step(spec, "A", bar(1, 1, 100), no_feeds()).ok());
  ASSERT_TRUE(live.apply_step(spec, "A", bar(3, 1, 50), no_feeds()).ok());
  ASSERT_TRUE(live.apply_step(spec, "B", bar(4, 1, 7), no_feeds()).ok());
  ASSERT_TRUE(live.apply_step(spec, "B", bar(4, 1, 8), no_feeds()).ok());
  ASSERT_TRUE(live.apply_step(spec, "C", bar(99, 1, 1), no_feeds()).ok());
  EXPECT_EQ(write_result(live.evaluate(spec)),
            "{\"matches\":[{\"symbol\":\"B\",\"matched\":true,"
            "\"values\":{\"Sma(2)\":4.0,\"Sma(2)#rank\":1.0}}],\"scanned\":3}");

  // After clearing, warm-up starts over.
  live.clear();
  ASSERT_TRUE(live.apply_step(spec, "B", bar(4), no_feeds()).ok());
  EXPECT_EQ(write_result(live.evaluate(spec)),
            "{\"matches\":[],\"scanned\":1,\"missing\":[\"A\",\"C\"]}");
}

TEST(LiveUniverse, FeedRequirementsAreCheckedOnEveryStep) {
  const ScanSpec spec =
      spec_of(Condition::cmp(Expr::indicator("VarianceRatio", {4, 2}), CmpOp::Gt, num(-1e300)));
  LiveUniverse live;
  ASSERT_TRUE(live.apply_step(spec, "A", bar(1), with_reference(1)).ok());
  const Status<ScreenerError> missing = live.apply_step(spec, "A", bar(2), no_feeds());
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().display(),
            "indicator VarianceRatio needs the reference feed, which this scan does not supply");
  EXPECT_EQ(live.size(), 1u);
}

TEST(LiveUniverse, FailedBuildStoresNothing) {
  const ScanSpec spec =
      spec_of(Condition::cmp(Expr::prev(Expr::indicator("Foo", {1}), 1), CmpOp::Gt, num(0)));
  LiveUniverse live;
  for (int i = 0; i < 2; ++i) {
    const Status<ScreenerError> r = live.apply_step(spec, "A", bar(1), no_feeds());
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().display(), "unknown indicator: Foo: unknown indicator type: Foo");
  }
  EXPECT_EQ(live.size(), 0u);
}

// Sma(2) ranked across the universe: a value that every step of every
// symbol moves, and an order that compares the symbols' latest steps.
ScanSpec ranked_spec() {
  return spec_of(
      Condition::cross_section(Expr::indicator("Sma", {2}), CrossSectionMetric::Rank, CmpOp::Le, 3),
      {"A", "B", "C", "D"});
}

// The universe after `steps` fed one symbol at a time with apply_step.
std::string fed_one_by_one(const ScanSpec& spec,
                           const std::vector<std::pair<std::string, Candle>>& steps) {
  LiveUniverse live;
  for (const auto& [symbol, candle] : steps)
    EXPECT_TRUE(live.apply_step(spec, symbol, candle, no_feeds()).ok());
  return write_result(live.evaluate(spec));
}

TEST(LiveUniverse, UniverseStepIsTheSameAsOneStepPerSymbol) {
  const ScanSpec spec = ranked_spec();
  LiveUniverse live;
  const std::vector<std::string> first = {"A", "B"};
  ASSERT_TRUE(live.apply_universe_step(spec, first, std::vector<Candle>{bar(10), bar(20)}).ok());
  // A and B already fed, C new, B listed twice (two steps, in order).
  const std::vector<std::string> mixed = {"C", "B", "A", "B"};
  ASSERT_TRUE(
      live.apply_universe_step(spec, mixed, std::vector<Candle>{bar(5), bar(21), bar(12), bar(26)})
          .ok());
  EXPECT_EQ(write_result(live.evaluate(spec)), fed_one_by_one(spec, {{"A", bar(10)},
                                                                     {"B", bar(20)},
                                                                     {"C", bar(5)},
                                                                     {"B", bar(21)},
                                                                     {"A", bar(12)},
                                                                     {"B", bar(26)}}));
  EXPECT_EQ(live.size(), 3u);
  // No symbols: nothing to do.
  ASSERT_TRUE(live.apply_universe_step(spec, {}, {}).ok());
  EXPECT_EQ(live.size(), 3u);
}

TEST(LiveUniverse, RejectedUniverseStepChangesNothing) {
  const ScanSpec spec = ranked_spec();
  LiveUniverse live;
  const std::vector<std::string> first = {"A", "B"};
  ASSERT_TRUE(live.apply_universe_step(spec, first, std::vector<Candle>{bar(10), bar(20)}).ok());
  const std::string before = write_result(live.evaluate(spec));

  // The outsider comes after a known symbol and a new one: neither moves.
  const std::vector<std::string> outside = {"A", "C", "Q"};
  const Status<ScreenerError> r =
      live.apply_universe_step(spec, outside, std::vector<Candle>{bar(11), bar(1), bar(1)});
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().display(), "symbol Q is not in the spec's universe");
  EXPECT_EQ(live.size(), 2u);
  EXPECT_EQ(write_result(live.evaluate(spec)), before);

  // A feed the step cannot carry fails before the first symbol moves, even
  // for symbols that already have a state.
  const ScanSpec needs_reference = spec_of(
      Condition::cmp(Expr::indicator("VarianceRatio", {4, 2}), CmpOp::Gt, num(-1e300)), {"A", "B"});
  LiveUniverse ref;
  ASSERT_TRUE(ref.apply_step(needs_reference, "A", bar(1), with_reference(1)).ok());
  const std::string ref_before = write_result(ref.evaluate(needs_reference));
  const Status<ScreenerError> missing =
      ref.apply_universe_step(needs_reference, first, std::vector<Candle>{bar(2), bar(2)});
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().display(),
            "indicator VarianceRatio needs the reference feed, which this scan does not supply");
  EXPECT_EQ(write_result(ref.evaluate(needs_reference)), ref_before);

  // An indicator that cannot be built stores no state for any symbol.
  const ScanSpec unknown = spec_of(
      Condition::cmp(Expr::prev(Expr::indicator("Foo", {1}), 1), CmpOp::Gt, num(0)), {"A", "B"});
  LiveUniverse bad;
  const Status<ScreenerError> build =
      bad.apply_universe_step(unknown, first, std::vector<Candle>{bar(1), bar(1)});
  ASSERT_FALSE(build.ok());
  EXPECT_EQ(build.error().display(), "unknown indicator: Foo: unknown indicator type: Foo");
  EXPECT_EQ(bad.size(), 0u);
}

}  // namespace
}  // namespace tolvex::screener
