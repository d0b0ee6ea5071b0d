#include "indicators/oscillators/smi.h"

#include <cmath>

namespace tolvex {

namespace {
// Above 2^-970, a value of at most half the range keeps all 52 bits of its
// fraction: subnormals start at 2^-1022.
constexpr double kSmallestExactRange = 0x1p-970;
}  // namespace

Result<Smi, IndicatorError> Smi::create(std::size_t k, std::size_t a, std::size_t b) {
  if (k == 0 || a == 0 || b == 0) return err(IndicatorError::period_zero());
  TOLVEX_TRY(check_period(a));
  TOLVEX_TRY(check_period(b));
  TOLVEX_TRY(check_period(k));
  return Smi(k, a, b);
}

std::optional<double> Smi::push(const Candle& bar) {
  double hh = highs_.push(bar.high);
  double ll = lows_.push(bar.low);
  if (!highs_.is_full()) return std::nullopt;
  double rel = bar.close - midpoint(hh, ll);
  double range = hh - ll;
  if (!std::isfinite(rel) || !std::isfinite(range)) return std::nullopt;
  auto rel1 = rel_a_.push(rel);
  auto range1 = range_a_.push(range);
  if (!rel1 || !range1) return std::nullopt;
  auto rel2 = rel_b_.push(*rel1);
  auto range2 = range_b_.push(*range1);
  if (!rel2 || !range2) return std::nullopt;
  // A window that has been flat throughout leaves nothing to divide by:
  // the last index stands. The same holds once a long flat run has decayed
  // the smoothed range so far that the smoothed distance, at most half of
  // it, may have gone subnormal and lost its digits: their ratio is then
  // rounding residue (and once the half range rounds to zero, NaN).
  if (*range2 > kSmallestExactRange) last_ = *rel2 * 100.0 / (*range2 * 0.5);
  return last_;
}

}  // namespace tolvex
