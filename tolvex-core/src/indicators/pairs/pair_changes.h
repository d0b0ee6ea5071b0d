// First differences of both series: the first pair only becomes the
// previous pair, each later one gives dx = x - previous x and
// dy = y - previous y.
#pragma once

#include <optional>

namespace tolvex {

class PairChanges {
 public:
  struct Change {
    double dx;
    double dy;
  };

  std::optional<Change> push(double x, double y) {
    std::optional<Change> change;
    if (primed_) change = Change{x - x_, y - y_};
    x_ = x;
    y_ = y;
    primed_ = true;
    return change;
  }

 private:
  bool primed_ = false;
  double x_ = 0.0;
  double y_ = 0.0;
};

}  // namespace tolvex
