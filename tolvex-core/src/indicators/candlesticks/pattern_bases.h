// The bases of the candlestick detectors. Each holds the bars its rule
// needs and calls the derived type's `rule` on every accepted bar, so a
// detector file is its rule and nothing else:
//
//   class Engulfing final : public BarPattern<Engulfing, 2> {
//    public:
//     static double rule(const candles::Bars<2>& bars);
//     ...
//   };
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "indicator_bases.h"
#include "indicators/candlesticks/bar_geometry.h"
#include "records.h"

namespace tolvex {

namespace candles {
// The bars of a k-bar pattern, oldest first: bars[k - 1] is the current one.
template <std::size_t K>
using Bars = std::array<Bar, K>;
}  // namespace candles

// A one-bar detector: a bar without range is never a pattern, so the rule
// only sees bars with r > 0.
template <class Derived>
class SingleBarPattern : public BarDriven<Derived> {
 public:
  std::optional<double> push(const Candle& candle) {
    const candles::Bar bar = candles::Bar::of(candle);
    if (bar.range() <= 0) return candles::kAbsent;
    return Derived::rule(bar);
  }
  std::size_t warmup() const override { return 1; }
};

// A k-bar detector over a fixed window of the last k - 1 accepted bars:
// nothing until k - 1 bars are held, then an answer on every bar.
template <class Derived, std::size_t K>
class BarPattern : public BarDriven<Derived> {
  static_assert(K >= 2);

 public:
  std::optional<double> push(const Candle& candle) {
    bars_[held_] = candles::Bar::of(candle);
    if (held_ + 1 < K) {
      ++held_;
      return std::nullopt;
    }
    const double answer = Derived::rule(bars_);
    // Drop the oldest bar; the current one becomes bar k - 1 of the next.
    std::copy(bars_.begin() + 1, bars_.end(), bars_.begin());
    return answer;
  }
  std::size_t warmup() const override { return K; }

 private:
  candles::Bars<K> bars_{};
  // Bars stored so far, up to k - 1; slot `held_` takes the current bar.
  std::size_t held_ = 0;
};

// A one-bar detector judged against the mean range of the 5 bars before it.
// `warmup` is the lookback, 5, although the first answer comes on the sixth
// bar.
template <class Derived>
class RangeLookbackPattern : public BarDriven<Derived> {
 public:
  static constexpr std::size_t kLookback = 5;

  std::optional<double> push(const Candle& candle) {
    const candles::Bar bar = candles::Bar::of(candle);
    if (held_ < kLookback) {
      ranges_[held_++] = bar.range();
      return std::nullopt;
    }
    // The 5 previous ranges, oldest first.
    double sum = -0.0;
    for (std::size_t i = 0; i < kLookback; ++i) sum += ranges_[(oldest_ + i) % kLookback];
    const double avg = sum / static_cast<double>(kLookback);
    ranges_[oldest_] = bar.range();
    oldest_ = (oldest_ + 1) % kLookback;
    return Derived::rule(bar, avg);
  }
  std::size_t warmup() const override { return kLookback; }

 private:
  std::array<double, kLookback> ranges_{};
  std::size_t held_ = 0;
  std::size_t oldest_ = 0;
};

}  // namespace tolvex
