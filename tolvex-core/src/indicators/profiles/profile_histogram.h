// The price histogram every profile type builds over its bars: B equal bins
// between the lowest low and the highest high, each bar spreading its
// volume (or one count) evenly over the bins its range touches. Rebuilt from
// scratch on every call into one bin buffer that is sized once.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

// The bin width of a profile over [lo, hi] with `bins` bins, or nothing on
// the degenerate path: a range of 0, or one too wide or too narrow for a
// finite, positive width (bin indices would be NaN or infinite).
std::optional<double> profile_bin_width(double lo, double hi, std::size_t bins);

// The parameter rules the profile types share: both counts nonzero (bars
// first); then, as neither has a limit of its own, each must be storable
// (the bars first).
Status<IndicatorError> check_profile_zero(std::size_t bars, std::size_t bins);
Status<IndicatorError> check_profile_storage(std::size_t bars, std::size_t bins);

class ProfileHistogram {
 public:
  enum class Weight { Volume, Count };

  ProfileHistogram(std::size_t bins, Weight weight) : bins_(bins), weight_(weight) {}

  // Called before a push into a window holding `held` of `length` bars:
  // sizes the bin buffer on the push that fills it, so memory follows the
  // data and a full window never allocates.
  void size_on_fill(std::size_t held, std::size_t length) {
    if (held + 1 >= length && counts_.size() != bins_) counts_.resize(bins_);
  }

  // Rebuilds the histogram over every bar of `bars`; false on the
  // degenerate path, where every bin is left at 0.
  bool build(const FifoWindow<Candle>& bars);

  double lo() const { return lo_; }
  double hi() const { return hi_; }
  std::span<const double> bins() const { return counts_; }
  bool degenerate() const { return degenerate_; }
  // Lower edge of bin i (upper edge of bin i - 1).
  double edge(std::size_t i) const { return lo_ + width_ * static_cast<double>(i); }
  // Centre of bin i, or lo on the degenerate path.
  double centre(std::size_t i) const;
  // The bin with the largest value; the lowest among equals.
  std::size_t poc() const;

 private:
  std::size_t bins_;
  Weight weight_;
  std::vector<double> counts_;
  double lo_ = 0;
  double hi_ = 0;
  double width_ = 0;
  bool degenerate_ = true;
};

// The last n bars and their histogram, rebuilt on every bar once n are held.
class ProfileWindow {
 public:
  ProfileWindow(std::size_t n, std::size_t bins, ProfileHistogram::Weight weight)
      : bars_(n), histogram_(bins, weight) {}

  // Adds the bar; the rebuilt histogram once the window is full, else null.
  const ProfileHistogram* push(const Candle& bar) {
    histogram_.size_on_fill(bars_.size(), bars_.capacity());
    bars_.push(bar);
    if (!bars_.is_full()) return nullptr;
    histogram_.build(bars_);
    return &histogram_;
  }
  std::size_t length() const { return bars_.capacity(); }

 private:
  FifoWindow<Candle> bars_;
  ProfileHistogram histogram_;
};

}  // namespace tolvex
