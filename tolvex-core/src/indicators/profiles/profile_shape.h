// Shape of the volume profile of the last n bars, read from where its point
// of control sits: -1 in the lowest third of the bins, +1 in the highest
// third, 0 in between.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/profiles/profile_histogram.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class ProfileShape final : public BarDriven<ProfileShape> {
 public:
  static Result<ProfileShape, IndicatorError> create(std::size_t n, std::size_t bins) {
    TOLVEX_TRY(check_period(n));
    if (bins <= 2) return err(IndicatorError::invalid_period("profile shape needs bins >= 3"));
    TOLVEX_TRY(check_period(bins));
    return ProfileShape(n, bins);
  }

  // A flat window leaves every bin at 0, so its point of control is bin 0
  // and it reads as -1.
  std::optional<double> push(const Candle& bar) {
    const ProfileHistogram* h = profile_.push(bar);
    if (h == nullptr) return std::nullopt;
    const std::size_t k = h->poc();
    if (k < third_) return -1.0;
    if (k >= bins_ - third_) return 1.0;
    return 0.0;
  }
  std::size_t warmup() const override { return profile_.length(); }

 private:
  ProfileShape(std::size_t n, std::size_t bins)
      : profile_(n, bins, ProfileHistogram::Weight::Volume), bins_(bins), third_(bins / 3) {}

  ProfileWindow profile_;
  std::size_t bins_;
  std::size_t third_;
};

}  // namespace tolvex
