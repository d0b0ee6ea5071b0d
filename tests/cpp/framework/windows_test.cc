// The window primitives: the SumWindow rebuild, FIFO and lag windows, the
// total order of the sorted window, and storage that grows with the values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <vector>

// The heap probe replaces the global operator new of this executable; its
// source is compiled here because the test areas build one executable each.
#include "contract/allocation_probe.cc"
#include "contract/allocation_probe.h"
#include "indicators/common/resummed_sum.h"
#include "indicators/common/sorted_window.h"
#include "indicators/common/weighted_mean.h"
#include "indicators/common/window_power_sums.h"
#include "window.h"

namespace tolvex {
namespace {

TEST(SumWindow, RebuildAfterSixteenTimesN) {
  // n = 3 over 1e16, 1, -1e16, then ones: the running sum drops the small
  // terms beside 1e16 and stays off by 2 until the exact recompute on push
  // 48, which sums the held values oldest first.
  SumWindow w(3);
  const double xs[] = {1e16, 1, -1e16};
  std::size_t pushes = 0;
  for (double x : xs) w.push(x), ++pushes;
  while (pushes < 47) w.push(1), ++pushes;
  EXPECT_EQ(w.sum(), 1.0);  // drifted: the held values are 1, 1, 1
  w.push(1);
  EXPECT_EQ(w.sum(), 3.0);
  EXPECT_EQ(*w.mean(), 1.0);
  EXPECT_EQ(w[0], 1.0);
}

TEST(SumWindow, MeanOnlyWhenFull) {
  SumWindow w(2);
  w.push(4);
  EXPECT_FALSE(w.mean());
  w.push(-1);
  EXPECT_EQ(*w.mean(), 1.5);
  w.push(3);  // evicts 4
  EXPECT_EQ(*w.mean(), 1.0);
  EXPECT_EQ(w[0], -1);
  EXPECT_EQ(w[1], 3);
}

TEST(FifoWindow, OrderAcrossTheWrap) {
  FifoWindow<double> w(3);
  for (double v : {1, 2, 3, 4, 5}) w.push(v);
  EXPECT_EQ(w.oldest(), 3);
  EXPECT_EQ(w.newest(), 5);
  EXPECT_EQ(w[1], 4);
  EXPECT_EQ(w.back(2), 3);
  EXPECT_EQ(w.pop_front(), 3);
  w.push(6);
  std::vector<double> seen;
  w.for_each([&](double v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<double>{4, 5, 6}));
}

TEST(LagWindow, OldestIsNStepsBack) {
  LagWindow w(2);
  w.push(1);
  w.push(2);
  EXPECT_FALSE(w.is_full());
  w.push(3);
  EXPECT_EQ(w.lagged(), 1);
  w.push(7);
  EXPECT_EQ(w.lagged(), 2);
  EXPECT_EQ(w.newest(), 7);
}

TEST(ExtremeQueue, EqualValuesKeepTheNewest) {
  ExtremeQueue q(3, ExtremeQueue::Kind::Min);
  q.push(2);
  q.push(2);
  EXPECT_EQ(q.age(), 0u);
  q.push(5);
  q.push(6);  // the first 2 left the window; the second still holds it
  EXPECT_EQ(q.extreme(), 2);
  EXPECT_EQ(q.age(), 2u);
  q.push(7);
  EXPECT_EQ(q.extreme(), 5);
}

TEST(TotalOrder, NegativeZeroAndSigns) {
  EXPECT_TRUE(total_order_less(-0.0, 0.0));
  EXPECT_FALSE(total_order_less(0.0, -0.0));
  EXPECT_FALSE(total_order_less(-0.0, -0.0));
  EXPECT_TRUE(total_order_less(-2.0, -1.0));
  EXPECT_TRUE(total_order_less(-1e-300, -0.0));
  EXPECT_TRUE(total_order_less(1.0, 2.0));
  EXPECT_TRUE(total_order_less(-std::numeric_limits<double>::infinity(), -1e308));
}

TEST(SortedWindow, EvictsTheRightZero) {
  // Evicting +0.0 must leave -0.0 in place (and the reverse): a numeric
  // search would remove whichever zero it met first.
  SortedWindow w(2);
  w.push(0.0);
  w.push(-0.0);
  w.push(5);  // evicts +0.0
  ASSERT_EQ(w.sorted().size(), 2u);
  EXPECT_TRUE(std::signbit(w.sorted()[0]));
  w.push(1);  // evicts -0.0
  EXPECT_EQ(w.sorted(), (std::vector<double>{1, 5}));
}

TEST(SortedWindow, MedianOfHugeValuesDoesNotOverflow) {
  SortedWindow w(2);
  w.push(1.5e308);
  w.push(1.7e308);
  EXPECT_EQ(*w.median(), 1.5e308 * 0.5 + 1.7e308 * 0.5);
}

// Every primitive that holds n values, behind one face: built in place (so
// that building is measured alone), fed, and read back as far as its
// interface shows its state.
class AnyWindow {
 public:
  virtual ~AnyWindow() = default;
  virtual void build(std::size_t n) = 0;
  virtual void push(double x) = 0;
  virtual std::vector<double> state() const = 0;
};

template <class W, class Push, class State>
class Held final : public AnyWindow {
 public:
  template <class Make>
  Held(Make make, Push push, State state) : make_(make), push_(push), state_(state) {}
  void build(std::size_t n) override { w_.emplace(make_(n)); }
  void push(double x) override { push_(*w_, x); }
  std::vector<double> state() const override { return state_(*w_); }

