// TD D-Wave: counts alternating swing highs and swing lows, a swing being
// the middle bar of the last 2n + 1 bars with the strictly highest high (or
// lowest low). The wave number runs 1 to 8 and starts again at 1; no value
// before the first swing.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class TdDWave final : public BarDriven<TdDWave> {
 public:
  static Result<TdDWave, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return TdDWave(n);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return 2 * n_ + 1; }

 private:
  enum class Direction { None, Up, Down };
  struct Span {
    double high;
    double low;
  };

  explicit TdDWave(std::size_t n) : ring_(2 * n + 1), n_(n) {}

  void advance(Direction to);

  FifoWindow<Span> ring_;
  std::size_t n_;
  Direction direction_ = Direction::None;
  unsigned wave_ = 0;
};

}  // namespace tolvex
