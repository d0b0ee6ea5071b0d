// Williams' Alligator: smoothed averages of the bar's midpoint over the
// jaw, teeth and lips periods. First value once the longest is seeded.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/trend/alligator_lines.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class Alligator final : public BarDriven<Alligator, MultiOutputEvaluator> {
 public:
  static Result<Alligator, IndicatorError> create(std::size_t jaw, std::size_t teeth,
                                                  std::size_t lips) {
    TOLVEX_TRY(AlligatorLines::check(jaw, teeth, lips));
    return Alligator(jaw, teeth, lips);
  }

  std::optional<double> push(const Candle& bar) {
    auto p = lines_.push(bar);
    if (!p) return std::nullopt;
    return publish({{"jaw", p->jaw}, {"teeth", p->teeth}, {"lips", p->lips}});
  }
  std::size_t warmup() const override { return lines_.warmup(); }

 private:
  Alligator(std::size_t jaw, std::size_t teeth, std::size_t lips) : lines_(jaw, teeth, lips) {}
  AlligatorLines lines_;
};

}  // namespace tolvex
