// Gator oscillator: the Alligator's jaw-teeth spread above zero ("upper")
// and its teeth-lips spread below ("lower"). First value once the longest
// average is seeded.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/trend/alligator_lines.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class GatorOscillator final : public BarDriven<GatorOscillator, MultiOutputEvaluator> {
 public:
  static Result<GatorOscillator, IndicatorError> create(std::size_t jaw, std::size_t teeth,
                                                        std::size_t lips) {
    TOLVEX_TRY(AlligatorLines::check(jaw, teeth, lips));
    return GatorOscillator(jaw, teeth, lips);
  }

  std::optional<double> push(const Candle& bar) {
    auto p = lines_.push(bar);
    if (!p) return std::nullopt;
    return publish(
        {{"upper", std::fabs(p->jaw - p->teeth)}, {"lower", -std::fabs(p->teeth - p->lips)}});
  }
  std::size_t warmup() const override { return lines_.warmup(); }

 private:
  GatorOscillator(std::size_t jaw, std::size_t teeth, std::size_t lips)
      : lines_(jaw, teeth, lips) {}
  AlligatorLines lines_;
};

}  // namespace tolvex
