// The parabolic stop-and-reverse machine behind Psar and SarExt: a stop
// that accelerates towards the trade's extreme point and reverses the
// trade when the bar's range reaches it. Long and short trades have their
// own acceleration settings; the reversal level may be pushed away from
// the price by an offset.
#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "errors.h"
#include "result.h"

namespace tolvex {

struct SarAcceleration {
  double initial;
  double step;
  double maximum;
};

// Each setting finite and above 0, the initial one at most the maximum.
inline Status<IndicatorError> check_acceleration(const SarAcceleration& a,
                                                 std::string_view init_above_max) {
  for (double v : {a.initial, a.step, a.maximum})
    if (!(std::isfinite(v) && v > 0)) return err(IndicatorError::non_positive_multiplier());
  if (a.initial > a.maximum) return err(IndicatorError::invalid_period(init_above_max));
  return Unit{};
}

class SarCore {
 public:
  // `start` 0 picks the first trade from the first move; otherwise its
  // magnitude is the first stop and its sign the trade (negative: short).
  SarCore(double start, double offset, SarAcceleration long_acc, SarAcceleration short_acc)
      : start_(start), offset_(offset), long_(long_acc), short_(short_acc) {}

  // Takes the high and low of one validated bar; the stop from the second
  // bar on.
  std::optional<double> push(double high, double low);

  bool is_long() const { return is_long_; }

 private:
  void begin(double high, double low);
  // Reversals: `prev` is the high (low) of the bar before, `high` and `low`
  // this bar's.
  void reverse_to_short(double prev_high, double high, double low);
  void reverse_to_long(double prev_low, double low, double high);
  void shift(double high, double low) {
    prev2_high_ = prev_high_;
    prev2_low_ = prev_low_;
    prev_high_ = high;
    prev_low_ = low;
  }

  double start_;
  double offset_;
  SarAcceleration long_;
  SarAcceleration short_;
  int bars_ = 0;
  bool is_long_ = true;
  double sar_ = 0;
  double ep_ = 0;
  double af_ = 0;
  double prev_high_ = 0;
  double prev_low_ = 0;
  double prev2_high_ = 0;
  double prev2_low_ = 0;
};

}  // namespace tolvex
