// Linear regression channel: the least-squares line through the last n
// closes, evaluated at the newest close, with bands at m residual standard
// deviations.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/bands/band_checks.h"
#include "indicators/bands/regression_channel.h"
#include "indicators/common/period_rules.h"
#include "result.h"

namespace tolvex {

class LinRegChannel final : public CloseDriven<LinRegChannel, MultiOutputEvaluator> {
 public:
  static Result<LinRegChannel, IndicatorError> create(std::size_t n, double m) {
    TOLVEX_TRY(check_min_period(n, 2, "linear regression channel needs period >= 2"));
    TOLVEX_TRY(check_multiplier(m));
    return LinRegChannel(n, m);
  }

  std::optional<double> push(double close) {
    auto b = channel_.push(close);
    if (!b) return std::nullopt;
    return publish({{"upper", b->upper}, {"middle", b->middle}, {"lower", b->lower}});
  }
  std::size_t warmup() const override { return channel_.period(); }

 private:
  LinRegChannel(std::size_t n, double m) : channel_(n, m, 0) {}

  RegressionChannel channel_;
};

}  // namespace tolvex
