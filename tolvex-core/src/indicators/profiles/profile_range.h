// The price range a profile of the last n bars spans: its lowest low and
// highest high, both the lowest low when the profile is degenerate. Its
// histogram is never published, so the range is all that is kept: rolling
// extremes give it in constant amortised time instead of a rebuild.
#pragma once

#include <cstddef>
#include <optional>

#include "indicator.h"
#include "indicators/profiles/profile_histogram.h"
#include "records.h"
#include "window.h"

namespace tolvex {

class ProfileRange {
 public:
  ProfileRange(std::size_t n, std::size_t bins)
      : lows_(n, ExtremeQueue::Kind::Min), highs_(n, ExtremeQueue::Kind::Max), n_(n), bins_(bins) {}

  struct Span {
    double low;
    double high;
  };

  std::optional<Span> push(const Candle& bar) {
    const double lo = lows_.push(bar.low);
    const double hi = highs_.push(bar.high);
    if (!lows_.is_full()) return std::nullopt;
    if (!profile_bin_width(lo, hi, bins_)) return Span{lo, lo};
    return Span{lo, hi};
  }
  std::size_t length() const { return n_; }

 private:
  ExtremeQueue lows_;
  ExtremeQueue highs_;
  std::size_t n_;
  std::size_t bins_;
};

}  // namespace tolvex
