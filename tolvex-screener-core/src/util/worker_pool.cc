#include "util/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace tolvex::screener {

namespace {

thread_local bool tls_in_pool_task = false;

}  // namespace

// One caller's job. It lives in the caller's frame: workers reach it only
// while it is listed as open, and the caller unlists it and waits until no
// worker is inside before its frame ends.
struct WorkerPool::Job {
  std::size_t n = 0;
  void (*task)(void*, std::size_t) = nullptr;
  void* ctx = nullptr;
  std::atomic<std::size_t> next{0};
  // The first failure of the job. Only the thread that flips `failed`
  // writes `error`; the caller reads it after every worker has left the
  // job under the pool's mutex, which orders the write before the read.
  std::atomic<bool> failed{false};
  std::exception_ptr error;

  // Guarded by the pool's mutex.
  std::size_t seats = 0;   // workers that may still join
  std::size_t joined = 0;  // workers currently inside the job
  Job* later = nullptr;    // the next open job, in order of opening

  // Nothing may escape: on a worker it would end the process, and on the
  // caller it would unwind the frame that tasks still running read from.
  void drain() noexcept {
    while (!failed.load(std::memory_order_relaxed)) {
      const std::size_t i = next.fetch_add(1);
      if (i >= n) return;
      try {
        task(ctx, i);
      } catch (...) {
        bool first = false;
        if (failed.compare_exchange_strong(first, true)) error = std::current_exception();
      }
    }
  }
};

struct WorkerPool::Shared {
  std::mutex m;
  std::condition_variable wake;  // a job opened
  std::condition_variable idle;  // a worker left a job
  Job* oldest = nullptr;         // the open jobs, oldest first
  Job* newest = nullptr;

  // The oldest open job with a free seat, or nullptr.
  Job* seat() const {
    for (Job* j = oldest; j; j = j->later)
      if (j->seats > 0) return j;
    return nullptr;
  }
  void open(Job& job) {
    (newest ? newest->later : oldest) = &job;
    newest = &job;
  }
  void close(Job& job) {
    Job* before = nullptr;
    for (Job* j = oldest; j != &job; j = j->later) before = j;
    (before ? before->later : oldest) = job.later;
    if (newest == &job) newest = before;
    job.later = nullptr;
    job.seats = 0;
  }
};

WorkerPool& WorkerPool::instance() {
  // Deliberately never destroyed: workers may still be parked at exit.
  static WorkerPool* pool = new WorkerPool();
  return *pool;
}

WorkerPool::WorkerPool() : shared_(new Shared) {
  const unsigned hw = std::thread::hardware_concurrency();
  const std::size_t wanted = hw > 1 ? hw - 1 : 0;
  // A thread that cannot be started (no memory left for its stack) leaves a
  // smaller pool: the pool must exist, since started workers point into it.
  for (std::size_t t = 0; t < wanted; ++t) {
    try {
      std::thread([this] { worker_loop(); }).detach();
    } catch (const std::exception&) {
      break;
    }
    ++threads_;
  }
}

void WorkerPool::worker_loop() {
  tls_in_pool_task = true;
  Shared& s = *shared_;
  std::unique_lock lock(s.m);
  for (;;) {
    Job* job = nullptr;
    s.wake.wait(lock, [&] { return (job = s.seat()) != nullptr; });
    --job->seats;
    ++job->joined;
    lock.unlock();
    job->drain();
    lock.lock();
    if (--job->joined == 0) s.idle.notify_all();
  }
}

void WorkerPool::run(std::size_t n, void (*task)(void*, std::size_t), void* ctx,
                     std::size_t max_workers) {
  if (n == 0) return;
  const std::size_t helpers = max_workers == 0 ? threads_ : std::min(threads_, max_workers - 1);
  if (tls_in_pool_task || helpers == 0 || n == 1) {
    for (std::size_t i = 0; i < n; ++i) task(ctx, i);
    return;
  }
  Shared& s = *shared_;
  Job job;
  job.n = n;
  job.task = task;
  job.ctx = ctx;
  job.seats = std::min(helpers, n - 1);
  {
    std::lock_guard lock(s.m);
    s.open(job);
  }
  s.wake.notify_all();
  // The caller works too, and tasks it runs must not reenter the pool.
  tls_in_pool_task = true;
  job.drain();
  tls_in_pool_task = false;
  {
    std::unique_lock lock(s.m);
    // Every index is claimed or skipped once drain returns; unlist the job
    // so no late worker joins, then wait for those still running a task.
    s.close(job);
    s.idle.wait(lock, [&] { return job.joined == 0; });
  }
  if (job.error) std::rethrow_exception(job.error);
}

}  // namespace tolvex::screener