 private:
  W (*make_)(std::size_t);
  Push push_;
  State state_;
  std::optional<W> w_;
};

template <class W, class Push, class State>
std::unique_ptr<AnyWindow> held(W (*make)(std::size_t), Push push, State state) {
  return std::make_unique<Held<W, Push, State>>(make, push, state);
}

std::vector<double> items(const FifoWindow<double>& w) {
  std::vector<double> v;
  w.for_each([&](double x) { v.push_back(x); });
  return v;
}

struct Primitive {
  const char* name;
  std::size_t bytes_per_value;
  std::unique_ptr<AnyWindow> (*make)();
};

const Primitive kPrimitives[] = {
    {"FifoWindow", 8,
     [] {
       return held(
           +[](std::size_t n) { return FifoWindow<double>(n); },
           [](FifoWindow<double>& w, double x) { w.push(x); }, items);
     }},
    {"SumWindow", 8,
     [] {
       return held(
           +[](std::size_t n) { return SumWindow(n); }, [](SumWindow& w, double x) { w.push(x); },
           [](const SumWindow& w) {
             std::vector<double> v{w.sum(), static_cast<double>(w.count())};
             if (w.is_full())
               for (std::size_t i = 0; i < w.capacity(); ++i) v.push_back(w[i]);
             return v;
           });
     }},
    {"LagWindow", 8,
     [] {
       return held(
           +[](std::size_t n) { return LagWindow(n); }, [](LagWindow& w, double x) { w.push(x); },
           [](const LagWindow& w) { return items(w.window()); });
     }},
    {"ExtremeQueue", 16,
     [] {
       return held(
           +[](std::size_t n) { return ExtremeQueue(n, ExtremeQueue::Kind::Max); },
           [](ExtremeQueue& q, double x) { q.push(x); },
           [](const ExtremeQueue& q) {
             return std::vector<double>{q.extreme(), static_cast<double>(q.age()),
                                        static_cast<double>(q.steps())};
           });
     }},
    {"SortedWindow", 16,
     [] {
       return held(
           +[](std::size_t n) { return SortedWindow(n); },
           [](SortedWindow& w, double x) { w.push(x); },
           [](const SortedWindow& w) {
             std::vector<double> v = items(w.arrival());
             v.insert(v.end(), w.sorted().begin(), w.sorted().end());
             return v;
           });
     }},
    {"ResummedSum", 8,
     [] {
       return held(
           +[](std::size_t n) { return ResummedSum(n); },
           [](ResummedSum& w, double x) { w.push(x); },
           [](const ResummedSum& w) {
             std::vector<double> v = items(w.window());
             v.push_back(w.sum());
             return v;
           });
     }},
    {"WindowPowerSums", 8,
     [] {
       return held(
           +[](std::size_t n) { return WindowPowerSums<4>(n); },
           [](WindowPowerSums<4>& w, double x) { w.push(x); },
           [](const WindowPowerSums<4>& w) {
             std::vector<double> v = items(w.window());
             for (std::size_t k = 1; k <= 4; ++k) v.push_back(w.sum(k));
             return v;
           });
     }},
    {"WeightedMean", 8,
     [] {
       struct Fed {
         WeightedMean w;
         std::optional<double> last;
       };
       return held(
           +[](std::size_t n) {
             return Fed{WeightedMean(n), std::nullopt};
           },
           [](Fed& f, double x) { f.last = f.w.push(x); },
           [](const Fed& f) { return std::vector<double>{f.last.value_or(-1)}; });
     }},
};

// Rising while the window fills, falling afterwards: a rolling maximum
// holds one entry during the fill and the whole window later.
double value_at(std::size_t i, std::size_t n) {
  return i < n ? static_cast<double>(i) : static_cast<double>(3 * n - i);
}

TEST(WindowStorage, GrowsWithTheValuesAndStopsWhenFull) {
  constexpr std::size_t n = 3000;
  for (const Primitive& p : kPrimitives) {
    SCOPED_TRACE(p.name);
    std::unique_ptr<AnyWindow> w = p.make();
    test::AllocationProbe probe;
    w->build(n);
    EXPECT_EQ(probe.bytes(), 0u) << "storage taken at construction";
    for (std::size_t i = 0; i < n; ++i) {
      w->push(value_at(i, n));
      // Doubling takes at most twice what is held, counting the blocks
      // given up on the way; a few small blocks are allowed on top.
      const std::size_t held = i + 1;
      if (held == 10 || held == 100 || held == n) {
        EXPECT_LE(probe.bytes(), 4 * held * p.bytes_per_value + 512) << held << " values";
      }
    }
    const std::uint64_t calls = probe.calls();
    for (std::size_t i = n; i < 3 * n; ++i) w->push(value_at(i, n));
    EXPECT_EQ(probe.calls(), calls) << "a full window allocated";
  }
}

TEST(WindowStorage, FailedGrowthLeavesTheWindowAsItWas) {
  // Nine values: the ninth outgrows the first block. The window that saw
  // the failure then goes on exactly like one that never did.
  constexpr std::size_t n = 20;
  for (const Primitive& p : kPrimitives) {
    SCOPED_TRACE(p.name);
    std::unique_ptr<AnyWindow> w = p.make(), twin = p.make();
    w->build(n);
    twin->build(n);
    for (std::size_t i = 0; i < kFirstSlots; ++i) {
      w->push(value_at(i, n));
      twin->push(value_at(i, n));
    }
    const std::vector<double> before = w->state();
    bool threw = false;
    {
      test::AllocationProbe probe;
      probe.fail(true);
      try {
        w->push(-1);
      } catch (const std::bad_alloc&) {
        threw = true;
      }
    }
    ASSERT_TRUE(threw);
    EXPECT_EQ(w->state(), before);
    for (std::size_t i = kFirstSlots; i < 3 * n; ++i) {
      w->push(value_at(i, n));
      twin->push(value_at(i, n));
      ASSERT_EQ(w->state(), twin->state()) << "after push " << i;
    }
  }
}

}  // namespace
}  // namespace tolvex
