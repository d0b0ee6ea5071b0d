// Window primitives shared by the indicator types: the period check, the
// running-sum window, the bounded FIFO window, the lag window and the two
// forms of rolling extremes. Each primitive belongs to one evaluator.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "errors.h"
#include "result.h"

namespace tolvex {

// The largest window length any constructor accepts (2^24).
inline constexpr std::size_t MAX_PERIOD = 16777216;

inline constexpr std::string_view kMaxPeriodMessage =
    "period exceeds the maximum supported window length (see MAX_PERIOD)";

// The check every windowed constructor runs before allocating.
inline Status<IndicatorError> check_period(std::size_t n) {
  if (n == 0) return err(IndicatorError::period_zero());
  if (n > MAX_PERIOD) return err(IndicatorError::invalid_period(kMaxPeriodMessage));
  return Unit{};
}

inline constexpr std::string_view kTooLargeMessage = "window length is too large to allocate";

// For sizes that have no upper limit of their own (a lookback, a count of
// bins or lags, a sum of other lengths) but still size storage: a value
// that could never be stored, or one a decoder saturated, is refused
// before anything is allocated.
inline Status<IndicatorError> check_storable(std::size_t n) {
  if (n > MAX_PERIOD) return err(IndicatorError::invalid_period(kTooLargeMessage));
  return Unit{};
}

// Window storage follows the data, not the length: a window starts with no
// storage and doubles it as values arrive, never past its length, so it holds
// memory for min(length, values seen) and a full window never allocates. A
// length near MAX_PERIOD costs nothing until the values are there.
inline constexpr std::size_t kFirstSlots = 8;

// The slot count after one growth step: doubled, at least kFirstSlots, at
// most the window length.
inline std::size_t grown_slots(std::size_t slots, std::size_t length) {
  return std::min(length, std::max(kFirstSlots, 2 * slots));
}

// A block of `slots` items whose first `count` are at(0), at(1), ... The
// caller swaps it in only once it is filled, so a failed allocation leaves
// the old block as it was.
template <class T, class At>
std::vector<T> regrown(std::size_t slots, std::size_t count, At at) {
  std::vector<T> block(slots);
  for (std::size_t i = 0; i < count; ++i) block[i] = at(i);
  return block;
}

// For a buffer used only once a window is full (weights, scratch space):
// called before a push into a window holding `held` of its `length` values,
// sizes `buf` to `length` on the push that fills the window. Sized then
// rather than at construction, it follows the data like the window; sized
// before the push, a failed allocation leaves the owner as it was.
template <class T>
bool size_on_fill(std::vector<T>& buf, std::size_t held, std::size_t length) {
  if (buf.size() == length || held + 1 < length) return false;
  buf.resize(length);
  return true;
}

// A bounded first-in-first-out ring; pushing into a full window evicts the
// oldest.
template <class T>
class FifoWindow {
 public:
  explicit FifoWindow(std::size_t capacity = 1) : cap_(capacity == 0 ? 1 : capacity) {}

