// Co-moments of the last n pairs of changes (dx, dy): the first pair only
// primes the changes, so the window is full on the (n + 1)-th pair.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/flat_co_moments.h"
#include "indicators/pairs/pair_changes.h"

namespace tolvex {

class ChangeMoments {
 public:
  explicit ChangeMoments(std::size_t n) : moments_(n) {}

  // Feeds one pair of levels; the moments of the changes once n are held.
  const FlatAwareCoMoments* push(double x, double y) {
    const std::optional<PairChanges::Change> c = changes_.push(x, y);
    if (!c) return nullptr;
    moments_.push(c->dx, c->dy);
    return moments_.is_full() ? &moments_ : nullptr;
  }
  // Pairs of levels before the first value.
  std::size_t warmup() const { return moments_.capacity() + 1; }

 private:
  PairChanges changes_;
  FlatAwareCoMoments moments_;
};

}  // namespace tolvex
