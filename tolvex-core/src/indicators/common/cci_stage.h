// Commodity channel index: the typical price's distance from its n-bar mean
// in units of 0.015 mean absolute deviations.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicators/common/resummed_sum.h"
#include "records.h"

namespace tolvex {

// The scale that puts most CCI readings within -100 .. 100.
inline constexpr double kCciScale = 0.015;

class CciStage {
 public:
  explicit CciStage(std::size_t n) : prices_(n) {}

  // Feeds one validated bar.
  std::optional<double> push(const Candle& bar) {
    double tp = (bar.high + bar.low + bar.close) / 3.0;
    prices_.push(tp);
    if (!prices_.is_full()) return std::nullopt;
    double n = static_cast<double>(prices_.capacity());
    double mean = prices_.sum() / n;
    double dev = -0.0;
    prices_.window().for_each([&](double v) { dev += std::fabs(v - mean); });
    double md = dev / n;
    if (md == 0.0) return 0.0;
    return (tp - mean) / (md * kCciScale);
  }
  std::size_t period() const { return prices_.capacity(); }

 private:
  ResummedSum prices_;
};

}  // namespace tolvex
