// Single prints of the time-price-opportunity profile of the last n bars:
// the number of bins that exactly one bar reached.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/profiles/profile_histogram.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class SinglePrints final : public BarDriven<SinglePrints> {
 public:
  static Result<SinglePrints, IndicatorError> create(std::size_t n, std::size_t bins) {
    TOLVEX_TRY(check_profile_zero(n, bins));
    TOLVEX_TRY(check_profile_storage(n, bins));
    return SinglePrints(n, bins);
  }

  // A flat window leaves every bin at 0: no single prints.
  std::optional<double> push(const Candle& bar) {
    const ProfileHistogram* h = profile_.push(bar);
    if (h == nullptr) return std::nullopt;
    std::size_t singles = 0;
    for (double count : h->bins()) singles += count == 1.0 ? 1 : 0;
    return static_cast<double>(singles);
  }
  std::size_t warmup() const override { return profile_.length(); }

 private:
  SinglePrints(std::size_t n, std::size_t bins)
      : profile_(n, bins, ProfileHistogram::Weight::Count) {}

  ProfileWindow profile_;
};

}  // namespace tolvex
