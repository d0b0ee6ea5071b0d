// Mean of the last n funding rates, from a running sum that is recomputed
// exactly every n ticks.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/derivatives/tick_driven.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class FundingRateMean final : public TickDriven<FundingRateMean> {
 public:
  static Result<FundingRateMean, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return FundingRateMean(n);
  }

  std::optional<double> push(const DerivativesTick& tick) {
    const double x = tick.funding_rate;
    const bool evicting = rates_.is_full();
    const double leaving = evicting ? rates_.pop_front() : 0.0;
    rates_.push(x);
    sum_ += x;
    if (evicting) sum_ -= leaving;
    // The exact re-sum runs after the leaving rate is gone: summed while it
    // is still held, a large leaving rate would swallow the small ones and
    // its subtraction would then cancel them out of the fresh sum.
    if (++pushes_ >= n_) resum();
    if (!rates_.is_full()) return std::nullopt;
    return sum_ / static_cast<double>(n_);
  }
  std::size_t warmup() const override { return n_; }

 private:
  explicit FundingRateMean(std::size_t n) : rates_(n), n_(n) {}

  void resum() {
    pushes_ = 0;
    double s = -0.0;
    rates_.for_each([&](double v) { s += v; });
    sum_ = s;
  }

  FifoWindow<double> rates_;
  std::size_t n_;
  double sum_ = 0.0;
  std::size_t pushes_ = 0;
};

}  // namespace tolvex
