/*
 * Counts heap requests and their bytes while an AllocationProbe is alive, and can make requests
 * fail. test_heap_allocate counts first, then returns null while failing is set, otherwise takes
 * memory from the raw heap. The probe zeroes the counters before switching counting on, and clears
 * failing when it is destroyed.
 */
#include "contract/allocation_probe.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "support/raw_heap.h"

namespace {

// operator new is process-wide, so the counters have to be too.
std::atomic<bool> g_counting{false};
std::atomic<std::uint64_t> g_calls{0};
std::atomic<std::uint64_t> g_bytes{0};
std::atomic<bool> g_failing{false};

void count(std::size_t size) {
  if (!g_counting.load(std::memory_order_relaxed)) return;
  g_calls.fetch_add(1, std::memory_order_relaxed);
  g_bytes.fetch_add(size, std::memory_order_relaxed);
}

}  // namespace

void* test_heap_allocate(std::size_t size, std::size_t align) {
  count(size);
  // Counted before the failure check, so refused requests still show in calls() and bytes().
  if (g_failing.load(std::memory_order_relaxed)) return nullptr;
  return raw_heap_allocate(size, align);
}
[[gnu::noinline]] void test_heap_release(void* p) {
  std::free(p);
}

#include "support/replace_new.inc"

namespace tolvex::test {

AllocationProbe::AllocationProbe() {
  g_calls.store(0);
  g_bytes.store(0);
  // Enabled only after both resets, so no request is added to an old total.
  g_counting.store(true);
}
AllocationProbe::~AllocationProbe() {
  g_failing.store(false);
  g_counting.store(false);
}
void AllocationProbe::fail(bool on) {
  g_failing.store(on);
}
std::uint64_t AllocationProbe::calls() const {
  return g_calls.load();
}
std::uint64_t AllocationProbe::bytes() const {
  return g_bytes.load();
}

}  // namespace tolvex::test
