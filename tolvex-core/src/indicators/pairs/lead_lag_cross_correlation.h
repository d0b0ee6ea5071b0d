// The strongest correlation between the close and the reference at lags
// from -max_lag to +max_lag: the close's window values, taken from the
// middle of rings of window + 2 * max_lag values, against the reference's
// window values shifted by each lag. Lag 0 is tried first, then each lag
// -i before +i; a later lag wins only with a strictly larger magnitude.
// Recomputed from the rings on every step (window times 2 * max_lag + 1).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "indicators/pairs/pair_input.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class LeadLagCrossCorrelation final
    : public PairDriven<LeadLagCrossCorrelation, MultiOutputEvaluator> {
 public:
  static Result<LeadLagCrossCorrelation, IndicatorError> create(std::size_t window,
                                                                std::size_t max_lag);

  std::optional<double> push(double x, double y);
  std::size_t warmup() const override { return ring_.capacity(); }

 private:
  LeadLagCrossCorrelation(std::size_t window, std::size_t max_lag)
      : ring_(window + 2 * max_lag), window_(window), max_lag_(max_lag) {}
  // The correlation of the close's window with the reference's window that
  // starts at position k of the ring.
  double correlation_at(std::size_t k) const;

  FifoWindow<PairInput> ring_;
  std::size_t window_;
  std::size_t max_lag_;
  // Scratch for a full ring: the close's window values about their mean,
  // their sum of squares, and the reference values in order.
  std::vector<double> dx_;
  double sxx_ = 0.0;
  std::vector<double> y_;
};

}  // namespace tolvex
