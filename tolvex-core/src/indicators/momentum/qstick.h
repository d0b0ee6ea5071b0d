// Chande's Qstick: the n-bar simple mean of close - open.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// The body (close minus open) is positive on a rising bar; the window's mean is returned as it
// stands, so the window alone decides when values start.
class Qstick final : public BarDriven<Qstick> {
 public:
  static Result<Qstick, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return Qstick(n);
  }

  std::optional<double> push(const Candle& bar) {
    mean_.push(bar.close - bar.open);
    return mean_.mean();
  }
  std::size_t warmup() const override { return mean_.capacity(); }

 private:
  explicit Qstick(std::size_t n) : mean_(n) {}
  SumWindow mean_;
};

}  // namespace tolvex
