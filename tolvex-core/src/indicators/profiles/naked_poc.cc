#include "indicators/profiles/naked_poc.h"

#include <algorithm>
#include <iterator>

namespace tolvex {

namespace {

// The first stored entry at or above `price`, and the first above it.
template <class It>
It first_at_or_above(It begin, It end, double price) {
  return std::partition_point(begin, end, [price](const auto& s) { return s.price < price; });
}
template <class It>
It first_above(It begin, It end, double price) {
  return std::partition_point(begin, end, [price](const auto& s) { return s.price <= price; });
}

}  // namespace

void NakedPoc::remove_touched(double low, double high) {
  const auto from = first_at_or_above(stored_.begin(), stored_.end(), low);
  const auto to = first_above(from, stored_.end(), high);
  stored_.erase(from, to);
}

// The list has no bound, so it grows by doubling; the first block reserves
// room for the few dozen prices a list usually holds.
void NakedPoc::store(double price) {
  if (stored_.capacity() == 0) stored_.reserve(kFirstStored);
  // After every equal price: the newest entry has the largest sequence.
  const auto at = first_above(stored_.begin(), stored_.end(), price);
  stored_.insert(at, Stored{price, next_seq_++});
}

// The entry minimising (|P - C|, seq), as a scan of the whole list in storing
// order would find it. Rounded distances only grow away from the close on
// either side, so the candidates are the run of entries next to it whose
// distance equals the closest one on that side.
double NakedPoc::nearest(double close) const {
  const auto split = first_at_or_above(stored_.begin(), stored_.end(), close);
  const Stored* best = nullptr;
  double best_distance = 0;
  auto consider = [&](const Stored& s, double distance) {
    if (best == nullptr || distance < best_distance ||
        (distance == best_distance && s.seq < best->seq)) {
      best = &s;
      best_distance = distance;
    }
  };
  if (split != stored_.end()) {
    const double d = split->price - close;
    for (auto it = split; it != stored_.end() && it->price - close == d; ++it) consider(*it, d);
  }
  if (split != stored_.begin()) {
    const double d = close - std::prev(split)->price;
    for (auto it = split; it != stored_.begin() && close - std::prev(it)->price == d; --it)
      consider(*std::prev(it), d);
  }
  return best == nullptr ? close : best->price;
}

std::optional<double> NakedPoc::push(const Candle& bar) {
  remove_touched(bar.low, bar.high);
  histogram_.size_on_fill(block_.size(), block_.capacity());
  block_.push(bar);
  if (block_.is_full()) {
    histogram_.build(block_);
    store(histogram_.centre(histogram_.poc()));
    while (!block_.empty()) block_.pop_front();
    started_ = true;
  }
  if (!started_) return std::nullopt;
  return nearest(bar.close);
}

}  // namespace tolvex
