// A scan split over shards answers exactly as the single scan: random
// specifications over random universes, each cut into random shards whose
// states go through their bytes, against Screener::scan on the whole data.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "json/json.h"
#include "screener.h"

namespace tolvex::screener {
namespace {

// Builds random scan specifications as JSON text from an rng it holds by reference, so its draws
// interleave with make_case's own and the whole case depends only on the seed; the rng must
// outlive the maker. The reference and snapshot flags only widen the pool of indicator names it
// may pick.
class SpecMaker {
 public:
  SpecMaker(std::mt19937& rng, bool reference, bool snapshots)
      : rng_(rng), reference_(reference), snapshots_(snapshots) {}

  // At depth 0 the pick is limited to 0..5 (constant, price field or indicator), which ends the
  // recursion; above 0 a pick of 6 wraps a shallower expression in prev and 7 or 8 combines two
  // shallower ones. For example, expr(1) rolling 7 gives an arithmetic node whose two operands are
  // depth-0 leaves.
  std::string expr(int depth) {
    const int pick = roll(depth > 0 ? 9 : 6);
    switch (pick) {
      case 0:
        return R"({"kind":"const","value":)" + std::to_string(roll(120)) + "}";
      case 1:
      case 2:
        return std::string(R"({"kind":"price","field":")") +
               std::array{"close", "high", "volume", "hlc3"}[roll(4)] + "\"}";
      case 3:
      case 4:
      case 5:
        return indicator();
      case 6:
        return R"({"kind":"prev","of":)" + expr(depth - 1) + R"(,"bars":)" +
               std::to_string(1 + roll(3)) + "}";
      default:
        return std::string(R"({"kind":")") + std::array{"sub", "div", "add"}[roll(3)] +
               R"(","left":)" + expr(depth - 1) + R"(,"right":)" + expr(depth - 1) + "}";
    }
  }

  // The comparison operator is drawn on every call, even for branches that ignore it, and the not,
  // all and any branches (picks 7..9) exist only above depth 0.
  std::string condition(int depth, bool breadth_allowed) {
    const int pick = roll(depth > 0 ? 10 : 7);
    const std::string op =
        std::array{"gt", "lt", "ge", "le", "eq", "crosses_above", "crosses_below"}[roll(7)];
    switch (pick) {
      case 0:
      case 1:
        return R"({"type":"cmp","left":)" + expr(1) + R"(,"op":")" + op + R"(","right":)" +
               expr(1) + "}";
      case 2:
      case 3: {
        // The metric decides the threshold: rank (0) takes a position from 1 to 5, percentile_rank
        // (1) always takes 0.5, and z_score (2) takes -0.5, 0 or 0.5.
        const int metric = roll(3);
        const std::string value = metric == 0   ? std::to_string(1 + roll(5))
                                  : metric == 1 ? "0.5"
                                                : std::array{"-0.5", "0", "0.5"}[roll(3)];
        return R"({"type":"cross_section","expr":)" + expr(1) + R"(,"metric":")" +
               std::array{"rank", "percentile_rank", "z_score"}[metric] + R"(","op":")" +
               std::array{"le", "ge", "gt", "lt"}[roll(4)] + R"(","value":)" + value + "}";
      }
      case 4:
        return R"({"type":"between","value":)" + expr(1) + R"(,"low":)" + expr(0) + R"(,"high":)" +
               expr(1) + "}";
      case 5:
        return std::string(R"({"type":")") + (roll(2) ? "rising" : "falling") + R"(","expr":)" +
               expr(1) + R"(,"bars":)" + std::to_string(1 + roll(3)) + "}";
      case 6:
        // Breadth appears only where the caller allows it, and its inner condition is built with
        // breadth forbidden, so breadth never nests inside breadth.
        if (breadth_allowed)
          return R"({"type":"breadth","inner":)" + condition(1, false) + R"(,"op":")" +
                 std::array{"ge", "lt"}[roll(2)] + R"(","ratio":)" +
                 std::array{"0.25", "0.5", "0.75"}[roll(3)] + "}";
        // Where breadth is not allowed, this pick falls back to a depth-0 condition instead.
        return condition(0, false);
      case 7:
        return R"({"type":"not","condition":)" + condition(depth - 1, breadth_allowed) + "}";
      default: {
        std::string out =
            std::string(R"({"type":")") + (roll(2) ? "all" : "any") + R"(","conditions":[)";
        const int n = 1 + roll(3);
        for (int i = 0; i < n; ++i) out += (i ? "," : "") + condition(depth - 1, breadth_allowed);
        return out + "]}";
      }
    }
  }

  // Uniform integer in [0, n-1]; n must be at least 1.
  int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

 private:
  // Six base indicators are always available; Beta joins only when the case names a reference
  // symbol, and the three universe-wide names only when snapshots are on.
  std::string indicator() {
    std::vector<std::string> names = {
        R"("name":"Sma","params":[2])",
        R"("name":"Sma","params":[3])",
        R"("name":"Ema","params":[3])",
        R"("name":"Rsi","params":[3])",
        R"("name":"BollingerBands","params":[4,2],"field":"upper")",
        R"("name":"BollingerBands","params":[4,2],"field":"lower")",
    };
    if (reference_) names.push_back(R"("name":"Beta","params":[4])");
    if (snapshots_) {
      names.push_back(R"("name":"AdvanceDecline")");
      names.push_back(R"("name":"PercentAboveMa")");
      names.push_back(R"("name":"BullishPercentIndex")");
    }
    return R"({"kind":"indicator",)" + names[roll(static_cast<int>(names.size()))] + "}";
  }

  std::mt19937& rng_;
  bool reference_;
  bool snapshots_;
};

