// Nick Rypock trailing reverse: a stop p percent behind the trade's most
// favourable close; a close through it reverses the trade from that close.
// First value on bar 1.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class Nrtr final : public BarDriven<Nrtr, MultiOutputEvaluator> {
 public:
  static Result<Nrtr, IndicatorError> create(double p) {
    if (!(std::isfinite(p) && p > 0 && p < 100))
      return err(IndicatorError::invalid_parameter("NRTR percentage must be in (0, 100)"));
    return Nrtr(p / 100.0);
  }

  std::optional<double> push(const Candle& bar) {
    const double x = bar.close;
    if (direction_ == 0) [[unlikely]] {
      direction_ = 1;
      extreme_ = x;
      stop_ = x * below_;
    } else if (direction_ > 0) {
      extreme_ = std::max(extreme_, x);
      stop_ = below_ * extreme_;
      if (x < stop_) {
        direction_ = -1;
        extreme_ = x;
        stop_ = x * above_;
      }
    } else {
      extreme_ = std::min(extreme_, x);
      stop_ = extreme_ * above_;
      if (x > stop_) {
        direction_ = 1;
        extreme_ = x;
        stop_ = x * below_;
      }
    }
    return publish({{"value", stop_}, {"direction", static_cast<double>(direction_)}});
  }
  std::size_t warmup() const override { return 1; }

 private:
  explicit Nrtr(double c) : below_(1.0 - c), above_(c + 1.0) {}

  double below_;
  double above_;
  int direction_ = 0;
  double extreme_ = 0;
  double stop_ = 0;
};

}  // namespace tolvex
