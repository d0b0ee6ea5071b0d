// Andrews pitchfork over the last three alternating swing points: the median
// line runs from the oldest point through the midpoint of the other two,
// and the upper and lower tines run parallel to it through those two.
// A swing point is the middle bar of a window of 2n + 1 bars whose high (or
// low) strictly beats every other bar's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class AndrewsPitchfork final : public BarDriven<AndrewsPitchfork, MultiOutputEvaluator> {
 public:
  static Result<AndrewsPitchfork, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return AndrewsPitchfork(n);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return 2 * n_ + 1; }

 private:
  explicit AndrewsPitchfork(std::size_t n) : window_(2 * n + 1), n_(n) {}

  struct Bar {
    double high;
    double low;
    uint64_t index;
  };
  struct Swing {
    double index;
    double price;
    bool high;
  };

  void add_swing(Swing s);

  FifoWindow<Bar> window_;
  std::size_t n_;
  uint64_t t_ = 0;  // index of the next accepted bar
  // Oldest first; alternates highs and lows.
  std::array<Swing, 3> swings_{};
  std::size_t swing_count_ = 0;
};

}  // namespace tolvex