// One generated test case: the specification JSON and the per-symbol data it is scanned against.
struct Case {
  std::string spec;
  ScanData data;
};

// Everything comes from the seed, so a failing seed reproduces exactly. The universe has 5 to 10
// symbols named by a letter and their index, e.g. index 7 gives "A7"; a reference is named in one
// case of four and snapshot indicators are offered in one of three.
Case make_case(std::uint32_t seed) {
  std::mt19937 rng(seed);
  Case c;
  auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const int symbols = 5 + roll(6);
  std::vector<std::string> universe;
  for (int i = 0; i < symbols; ++i)
    universe.push_back(std::string(1, "KABXQM"[i % 6]) + std::to_string(i));
  const bool reference = roll(4) == 0;
  const bool snapshots = roll(3) == 0;
  SpecMaker maker(rng, reference, snapshots);

  std::string spec = R"({"universe":[)";
  // A comma goes before every name except the first.
  for (std::size_t i = 0; i < universe.size(); ++i) spec += (i ? ",\"" : "\"") + universe[i] + "\"";
  spec += "],\"condition\":" + maker.condition(2, true);
  if (reference)
    spec += R"(,"reference":")" + universe[static_cast<std::size_t>(roll(symbols))] + "\"";
  if (roll(2)) spec += R"(,"breadth":{"period":4,"ma_period":3,"pnf_box":0.02,"pnf_reversal":2})";
  if (roll(2))
    spec += std::string(R"(,"rank":{"by":)") + maker.expr(1) + R"(,"desc":)" +
            (roll(2) ? "true" : "false") + "}";
  if (roll(2)) spec += R"(,"limit":)" + std::to_string(1 + roll(4));
  if (roll(3) == 0) spec += R"(,"timeframe":"1h")";
  c.spec = spec + "}";

  // ZZ is given data but lies outside the universe, so the scan must ignore it; any symbol may
  // also be skipped (one chance in eight) to appear as missing.
  std::vector<std::string> present = universe;
  present.push_back("ZZ");  // outside the universe: ignored
  for (const std::string& s : present) {
    if (roll(8) == 0) continue;  // missing
    SymbolSeries series;
    // One series in ten gets 0 to 2 bars, too few for most look-backs; the rest get 15 to 44.
    const int bars = roll(10) == 0 ? roll(3) : 15 + roll(30);
    std::int64_t t = roll(6);
    double close = 50 + roll(100);
    for (int i = 0; i < bars; ++i) {
      // Times normally advance by 1, sometimes by up to 3 more, and closes stay at 1 or above.
      t += 1 + (roll(6) == 0 ? roll(3) : 0);
      close = std::max(1.0, close + std::uniform_real_distribution<double>(-3, 3)(rng));
      const double high = close + roll(3);
      series.candles.push_back(
          Candle{t, close, high, close - roll(3) * 0.5, close, 10.0 + roll(50)});
    }
    if (!series.candles.empty()) {
      // Moving the last candle back 5 can put it before earlier candles, so out-of-order series
      // are exercised.
      if (roll(15) == 0) series.candles.back().time -= 5;   // out of time order
      if (roll(25) == 0) series.candles.front().close = 0;  // no breadth chart can start
    }
    // One series in ten brings its own cross-sections, one per candle at that candle's time, with
    // a single member derived from the close.
    if (roll(10) == 0) {
      std::vector<CrossSection> own;
      for (const Candle& k : series.candles)
        own.push_back(CrossSection{
            {CrossSectionMember{k.close - 50, 1, false, false, false, false}}, k.time});
      series.sections = std::move(own);
    }
    // A books feed of one entry, which disagrees with the candle count unless the series has
    // exactly one candle.
    if (roll(30) == 0) series.books = std::vector<OrderBook>(1);  // a length fault
    c.data[s] = std::move(series);
  }
  return c;
}

