// ATR ratchet: a stop set k0 average true ranges from the close when a
// trade opens, then moved k average true ranges towards the price on every
// bar until the close crosses it and the trade reverses. First value on
// bar n.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/atr_stage.h"
#include "indicators/common/multiplier_check.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class AtrRatchet final : public BarDriven<AtrRatchet, MultiOutputEvaluator> {
 public:
  static Result<AtrRatchet, IndicatorError> create(std::size_t n, double k0, double k) {
    TOLVEX_TRY(check_multiplier(k0));
    TOLVEX_TRY(check_multiplier(k));
    TOLVEX_TRY(check_period(n));
    return AtrRatchet(n, k0, k);
  }

  std::optional<double> push(const Candle& bar) {
    auto atr = atr_.push(bar);
    if (!atr) return std::nullopt;
    const double c = bar.close;
    // The first value only opens the long trade; the ratchet starts on the
    // next bar.
    if (direction_ == 0) [[unlikely]] {
      direction_ = 1;
      stop_ = c - k0_ * *atr;
    } else if (direction_ > 0) {
      stop_ = stop_ + k_ * *atr;
      if (c < stop_) {
        direction_ = -1;
        stop_ = c + k0_ * *atr;
      }
    } else {
      stop_ = stop_ - k_ * *atr;
      if (c > stop_) {
        direction_ = 1;
        stop_ = c - k0_ * *atr;
      }
    }
    return publish({{"value", stop_}, {"direction", static_cast<double>(direction_)}});
  }
  std::size_t warmup() const override { return atr_.period(); }

 private:
  AtrRatchet(std::size_t n, double k0, double k) : atr_(n), k0_(k0), k_(k) {}

  AtrStage atr_;
  double k0_;
  double k_;
  int direction_ = 0;
  double stop_ = 0;
};

}  // namespace tolvex
