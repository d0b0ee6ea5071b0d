// The contract every registered type keeps, checked over every registry row
// with its typical parameters: what the row declares (outputs, inputs,
// warm-up) is what the evaluator does, bad input changes nothing, the
// steady state never allocates, and a series that turns flat settles
// instead of amplifying rounding residue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "contract/allocation_probe.h"
#include "contract/market_fixture.h"
#include "registry.h"

namespace tolvex {
namespace {

using test::all_rows;
using test::Fixture;
using test::Observed;
using test::Step;

bool same(const std::optional<double>& a, const std::optional<double>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return std::memcmp(&*a, &*b, sizeof(double)) == 0;
}

bool same(const Observed& a, const Observed& b) {
  if (!same(a.value, b.value) || a.fields.size() != b.fields.size()) return false;
  for (std::size_t k = 0; k < a.fields.size(); ++k)
    if (a.fields[k].name != b.fields[k].name ||
        std::memcmp(&a.fields[k].value, &b.fields[k].value, sizeof(double)) != 0)
      return false;
  return true;
}

bool has_side_feed(const IndicatorRow& row) {
  return feed_class(row.reads) != FeedClass::None;
}

class Contract : public ::testing::TestWithParam<const IndicatorRow*> {
 protected:
  const IndicatorRow& row() const { return *GetParam(); }

  IndicatorBox build() const {
    BuildResult built = build_from_row(row(), row().typical.span());
    if (!built) {
      ADD_FAILURE() << "typical parameters rejected: " << to_string(built.error());
      return nullptr;
    }
    return std::move(built).value();
  }

  // Long enough to warm up and then run for a while.
  std::size_t length(const IndicatorEvaluator& ev) const {
    return std::max<std::size_t>(3 * ev.warmup() + 200, 400);
  }

