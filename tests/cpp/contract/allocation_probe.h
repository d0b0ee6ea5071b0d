// Counts the heap calls of the process, and the bytes they ask for, while a
// probe is alive. The test executable replaces the global operator new to
// do it, so the count covers every allocation, on every thread. A probe can
// also make allocations fail, to show what a failed allocation leaves.
#pragma once

#include <cstdint>

namespace tolvex::test {

// One probe at a time: it starts the count from zero and stops it when it
// goes out of scope.
class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;

  std::uint64_t calls() const;
  std::uint64_t bytes() const;
  // From the next heap call on, every call fails with std::bad_alloc until
  // `fail(false)`.
  void fail(bool on);
};

}  // namespace tolvex::test
