// Better Volume bar classes against the n - 1 bars before: 4 churn on a
// record range x volume, 3 / -3 a record range x volume on an up / down bar,
// 2 churn (a record volume per unit of range), 1 a volume below every
// earlier one, 0 otherwise.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class BetterVolume final : public BarDriven<BetterVolume> {
 public:
  static Result<BetterVolume, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return BetterVolume(n);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return n_; }

 private:
  explicit BetterVolume(std::size_t n) : older_(n > 1 ? n - 1 : 1), n_(n) {}

  struct Entry {
    double volume = 0;
    double range_volume = 0;
    bool ranged = false;
    double volume_per_range = 0;
  };

  // The n - 1 bars before the current one.
  FifoWindow<Entry> older_;
  std::size_t n_;
  std::size_t seen_ = 0;
};

}  // namespace tolvex
