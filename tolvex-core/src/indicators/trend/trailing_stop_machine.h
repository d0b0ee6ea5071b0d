// The trailing-stop machine shared by PercentageTrailingStop and
// StepTrailingStop: a stop under the close while long that only rises, over
// it while short that only falls, and a reversal from the close when the
// close crosses it. The owner says where a stop sits relative to a close.
#pragma once

#include <algorithm>

namespace tolvex {

template <class Candidates>
class TrailingStopMachine {
 public:
  explicit TrailingStopMachine(Candidates c) : candidates_(c) {}

  // Takes one finite close; returns the stop, on every close.
  double push(double x) {
    if (!started_) [[unlikely]] {
      started_ = true;
      stop_ = candidates_.below(x);
    } else if (is_long_) {
      if (x >= stop_) {
        stop_ = std::max(stop_, candidates_.below(x));
      } else {
        is_long_ = false;
        stop_ = candidates_.above(x);
      }
    } else if (x <= stop_) {
      stop_ = std::min(stop_, candidates_.above(x));
    } else {
      is_long_ = true;
      stop_ = candidates_.below(x);
    }
    return stop_;
  }

 private:
  Candidates candidates_;
  bool started_ = false;
  bool is_long_ = true;
  double stop_ = 0;
};

}  // namespace tolvex
