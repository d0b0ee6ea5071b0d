// The three smoothed averages of the bar's midpoint behind Alligator and
// the Gator oscillator (jaw, teeth and lips), without forward shift.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicators/common/smma_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

struct AlligatorPoint {
  double jaw;
  double teeth;
  double lips;
};

class AlligatorLines {
 public:
  AlligatorLines(std::size_t jaw, std::size_t teeth, std::size_t lips)
      : jaw_(jaw), teeth_(teeth), lips_(lips) {}

  static Status<IndicatorError> check(std::size_t jaw, std::size_t teeth, std::size_t lips) {
    TOLVEX_TRY(check_period(jaw));
    TOLVEX_TRY(check_period(teeth));
    return check_period(lips);
  }

  // The three lines once every one of them is seeded.
  std::optional<AlligatorPoint> push(const Candle& bar) {
    const double mid = midpoint(bar.high, bar.low);
    auto jaw = jaw_.push(mid);
    auto teeth = teeth_.push(mid);
    auto lips = lips_.push(mid);
    if (!jaw || !teeth || !lips) return std::nullopt;
    return AlligatorPoint{*jaw, *teeth, *lips};
  }
  std::size_t warmup() const { return std::max({jaw_.period(), teeth_.period(), lips_.period()}); }

 private:
  SmmaStage jaw_;
  SmmaStage teeth_;
  SmmaStage lips_;
};

}  // namespace tolvex
