// Amihud illiquidity: the mean over the last n trades of |log return| per
// unit of traded value, i.e. how far the price moves per unit of money
// traded.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicators/common/last_value.h"
#include "indicators/common/resummed_sum.h"
#include "indicators/microstructure/trade_walk.h"
#include "result.h"
#include "window.h"

namespace tolvex {

class AmihudIlliquidity final : public TradeDriven<AmihudIlliquidity> {
 public:
  static Result<AmihudIlliquidity, IndicatorError> create(std::size_t n) {
    TOLVEX_TRY(check_period(n));
    return AmihudIlliquidity(n);
  }

  // A trade of size 0 carries no value traded: it changes nothing and
  // repeats the last published value, if any.
  std::optional<double> push(const TradePrint& t) {
    const double q = t.size;
    if (q == 0.0) return published_.get();
    const double p = t.price;
    if (!has_prev_) {
      prev_ = p;
      has_prev_ = true;
      return std::nullopt;
    }
    const double r = std::log(p / prev_);
    prev_ = p;
    terms_.push(std::fabs(r) / (p * q));
    if (!terms_.is_full()) return std::nullopt;
    return published_.set(terms_.sum() / static_cast<double>(terms_.capacity()));
  }
  std::size_t warmup() const override { return terms_.capacity() + 1; }

 private:
  explicit AmihudIlliquidity(std::size_t n) : terms_(n) {}

  ResummedSum terms_;
  LastValue published_;
  double prev_ = 0.0;
  bool has_prev_ = false;
};

}  // namespace tolvex
