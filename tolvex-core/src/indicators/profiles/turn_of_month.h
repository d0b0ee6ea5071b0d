// Mean daily close-to-close return over turn-of-month days: the first a and
// the last b days of each calendar month of the local clock (UTC offset in
// minutes). A day's return is known when the next day's first bar arrives,
// and needs the close of the day before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "indicator_bases.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TurnOfMonth final : public BarDriven<TurnOfMonth> {
 public:
  static Result<TurnOfMonth, IndicatorError> create(uint32_t first_days, uint32_t last_days,
                                                    int32_t utc_offset_min) {
    if (first_days == 0 && last_days == 0) return err(IndicatorError::period_zero());
    return TurnOfMonth(first_days, last_days, utc_offset_min);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return 2; }

 private:
  TurnOfMonth(uint32_t a, uint32_t b, int32_t offset) : a_(a), b_(b), offset_min_(offset) {}

  bool is_turn_of_month(int64_t day) const;

  int64_t a_;
  int64_t b_;
  int64_t offset_min_;
  std::optional<int64_t> day_;
  double day_close_ = 0;                   // Cd: the stored day's latest close
  std::optional<double> prior_day_close_;  // Cq: the close of the day before it
  double total_ = 0;
  std::size_t count_ = 0;
};

}  // namespace tolvex
