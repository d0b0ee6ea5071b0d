// Elder ray: the bar's high and low measured against an EMA of the close
// (bull and bear power).
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ElderRay final : public BarDriven<ElderRay, MultiOutputEvaluator> {
 public:
  static Result<ElderRay, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return ElderRay(n);
  }

  std::optional<double> push(const Candle& bar) {
    auto e = ema_.push(bar.close);
    if (!e) return std::nullopt;
    return publish({{"bull_power", bar.high - *e}, {"bear_power", bar.low - *e}});
  }
  std::size_t warmup() const override { return ema_.period(); }

 private:
  explicit ElderRay(std::size_t n) : ema_(n) {}
  EmaStage ema_;
};

}  // namespace tolvex
