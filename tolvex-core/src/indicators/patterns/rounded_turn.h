// A rounded turn over the last n closes, shared by the dumpling top and
// its mirror image, the frying-pan bottom. The window's extreme must be
// made away from both ends (its first occurrence in the middle half, the
// outer quarters q = floor(n / 4) excluded) and the newest close must have
// left both it and the oldest close behind. The scan finds the first
// occurrence of the extreme, which a monotonic queue keeping the newest of
// equal values would not.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "window.h"

namespace tolvex {

enum class Turn { Top, Bottom };

template <class Derived, Turn kTurn>
class RoundedTurn : public BarDriven<Derived> {
 public:
  std::optional<double> push(const Candle& bar) {
    closes_.push(bar.close);
    if (!closes_.is_full()) return std::nullopt;
    double extreme = closes_.oldest();
    std::size_t at = 0, i = 0;
    closes_.for_each([&](double c) {
      if (beyond(c, extreme)) {
        extreme = c;
        at = i;
      }
      ++i;
    });
    const double first = closes_.oldest(), last = closes_.newest();
    const std::size_t q = n_ / 4;
    const bool turned = beyond(first, last) && beyond(extreme, last);
    if (!(turned && q <= at && at < n_ - q)) return 0.0;
    return kTurn == Turn::Top ? -1.0 : 1.0;
  }
  std::size_t warmup() const override { return n_; }

 protected:
  explicit RoundedTurn(std::size_t n) : closes_(n), n_(n) {}

 private:
  // a lies strictly beyond b in the turn's direction: above for a top.
  static bool beyond(double a, double b) { return kTurn == Turn::Top ? a > b : a < b; }

  FifoWindow<double> closes_;
  std::size_t n_;
};

}  // namespace tolvex
