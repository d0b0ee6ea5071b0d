// Volume-synchronised probability of informed trading: trades fill buckets
// of equal volume V, and the value is the mean |buy - sell| of the last n
// complete buckets as a share of V.
#pragma once

#include <cstddef>
#include <optional>

#include "indicators/common/resummed_sum.h"
#include "indicators/microstructure/trade_walk.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Vpin final : public TradeDriven<Vpin> {
 public:
  static Result<Vpin, IndicatorError> create(double bucket_volume, std::size_t buckets);

  // Linear in n per trade: n + 2 passes at most, give or take a pass for a
  // rounding crumb, however large the trade. Volume that would complete
  // more than n further buckets only replaces buckets that leave the window
  // within the same trade, so it is capped first.
  std::optional<double> push(const TradePrint& t);
  std::size_t warmup() const override { return 1; }

 private:
  Vpin(double bucket_volume, std::size_t buckets)
      : imbalances_(buckets), volume_(bucket_volume), buckets_(buckets) {}

  // The volume of a trade of size q that can still reach the window.
  double capped(double q, double room) const;

  ResummedSum imbalances_;
  double volume_;
  std::size_t buckets_;
  // The open bucket.
  double buy_ = 0.0;
  double sell_ = 0.0;
};

}  // namespace tolvex
