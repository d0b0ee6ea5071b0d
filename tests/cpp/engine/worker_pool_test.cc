#include "util/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace tolvex::screener {
namespace {

using namespace std::chrono_literals;

TEST(WorkerPool, MapsEveryIndexOnceInOrder) {
  for (std::size_t workers : {0u, 1u, 2u}) {
    std::atomic<int> calls{0};
    const std::vector<std::uint64_t> out = parallel_map<std::uint64_t>(
        1000,
        [&](std::size_t i) {
          ++calls;
          return static_cast<std::uint64_t>(i * i);
        },
        workers);
    ASSERT_EQ(out.size(), 1000u);
    EXPECT_EQ(calls.load(), 1000);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], i * i) << workers;
  }
  EXPECT_TRUE(parallel_map<int>(0, [](std::size_t) { return 1; }).empty());
}

TEST(WorkerPool, NestedUseRunsInline) {
  // A task that maps again must not wait for the pool it is running on.
  const std::vector<int> out = parallel_map<int>(8, [](std::size_t i) {
    const std::vector<int> inner =
        parallel_map<int>(50, [i](std::size_t j) { return static_cast<int>(i + j); });
    int sum = 0;
    for (int v : inner) sum += v;
    return sum;
  });
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], static_cast<int>(50 * i + 1225));
}

// Two tasks meet, one on the caller and one on a worker; one of them throws
// while the other is still busy with state in the caller's frame. The
// exception must reach the caller only after the busy task has finished,
// whichever thread threw.
TEST(WorkerPool, ExceptionReachesCallerAfterEveryTaskEnded) {
  if (WorkerPool::instance().size() < 2) GTEST_SKIP() << "no worker thread on this machine";
  for (const bool caller_throws : {true, false}) {
    SCOPED_TRACE(caller_throws ? "caller throws" : "worker throws");
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> started{0};
    std::atomic<bool> met{true};
    bool busy_task_done = false;  // in the caller's frame, written by the busy task
    const auto task = [&](std::size_t) {
      ++started;
      const auto deadline = std::chrono::steady_clock::now() + 10s;
      while (started.load() < 2)
        if (std::chrono::steady_clock::now() > deadline) {
          met = false;
          return 0;
        }
      const bool on_caller = std::this_thread::get_id() == caller;
      if (on_caller == caller_throws) throw std::runtime_error(on_caller ? "caller" : "worker");
      std::this_thread::sleep_for(50ms);
      busy_task_done = true;
      return 0;
    };
    try {
      parallel_map<int>(2, task, 2);
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), caller_throws ? "caller" : "worker");
      EXPECT_TRUE(busy_task_done);
    }
    ASSERT_TRUE(met.load()) << "the worker never joined the job";
  }
}

TEST(WorkerPool, FailedJobSkipsTheRestAndLeavesThePoolUsable) {
  for (const std::size_t workers : {0u, 1u}) {
    SCOPED_TRACE(workers);
    std::atomic<int> calls{0};
    EXPECT_THROW(parallel_map<int>(
                     10000,
                     [&](std::size_t i) -> int {
                       ++calls;
                       throw std::out_of_range(std::to_string(i));
                     },
                     workers),
                 std::out_of_range);
    EXPECT_LT(calls.load(), 10000);
    const std::vector<int> out = parallel_map<int>(
        100, [](std::size_t i) { return static_cast<int>(i); }, workers);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], static_cast<int>(i));
  }
}

// A caller whose job is held up must not hold up another caller's job: the
// second one finishes (its caller working, or the worker helping) while the
// first still waits for it.
TEST(WorkerPool, ConcurrentCallersDoNotQueueBehindEachOther) {
  std::atomic<bool> second_done{false};
  std::atomic<bool> gave_up{false};
  std::thread first([&] {
    parallel_map<int>(4, [&](std::size_t) {
      const auto deadline = std::chrono::steady_clock::now() + 10s;
      while (!second_done.load())
        if (std::chrono::steady_clock::now() > deadline) {
          gave_up = true;
          return 0;
        }
      return 0;
    });
  });
  std::thread second([&] {
    std::this_thread::sleep_for(20ms);  // let the first job open
    const std::vector<int> out =
        parallel_map<int>(1000, [](std::size_t i) { return static_cast<int>(i); });
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], static_cast<int>(i));
    second_done = true;
  });
  second.join();
  first.join();
  EXPECT_FALSE(gave_up.load()) << "the second job waited for the first";
}

}  // namespace
}  // namespace tolvex::screener