  Fixture fixture_;
};

TEST_P(Contract, OutputsAreWhatTheRowDeclares) {
  IndicatorBox ev = build();
  ASSERT_TRUE(ev);
  const std::size_t declared = word_count(row().outputs);
  const std::vector<Observed> seen = fixture_.run(*ev, fixture_.moving(length(*ev)));
  bool any = false;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (!any && !seen[i].value) {
      ASSERT_TRUE(seen[i].fields.empty()) << "fields before the first value, step " << i;
      continue;
    }
    any = true;
    ASSERT_EQ(seen[i].fields.size(), declared) << "step " << i;
    for (std::size_t k = 0; k < declared; ++k)
      ASSERT_EQ(seen[i].fields[k].name, word_at(row().outputs, k)) << "output " << k;
    if (seen[i].value && declared > 0) {
      ASSERT_TRUE(same(seen[i].value, seen[i].fields[0].value)) << "primary, step " << i;
    }
  }
  ASSERT_TRUE(any) << "no value over " << seen.size() << " steps";
  // The in-place read the engine uses agrees with the list.
  for (std::size_t k = 0; k < declared; ++k)
    EXPECT_TRUE(same(ev->field(k), seen.back().fields[k].value)) << "field(" << k << ")";
  EXPECT_FALSE(ev->field(declared).has_value());
}

TEST_P(Contract, FirstValueComesAtTheDeclaredWarmup) {
  if (row().flags & kNominalWarmup) GTEST_SKIP() << "nominal warm-up";
  IndicatorBox ev = build();
  ASSERT_TRUE(ev);
  const std::vector<Observed> seen = fixture_.run(*ev, fixture_.moving(length(*ev)));
  auto first = std::find_if(seen.begin(), seen.end(), [](const Observed& o) { return o.value; });
  ASSERT_NE(first, seen.end());
  EXPECT_EQ(static_cast<std::size_t>(first - seen.begin()) + 1, ev->warmup());
}

// A step the type must ignore: a non-finite close, an invalid bar, or the
// absence of the side feed it cannot do without.
std::optional<Step> unusable(const IndicatorRow& row, Step s) {
  if (row.reads.has(Input::Close)) {
    s.bar.close = std::nan("");
    s.books = false;  // a type that reads both takes the close for a missing book
  } else if (row.reads.has(Input::Bar)) {
    s.bar.high = s.bar.low - 1;
  } else if (row.reads.has(Input::Reference)) {
    s.reference = false;
  } else if (row.reads.has(Input::Derivatives)) {
    s.deriv = false;
  } else if (row.reads.has(Input::OrderBook)) {
    s.books = false;
  } else if (row.reads.has(Input::CrossSection)) {
    s.sections = false;
  } else {
    return std::nullopt;  // an empty trade list is an ordinary step
  }
  return s;
}

TEST_P(Contract, UnusableStepChangesNothing) {
  IndicatorBox probe = build();
  ASSERT_TRUE(probe);
  std::vector<Step> clean = fixture_.moving(length(*probe));
  // Once before the first value and once well after it.
  for (std::size_t at : {probe->warmup() / 2, probe->warmup() + 7}) {
    std::optional<Step> bad = unusable(row(), clean[at]);
    if (!bad) GTEST_SKIP() << "no unusable step for this input";
    std::vector<Step> dirty = clean;
    dirty.insert(dirty.begin() + static_cast<std::ptrdiff_t>(at), *bad);
    IndicatorBox a = build(), b = build();
    const std::vector<Observed> want = fixture_.run(*a, clean);
    const std::vector<Observed> got = fixture_.run(*b, dirty);
    EXPECT_FALSE(got[at].value) << "a value on the unusable step " << at;
    for (std::size_t i = at + 1; i < got.size(); ++i)
      ASSERT_TRUE(same(got[i].value, want[i - 1].value) &&
                  (!got[i].value || same(got[i], want[i - 1])))
          << "step " << i << " after an unusable step at " << at;
  }
}

TEST_P(Contract, ReadsWhatTheRowDeclares) {
  IndicatorBox probe = build();
  ASSERT_TRUE(probe);
  std::vector<Step> steps = fixture_.moving(length(*probe));
  IndicatorBox ref = build();
  const std::vector<Observed> want = fixture_.run(*ref, steps);
  // Side feeds the row does not declare are never needed.
  std::vector<Step> bare = steps;
  for (Step& s : bare) {
    s.reference = row().reads.has(Input::Reference);
    s.deriv = row().reads.has(Input::Derivatives);
    s.books = row().reads.has(Input::OrderBook);
    s.trades = row().reads.has(Input::Trades);
    s.sections = row().reads.has(Input::CrossSection);
  }
  // A type that reads the close alone ignores the rest of the bar.
  if (row().reads.has(Input::Close)) {
    for (Step& s : bare) {
      s.bar.open = s.bar.close;
      s.bar.high = s.bar.close * 1.5;
      s.bar.low = s.bar.close * 0.5;
      s.bar.volume = 7;
      s.bar.time = 0;
    }
  }
  // A type that reads neither the close nor the bar ignores the candle
  // altogether, even one that fails validation.
  if (!row().reads.has(Input::Close) && !row().reads.has(Input::Bar)) {
    for (Step& s : bare) {
      s.bar.close = std::nan("");
      s.bar.high = s.bar.low - 1;
      s.bar.volume = -1;
      s.bar.time = 0;
    }
  }
  IndicatorBox ev = build();
  const std::vector<Observed> got = fixture_.run(*ev, bare);
  for (std::size_t i = 0; i < got.size(); ++i)
    ASSERT_TRUE(same(got[i], want[i])) << "step " << i << " depends on input it does not declare";
  // And a declared side feed is one it cannot step without. The feed itself
  // is taken away, the bar left clean: poisoning the close instead would
  // pass a type that reads the close and carries on without its reference
  // (an empty trade list is an ordinary step, so trades stay).
  if (has_side_feed(row()) && feed_class(row().reads) != FeedClass::Trades) {
    std::vector<Step> starved = steps;
    for (Step& s : starved) s.reference = s.deriv = s.books = s.sections = false;
    // The types that read trades against the book fall back on the close
    // for their mid when there is no book: only both absent starve them.
    if (row().reads.has(Input::Trades) && row().reads.has(Input::OrderBook))
      for (Step& s : starved) s.bar.close = std::nan("");
    IndicatorBox st = build();
    for (const Observed& o : fixture_.run(*st, starved)) ASSERT_FALSE(o.value);
  }
}

TEST_P(Contract, SteadyStateNeverAllocates) {
  IndicatorBox ev = build();
  ASSERT_TRUE(ev);
  const std::size_t warm = length(*ev);
  std::vector<Step> steps = fixture_.moving(warm + 500);
  std::vector<IndicatorInput> inputs;
  for (const Step& s : steps) inputs.push_back(fixture_.input(s));
  for (std::size_t i = 0; i < warm; ++i) (void)ev->update(inputs[i]);
  test::AllocationProbe probe;
  for (std::size_t i = warm; i < inputs.size(); ++i) (void)ev->update(inputs[i]);
  EXPECT_EQ(probe.calls(), 0u);
}

// A fork taken mid-series goes on exactly as the original does: no state is
// shared between them, and none is left pointing into the original.
TEST_P(Contract, CopyForksTheWholeState) {
  IndicatorBox ev = build();
  ASSERT_TRUE(ev);
  const std::vector<Step> steps = fixture_.moving(length(*ev));
  const std::size_t half = steps.size() / 2;
  const std::vector<Step> first(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(half));
  const std::vector<Step> rest(steps.begin() + static_cast<std::ptrdiff_t>(half), steps.end());
  (void)fixture_.run(*ev, first);
  IndicatorBox fork = row().factory.copy(*ev);
  ASSERT_TRUE(fork);
  // The original runs ahead and is then destroyed before the fork moves.
  const std::vector<Observed> want = fixture_.run(*ev, rest);
  ev.reset();
  const std::vector<Observed> got = fixture_.run(*fork, rest);
  for (std::size_t i = 0; i < rest.size(); ++i)
    ASSERT_TRUE(same(got[i], want[i])) << "step " << half + i << " after the fork";
}

// Assignment restores a kept state over one that has moved on (the peek of
// a forming bar), and once the target's storage has grown to the state's
// size, restoring never allocates.
TEST_P(Contract, AssignRestoresAKeptState) {
  IndicatorBox ev = build();
  ASSERT_TRUE(ev);
  const std::vector<Step> steps = fixture_.moving(length(*ev) + 40);
  const std::size_t half = steps.size() / 2;
  std::vector<IndicatorInput> inputs;
  for (const Step& s : steps) inputs.push_back(fixture_.input(s));
  for (std::size_t i = 0; i < half; ++i) (void)ev->update(inputs[i]);
  IndicatorBox spare = build();  // empty: its storage has yet to grow
  IndicatorBox twin = build();
  for (std::size_t i = half; i < steps.size(); ++i) {
    row().factory.assign(*spare, *ev);
    (void)spare->update(inputs[steps.size() - 1 - (i - half)]);  // a bar never committed
    if (i == half + 20) {
      test::AllocationProbe probe;
      row().factory.assign(*spare, *ev);
      EXPECT_EQ(probe.calls(), 0u) << "restoring a state of the same size allocates";
    }
    row().factory.assign(*twin, *ev);
    const std::optional<double> a = ev->update(inputs[i]);
    const std::optional<double> b = twin->update(inputs[i]);
    ASSERT_TRUE(same(a, b)) << "step " << i;
    ASSERT_EQ(ev->fields().size(), twin->fields().size());
    for (std::size_t k = 0; k < ev->fields().size(); ++k)
      ASSERT_TRUE(same(ev->fields()[k].value, twin->fields()[k].value)) << "step " << i;
  }
}

// How an output behaves once the series has been flat for long: it may
// still converge on its resting value, smoothly, but it must not turn
// non-finite, jump, or swing back and forth on rounding residue (a ratio
// of two differences that are each only noise).
struct Settling {
  bool nan = false;
  double largest_step = 0;  // relative to the output's scale
  int swings = 0;           // sign changes of steps above rounding noise
};

Settling settling(const std::vector<double>& v) {
  Settling s;
  int last_sign = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (std::isnan(v[i])) {
      s.nan = true;
      continue;
    }
    if (i == 0 || std::isnan(v[i - 1])) continue;
    const double scale = std::max({1.0, std::fabs(v[i]), std::fabs(v[i - 1])});
    const double step = v[i] - v[i - 1];
    s.largest_step = std::max(s.largest_step, std::fabs(step) / scale);
    if (std::fabs(step) <= 1e-9 * scale) continue;
    const int sign = step > 0 ? 1 : -1;
    if (last_sign != 0 && sign != last_sign) ++s.swings;
    last_sign = sign;
  }
  return s;
}

