// Spearman's rank correlation of the close and the reference over the last
// n pairs: the Pearson correlation, with population moments, of the two
// coordinates' ranks (ties share their average rank), clamped to [-1, 1];
// 0 when either series is flat. Ranked afresh on every step in a pass over
// sorted copies of the window (linear in n, plus the block moves that keep
// them sorted).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "indicators/common/period_rules.h"
#include "indicators/pairs/pair_input.h"
#include "indicators/pairs/slot_ranks.h"
#include "result.h"

namespace tolvex {

class SpearmanCorrelation final : public PairDriven<SpearmanCorrelation> {
 public:
  static Result<SpearmanCorrelation, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_min_period(n, 2, "spearman correlation needs period >= 2"));
    return SpearmanCorrelation(n);
  }

  std::optional<double> push(double x, double y);
  std::size_t warmup() const override { return n_; }

 private:
  explicit SpearmanCorrelation(std::size_t n) : n_(n) {}

  std::size_t n_;
  // The pairs by slot; the newest pair takes the slot of the one it evicts.
  std::vector<PairInput> slots_;
  std::size_t next_ = 0;
  SlotRanks x_ranks_;
  SlotRanks y_ranks_;
  std::vector<double> rx_;
  std::vector<double> ry_;
};

}  // namespace tolvex
