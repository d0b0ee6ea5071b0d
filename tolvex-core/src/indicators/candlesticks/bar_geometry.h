// Bar geometry shared by the candlestick detectors: one bar's range, body,
// shadows and colour, and the few multi-bar tests that several detectors
// use. Every threshold is a fraction of a bar's own range, so nothing here
// averages over history.
#pragma once

#include <algorithm>
#include <cmath>

#include "records.h"

namespace tolvex::candles {

// The detectors' answers: +1 for the bullish form, -1 for the bearish form,
// 0 when the pattern is not there (a value, not an absent result).
inline constexpr double kBullish = 1.0;
inline constexpr double kBearish = -1.0;
inline constexpr double kAbsent = 0.0;

// +1 when the bullish form holds, else -1 when the bearish one does, else 0.
inline double either(bool bullish, bool bearish) {
  return bullish ? kBullish : bearish ? kBearish : kAbsent;
}

// One bar's four prices, named as the rules name them. Volume and time are
// never read by a detector, so they are not kept.
struct Bar {
  double o = 0;
  double h = 0;
  double l = 0;
  double c = 0;

  static Bar of(const Candle& k) { return Bar{k.open, k.high, k.low, k.close}; }

  double range() const { return h - l; }
  double body() const { return std::fabs(c - o); }
  double top() const { return std::max(o, c); }
  double bottom() const { return std::min(o, c); }
  double upper() const { return h - top(); }
  double lower() const { return bottom() - l; }
  // A bar with c = o is neither white nor black.
  bool white() const { return c > o; }
  bool black() const { return c < o; }
  // A positive range with a body of at most a tenth of it.
  bool doji() const {
    const double r = range();
    return r > 0 && body() <= 0.1 * r;
  }
  // A body of at least 95% of a positive range: the marubozu of `Kicking`.
  bool kicking_body() const {
    const double r = range();
    return r > 0 && body() >= 0.95 * r;
  }
};

// A body (c != o) under an upper shadow of at most its length and above a
// lower shadow of at least twice its length.
inline bool hammer_shape(const Bar& x) {
  const double body = x.body();
  return x.c != x.o && x.lower() >= 2 * body && x.upper() <= body;
}

// The hammer upside down: the long shadow above the body.
inline bool inverted_hammer_shape(const Bar& x) {
  const double body = x.body();
  return x.c != x.o && x.upper() >= 2 * body && x.lower() <= body;
}

// lo < x < hi, both ends excluded.
inline bool strictly_between(double lo, double x, double hi) {
  return lo < x && x < hi;
}

// lo <= x <= hi, both ends included.
inline bool within(double lo, double x, double hi) {
  return lo <= x && x <= hi;
}

// |a - b| <= t * max(|a|, |b|): equal prices up to a relative tolerance.
inline bool near_equal(double a, double b, double t) {
  return std::fabs(a - b) <= t * std::max(std::fabs(a), std::fabs(b));
}

// `inner` has a strictly lower high and a strictly higher low than `outer`.
inline bool inside(const Bar& outer, const Bar& inner) {
  return inner.h < outer.h && inner.l > outer.l;
}

// Three white bars closing ever higher, each opening within the body of the
// one before.
inline bool soldiers(const Bar& a, const Bar& b, const Bar& c) {
  return a.white() && b.white() && c.white() && b.c > a.c && c.c > b.c && within(a.o, b.o, a.c) &&
         within(b.o, c.o, b.c);
}

// Three black bars closing ever lower, each opening within the body of the
// one before.
inline bool crows(const Bar& a, const Bar& b, const Bar& c) {
  return a.black() && b.black() && c.black() && b.c < a.c && c.c < b.c && within(a.c, b.o, a.o) &&
         within(b.c, c.o, b.o);
}

// The kick of the two `Kicking` types, once both bodies pass the test: +1
// for a black bar followed by a white one gapping above it, -1 for a white
// bar followed by a black one gapping below it, else 0.
inline double kick(const Bar& a, const Bar& b) {
  return either(a.black() && b.white() && b.l > a.h, a.white() && b.black() && b.h < a.l);
}

}  // namespace tolvex::candles
