// TD Pressure: volume weighted by where the close sits against the open
// within the bar's range, summed over n bars as a percentage of the volume
// traded; 0 when no volume traded.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/demark/term_windows.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class TdPressure final : public BarDriven<TdPressure> {
 public:
  static Result<TdPressure, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return TdPressure(n);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return n_; }

 private:
  explicit TdPressure(std::size_t n) : terms_(n), n_(n) {}

  TermWindows terms_;
  std::size_t n_;
};

}  // namespace tolvex
