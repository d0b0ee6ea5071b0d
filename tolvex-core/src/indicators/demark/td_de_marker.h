// TD DeMarker: the mean upward extension of the highs over n bars, as a
// share of it plus the mean downward extension of the lows; 0.5 when
// neither extends.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/demark/term_windows.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class TdDeMarker final : public BarDriven<TdDeMarker> {
 public:
  static Result<TdDeMarker, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return TdDeMarker(n);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return n_ + 1; }

 private:
  explicit TdDeMarker(std::size_t n) : terms_(n), n_(n) {}

  TermWindows terms_;
  std::optional<Candle> prev_;
  std::size_t n_;
};

}  // namespace tolvex
