// Modified moving-average stop: the smoothed average of the close as a stop
// that only moves with the trade, reset to the average when the close
// crosses it. First value on close n.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/smma_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ModifiedMaStop final : public CloseDriven<ModifiedMaStop, MultiOutputEvaluator> {
 public:
  static Result<ModifiedMaStop, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return ModifiedMaStop(n);
  }

  std::optional<double> push(double close) {
    auto mma = mma_.push(close);
    if (!mma) return std::nullopt;
    if (direction_ == 0) [[unlikely]] {
      direction_ = close >= *mma ? 1 : -1;
      stop_ = *mma;
    } else if (direction_ > 0) {
      stop_ = std::max(stop_, *mma);
      if (close < stop_) {
        direction_ = -1;
        stop_ = *mma;
      }
    } else {
      stop_ = std::min(stop_, *mma);
      if (close > stop_) {
        direction_ = 1;
        stop_ = *mma;
      }
    }
    return publish({{"value", stop_}, {"direction", static_cast<double>(direction_)}});
  }
  std::size_t warmup() const override { return mma_.period(); }

 private:
  explicit ModifiedMaStop(std::size_t n) : mma_(n) {}

  SmmaStage mma_;
  int direction_ = 0;
  double stop_ = 0;
};

}  // namespace tolvex
