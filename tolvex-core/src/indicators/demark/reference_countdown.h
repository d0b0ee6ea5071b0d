// The countdown with a reference close: in the buy phase a bar counts when
// it closes at or below the low of the bar c bars back; the close of the
// bar that brings the count to m - 5 becomes the reference, and the last
// count (m) then also needs a low at or below it. The sell phase mirrors it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "indicators/demark/close_run_counter.h"
#include "indicators/demark/countdown_phase.h"
#include "records.h"

namespace tolvex {

class ReferenceCountdown {
 public:
  ReferenceCountdown(std::size_t c, std::size_t m) : c_(c), m_(m) {}

  // Steps the phase and then the countdown for `bar`, with `setup` already
  // counted for it and still holding the previous bars.
  void step(const CloseRunCounter<Candle>& setup, const Candle& bar) {
    if (phase_.switch_on(setup.lower_complete(), setup.higher_complete())) reference_.reset();
    const Candle& back = setup.ago(c_);
    const std::size_t n = phase_.count();
    if (n >= m_) return;
    bool counts = false;
    if (phase_.phase() == CountdownPhase::Phase::Buy) {
      counts = bar.close <= back.low && (n + 1 < m_ || !reference_ || bar.low <= *reference_);
    } else if (phase_.phase() == CountdownPhase::Phase::Sell) {
      counts = bar.close >= back.high && (n + 1 < m_ || !reference_ || bar.high >= *reference_);
    }
    if (!counts) return;
    phase_.advance();
    // n + 1 + 5 == m rather than n + 1 == m - 5: with m <= 5 there is no
    // reference bar, and m - 5 would wrap.
    if (n + 6 == m_) reference_ = bar.close;
  }

  const CountdownPhase& phase() const { return phase_; }

 private:
  CountdownPhase phase_;
  std::optional<double> reference_;
  std::size_t c_;
  std::size_t m_;
};

// The state shared by the countdown and the sequential study: the setup
// count over a ring of max(a, c) bars and the reference countdown.
class SequentialCount {
 public:
  SequentialCount(std::size_t a, std::size_t s, std::size_t c, std::size_t m)
      : setup_(a, s, std::max(a, c)), countdown_(c, m) {}

  // False while the ring is still filling (the bar is stored all the same).
  bool push(const Candle& bar) {
    const bool counted = setup_.count(bar.close).has_value();
    if (counted) countdown_.step(setup_, bar);
    setup_.append(bar);
    return counted;
  }

  const CloseRunCounter<Candle>& setup() const { return setup_; }
  const CountdownPhase& phase() const { return countdown_.phase(); }

 private:
  CloseRunCounter<Candle> setup_;
  ReferenceCountdown countdown_;
};

}  // namespace tolvex
