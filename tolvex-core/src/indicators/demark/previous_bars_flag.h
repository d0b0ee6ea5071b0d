// The shell of the bar-pattern flags: it keeps the last K valid bars, gives
// no value until it holds them, and then asks the type's rule for +1, -1 or
// 0 before the bar becomes the previous one.
//
//   class TdOpen final : public PreviousBarsFlag<TdOpen, 1> {
//    public:
//     static double flag(const Candle& bar, const PreviousBars<1>& ago);
//   };
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "records.h"

namespace tolvex {

// The last K valid bars; ago(1) is the previous bar.
template <std::size_t K>
class PreviousBars {
 public:
  const Candle& ago(std::size_t k) const { return bars_[k - 1]; }
  bool full() const { return held_ == K; }
  void push(const Candle& bar) {
    for (std::size_t i = K - 1; i > 0; --i) bars_[i] = bars_[i - 1];
    bars_[0] = bar;
    if (held_ < K) ++held_;
  }

 private:
  std::array<Candle, K> bars_{};
  std::size_t held_ = 0;
};

template <class Derived, std::size_t K>
class PreviousBarsFlag : public BarDriven<Derived> {
 public:
  std::optional<double> push(const Candle& bar) {
    std::optional<double> out;
    if (previous_.full()) out = Derived::flag(bar, previous_);
    previous_.push(bar);
    return out;
  }
  std::size_t warmup() const override { return K + 1; }

 private:
  PreviousBars<K> previous_;
};

}  // namespace tolvex