// The reference answer: the whole data scanned at once, with a failure turned into the error reply
// document.
std::string single(const Screener& screener, const ScanData& data) {
  auto r = screener.scan(data);
  return r ? *r : json::error_reply(r.error().display());
}

// Runs the shard protocol in its required order: when the screener needs a context, every shard is
// gathered and the results combined first; then each shard is scanned partially with that same
// context; then all partial states are finished together. Any refusal comes back as text that
// cannot equal a scan reply, so the comparison fails.
std::string sharded(const Screener& screener, const std::vector<ScanData>& shards) {
  std::optional<std::string> context;
  if (screener.scan_needs_context()) {
    std::vector<std::string> gathered;
    for (const ScanData& d : shards) gathered.push_back(screener.scan_gather(d));
    // The views point into gathered, which must stay alive until scan_context returns.
    std::vector<std::string_view> views(gathered.begin(), gathered.end());
    auto ctx = screener.scan_context(views);
    if (!ctx) return "state fault: " + ctx.error();
    context = *ctx;
  }
  std::vector<std::string> partials;
  for (const ScanData& d : shards) {
    auto p = screener.scan_partial(d, context);
    if (!p) return "state fault: " + p.error();
    partials.push_back(*p);
  }
  std::vector<std::string_view> views(partials.begin(), partials.end());
  auto r = screener.scan_finish(views);
  return r ? *r : "state fault: " + r.error();
}

// Cuts the data into 1 to 5 shards, sending each symbol to a random one, so shards may be empty;
// the seed is separate from the case's so each case gets several different cuts.
std::vector<ScanData> split(const ScanData& data, std::uint32_t seed) {
  std::mt19937 rng(seed);
  const std::size_t n = 1 + std::uniform_int_distribution<std::size_t>(0, 4)(rng);
  std::vector<ScanData> shards(n);
  for (const auto& [symbol, series] : data)
    shards[std::uniform_int_distribution<std::size_t>(0, n - 1)(rng)][symbol] = series;
  return shards;
}

// 400 cases, each compared against three cuts seeded seed*7+cut.
TEST(ShardedScan, AnySplitGivesTheSingleScansDocument) {
  int errors = 0;
  int matched = 0;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    const Case c = make_case(seed);
    auto screener = Screener::create(c.spec);
    ASSERT_TRUE(screener) << c.spec;
    const std::string want = single(**screener, c.data);
    errors += want.starts_with("{\"error\"");
    matched += want.starts_with("{\"matches\":[{");
    for (std::uint32_t cut = 0; cut < 3; ++cut)
      ASSERT_EQ(sharded(**screener, split(c.data, seed * 7 + cut)), want)
          << "seed " << seed << " cut " << cut << "\n"
          << c.spec;
  }
  // The generator reaches both errors and matches, not only empty results.
  EXPECT_GT(errors, 10);
  EXPECT_GT(matched, 100);
}

// Each symbol gets candles at times 0..bars-1 with a steadily rising close of 10+i, e.g. close 13
// at time 3.
ScanData closes_of(std::vector<std::string> symbols, int bars) {
  ScanData d;
  for (const std::string& s : symbols)
    for (int i = 0; i < bars; ++i)
      d[s].candles.push_back(Candle{i, 10.0 + i, 11.0 + i, 9.0 + i, 10.0 + i, 5});
  return d;
}

