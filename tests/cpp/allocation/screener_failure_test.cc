// Running out of memory anywhere in a command (constructor, set_spec, a scan
// on the caller or on a pool worker, feed, feed_batch, evaluate) throws
// std::bad_alloc out of the engine instead of ending the process, and
// leaves an instance whose later replies are those of a fresh instance fed
// the commands that succeeded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "failing_allocator.h"
#include "screener.h"
#include "util/worker_pool.h"

namespace tolvex::screener {
namespace {

using testing::Threads;

const std::vector<std::string> kSymbols = {"A", "B", "C", "D", "E", "F", "G", "H"};

// Concatenation by appending only: GCC 12 warns (-Wrestrict) about
// prepending a literal to a temporary string.
std::string cat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view p : parts) out += p;
  return out;
}

std::string json_string(std::string_view s) {
  return cat({"\"", s, "\""});
}

std::string indicator(std::string_view name, std::string_view params, std::string_view field = {}) {
  return cat({R"({"kind":"indicator","name":")", name, R"(","params":[)", params, "]",
              field.empty() ? "" : R"(,"field":")", field, field.empty() ? "" : "\"", "}"});
}

// Windows of a few lengths, a named output, a reach back into the history
// and a ranking, so that a step grows evaluators, records and scores.
std::string spec_text(const std::vector<std::string>& universe) {
  std::string u;
  for (const std::string& s : universe) {
    if (!u.empty()) u += ',';
    u += json_string(s);
  }
  const std::string_view close = R"({"kind":"price","field":"close"})";
  return cat({R"({"universe":[)",
              u,
              R"(],"condition":{"type":"all","conditions":[)",
              R"({"type":"cmp","left":)",
              close,
              R"(,"op":"gt","right":)",
              indicator("Sma", "5"),
              "},",
              R"({"type":"between","value":)",
              indicator("Rsi", "6"),
              R"(,"low":{"kind":"const","value":0},"high":{"kind":"const","value":100}},)",
              R"({"type":"cmp","left":)",
              indicator("BollingerBands", "10,2", "upper"),
              R"(,"op":"gt","right":{"kind":"prev","of":)",
              close,
              R"(,"bars":30}},)",
              R"({"type":"rising","expr":)",
              indicator("Ema", "4"),
              R"(,"bars":2}]},)",
              R"("rank":{"by":)",
              indicator("Roc", "7"),
              R"(,"desc":true}})"});
}

std::string candle(std::int64_t t, double close) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "[%lld,%.4f,%.4f,%.4f,%.4f,%d]", static_cast<long long>(t),
                close - 0.25, close + 1, close - 1, close, 100 + static_cast<int>(t % 7));
  return buf;
}

// A deterministic zig-zag drifting upwards, different for every symbol.
double close_at(std::size_t symbol, std::int64_t t) {
  const auto phase = static_cast<double>((t * 7 + static_cast<std::int64_t>(symbol) * 3) % 11);
  return 50 + static_cast<double>(symbol) + 0.2 * static_cast<double>(t) + phase;
}

std::string candles(std::size_t symbol, std::int64_t from, std::int64_t count) {
  std::string out = "[";
  for (std::int64_t t = from; t < from + count; ++t) {
    if (t != from) out += ',';
    out += candle(t, close_at(symbol, t));
  }
  return out + "]";
}

std::string scan_cmd(std::int64_t bars) {
  std::string data;
  for (std::size_t k = 0; k < kSymbols.size(); ++k) {
    if (k) data += ',';
    data += cat({json_string(kSymbols[k]), ":", candles(k, 1, bars)});
  }
  return cat({R"({"cmd":"scan","data":{)", data, "}}"});
}

std::string feed_cmd(std::size_t symbol, std::int64_t t) {
  return cat({R"({"cmd":"feed","symbol":)", json_string(kSymbols[symbol]), R"(,"candle":)",
              candle(t, close_at(symbol, t)), "}"});
}

std::string batch_cmd(std::size_t symbol, std::int64_t from, std::int64_t count) {
  return cat({R"({"cmd":"feed_batch","symbol":)", json_string(kSymbols[symbol]), R"(,"candles":)",
              candles(symbol, from, count), "}"});
}

const std::string kEvaluate = R"({"cmd":"evaluate"})";

// Symbols 0..4 fed 40 bars each (past every window and the history reach),
// symbol 5 12 bars (past every window, not the history reach), symbol 6
// only 3 bars, symbol 7 never.
std::vector<std::string> warm_universe() {
  std::vector<std::string> cmds;
  for (std::size_t k = 0; k < 5; ++k) cmds.push_back(batch_cmd(k, 1, 40));
  cmds.push_back(batch_cmd(5, 1, 12));
  cmds.push_back(batch_cmd(6, 1, 3));
  return cmds;
}

