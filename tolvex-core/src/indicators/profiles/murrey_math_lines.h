// Murrey math lines: the range between the lowest low and the highest high
// of the last n bars cut into eighths, from "mm8_8" (the top) down to
// "mm0_8" (the bottom).
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class MurreyMathLines final : public BarDriven<MurreyMathLines, MultiOutputEvaluator> {
 public:
  static Result<MurreyMathLines, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return MurreyMathLines(n);
  }

  std::optional<double> push(const Candle& bar) {
    const double top = highs_.push(bar.high);
    const double bottom = lows_.push(bar.low);
    if (!highs_.is_full()) return std::nullopt;
    const double step = (top - bottom) * 0.125;
    return publish({{"mm8_8", bottom + 8 * step},
                    {"mm7_8", bottom + 7 * step},
                    {"mm6_8", bottom + 6 * step},
                    {"mm5_8", bottom + 5 * step},
                    {"mm4_8", bottom + 4 * step},
                    {"mm3_8", bottom + 3 * step},
                    {"mm2_8", bottom + 2 * step},
                    {"mm1_8", bottom + 1 * step},
                    {"mm0_8", bottom + 0 * step}});
  }
  std::size_t warmup() const override { return n_; }

 private:
  explicit MurreyMathLines(std::size_t n)
      : highs_(n, ExtremeQueue::Kind::Max), lows_(n, ExtremeQueue::Kind::Min), n_(n) {}

  ExtremeQueue highs_;
  ExtremeQueue lows_;
  std::size_t n_;
};

}  // namespace tolvex
