/*
 * Feeds every bar to all stages. Once all are ready, it checks whether Bollinger bands built from
 * the close moments sit inside a Keltner channel built from the SMA and ATR, and fits the close
 * window about a centre to get momentum.
 */
#include "indicators/bands/ttm_squeeze.h"

#include <cmath>

#include "indicators/bands/band_checks.h"
#include "indicators/common/period_rules.h"

namespace tolvex {

Result<TtmSqueeze, IndicatorError> TtmSqueeze::create(std::size_t n, double k_bb, double k_kc) {
  TOLVEX_TRY(check_min_period(n, 2, "TTM squeeze needs period >= 2 for the momentum regression"));
  TOLVEX_TRY(check_multiplier(k_bb));
  TOLVEX_TRY(check_multiplier(k_kc));
  return TtmSqueeze(n, k_bb, k_kc);
}

std::optional<double> TtmSqueeze::push(const Candle& bar) {
  highs_.push(bar.high);
  lows_.push(bar.low);
  closes_.push(bar.close);
  // Every stage is fed before the readiness test, so all windows cover the same bars.
  auto sma = sma_.push(bar.close);
  auto atr = atr_.push(bar);
  if (!closes_.is_full() || !sma || !atr) return std::nullopt;

  double mean = closes_.mean();
  double sd = std::sqrt(closes_.population_variance());
  double bb_upper = mean + k_bb_ * sd, bb_lower = mean - k_bb_ * sd;
  double kc_upper = *sma + k_kc_ * *atr, kc_lower = *sma - k_kc_ * *atr;
  // The squeeze is 1 only if both Bollinger edges lie within the Keltner edges: 98..102 inside
  // 97..103 counts, while 96..102 does not.
  bool squeeze = bb_lower >= kc_lower && bb_upper <= kc_upper;

  // With highest high 110, lowest low 90 and SMA 104, the centre is (100 + 104) / 2 = 102.
  double centre = midpoint(midpoint(scan_max(highs_), scan_min(lows_)), *sma);
  OlsLine::Fit fit = line_.fit_about(closes_.window(), centre);
  return publish({{"squeeze", squeeze ? 1.0 : 0.0}, {"momentum", line_.newest_shifted(fit)}});
}

}  // namespace tolvex
