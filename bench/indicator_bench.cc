// Per-indicator benchmark: nanoseconds per step for every registered type
// over a fixed generated series, streamed (one `update` per step) and
// batched (one `update_batch` over the whole run), and a check that neither
// steady-state loop touches the heap.
//
// Usage: indicator_bench [--portable] [Name ...]   (no names: every type)
//   --portable  runs the portable build of the hot loops, where every fused
//               multiply-add is a library call, even where the processor
//               has the instruction.
//
// Each type is built with the typical parameters of its registry row, warmed up on a
// prefix of the series, then timed over 100,000 bars on the current core.
// The timed loops run with a replaced global operator new that counts
// calls; the "allocs" column is that count for both loops and should be 0.
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fma_path.h"
#include "indicator_bases.h"
#include "registry.h"
#include "sample_market.h"

namespace {

// The allocation probe has to be process-wide: operator new is global.
std::atomic<bool> g_counting{false};
std::atomic<uint64_t> g_allocations{0};

void* counted_alloc(std::size_t size) {
  if (g_counting.load(std::memory_order_relaxed))
    g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* counted_aligned_alloc(std::size_t size, std::align_val_t align) {
  if (g_counting.load(std::memory_order_relaxed))
    g_allocations.fetch_add(1, std::memory_order_relaxed);
  std::size_t a = static_cast<std::size_t>(align);
  std::size_t rounded = (size + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, rounded == 0 ? a : rounded)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return counted_alloc(size);
}
void* operator new[](std::size_t size) {
  return counted_alloc(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
  return counted_aligned_alloc(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a) {
  return counted_aligned_alloc(size, a);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

namespace {

using tolvex::IndicatorInput;
using tolvex::IndicatorRow;

constexpr std::size_t kWarmupBars = 1000;
constexpr std::size_t kTimedBars = 100000;
constexpr std::size_t kRepeats = 5;

std::vector<double> params_for(const IndicatorRow& row) {
  const std::span<const double> p = row.typical.span();
  return {p.begin(), p.end()};
}

std::string params_text(const std::vector<double>& p) {
  std::string s;
  char buf[32];
  for (double v : p) {
    std::snprintf(buf, sizeof buf, "%s%g", s.empty() ? "" : ",", v);
    s += buf;
  }
  return s;
}

struct Measure {
  double ns_per_update = 0;
  double ns_per_batch_step = 0;
  uint64_t allocations = 0;
  std::size_t values = 0;
};

// The per-step inputs, built before timing. "Plain" steps carry only the
// bar and the reference close, which is all most types read; "full" steps
// add every side feed and are used for the types that give no value on
// plain steps.
struct Steps {
  std::vector<IndicatorInput> plain;
  std::vector<IndicatorInput> full;
};

Steps steps_of(const tolvex::sample::Market& m) {
  Steps s;
  s.plain.reserve(m.bars.size());
  s.full.reserve(m.bars.size());
  for (std::size_t i = 0; i < m.bars.size(); ++i) {
    s.plain.push_back(m.plain(i));
    s.full.push_back(m.full(i));
  }
  return s;
}

// CPU time of this thread: on a shared machine wall time would also count
// the slices other processes take.
double thread_ns() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e9 + static_cast<double>(ts.tv_nsec);
}

// The same run through `update_batch`: one call for the warm-up prefix, one
// timed call for the rest, writing values and presence as a scan would.
void measure_batch(const IndicatorRow& row, const std::vector<double>& params,
                   const std::vector<IndicatorInput>& steps, Measure& best) {
  best.ns_per_batch_step = 1e300;
  std::vector<double> values(kWarmupBars + kTimedBars);
  std::unique_ptr<bool[]> present(new bool[kWarmupBars + kTimedBars]);
  const std::span<const IndicatorInput> all(steps.data(), kWarmupBars + kTimedBars);
  double sink = 0;
  for (std::size_t rep = 0; rep < kRepeats; ++rep) {
    auto built = tolvex::build_from_row(row, params);
    tolvex::IndicatorEvaluator& ev = **built;
    ev.update_batch(all.first(kWarmupBars), values, {present.get(), kWarmupBars});
    g_allocations.store(0);
    g_counting.store(true);
    double start = thread_ns();
    ev.update_batch(all.subspan(kWarmupBars), std::span(values).subspan(kWarmupBars),
                    {present.get() + kWarmupBars, kTimedBars});
    double stop = thread_ns();
    g_counting.store(false);
    if (rep == 0) best.allocations += g_allocations.load();
    best.ns_per_batch_step = std::min(best.ns_per_batch_step, (stop - start) / kTimedBars);
    sink += values[kWarmupBars + kTimedBars - 1];
  }
  if (sink == 1.2345) std::puts("");
}

Measure measure(const IndicatorRow& row, const std::vector<double>& params,
                const std::vector<IndicatorInput>& steps) {
  Measure best;
  best.ns_per_update = 1e300;
  double sink = 0;
  for (std::size_t rep = 0; rep < kRepeats; ++rep) {
    auto built = tolvex::build_from_row(row, params);
    tolvex::IndicatorEvaluator& ev = **built;
    for (std::size_t i = 0; i < kWarmupBars; ++i) {
      if (auto v = ev.update(steps[i])) sink += *v;
    }
    std::size_t values = 0;
    g_allocations.store(0);
    g_counting.store(true);
    double start = thread_ns();
    for (std::size_t i = kWarmupBars; i < kWarmupBars + kTimedBars; ++i) {
      if (auto v = ev.update(steps[i])) {
        sink += *v;
        ++values;
      }
    }
    double stop = thread_ns();
    g_counting.store(false);
    double ns = (stop - start) / kTimedBars;
    if (rep == 0) best.allocations = g_allocations.load();
    best.ns_per_update = std::min(best.ns_per_update, ns);
    best.values = values;
  }
  // Keeps the optimiser from dropping the loop.
  if (sink == 1.2345) std::puts("");
  measure_batch(row, params, steps, best);
  return best;
}

// The harness's own cost per step: the close base's virtual update handing
// the close to a stage that returns it, timed like the real types.
class Baseline final : public tolvex::CloseDriven<Baseline> {
 public:
  std::optional<double> push(double x) { return x; }
  std::size_t warmup() const override { return 1; }
};

const IndicatorRow kBaselineRow{
    .name = "(baseline)",
    .factory = {"",
                [](const tolvex::Params&) {
                  return tolvex::Result<tolvex::IndicatorBox, tolvex::IndicatorError>(
                      tolvex::IndicatorBox(std::make_unique<Baseline>()));
                }},
    .summary = "The harness's own cost."};

bool wanted(std::string_view name, int argc, char** argv) {
  bool any = false;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') continue;
    any = true;
    if (name == argv[i]) return true;
  }
  return !any;
}

}  // namespace

int main(int argc, char** argv) {
  // One core: stay on the one we started on.
  int cpu = sched_getcpu();
  if (cpu >= 0) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof set, &set);
  }
  bool portable = false;
  for (int i = 1; i < argc; ++i) portable = portable || std::string_view(argv[i]) == "--portable";
  const bool hardware = tolvex::use_hardware_fma(!portable);
  std::printf("fused multiply-add: %s\n", hardware ? "hardware" : "library call");
  // Side-feed records are cycled from a small pool; the timed loop only
  // borrows them.
  tolvex::sample::Market market(tolvex::sample::Shape{});
  market.grow(kWarmupBars + kTimedBars);
  Steps steps = steps_of(market);
  std::printf("%-28s %-22s %8s %10s %10s %8s %7s %6s\n", "type", "params", "warmup", "ns/update",
              "ns/batch", "values", "allocs", "feeds");
  std::size_t failures = 0, allocating = 0;
  Measure base = measure(kBaselineRow, {}, steps.plain);
  std::printf("%-28s %-22s %8d %10.2f %10.2f %8zu %7llu %6s\n", "(baseline)", "", 1,
              base.ns_per_update, base.ns_per_batch_step, base.values,
              static_cast<unsigned long long>(base.allocations), "plain");
  for (std::span<const IndicatorRow> family : tolvex::registry_families()) {
    for (const IndicatorRow& row : family) {
      if (!wanted(row.name, argc, argv)) continue;
      std::vector<double> params = params_for(row);
      auto built = tolvex::build_from_row(row, params);
      std::string shown = params_text(params);
      if (!built) {
        ++failures;
        std::printf("%-28.*s %-22s build failed: %s\n", static_cast<int>(row.name.size()),
                    row.name.data(), shown.c_str(), tolvex::to_string(built.error()).c_str());
        continue;
      }
      std::size_t warmup = (*built)->warmup();
      Measure m = measure(row, params, steps.plain);
      const char* feed = "plain";
      if (m.values == 0) {
        m = measure(row, params, steps.full);
        feed = "full";
      }
      if (m.allocations != 0) ++allocating;
      std::printf("%-28.*s %-22s %8zu %10.2f %10.2f %8zu %7llu %6s\n",
                  static_cast<int>(row.name.size()), row.name.data(), shown.c_str(), warmup,
                  m.ns_per_update, m.ns_per_batch_step, m.values,
                  static_cast<unsigned long long>(m.allocations), feed);
    }
  }
  std::printf("\n%zu types failed to build, %zu allocated in the steady state\n", failures,
              allocating);
  return allocating == 0 ? 0 : 1;
}
