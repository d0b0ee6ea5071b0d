// The change from open to close as a fraction of the open; 0 for an open
// of 0.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class CloseVsOpen final : public BarDriven<CloseVsOpen> {
 public:
  static Result<CloseVsOpen, IndicatorError> create() { return CloseVsOpen(); }

  std::optional<double> push(const Candle& bar) {
    if (bar.open == 0) return 0.0;
    return (bar.close - bar.open) / bar.open;
  }
  std::size_t warmup() const override { return 1; }

 private:
  CloseVsOpen() = default;
};

}  // namespace tolvex
