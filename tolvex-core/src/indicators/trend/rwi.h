// Random walk index: how far the bar's high ("high") and low ("low") lie
// from the low and high of each of the last n - 1 bars, in units of the
// distance a random walk covers in that many bars (sqrt(x) average true
// ranges); the largest over all look-backs. First value on bar n.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Rwi final : public BarDriven<Rwi, MultiOutputEvaluator> {
 public:
  static Result<Rwi, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_zero_min_period(n, 2, "RWI requires period >= 2"));
    return Rwi(n);
  }

  // Linear in n: every look-back is scanned, and the average true range of
  // each is accumulated from the newest range outwards in the same pass.
  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return bars_.capacity(); }

 private:
  struct Range {
    double high = 0;
    double low = 0;
  };

  explicit Rwi(std::size_t n) : bars_(n), trs_(n - 1) {}

  FifoWindow<Range> bars_;
  FifoWindow<double> trs_;
  bool has_prev_ = false;
  double prev_close_ = 0;
};

}  // namespace tolvex
