// Price range of the time-price-opportunity profile of the last n bars (B bins).
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/profiles/profile_histogram.h"
#include "indicators/profiles/profile_range.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class TpoProfile final : public BarDriven<TpoProfile, MultiOutputEvaluator> {
 public:
  static Result<TpoProfile, IndicatorError> create(std::size_t n, std::size_t bins) {
    TOLVEX_TRY(check_profile_zero(n, bins));
    TOLVEX_TRY(check_profile_storage(n, bins));
    return TpoProfile(n, bins);
  }

  std::optional<double> push(const Candle& bar) {
    const auto span = range_.push(bar);
    if (!span) return std::nullopt;
    return publish({{"price_low", span->low}, {"price_high", span->high}});
  }
  std::size_t warmup() const override { return range_.length(); }

 private:
  TpoProfile(std::size_t n, std::size_t bins) : range_(n, bins) {}

  ProfileRange range_;
};

}  // namespace tolvex
