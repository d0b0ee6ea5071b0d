// Trend intensity index: how much of the close's recent deviation from its
// m-close mean lies above the mean, 0 .. 100.
#pragma once

#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator_bases.h"
#include "indicators/momentum/signed_sums.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class Tii final : public CloseDriven<Tii> {
 public:
  static Result<Tii, IndicatorError> create(std::size_t m, std::size_t n) {
    if (m == 0 || n == 0) return err(IndicatorError::period_zero());
    TOLVEX_TRY(check_period(m));
    TOLVEX_TRY(check_period(n));
    return Tii(m, n);
  }

  std::optional<double> push(double x);
  std::size_t warmup() const override { return mean_.capacity() + devs_.capacity() - 1; }

 private:
  Tii(std::size_t m, std::size_t n) : mean_(m), devs_(n) {}
  SumWindow mean_;
  SignedSums devs_;
};

}  // namespace tolvex
