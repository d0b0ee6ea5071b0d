// The gains and losses of a window of returns, scanned oldest first: the
// basis of the trade statistics and of the profit factor.
#pragma once

#include <cstddef>
#include <limits>

#include "window.h"

namespace tolvex {

// The sums start from +0.0: a window without a gain has gains of exactly 0,
// and a profit factor of -0 would be written as a rounded negative value.
struct GainLoss {
  double gains = 0.0;   // sum of the positive returns
  double losses = 0.0;  // sum of the magnitudes of the negative returns
  std::size_t wins = 0;
  std::size_t defeats = 0;
};

inline GainLoss gain_loss(const FifoWindow<double>& returns) {
  GainLoss g;
  returns.for_each([&](double r) {
    if (r > 0) {
      g.gains += r;
      ++g.wins;
    } else if (r < 0) {
      g.losses += -r;
      ++g.defeats;
    }
  });
  return g;
}

// gains / losses, with 1 for a window that neither gained nor lost and
// +infinity for one that only gained.
inline double profit_factor(const GainLoss& g) {
  if (g.losses == 0) return g.gains == 0 ? 1.0 : std::numeric_limits<double>::infinity();
  return g.gains / g.losses;
}

}  // namespace tolvex