  std::size_t capacity() const { return cap_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  bool is_full() const { return size_ == cap_; }

  // Appends `v`; when full, the oldest item is dropped first.
  void push(const T& v) {
    if (size_ == cap_) {
      buf_[head_] = v;
      head_ = next(head_);
    } else if (size_ < slots_) {
      buf_[index(size_)] = v;
      ++size_;
    } else {
      push_grown(v);
    }
  }
  // Removes and returns the oldest item. The window must not be empty.
  T pop_front() {
    T v = buf_[head_];
    head_ = next(head_);
    --size_;
    return v;
  }
  const T& oldest() const { return buf_[head_]; }
  const T& newest() const { return buf_[index(size_ - 1)]; }
  // Item by position from the oldest (0) to the newest (size() - 1).
  const T& operator[](std::size_t i) const { return buf_[index(i)]; }
  // Item by age: 0 is the newest, 1 the one before it, ...
  const T& back(std::size_t age) const { return buf_[index(size_ - 1 - age)]; }

  // Visits the items oldest first, as two contiguous runs of the ring. The
  // bounds are read once: `f` often adds into a counter of the callers,
  // which the compiler must otherwise assume could change them.
  template <class F>
  void for_each(F&& f) const {
    const T* buf = buf_.data();
    const std::size_t head = head_;
    const std::size_t size = size_;
    const std::size_t first = std::min(size, slots_ - head);
    for (std::size_t i = 0; i < first; ++i) f(buf[head + i]);
    for (std::size_t i = 0; i < size - first; ++i) f(buf[i]);
  }

 private:
  // The ring runs over the slots held so far, which is the whole length
  // once the window has filled.
  std::size_t next(std::size_t i) const { return i + 1 == slots_ ? 0 : i + 1; }
  std::size_t index(std::size_t i) const {
    std::size_t j = head_ + i;
    return j >= slots_ ? j - slots_ : j;
  }
  // Unrolls the ring into a larger block, oldest first, then appends. Kept
  // out of line: it runs a few dozen times in a window's life at most.
  // Takes `v` by value: it may be an item of the block about to be
  // replaced, and the caller's value need not go through memory.
  [[gnu::noinline, gnu::cold]] void push_grown(T v) {
    buf_ = regrown<T>(grown_slots(slots_, cap_), size_,
                      [this](std::size_t i) { return buf_[index(i)]; });
    slots_ = buf_.size();
    head_ = 0;
    buf_[size_++] = v;
  }

  std::vector<T> buf_;
  // buf_.size(), kept beside it: the ring reads it on every step.
  std::size_t slots_ = 0;
  std::size_t cap_;
  std::size_t head_ = 0;
  std::size_t size_ = 0;
};

// The running-sum window behind `Sma`: constant-time push, with the sum
// recomputed exactly from the held values every 16 * n pushes to bound the
// drift of the running sum.
class SumWindow {
 public:
  explicit SumWindow(std::size_t n) : n_(n) {}

  void push(double x) {
    if (count_ < n_) {
      if (count_ == buf_.size()) grow();
      buf_[head_] = x;
      sum_ = x + sum_;
      ++count_;
    } else {
      double old = buf_[head_];
      buf_[head_] = x;
      sum_ = x + (sum_ - old);
    }
    head_ = head_ + 1 == n_ ? 0 : head_ + 1;
    if (++pushes_ >= 16 * n_) {
      rebuild();
      pushes_ = 0;
    }
  }

  bool is_full() const { return count_ == n_; }
  std::size_t count() const { return count_; }
  std::size_t capacity() const { return n_; }
  double sum() const { return sum_; }
  std::optional<double> mean() const {
    if (count_ < n_) return std::nullopt;
    return sum_ / static_cast<double>(n_);
  }
  // Value by position from the oldest (0) once the window is full.
  double operator[](std::size_t i) const {
    std::size_t start = count_ < n_ ? 0 : head_;
    std::size_t j = start + i;
    return buf_[j >= n_ ? j - n_ : j];
  }

 private:
  // Until the window is full the values sit in order from slot 0, and
  // head == count.
  [[gnu::noinline, gnu::cold]] void grow() {
    buf_ = regrown<double>(grown_slots(buf_.size(), n_), count_,
                           [this](std::size_t i) { return buf_[i]; });
  }
  void rebuild() {
    // Oldest to newest: from head to the end, then from the start to head.
    double s = -0.0;
    for (std::size_t i = head_; i < n_; ++i) s += buf_[i];
    for (std::size_t i = 0; i < head_; ++i) s += buf_[i];
    sum_ = s;
  }

  std::vector<double> buf_;
  std::size_t n_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
  double sum_ = 0.0;
  std::size_t pushes_ = 0;
};

// Holds the last n + 1 values, so that the oldest is the value exactly n
// steps before the newest once full.
class LagWindow {
 public:
  explicit LagWindow(std::size_t n) : win_(n + 1) {}
  void push(double x) { win_.push(x); }
  bool is_full() const { return win_.is_full(); }
  // The value n steps back; only meaningful when full.
  double lagged() const { return win_.oldest(); }
  double newest() const { return win_.newest(); }
  const FifoWindow<double>& window() const { return win_; }

