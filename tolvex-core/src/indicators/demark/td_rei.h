// TD Range Expansion Index: the net move of the highs and lows against two
// bars earlier, counted only where the ranges of nearby bars overlap, as a
// percentage of the total absolute move over n bars; within [-100, 100].
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/demark/term_windows.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class TdRei final : public BarDriven<TdRei> {
 public:
  static Result<TdRei, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return TdRei(n);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return n_ + kBack; }

 private:
  // How many previous bars the qualifiers look back at.
  static constexpr std::size_t kBack = 8;

  explicit TdRei(std::size_t n) : ring_(kBack), terms_(n), n_(n) {}

  FifoWindow<Candle> ring_;
  TermWindows terms_;
  std::size_t n_;
};

}  // namespace tolvex
