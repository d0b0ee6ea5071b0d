// Gann HiLo activator: the trade turns long when the close beats the
// previous bar's n-bar average high and short when it breaks the previous
// average low; the value is the previous average low while long and the
// previous average high while short. First value on bar n + 1.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/resummed_sum.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class HiLoActivator final : public BarDriven<HiLoActivator> {
 public:
  static Result<HiLoActivator, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return HiLoActivator(n);
  }

  std::optional<double> push(const Candle& bar) {
    highs_.push(bar.high);
    lows_.push(bar.low);
    if (!highs_.is_full()) return std::nullopt;
    std::optional<double> out;
    if (has_averages_) {
      if (bar.close > avg_high_)
        is_long_ = true;
      else if (bar.close < avg_low_)
        is_long_ = false;
      out = is_long_ ? avg_low_ : avg_high_;
    }
    avg_high_ = highs_.sum() / nf_;
    avg_low_ = lows_.sum() / nf_;
    has_averages_ = true;
    return out;
  }
  std::size_t warmup() const override { return highs_.capacity() + 1; }

 private:
  explicit HiLoActivator(std::size_t n) : highs_(n), lows_(n), nf_(static_cast<double>(n)) {}

  ResummedSum highs_;
  ResummedSum lows_;
  double nf_;
  bool has_averages_ = false;
  bool is_long_ = true;
  double avg_high_ = 0;
  double avg_low_ = 0;
};

}  // namespace tolvex
