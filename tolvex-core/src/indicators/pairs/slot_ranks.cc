#include "indicators/pairs/slot_ranks.h"

namespace tolvex {

std::size_t SlotRanks::lower_bound(double v) const {
  std::size_t lo = 0, hi = sorted_.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (sorted_[mid].value < v)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

void SlotRanks::insert(std::size_t slot, double v) {
  sorted_.insert(sorted_.begin() + static_cast<std::ptrdiff_t>(lower_bound(v)), Entry{v, slot});
}

void SlotRanks::replace(std::size_t slot, double old, double v) {
  // The old value sits among its equals; find the one in this slot.
  std::size_t at = lower_bound(old);
  while (sorted_[at].slot != slot) ++at;
  const std::size_t to = lower_bound(v);
  // Move the entries between the two positions by one and write the new
  // entry: the vector keeps its size, so nothing is allocated.
  if (to <= at) {
    for (std::size_t i = at; i > to; --i) sorted_[i] = sorted_[i - 1];
    sorted_[to] = Entry{v, slot};
  } else {
    // `to` counts the old entry, which leaves from before it.
    for (std::size_t i = at; i + 1 < to; ++i) sorted_[i] = sorted_[i + 1];
    sorted_[to - 1] = Entry{v, slot};
  }
}

void SlotRanks::rank(std::vector<double>& ranks) const {
  const std::size_t n = sorted_.size();
  for (std::size_t i = 0; i < n;) {
    std::size_t j = i + 1;
    while (j < n && sorted_[j].value == sorted_[i].value) ++j;
    // Positions i .. j - 1 hold ranks i + 1 .. j: their average.
    const double shared = (static_cast<double>(i + 1) + static_cast<double>(j)) / 2.0;
    for (std::size_t k = i; k < j; ++k) ranks[sorted_[k].slot] = shared;
    i = j;
  }
}

}  // namespace tolvex
