// Time-based stop: the share of an n-bar holding period that has passed,
// c / n after c validated bars, capped at 1. First value on bar 1.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class TimeBasedStop final : public BarDriven<TimeBasedStop> {
 public:
  static Result<TimeBasedStop, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return TimeBasedStop(n);
  }

  // The counter stops at n, where the value reaches 1 for good, so it can
  // never wrap.
  std::optional<double> push(const Candle&) {
    if (count_ < n_) ++count_;
    return std::min(static_cast<double>(count_) / static_cast<double>(n_), 1.0);
  }
  std::size_t warmup() const override { return 1; }

 private:
  explicit TimeBasedStop(std::size_t n) : n_(n) {}

  std::size_t n_;
  std::size_t count_ = 0;
};

}  // namespace tolvex