 private:
  FifoWindow<double> win_;
};

// Rolling extremes by scanning the window, oldest to newest, with maxNum /
// minNum semantics (a NaN operand is ignored). Linear in the window.
template <class Window, class Get>
double scan_max(const Window& w, Get get) {
  double m = -std::numeric_limits<double>::infinity();
  w.for_each([&](const auto& item) { m = std::fmax(m, get(item)); });
  return m;
}
template <class Window, class Get>
double scan_min(const Window& w, Get get) {
  double m = std::numeric_limits<double>::infinity();
  w.for_each([&](const auto& item) { m = std::fmin(m, get(item)); });
  return m;
}
inline double scan_max(const FifoWindow<double>& w) {
  return scan_max(w, [](double v) { return v; });
}
inline double scan_min(const FifoWindow<double>& w) {
  return scan_min(w, [](double v) { return v; });
}

// A ring deque of bounded capacity: push at the back, pop at either end.
// Its storage grows, on request, up to the capacity.
template <class T>
class RingDeque {
 public:
  explicit RingDeque(std::size_t cap) : cap_(cap == 0 ? 1 : cap) {}
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  // Slots held now; grows up to the capacity.
  std::size_t slots() const { return buf_.size(); }
  // Takes one more growth step unless the capacity is reached.
  [[gnu::noinline, gnu::cold]] void grow() {
    if (buf_.size() == cap_) return;
    buf_ = regrown<T>(grown_slots(buf_.size(), cap_), size_,
                      [this](std::size_t i) { return buf_[wrap(head_ + i)]; });
    head_ = 0;
  }
  // Needs a free slot (size() < slots()): the owner grows the storage
  // ahead, which keeps this check off the per-step path.
  void push_back(T v) {
    buf_[wrap(head_ + size_)] = v;
    ++size_;
  }
  void pop_front() {
    head_ = wrap(head_ + 1);
    --size_;
  }
  void pop_back() { --size_; }
  const T& front() const { return buf_[head_]; }
  const T& back() const { return buf_[wrap(head_ + size_ - 1)]; }

 private:
  std::size_t wrap(std::size_t i) const { return i >= buf_.size() ? i - buf_.size() : i; }
  std::vector<T> buf_;
  std::size_t cap_;
  std::size_t head_ = 0;
  std::size_t size_ = 0;
};

// Rolling maximum (or minimum) by a monotonic queue of sequence numbers:
// amortised constant time per step. Among equal values the newest survives.
class ExtremeQueue {
 public:
  enum class Kind { Max, Min };
  ExtremeQueue(std::size_t window, Kind kind)
      : window_(window), kind_(kind), seq_(window + 1), val_(window + 1) {}

  // Adds the value of the next step and returns the window's extreme.
  double push(double v) {
    if (next_ == grow_at_) grow();
    uint64_t t = next_++;
    while (!seq_.empty() && seq_.front() + window_ <= t) {
      seq_.pop_front();
      val_.pop_front();
    }
    while (!seq_.empty() && dominated(val_.back(), v)) {
      seq_.pop_back();
      val_.pop_back();
    }
    seq_.push_back(t);
    val_.push_back(v);
    return val_.front();
  }
  double extreme() const { return val_.front(); }
  // Steps since the extreme was pushed (0 when it is the newest value).
  std::size_t age() const { return static_cast<std::size_t>(next_ - 1 - seq_.front()); }
  // Number of values pushed so far.
  std::size_t steps() const { return static_cast<std::size_t>(next_); }
  bool is_full() const { return next_ >= window_; }

 private:
  bool dominated(double old, double v) const { return kind_ == Kind::Max ? old <= v : old >= v; }
  // The queue never holds more entries than steps seen, so its storage grows
  // with the steps, before anything changes: it is complete once the window
  // is, however the values move afterwards.
  [[gnu::noinline, gnu::cold]] void grow() {
    seq_.grow();
    val_.grow();
    grow_at_ = seq_.slots();
  }

  std::size_t window_;
  Kind kind_;
  RingDeque<uint64_t> seq_;
  RingDeque<double> val_;
  uint64_t next_ = 0;
  // The step at which the storage grows next; once it covers the window,
  // a step already passed.
  uint64_t grow_at_ = 0;
};

}  // namespace tolvex
