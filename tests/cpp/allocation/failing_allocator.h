// A process-wide operator new that can be told to fail: at the k-th
// allocation from now (once), or for good once a byte budget is spent. The
// executable that links failing_allocator.cc routes every C++ allocation
// of every thread through it.
#pragma once

#include <cstdint>

namespace tolvex::testing {

// Which threads a one-shot failure counts: the thread that armed it, the
// others (pool workers), or all of them.
enum class Threads { kAny, kCaller, kOthers };

// The k-th allocation (1-based) from now on the chosen threads throws
// std::bad_alloc (a nothrow form returns null); the others succeed.
void fail_nth(std::uint64_t k, Threads threads = Threads::kAny);
// Every allocation fails once `bytes` more bytes have been handed out.
void fail_after_bytes(std::uint64_t bytes);
// Counts allocations on the chosen threads without failing any.
void count_only(Threads threads = Threads::kAny);
void disarm();

struct FaultCounts {
  std::uint64_t allocations = 0;  // counted since the last arming
  std::uint64_t caller_failures = 0;
  std::uint64_t other_failures = 0;
};
FaultCounts fault_counts();

}  // namespace tolvex::testing
