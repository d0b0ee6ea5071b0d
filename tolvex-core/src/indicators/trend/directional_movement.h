// The directional-movement core shared by PlusDm ... Adxr: Wilder sums of
// +DM, -DM and the true range over validated bars, and the directional
// indicators and DX read from them.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "indicators/common/smma_stage.h"
#include "indicators/common/true_range.h"
#include "records.h"

namespace tolvex {

// Wilder's running sum (not his average): the first n terms are added up,
// then every term x gives S = x + (S - S / n).
class WilderSum {
 public:
  explicit WilderSum(std::size_t n) : n_(n), nf_(static_cast<double>(n)) {}

  // Adds a term; the sum once n terms are in.
  std::optional<double> push(double x) {
    if (count_ < n_) [[unlikely]] {
      sum_ += x;
      if (++count_ < n_) return std::nullopt;
      return sum_;
    }
    sum_ = x + (sum_ - sum_ / nf_);
    return sum_;
  }

 private:
  std::size_t n_;
  double nf_;
  std::size_t count_ = 0;
  double sum_ = 0;
};

// A directional indicator: 100 * S(DM) / S(TR), 0 when S(TR) is 0.
inline double directional_index(double dm_sum, double tr_sum) {
  return tr_sum == 0 ? 0.0 : dm_sum * 100.0 / tr_sum;
}

// DX = 100 * |+DI - -DI| / (+DI + -DI), 0 when the sum is 0.
inline double directional_movement_index(double plus_di, double minus_di) {
  const double sum = plus_di + minus_di;
  return sum == 0 ? 0.0 : std::fabs(plus_di - minus_di) * 100.0 / sum;
}

struct DirectionalSums {
  double plus_dm;
  double minus_dm;
  double tr;

  double plus_di() const { return directional_index(plus_dm, tr); }
  double minus_di() const { return directional_index(minus_dm, tr); }
  double dx() const { return directional_movement_index(plus_di(), minus_di()); }
};

class DirectionalMovement {
 public:
  explicit DirectionalMovement(std::size_t n) : plus_(n), minus_(n), tr_(n), n_(n) {}

  // Takes one validated bar. The first only becomes the previous bar; the
  // sums come once n moves have been added (bar n + 1).
  std::optional<DirectionalSums> push(const Candle& bar) {
    if (!has_prev_) [[unlikely]] {
      remember(bar);
      has_prev_ = true;
      return std::nullopt;
    }
    const double up = bar.high - prev_high_;
    const double down = prev_low_ - bar.low;
    const double plus_dm = up > down && up > 0 ? up : 0.0;
    const double minus_dm = down > up && down > 0 ? down : 0.0;
    const double tr = true_range(bar.high, bar.low, prev_close_);
    remember(bar);
    auto p = plus_.push(plus_dm);
    auto m = minus_.push(minus_dm);
    auto t = tr_.push(tr);
    if (!t) return std::nullopt;
    return DirectionalSums{*p, *m, *t};
  }
  std::size_t period() const { return n_; }

 private:
  void remember(const Candle& bar) {
    prev_high_ = bar.high;
    prev_low_ = bar.low;
    prev_close_ = bar.close;
  }

  WilderSum plus_;
  WilderSum minus_;
  WilderSum tr_;
  std::size_t n_;
  bool has_prev_ = false;
  double prev_high_ = 0;
  double prev_low_ = 0;
  double prev_close_ = 0;
};

// The core with its ADX: the mean of the first n DX values, then
// (DX + (n - 1) * ADX) / n. The first ADX comes on bar 2n.
struct AdxPoint {
  double plus_di;
  double minus_di;
  double adx;
};

class AdxCore {
 public:
  explicit AdxCore(std::size_t n) : dm_(n), adx_(n) {}

  std::optional<AdxPoint> push(const Candle& bar) {
    auto sums = dm_.push(bar);
    if (!sums) return std::nullopt;
    const double plus_di = sums->plus_di();
    const double minus_di = sums->minus_di();
    auto adx = adx_.push(directional_movement_index(plus_di, minus_di));
    if (!adx) return std::nullopt;
    return AdxPoint{plus_di, minus_di, *adx};
  }
  std::size_t period() const { return dm_.period(); }

 private:
  DirectionalMovement dm_;
  SmmaStage adx_;
};

}  // namespace tolvex
