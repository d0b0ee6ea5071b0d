// The window behind Aroon and its oscillator: the last n + 1 validated
// bars, with the positions (0 oldest ... n newest) of the highest high and
// the lowest low, the later bar winning ties, turned into percentages.
#pragma once

#include <cstddef>
#include <optional>

#include "records.h"
#include "window.h"

namespace tolvex {

struct AroonLines {
  double up;
  double down;
};

class AroonWindow {
 public:
  explicit AroonWindow(std::size_t n)
      : highs_(n + 1, ExtremeQueue::Kind::Max),
        lows_(n + 1, ExtremeQueue::Kind::Min),
        n_(n),
        nf_(static_cast<double>(n)) {}

  // The lines once n + 1 bars are held. The queues keep the newest of
  // equal extremes, which is the tie rule, and their age is the distance
  // from the newest bar.
  std::optional<AroonLines> push(const Candle& bar) {
    highs_.push(bar.high);
    lows_.push(bar.low);
    if (!highs_.is_full()) return std::nullopt;
    const double i_high = static_cast<double>(n_ - highs_.age());
    const double i_low = static_cast<double>(n_ - lows_.age());
    return AroonLines{i_high * 100.0 / nf_, i_low * 100.0 / nf_};
  }
  std::size_t period() const { return n_; }

 private:
  ExtremeQueue highs_;
  ExtremeQueue lows_;
  std::size_t n_;
  double nf_;
};

}  // namespace tolvex
