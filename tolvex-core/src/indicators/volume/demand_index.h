// Sibbet's demand index, -100 to 100: buying against selling pressure, each
// the bar's volume relative to its n-bar mean, the weaker side damped by how
// far the weighted price moved against the n-bar mean two-bar range.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/flow_window.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class DemandIndex final : public BarDriven<DemandIndex> {
 public:
  static Result<DemandIndex, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return DemandIndex(n);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return volumes_.capacity() + 1; }

 private:
  explicit DemandIndex(std::size_t n);

  // A pressure average seeded with its first value; a non-finite input
  // leaves it as it was. Past the seed it steps exactly as the library's
  // exponential averages do, fma(alpha, x, beta * avg), so it rounds like
  // every other EMA and not one ulp apart.
  struct Pressure {
    bool seeded = false;
    double avg = 0.0;
    void push(double x, double alpha, double beta) {
      if (!std::isfinite(x)) return;
      avg = seeded ? std::fma(alpha, x, beta * avg) : x;
      seeded = true;
    }
  };

  FlowWindow volumes_;
  FlowWindow ranges_;
  double alpha_;
  double beta_;
  Pressure buying_;
  Pressure selling_;
  double value_ = 0.0;
  bool has_prev_ = false;
  Candle prev_;
};

}  // namespace tolvex
