// Ranks of the values of a window kept in slots: the values held sorted
// beside the slot each sits in, so that replacing one value costs two
// bisections and a block move, and ranking the whole window one pass.
// Ranks are ascending and 1-based; equal values share the average of the
// ranks they occupy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolvex {

class SlotRanks {
 public:
  // Puts `v` in slot `slot`: a new slot when slot == size(), else in place
  // of the value it held (`old`).
  void insert(std::size_t slot, double v);
  void replace(std::size_t slot, double old, double v);
  std::size_t size() const { return sorted_.size(); }

  // Writes the rank of each slot's value to ranks[slot] (ranks must hold
  // size() entries).
  void rank(std::vector<double>& ranks) const;

 private:
  struct Entry {
    double value;
    std::size_t slot;
  };
  std::size_t lower_bound(double v) const;

  std::vector<Entry> sorted_;
};

}  // namespace tolvex
