// The run counting of the sequential studies: each close is compared with
// the close `a` bars earlier, and two counts, each capped, follow the runs
// of lower and of higher closes. It is the setup count (a lower run is a buy
// setup, a higher run a sell setup) and the run count of the line and
// risk-level studies.
#pragma once

#include <cstddef>
#include <optional>

#include "records.h"
#include "window.h"

namespace tolvex {

enum class CloseMove { Lower, Higher, Equal };

inline double close_of(double close) {
  return close;
}
inline double close_of(const Candle& bar) {
  return bar.close;
}

// `Item` is what the ring keeps of each previous bar: its close, or the
// whole bar when the owner looks further back at more than the close.
template <class Item>
class CloseRunCounter {
 public:
  // Counts once `wait` previous items are held (wait >= a); the ring keeps
  // exactly that many.
  CloseRunCounter(std::size_t a, std::size_t cap, std::size_t wait)
      : ring_(wait), a_(a), cap_(cap) {}

  // Counts `close` against the close a items back, before the bar joins the
  // ring. Nothing is counted while the ring is still filling.
  std::optional<CloseMove> count(double close) {
    if (!ring_.is_full()) return std::nullopt;
    const double then = close_of(ring_.back(a_ - 1));
    if (close < then) {
      lower_ = capped(lower_);
      higher_ = 0;
      return CloseMove::Lower;
    }
    if (close > then) {
      higher_ = capped(higher_);
      lower_ = 0;
      return CloseMove::Higher;
    }
    lower_ = 0;
    higher_ = 0;
    return CloseMove::Equal;
  }
  // The bar joins the ring once the owner has read what it needs.
  void append(const Item& item) { ring_.push(item); }

  // The previous item k bars back (1 is the previous bar), k <= wait.
  const Item& ago(std::size_t k) const { return ring_.back(k - 1); }

  std::size_t lower() const { return lower_; }
  std::size_t higher() const { return higher_; }
  bool lower_complete() const { return lower_ == cap_; }
  bool higher_complete() const { return higher_ == cap_; }
  // +lower run, else -higher run, else 0.
  double signed_count() const {
    if (lower_ != 0) return static_cast<double>(lower_);
    if (higher_ != 0) return -static_cast<double>(higher_);
    return 0.0;
  }

 private:
  std::size_t capped(std::size_t n) const { return n < cap_ ? n + 1 : cap_; }

  FifoWindow<Item> ring_;
  std::size_t a_;
  std::size_t cap_;
  std::size_t lower_ = 0;
  std::size_t higher_ = 0;
};

}  // namespace tolvex
