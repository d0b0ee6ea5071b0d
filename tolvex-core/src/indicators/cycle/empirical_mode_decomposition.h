// Ehlers' empirical mode decomposition, trend line: the mean of the last 2n
// values of a band-pass of period n (bandwidth 0.1). The averaged peaks and
// valleys of the original study scale by the fraction but are not
// published, so only their 50-close warm-up gate is kept.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/cycle/bandpass_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class EmpiricalModeDecomposition final : public CloseDriven<EmpiricalModeDecomposition> {
 public:
  static Result<EmpiricalModeDecomposition, IndicatorError> create(std::size_t n, double fraction) {
    TOLVEX_TRY(check_period(n));
    if (!(std::isnormal(fraction) && fraction > 0 && fraction <= 1))
      return err(IndicatorError::invalid_period("fraction must be in (0, 1]"));
    return EmpiricalModeDecomposition(n);
  }

  std::optional<double> push(double x) {
    const double bp = bp_.push(x);
    // A running sum, the leaving value out and the new one in.
    if (window_.is_full()) sum_ -= window_.oldest();
    window_.push(bp);
    sum_ += bp;
    if (closes_ < kGate) ++closes_;
    if (!window_.is_full() || closes_ < kGate) return std::nullopt;
    return sum_ / static_cast<double>(window_.capacity());
  }
  std::size_t warmup() const override { return std::max(kGate, window_.capacity()); }

 private:
  // 4 * pi * 0.1 as published, for the band-pass's fixed bandwidth.
  static constexpr double kAngle = 1.2566370614359172;
  // The peak and valley averages of the study span 50 closes.
  static constexpr std::size_t kGate = 50;
  explicit EmpiricalModeDecomposition(std::size_t n) : bp_(n, kAngle), window_(2 * n) {}
  BandpassStage bp_;
  FifoWindow<double> window_;
  double sum_ = 0;
  std::size_t closes_ = 0;
};

}  // namespace tolvex
