// Mean loss of the worst floor((1 - c) * n) of the last n returns (at least
// the single worst), floored at 0. Sums up to n sorted values a step.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/common/period_rules.h"
#include "indicators/common/sorted_window.h"
#include "indicators/risk/confidence.h"
#include "result.h"

namespace tolvex {

class ConditionalValueAtRisk final : public CloseDriven<ConditionalValueAtRisk> {
 public:
  static Result<ConditionalValueAtRisk, IndicatorError> create(std::size_t n, double c) {
    TOLVEX_TRY(check_min_period(n, 2, "conditional value-at-risk needs period >= 2"));
    TOLVEX_TRY(check_confidence(c));
    return ConditionalValueAtRisk(n, c);
  }

  std::optional<double> push(double r) {
    window_.push(r);
    if (!window_.is_full()) return std::nullopt;
    double sum = -0.0;
    for (std::size_t i = 0; i < tail_; ++i) sum += window_.sorted()[i];
    const double loss = -(sum / static_cast<double>(tail_));
    return loss > 0 ? loss : 0.0;
  }
  std::size_t warmup() const override { return window_.window(); }

 private:
  ConditionalValueAtRisk(std::size_t n, double c) : window_(n), tail_(tail_size(n, c)) {}

  // floor((1 - c) * n), raised to 1; never more than n since c > 0.
  static std::size_t tail_size(std::size_t n, double c) {
    const double k = std::floor((1.0 - c) * static_cast<double>(n));
    return k < 1 ? 1 : static_cast<std::size_t>(k);
  }

  SortedWindow window_;
  std::size_t tail_;
};

}  // namespace tolvex