TEST_P(Contract, FlatSeriesSettles) {
  if (has_side_feed(row())) GTEST_SKIP() << "side feeds keep moving";
  IndicatorBox ev = build();
  ASSERT_TRUE(ev);
  const std::size_t moving = length(*ev);
  const std::size_t flat = std::max<std::size_t>(8 * ev->warmup(), 3000);
  std::vector<Step> steps = fixture_.moving(moving);
  Step last = steps.back();
  const double c = last.bar.close;
  for (std::size_t i = 0; i < flat; ++i) {
    last.bar = Candle{last.bar.time + 86400000, c, c, c, c, 5000};
    steps.push_back(last);
  }
  const std::vector<Observed> seen = fixture_.run(*ev, steps);
  // Judged over the second half of the flat run, when every window holds
  // only the flat price.
  const std::size_t from = moving + flat / 2;
  const std::size_t outputs = std::max<std::size_t>(1, word_count(row().outputs));
  for (std::size_t k = 0; k < outputs; ++k) {
    std::vector<double> v;
    for (std::size_t i = from; i < seen.size(); ++i) {
      if (!seen[i].value) continue;
      v.push_back(seen[i].fields.empty() ? *seen[i].value : seen[i].fields[k].value);
    }
    const std::string name =
        seen.back().fields.empty() ? std::string("value") : std::string(seen.back().fields[k].name);
    const Settling s = settling(v);
    EXPECT_FALSE(s.nan) << name << " gives NaN on a flat series";
    // Levels that come and go, or counts of bars, step however flat the
    // prices are.
    if (row().flags & kStepsOnFlat) continue;
    EXPECT_LE(s.swings, 2) << name << " swings on rounding residue";
    EXPECT_LE(s.largest_step, 1e-3) << name << " jumps on a flat series";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRow, Contract, ::testing::ValuesIn(all_rows()),
                         [](const ::testing::TestParamInfo<const IndicatorRow*>& info) {
                           return std::string(info.param->name);
                         });

}  // namespace
}  // namespace tolvex