// One more bar for every symbol, then the result.
std::vector<std::string> feed_all_and_evaluate() {
  std::vector<std::string> cmds = {kEvaluate};
  for (std::size_t k = 0; k < kSymbols.size(); ++k) cmds.push_back(feed_cmd(k, 41));
  cmds.push_back(kEvaluate);
  return cmds;
}

std::unique_ptr<Screener> make(const std::string& spec) {
  auto made = Screener::create(spec);
  EXPECT_TRUE(made.ok());
  return std::move(made).value();
}

std::vector<std::string> replies(Screener& s, const std::vector<std::string>& cmds) {
  std::vector<std::string> out;
  for (const std::string& c : cmds) out.push_back(s.command(c));
  return out;
}

enum class Sweep { kNth, kNthOnWorkers, kBytes };

struct Case {
  const char* name;
  std::vector<std::string> before;  // applied first, never under failure
  std::string command;              // run under failure
  std::vector<std::string> after;   // replies compared with a fresh instance's
  Sweep sweep = Sweep::kNth;
  // A symbol whose live state may be dropped (its evaluators failed to
  // grow part-way through a step); every other symbol must be exact.
  std::optional<std::size_t> may_drop = std::nullopt;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// `before` without the feeds of symbol `k`.
std::vector<std::string> without_symbol(const std::vector<std::string>& cmds, std::size_t k) {
  const std::string tag = cat({R"("symbol":)", json_string(kSymbols[k])});
  std::vector<std::string> out;
  for (const std::string& c : cmds)
    if (c.find(tag) == std::string::npos) out.push_back(c);
  return out;
}

std::vector<std::string> reference(const std::string& spec, const std::vector<std::string>& applied,
                                   const std::vector<std::string>& after) {
  auto fresh = make(spec);
  replies(*fresh, applied);
  return replies(*fresh, after);
}

std::vector<std::uint64_t> arms(const Case& c, const std::string& spec) {
  std::vector<std::uint64_t> out;
  if (c.sweep == Sweep::kNthOnWorkers) {
    for (std::uint64_t k = 1; k <= 80; ++k) out.push_back(k);
    return out;
  }
  auto probe = make(spec);
  replies(*probe, c.before);
  testing::count_only();
  probe->command(c.command);
  testing::disarm();
  const std::uint64_t total = testing::fault_counts().allocations;
  if (c.sweep == Sweep::kBytes) {
    for (std::uint64_t b = 16; b < (std::uint64_t{1} << 26); b += b / 3) out.push_back(b);
    return out;
  }
  for (std::uint64_t k = 1; k <= total + 1; ++k) out.push_back(k);
  return out;
}

class OutOfMemory : public ::testing::TestWithParam<Case> {};

TEST_P(OutOfMemory, LeavesTheInstanceAsItWas) {
  const Case& c = GetParam();
  const std::string spec = spec_text(kSymbols);
  std::vector<std::string> with_command = c.before;
  with_command.push_back(c.command);
  const std::string success = [&] {
    auto fresh = make(spec);
    replies(*fresh, c.before);
    return fresh->command(c.command);
  }();
  ASSERT_EQ(success.find("\"error\""), std::string::npos) << success;
  const std::vector<std::string> expect_done = reference(spec, with_command, c.after);
  const std::vector<std::string> expect_kept = reference(spec, c.before, c.after);
  std::optional<std::vector<std::string>> expect_dropped;
  if (c.may_drop) expect_dropped = reference(spec, without_symbol(c.before, *c.may_drop), c.after);

  std::uint64_t failures = 0, on_workers = 0;
  for (const std::uint64_t arm : arms(c, spec)) {
    SCOPED_TRACE(arm);
    auto s = make(spec);
    replies(*s, c.before);
    std::optional<std::string> reply;
    if (c.sweep == Sweep::kBytes)
      testing::fail_after_bytes(arm);
    else
      testing::fail_nth(arm, c.sweep == Sweep::kNthOnWorkers ? Threads::kOthers : Threads::kAny);
    try {
      reply = s->command(c.command);
    } catch (const std::bad_alloc&) {
    }
    testing::disarm();
    const testing::FaultCounts counts = testing::fault_counts();
    on_workers += counts.other_failures;
    const std::vector<std::string> got = replies(*s, c.after);
    if (reply) {
      // A failure the command absorbed would have to leave no trace.
      ASSERT_EQ(*reply, success);
      ASSERT_EQ(got, expect_done);
      continue;
    }
    ++failures;
    ASSERT_GT(counts.caller_failures + counts.other_failures, 0u);
    if (expect_dropped && got == *expect_dropped) continue;
    ASSERT_EQ(got, expect_kept);
  }
  EXPECT_GT(failures, 0u);
  if (c.sweep == Sweep::kNthOnWorkers && WorkerPool::instance().size() > 1) {
    EXPECT_GT(on_workers, 0u) << "no failure landed on a worker";
  }
}

const std::vector<std::string> kScanAgain = {scan_cmd(120), kEvaluate};

INSTANTIATE_TEST_SUITE_P(
    Commands, OutOfMemory,
    ::testing::Values(
        Case{"scan", warm_universe(), scan_cmd(120), kScanAgain},
        Case{"scan_on_workers", warm_universe(), scan_cmd(400), kScanAgain, Sweep::kNthOnWorkers},
        Case{"scan_exhausted", warm_universe(), scan_cmd(120), kScanAgain, Sweep::kBytes},
        Case{"feed_warm_symbol", warm_universe(), feed_cmd(2, 41), feed_all_and_evaluate()},
        Case{"feed_new_symbol", warm_universe(), feed_cmd(7, 1), feed_all_and_evaluate()},
        Case{"feed_batch_new_symbol", warm_universe(), batch_cmd(7, 1, 40),
             feed_all_and_evaluate()},
        Case{"feed_batch_warm_symbol", warm_universe(), batch_cmd(3, 41, 30),
             feed_all_and_evaluate()},
        Case{"feed_batch_history_grows", warm_universe(), batch_cmd(5, 13, 28),
             feed_all_and_evaluate()},
        Case{"first_feed", {}, feed_cmd(0, 1), feed_all_and_evaluate()},
        Case{"feed_batch_warming_up", warm_universe(), batch_cmd(6, 4, 30), feed_all_and_evaluate(),
             Sweep::kNth, 6},
        Case{"evaluate", warm_universe(), kEvaluate, feed_all_and_evaluate()},
        Case{"set_spec", warm_universe(),
             cat({R"({"cmd":"set_spec","spec":)", spec_text({"A", "Z"}), "}"}),
             feed_all_and_evaluate()}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(OutOfMemory, ConstructorFailsCleanly) {
  const std::string spec = spec_text(kSymbols);
  const std::string expected = make(spec)->command(scan_cmd(30));
  testing::count_only();
  make(spec);
  testing::disarm();
  const std::uint64_t total = testing::fault_counts().allocations;
  std::uint64_t failures = 0;
  for (std::uint64_t k = 1; k <= total; ++k) {
    testing::fail_nth(k);
    std::optional<Result<std::unique_ptr<Screener>, ScreenerError>> made;
    try {
      made.emplace(Screener::create(spec));
    } catch (const std::bad_alloc&) {
      ++failures;
    }
    testing::disarm();
    if (made) {
      ASSERT_TRUE(made->ok()) << k;
      EXPECT_EQ((*made).value()->command(scan_cmd(30)), expected) << k;
    }
  }
  EXPECT_EQ(failures, total);
}

// One bar for every symbol at once, warm ones and ones never fed, under
// failure: the symbols before the failing one keep their step, the failing
// one may lose its state, and every other symbol is exactly as it was (a
// symbol the step did not reach has no state, so it is still missing).
TEST(OutOfMemory, UniverseStepKeepsEverySymbolWhole) {
  const std::string spec = spec_text(kSymbols);
  // 6 and 7 never fed; the failure can land on 7 with 6 still to come.
  const std::vector<std::string> before = without_symbol(warm_universe(), 6);
  const std::vector<std::size_t> order = {2, 7, 0, 6, 5, 1, 3, 4};
  std::vector<std::string> names;
  std::vector<Candle> bars;
  for (std::size_t k : order) {
    names.push_back(kSymbols[k]);
    const double c = close_at(k, 41);
    bars.push_back(Candle{41, c - 0.25, c + 1, c - 1, c, 100});
  }
  // Every outcome the contract allows: the first j symbols stepped, and
  // symbol j as it was or dropped.
  std::vector<std::vector<std::string>> allowed;
  for (std::size_t j = 0; j <= order.size(); ++j) {
    for (bool drop : {false, true}) {
      if (drop && j == order.size()) continue;
      std::vector<std::string> cmds = drop ? without_symbol(before, order[j]) : before;
      for (std::size_t i = 0; i < j; ++i) cmds.push_back(feed_cmd(order[i], 41));
      allowed.push_back(reference(spec, cmds, {kEvaluate}));
    }
  }
  auto probe = make(spec);
  replies(*probe, before);
  testing::count_only();
  ASSERT_TRUE(probe->feed_step(names, bars).ok());
  testing::disarm();
  const std::uint64_t total = testing::fault_counts().allocations;
  std::uint64_t failures = 0;
  for (std::uint64_t k = 1; k <= total; ++k) {
    SCOPED_TRACE(k);
    auto s = make(spec);
    replies(*s, before);
    testing::fail_nth(k);
    bool failed = false;
    try {
      ASSERT_TRUE(s->feed_step(names, bars).ok());
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    testing::disarm();
    failures += failed;
    const std::vector<std::string> got = replies(*s, {kEvaluate});
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), got), allowed.end()) << got[0];
  }
  EXPECT_GT(failures, 0u);
}

}  // namespace
}  // namespace tolvex::screener
