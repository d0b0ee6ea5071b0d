// High- and low-volume nodes of the volume profile of the last n bars: the
// centre of the heaviest bin and of the lightest bin that holds any volume.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "indicator_bases.h"
#include "indicators/profiles/profile_histogram.h"
#include "records.h"
#include "result.h"

namespace tolvex {

class HighLowVolumeNodes final : public BarDriven<HighLowVolumeNodes, MultiOutputEvaluator> {
 public:
  static Result<HighLowVolumeNodes, IndicatorError> create(std::size_t n, std::size_t bins) {
    TOLVEX_TRY(check_profile_zero(n, bins));
    TOLVEX_TRY(check_profile_storage(n, bins));
    return HighLowVolumeNodes(n, bins);
  }

  std::optional<double> push(const Candle& bar) {
    const ProfileHistogram* h = profile_.push(bar);
    if (h == nullptr) return std::nullopt;
    const std::size_t poc = h->poc();
    return publish({{"hvn", h->centre(poc)}, {"lvn", h->centre(lightest_filled(h->bins(), poc))}});
  }
  std::size_t warmup() const override { return profile_.length(); }

 private:
  HighLowVolumeNodes(std::size_t n, std::size_t bins)
      : profile_(n, bins, ProfileHistogram::Weight::Volume) {}

  // The lowest bin among those with the smallest positive volume, or
  // `fallback` when no bin has any.
  static std::size_t lightest_filled(std::span<const double> bins, std::size_t fallback) {
    std::size_t best = fallback;
    bool found = false;
    for (std::size_t i = 0; i < bins.size(); ++i) {
      if (bins[i] > 0 && (!found || bins[i] < bins[best])) {
        best = i;
        found = true;
      }
    }
    return best;
  }

  ProfileWindow profile_;
};

}  // namespace tolvex
