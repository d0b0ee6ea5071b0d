// Value area of the volume profile of the last n bars: the point of control
// and the edges of the smallest run of bins around it that holds the
// fraction p of the volume.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/profiles/profile_histogram.h"
#include "indicators/profiles/value_area_expansion.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class ValueArea final : public BarDriven<ValueArea, MultiOutputEvaluator> {
 public:
  static Result<ValueArea, IndicatorError> create(std::size_t n, std::size_t bins, double p) {
    TOLVEX_TRY(check_profile_zero(n, bins));
    if (!valid_value_area_fraction(p))
      return err(IndicatorError::invalid_period(kValueAreaFractionMessage));
    TOLVEX_TRY(check_profile_storage(n, bins));
    return ValueArea(n, bins, p);
  }

  std::optional<double> push(const Candle& bar) {
    const ProfileHistogram* h = profile_.push(bar);
    if (h == nullptr) return std::nullopt;
    if (h->degenerate()) return publish({{"poc", h->lo()}, {"vah", h->lo()}, {"val", h->lo()}});
    const std::size_t poc = h->poc();
    const BinSpan area = expand_value_area(h->bins(), poc, p_);
    return publish(
        {{"poc", h->centre(poc)}, {"vah", h->edge(area.hi + 1)}, {"val", h->edge(area.lo)}});
  }
  std::size_t warmup() const override { return profile_.length(); }

 private:
  ValueArea(std::size_t n, std::size_t bins, double p)
      : profile_(n, bins, ProfileHistogram::Weight::Volume), p_(p) {}

  ProfileWindow profile_;
  double p_;
};

}  // namespace tolvex
