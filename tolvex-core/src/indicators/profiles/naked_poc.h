// Nearest naked point of control: the bars are cut into blocks of n, each
// completed block stores the centre of its volume point of control, a bar
// whose range reaches a stored price removes it, and every bar from the
// first completed block on yields the stored price nearest to its close
// (the close itself when none is left).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "indicator_bases.h"
#include "indicators/profiles/profile_histogram.h"
#include "records.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class NakedPoc final : public BarDriven<NakedPoc> {
 public:
  static Result<NakedPoc, IndicatorError> create(std::size_t n, std::size_t bins) {
    TOLVEX_TRY(check_profile_zero(n, bins));
    TOLVEX_TRY(check_profile_storage(n, bins));
    return NakedPoc(n, bins);
  }

  std::optional<double> push(const Candle& bar);
  std::size_t warmup() const override { return block_.capacity(); }

 private:
  NakedPoc(std::size_t n, std::size_t bins)
      : block_(n), histogram_(bins, ProfileHistogram::Weight::Volume) {}

  // A stored price and the order it was stored in (earliest wins ties).
  struct Stored {
    double price;
    uint64_t seq;
  };

  void remove_touched(double low, double high);
  void store(double price);
  double nearest(double close) const;

  FifoWindow<Candle> block_;
  ProfileHistogram histogram_;
  // Ordered by price, then by storing order: a bar removes one contiguous
  // run, and the nearest price sits next to the close's position.
  std::vector<Stored> stored_;
  static constexpr std::size_t kFirstStored = 64;
  uint64_t next_seq_ = 0;
  bool started_ = false;
};

}  // namespace tolvex
