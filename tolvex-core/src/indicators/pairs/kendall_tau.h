// Kendall's tau-b of the close and the reference over the last n pairs:
// (C - D) / sqrt((P - Tx)(P - Ty)) with C concordant and D discordant pairs
// of observations, Tx and Ty the pairs tied in x and in y, and P all pairs;
// clamped to [-1, 1], 0 when either series is all ties. The counts follow
// each observation in and out, comparing it with every other one held
// (linear in n per step).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "indicators/common/period_rules.h"
#include "indicators/pairs/pair_input.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class KendallTau final : public PairDriven<KendallTau> {
 public:
  static Result<KendallTau, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "Kendall tau needs period >= 2"));
    return KendallTau(n);
  }

  std::optional<double> push(double x, double y);
  std::size_t warmup() const override { return ring_.capacity(); }

 private:
  explicit KendallTau(std::size_t n) : ring_(n) {}
  // Adds (sign +1) or removes (-1) the comparisons of `p` with every pair
  // held.
  void count(const PairInput& p, int64_t sign);

  FifoWindow<PairInput> ring_;
  int64_t concordant_ = 0;
  int64_t discordant_ = 0;
  int64_t ties_x_ = 0;
  int64_t ties_y_ = 0;
};

}  // namespace tolvex
