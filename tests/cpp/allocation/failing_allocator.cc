/*
 * Decides, for each allocation, whether to return null instead of passing the request to the raw
 * heap, based on a mode set by the public arming functions. must_fail checks whether the current
 * thread counts (counted_here), counts the allocation, then draws down the shared g_left. arm
 * resets all shared counters before storing the new mode.
 */
#include "failing_allocator.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>

#include "support/raw_heap.h"

namespace tolvex::testing {
namespace {

enum Mode : int { kOff, kNth, kBytes };

std::atomic<int> g_mode{kOff};
std::atomic<int> g_threads{0};
// kNth: allocations left before the failing one; kBytes: budget left. It
// only falls, so a one-shot failure is seen by exactly one allocation.
std::atomic<std::int64_t> g_left{0};
std::atomic<std::uint64_t> g_seen{0};
std::atomic<std::uint64_t> g_caller_failures{0};
std::atomic<std::uint64_t> g_other_failures{0};
thread_local bool tls_caller = false;

bool counted_here() {
  switch (static_cast<Threads>(g_threads.load(std::memory_order_relaxed))) {
    case Threads::kCaller:
      return tls_caller;
    case Threads::kOthers:
      return !tls_caller;
    case Threads::kAny:
      break;
  }
  return true;
}

bool must_fail(std::size_t size) {
  const int mode = g_mode.load(std::memory_order_relaxed);
  if (mode == kOff || !counted_here()) return false;
  g_seen.fetch_add(1, std::memory_order_relaxed);
  bool fail = false;
  // fetch_sub returns the prior value: with k=3 the third counted allocation sees 1 and fails,
  // later ones see 0, -1 and pass.
  if (mode == kNth) fail = g_left.fetch_sub(1) == 1;
  if (mode == kBytes) {
    const auto bytes = static_cast<std::int64_t>(size);
    // With a budget of 100, a 60-byte request passes and leaves 40; the next 60 sees 40 < 60 and
    // fails, and so does every later request.
    fail = g_left.fetch_sub(bytes) < bytes;
  }
  if (fail) (tls_caller ? g_caller_failures : g_other_failures).fetch_add(1);
  return fail;
}

void arm(Mode mode, std::int64_t left, Threads threads) {
  // Turning the mode off first keeps allocations on other threads from testing half-reset
  // counters.
  g_mode.store(kOff);
  // Marks the arming thread, which kCaller and kOthers filtering rely on.
  tls_caller = true;
  g_seen.store(0);
  g_caller_failures.store(0);
  g_other_failures.store(0);
  g_left.store(left);
  g_threads.store(static_cast<int>(threads));
  g_mode.store(mode);
}

void* allocate(std::size_t size, std::size_t align) {
  if (must_fail(size)) return nullptr;
  return raw_heap_allocate(size, align);
}

}  // namespace

void fail_nth(std::uint64_t k, Threads threads) {
  arm(kNth, static_cast<std::int64_t>(k), threads);
}
void fail_after_bytes(std::uint64_t bytes) {
  arm(kBytes, static_cast<std::int64_t>(bytes), Threads::kAny);
}
void count_only(Threads threads) {
  // Starting far below zero, the countdown never reaches 1, so only g_seen counts; halving leaves
  // room before int64 underflow.
  arm(kNth, std::numeric_limits<std::int64_t>::min() / 2, threads);
}
void disarm() {
  g_mode.store(kOff);
}
FaultCounts fault_counts() {
  return {g_seen.load(), g_caller_failures.load(), g_other_failures.load()};
}

}  // namespace tolvex::testing

void* test_heap_allocate(std::size_t size, std::size_t align) {
  return tolvex::testing::allocate(size, align);
}
[[gnu::noinline]] void test_heap_release(void* p) {
  std::free(p);
}

#include "support/replace_new.inc"