// The spec needs only Sma(5) and a 3-bar look-back, so a partial state keeps a bounded window
// rather than the series: 20 and 20000 bars must give states of equal size.
TEST(ShardedScan, PartialStateSizeDoesNotGrowWithBars) {
  auto screener = Screener::create(
      R"({"universe":["A"],"condition":{"type":"cmp","left":{"kind":"indicator","name":"Sma","params":[5]},)"
      R"("op":"crosses_above","right":{"kind":"prev","of":{"kind":"price","field":"close"},"bars":3}}})");
  ASSERT_TRUE(screener);
  const auto a = (*screener)->scan_partial(closes_of({"A"}, 20), std::nullopt);
  const auto b = (*screener)->scan_partial(closes_of({"A"}, 20000), std::nullopt);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size(), b->size());
}

// Beta with reference A makes this screener need a scan context; other has no reference, so its
// partial states belong to a different specification.
TEST(ShardedScan, StatesThatDoNotBelongAreRefused) {
  const std::string spec =
      R"({"universe":["A","B"],"reference":"A","condition":{"type":"cmp","left":)"
      R"({"kind":"indicator","name":"Beta","params":[3]},"op":"gt","right":{"kind":"const","value":0}}})";
  auto screener = Screener::create(spec);
  auto other =
      Screener::create(R"({"universe":["A","B"],"condition":{"type":"all","conditions":[]}})");
  ASSERT_TRUE(screener && other);
  const Screener& s = **screener;
  const ScanData a = closes_of({"A"}, 10);
  const ScanData b = closes_of({"B"}, 10);
  const std::string gathered = s.scan_gather(a);
  const std::string gathered_b = s.scan_gather(b);
  std::vector<std::string_view> both = {gathered, gathered_b};
  const std::string context = *s.scan_context(both);
  const std::string partial = *s.scan_partial(a, context);

  auto finish = [&](std::vector<std::string> states) {
    std::vector<std::string_view> v(states.begin(), states.end());
    auto r = s.scan_finish(v);
    return r ? *r : r.error();
  };
  // One bit flipped mid-state must fail the checksum; overwriting byte 4 with 9 is expected to be
  // reported as format version 9.
  std::string flipped = partial;
  flipped[flipped.size() / 2] ^= 0x10;
  std::string newer = partial;
  newer[4] = 9;
  const struct {
    std::string state;
    std::string refusal;
  } cases[] = {
      {"", "not a partial scan state: it does not start with the state header"},
      {"{\"matches\":[]}", "not a partial scan state: it does not start with the state header"},
      {partial.substr(0, 10), "a partial scan state that ends too early"},
      {partial.substr(0, partial.size() - 3),
       "a partial scan state that is damaged: its checksum does not match"},
      {flipped, "a partial scan state that is damaged: its checksum does not match"},
      {newer,
       "a partial scan state of format version 9 cannot be read: this build reads version 1"},
      {gathered, "expected a partial scan state, got a gathered scan state"},
      {*(*other)->scan_partial(a, std::nullopt),
       "a partial scan state made for another specification (its universe, reference, breadth, "
       "indicators or look-back differ)"},
  };
  for (const auto& c : cases) EXPECT_EQ(finish({c.state}), c.refusal);

  // The same partial twice puts symbol A in two shards.
  EXPECT_EQ(finish({partial, partial}), "symbol A is in more than one shard");
  // Stepped with a context gathered from B alone: A's reference is missing.
  std::vector<std::string_view> only_b = {gathered_b};
  // B's partial was stepped with a context gathered from B alone, which differs from the one A's
  // partial used.
  EXPECT_EQ(finish({partial, *s.scan_partial(b, *s.scan_context(only_b))}),
            "the partial states were stepped with different scan contexts");
  // Without a context, a specification that may step symbols together refuses a partial scan.
  EXPECT_EQ(s.scan_partial(a, std::nullopt).error(),
            "this specification may step symbols together: scan the shards with a scan context");
  // Gathering the same shard twice places the reference symbol A in two shards, so no context can
  // be built.
  EXPECT_EQ(s.scan_context(std::vector<std::string_view>{gathered, gathered}).error(),
            "the reference symbol is in more than one shard");
}

}  // namespace
}  // namespace tolvex::screener
