/*
 * Out-of-line create for StandardErrorBands. It requires n >= 3, because the residuals are divided
 * by n - 2, and a multiplier that passes check_multiplier.
 */
#include "indicators/bands/standard_error_bands.h"

#include "indicators/bands/band_checks.h"
#include "indicators/common/period_rules.h"

namespace tolvex {

Result<StandardErrorBands, IndicatorError> StandardErrorBands::create(std::size_t n, double m) {
  if (auto s = check_min_period(n, 3, "standard error bands need period >= 3"); !s)
    return err(s.error());
  if (auto s = check_multiplier(m); !s) return err(s.error());
  return StandardErrorBands(n, m);
}

}  // namespace tolvex
