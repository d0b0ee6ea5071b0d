// Extended parabolic SAR: separate long and short accelerations, a forced
// first trade and an offset on reversal. The value is the stop, negated
// while short. First value on bar 2.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/trend/sar_core.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class SarExt final : public BarDriven<SarExt> {
 public:
  static Result<SarExt, IndicatorError> create(double start, double offset, double long_init,
                                               double long_step, double long_max, double short_init,
                                               double short_step, double short_max) {
    if (!std::isfinite(start) || !(std::isfinite(offset) && offset >= 0))
      return err(IndicatorError::non_positive_multiplier());
    const SarAcceleration long_acc{long_init, long_step, long_max};
    const SarAcceleration short_acc{short_init, short_step, short_max};
    TOLVEX_TRY(check_acceleration(long_acc, kInitAboveMax));
    TOLVEX_TRY(check_acceleration(short_acc, kInitAboveMax));
    return SarExt(start, offset, long_acc, short_acc);
  }

  std::optional<double> push(const Candle& bar) {
    auto sar = core_.push(bar.high, bar.low);
    if (!sar) return std::nullopt;
    return core_.is_long() ? *sar : -*sar;
  }
  std::size_t warmup() const override { return 2; }

 private:
  static constexpr std::string_view kInitAboveMax = "acceleration init must be <= max";
  SarExt(double start, double offset, const SarAcceleration& long_acc,
         const SarAcceleration& short_acc)
      : core_(start, offset, long_acc, short_acc) {}
  SarCore core_;
};

}  // namespace tolvex
