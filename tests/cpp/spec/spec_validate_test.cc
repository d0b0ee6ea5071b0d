/*
 * Checks validate_spec on scan specs built from one minimal valid spec. Each test copies
 * valid_spec, changes one part, and compares the first reported error text (or "ok") exactly. The
 * table rows fix both the wording and the order of the rules, because several rows break more than
 * one rule. The last test ties the spec's history reach, as history_reach computes it, to the
 * MAX_PERIOD limit and to compile_program's history_len, which is one more than the reach.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scan/program.h"
#include "scan/spec.h"
#include "window.h"

namespace tolvex::screener {
namespace {

// On its own this expression adds nothing to history_reach, which is why the plain prev case below
// has a reach equal to its bar count.
Expr close() {
  return Expr::price(PriceField::Close);
}
// A plain comparison with no look-back and no breadth, so it never triggers a tree rule; the
// threshold value does not matter to validation.
Condition above(double v) {
  return Condition::cmp(close(), CmpOp::Gt, Expr::constant(v));
}

// Two symbols and a condition are enough to pass; limit, reference, timeframe, breadth and rank
// stay at their defaults. AAA must stay in the universe for the case-sensitivity row to mean
// anything.
ScanSpec valid_spec() {
  ScanSpec s;
  s.universe = {"AAA", "BBB"};
  s.condition = above(1);
  return s;
}

// Turns the result into one string so EXPECT_EQ prints the error text on failure; "ok" matches
// none of the messages asserted here.
std::string failure(const ScanSpec& s) {
  auto r = validate_spec(s);
  return r ? std::string("ok") : r.error();
}

TEST(ValidateSpec, AcceptsMinimalAndFullSpecs) {
  EXPECT_EQ(failure(valid_spec()), "ok");
  ScanSpec s = valid_spec();
  s.limit = 1;
  s.reference = "BBB";
  s.timeframe = "1h";
  s.breadth = BreadthSpec{};  // all defaults
  s.rank = RankSpec{close(), true};
  EXPECT_EQ(failure(s), "ok");
  // Period, ma_period and reversal are each 1 here, the smallest values the rules accept.
  s.breadth = BreadthSpec{1, 1, 5.0, 1};  // no upper bound on the box
  EXPECT_EQ(failure(s), "ok");
}

// Each row breaks one rule (and sometimes later ones too, to show that the
// earlier rule is the one reported).
TEST(ValidateSpec, RulesInOrderWithExactMessages) {
  // One row per rule; mutate works on a fresh copy of valid_spec, so no row carries changes into
  // the next.
  struct Case {
    const char* what;
    void (*mutate)(ScanSpec&);
    const char* message;
  };
  const Case cases[] = {
      {"empty universe beats limit 0",
       [](ScanSpec& s) {
         s.universe.clear();
         s.limit = 0;
       },
       "universe is empty"},
      {"limit 0 beats a bad reference",
       [](ScanSpec& s) {
         s.limit = 0;
         s.reference = "ZZZ";
       },
       "limit must be greater than 0"},
      {"reference differing in case only",
       [](ScanSpec& s) {
         // Matching is case-sensitive: aaa is rejected although AAA is a member, and the reference
         // rule still wins over the broken breadth settings set beside it.
         s.reference = "aaa";
         s.breadth = BreadthSpec{0, 0, 0.0, 0};
       },
       "reference symbol aaa is not in the universe"},
      {"breadth period first",
       [](ScanSpec& s) {
         s.breadth = BreadthSpec{0, 0, 0.0, 0};
       },
       "breadth period must be greater than 0"},
      {"then ma_period",
       [](ScanSpec& s) {
         // BreadthSpec fields go period, ma_period, pnf_box, pnf_reversal; an empty period passes,
         // so the next rule is the one reached.
         s.breadth = BreadthSpec{std::nullopt, 0, 0.0, 0};
       },
       "breadth ma_period must be greater than 0"},
      {"then a zero box",
       [](ScanSpec& s) {
         s.breadth = BreadthSpec{std::nullopt, std::nullopt, 0.0, 0};
       },
       "breadth pnf_box must be a positive fraction of price"},
      {"a negative box",
       [](ScanSpec& s) {
         s.breadth = BreadthSpec{std::nullopt, std::nullopt, -0.01, 3};
       },
       "breadth pnf_box must be a positive fraction of price"},
      {"a NaN box",
       [](ScanSpec& s) {
         s.breadth = BreadthSpec{};
         // NaN fails as well; a comparison with NaN is always false, so a test of box <= 0 alone
         // would not reject it.
         s.breadth->pnf_box = std::numeric_limits<double>::quiet_NaN();
       },
       "breadth pnf_box must be a positive fraction of price"},
      {"an infinite box",
       [](ScanSpec& s) {
         s.breadth = BreadthSpec{};
         s.breadth->pnf_box = std::numeric_limits<double>::infinity();
       },
       "breadth pnf_box must be a positive fraction of price"},
      {"then pnf_reversal, before the tree rules",
       [](ScanSpec& s) {
         s.breadth = BreadthSpec{};
         s.breadth->pnf_reversal = 0;
         // The rising 0 would fail a later rule, which shows that every breadth-settings check
         // runs before any walk of the condition tree.
         s.condition = Condition::rising(close(), 0);
       },
       "breadth pnf_reversal must be greater than 0"},
      {"look-back before nesting",
       [](ScanSpec& s) {
         // In a left-to-right walk the nested breadth comes before falling 0, yet the look-back
         // message wins, so look-backs are checked over the whole tree before nesting is checked.
         s.condition =
             Condition::breadth(Condition::all({Condition::breadth(above(1), CmpOp::Gt, 0.5),
                                                Condition::falling(close(), 0)}),
                                CmpOp::Gt, 0.5);
       },
       "rising/falling needs a lookback of at least 1 bar"},
      {"rising 0 hidden in not/all/breadth inner",
       [](ScanSpec& s) {
         // The look-back scan goes down through all, through breadth's inner condition and through
         // negate.
         s.condition = Condition::all(
             {above(1),
              Condition::breadth(
                  Condition::all({above(2), Condition::negate(Condition::rising(close(), 0))}),
                  CmpOp::Ge, 0.5)});
       },
       "rising/falling needs a lookback of at least 1 bar"},
      {"falling 0 in any",
       [](ScanSpec& s) {
         s.condition =
             Condition::any({Condition::falling(close(), 1), Condition::falling(close(), 0)});
       },
       "rising/falling needs a lookback of at least 1 bar"},
      {"breadth directly inside breadth",
       [](ScanSpec& s) {
         s.condition =
             Condition::breadth(Condition::breadth(above(1), CmpOp::Gt, 0.5), CmpOp::Gt, 0.5);
       },
       "breadth condition nested inside another breadth"},
      {"breadth under not/any inside breadth",
       [](ScanSpec& s) {
         // Nesting is found through any number of negate and any nodes lying between the two
         // breadth conditions.
         s.condition = Condition::breadth(
             Condition::negate(
                 Condition::any({above(1), Condition::breadth(above(2), CmpOp::Lt, 0.1)})),
             CmpOp::Gt, 0.5);
       },
       "breadth condition nested inside another breadth"},
      {"nested pair found below an outer all",
       [](ScanSpec& s) {
         // The outer breadth itself sits under all and negate, so the nesting walk starts at the
         // root and not only at a top-level breadth.
         s.condition = Condition::all(
             {above(1), Condition::negate(Condition::breadth(
                            Condition::all({Condition::breadth(above(1), CmpOp::Gt, 0.5)}),
                            CmpOp::Gt, 0.5))});
       },
       "breadth condition nested inside another breadth"},
  };
  for (const Case& c : cases) {
    ScanSpec s = valid_spec();
    c.mutate(s);
    EXPECT_EQ(failure(s), c.message) << c.what;
  }
}

TEST(ValidateSpec, TreeShapesThatAreAllowed) {
  // Edge shapes that validation accepts: empty all and any, a zero-bar prev, sibling breadths, a
  // cross-section test, and between with its bounds given as 5 then 3, so the order of the bounds
  // is not checked here.
  const Condition allowed[] = {
      Condition::all({}),
      Condition::any({}),
      Condition::negate(Condition::any({})),
      // Prev with 0 bars denotes the current step.
      Condition::cmp(Expr::prev(close(), 0), CmpOp::Eq, close()),
      Condition::rising(Expr::prev(close(), 0), 1),
      // Sibling breadth conditions do not nest.
      Condition::all({Condition::breadth(above(1), CmpOp::Gt, 0.5),
                      Condition::breadth(Condition::falling(close(), 3), CmpOp::Lt, 0.2)}),
      Condition::cross_section(close(), CrossSectionMetric::ZScore, CmpOp::Gt, 1),
      Condition::between(close(), Expr::constant(5), Expr::constant(3)),
  };
  for (const Condition& c : allowed) {
    ScanSpec s = valid_spec();
    s.condition = c;
    EXPECT_EQ(failure(s), "ok");
  }
}

// Every way of reading back, at the largest accepted reach and one step
// beyond it; the history then keeps the reach plus the latest step.
TEST(ValidateSpec, HistoryReachIsBoundedByMaxPeriod) {
  // MAX_PERIOD is the largest accepted history reach; each builder below is arranged so that its
  // total reach equals its argument n.
  constexpr std::uint32_t kMax = MAX_PERIOD;
  struct Case {
    const char* what;
    ScanSpec (*spec)(std::uint32_t);  // reach: the argument
  };
  const Case cases[] = {
      {"prev",
       [](std::uint32_t n) {
         ScanSpec s = valid_spec();
         s.condition = Condition::cmp(Expr::prev(close(), n), CmpOp::Gt, close());
         return s;
       }},
      {"nested prev adds up",
       [](std::uint32_t n) {
         ScanSpec s = valid_spec();
         // Nested prev reaches add up: (n - 7) + 7 = n. The Add with close() and the between
         // bounds add nothing.
         s.condition = Condition::between(
             close(), close(),
             Expr::arith(ArithOp::Add, Expr::prev(Expr::prev(close(), n - 7), 7), close()));
         return s;
       }},
      {"crossing reads one step back",
       [](std::uint32_t n) {
         ScanSpec s = valid_spec();
         // A crossing also reads one step back, so prev by n - 1 gives a reach of (n - 1) + 1 = n.
         s.condition = Condition::cmp(close(), CmpOp::CrossesBelow, Expr::prev(close(), n - 1));
         return s;
       }},
      {"rising",
       [](std::uint32_t n) {
         ScanSpec s = valid_spec();
         // The reach is the prev's 2 bars plus a lookback of n - 2; negate adds nothing.
         s.condition = Condition::negate(Condition::rising(Expr::prev(close(), 2), n - 2));
         return s;
       }},
      {"falling under breadth",
       [](std::uint32_t n) {
         ScanSpec s = valid_spec();
         // A reach inside a breadth's inner condition counts the same as one at top level.
         s.condition = Condition::any(
             {above(1), Condition::breadth(Condition::falling(close(), n), CmpOp::Gt, 0.5)});
         return s;
       }},
      {"cross-section",
       [](std::uint32_t n) {
         ScanSpec s = valid_spec();
         s.condition = Condition::cross_section(Expr::prev(close(), n), CrossSectionMetric::Rank,
                                                CmpOp::Le, 3);
         return s;
       }},
      {"rank",
       [](std::uint32_t n) {
         ScanSpec s = valid_spec();
         // The rank expression adds to the reach as well, not only the condition.
         s.rank = RankSpec{Expr::arith(ArithOp::Div, close(), Expr::prev(close(), n)), false};
         return s;
       }},
  };
  for (const Case& c : cases) {
    const ScanSpec at_max = c.spec(kMax);
    EXPECT_EQ(history_reach(at_max), kMax) << c.what;
    EXPECT_EQ(failure(at_max), "ok") << c.what;
    // history_len keeps the latest step on top of the reach, hence kMax + 1.
    EXPECT_EQ(compile_program(at_max).history_len, kMax + 1u) << c.what;
    // One bar over the limit is rejected, and the message spells out the reach.
    EXPECT_EQ(failure(c.spec(kMax + 1)),
              "lookback of 16777217 bars exceeds the maximum supported history length (see "
              "MAX_PERIOD)")
        << c.what;
  }

  // The largest reach the reader can produce does not wrap around: 128
  // levels of prev at the largest bars.
  Expr deep = close();
  // Each level adds 4294967295, the largest uint32 bar count. The 128 levels plus the rising
  // lookback make 129 such terms, far beyond 32 bits, and history_reach must return the full
  // product, not a wrapped value.
  for (int i = 0; i < 128; ++i) deep = Expr::prev(std::move(deep), 4294967295u);
  ScanSpec s = valid_spec();
  s.condition = Condition::rising(std::move(deep), 4294967295u);
  EXPECT_EQ(history_reach(s), 129ull * 4294967295u);
  EXPECT_EQ(failure(s),
            "lookback of 554050781055 bars exceeds the maximum supported history length (see "
            "MAX_PERIOD)");
}

}  // namespace
}  // namespace tolvex::screener
