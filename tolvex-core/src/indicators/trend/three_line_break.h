// Three-line break: line closes are added when the close extends the last
// line, or reverses beyond the whole range of the last n lines; the value
// is the direction of the last line added (+1 up, -1 down), on every close
// once there is one. First value on bar 2.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ThreeLineBreak final : public BarDriven<ThreeLineBreak> {
 public:
  static Result<ThreeLineBreak, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return ThreeLineBreak(n);
  }

  std::optional<double> push(const Candle& bar) {
    const double x = bar.close;
    if (!started_) [[unlikely]] {
      started_ = true;
      add_line(x, 0);
      return std::nullopt;
    }
    if (direction_ < 0) {
      if (x < last_)
        add_line(x, -1);
      else if (x > highest_.extreme())
        add_line(x, 1);
    } else {
      if (x > last_)
        add_line(x, 1);
      else if (x < lowest_.extreme())
        add_line(x, -1);
    }
    if (direction_ == 0) return std::nullopt;
    return static_cast<double>(direction_);
  }
  std::size_t warmup() const override { return 2; }

 private:
  explicit ThreeLineBreak(std::size_t n)
      : highest_(n, ExtremeQueue::Kind::Max), lowest_(n, ExtremeQueue::Kind::Min) {}

  // The queues see only the line closes, so their window is the last n lines.
  void add_line(double x, int direction) {
    highest_.push(x);
    lowest_.push(x);
    last_ = x;
    direction_ = direction;
  }

  ExtremeQueue highest_;
  ExtremeQueue lowest_;
  bool started_ = false;
  int direction_ = 0;
  double last_ = 0;
};

}  // namespace tolvex
