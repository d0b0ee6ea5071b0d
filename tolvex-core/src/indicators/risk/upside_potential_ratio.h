// Mean excess over the minimum acceptable return per unit of downside
// deviation, over the last n returns: (U / n) / sqrt(D / n) with
// U = sum of max(r - mar, 0) and D = sum of min(r - mar, 0)^2; 0 without a
// return below mar.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/flow_window.h"
#include "indicators/common/period_rules.h"
#include "result.h"

namespace tolvex {

class UpsidePotentialRatio final : public CloseDriven<UpsidePotentialRatio> {
 public:
  static Result<UpsidePotentialRatio, IndicatorError> create(std::size_t n, double mar) {
    TOLVEX_TRY(check_min_period(n, 2, "upside potential ratio needs period >= 2"));
    if (!std::isfinite(mar)) return err(IndicatorError::invalid_parameter("mar must be finite"));
    return UpsidePotentialRatio(n, mar);
  }

  std::optional<double> push(double r) {
    const double d = r - mar_;
    up_.push(d > 0 ? d : 0.0);
    down_.push(d < 0 ? d * d : 0.0);
    if (!up_.is_full()) return std::nullopt;
    const double n = static_cast<double>(up_.capacity());
    const double down = down_.sum() / n;
    if (!(down > 0)) return 0.0;
    return (up_.sum() / n) / std::sqrt(down);
  }
  std::size_t warmup() const override { return up_.capacity(); }

 private:
  UpsidePotentialRatio(std::size_t n, double mar)
      : up_(n, FlowWindow::Sum::Plain), down_(n, FlowWindow::Sum::Plain), mar_(mar) {}
  FlowWindow up_;
  FlowWindow down_;
  double mar_;
};

}  // namespace tolvex
