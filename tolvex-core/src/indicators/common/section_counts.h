// One pass over a step's cross-section snapshot, counting what the breadth
// and market-volume types read: advancers and decliners with their volumes,
// new highs and lows, members above their average or on a point-and-figure
// buy signal, and the member count.
//
// The members are read where they lie: nothing is copied or allocated, so a
// type can count every step at the cost of one scan.
#pragma once

#include <cstddef>
#include <span>

#include "records.h"

namespace tolvex {

struct SectionCounts {
  std::size_t advancers = 0;  // change > 0
  std::size_t decliners = 0;  // change < 0; a change of exactly 0 counts in neither
  // Volumes of the advancers and of the decliners, each added in member
  // order starting from -0.0, so a side without members is -0.0.
  double advancing_volume = -0.0;
  double declining_volume = -0.0;
  std::size_t new_highs = 0;
  std::size_t new_lows = 0;
  std::size_t above_ma = 0;
  std::size_t pnf_buy = 0;
  std::size_t members = 0;
};

inline SectionCounts count_section(std::span<const CrossSectionMember> members) {
  SectionCounts c;
  c.members = members.size();
  for (const CrossSectionMember& m : members) {
    if (m.change > 0) {
      ++c.advancers;
      c.advancing_volume += m.volume;
    } else if (m.change < 0) {
      ++c.decliners;
      c.declining_volume += m.volume;
    }
    c.new_highs += m.new_high ? 1 : 0;
    c.new_lows += m.new_low ? 1 : 0;
    c.above_ma += m.above_ma ? 1 : 0;
    c.pnf_buy += m.pnf_buy ? 1 : 0;
  }
  return c;
}

}  // namespace tolvex
