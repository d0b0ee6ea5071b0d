// The MACD computation shared by the MACD types and the Elder impulse:
// fast and slow exponential stages over one series, their difference fed
// to a signal stage; and the bases of the types publishing its three lines.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "errors.h"
#include "indicator.h"
#include "indicator_bases.h"
#include "indicators/common/ema_stage.h"
#include "result.h"
#include "window.h"

namespace tolvex {

struct MacdPoint {
  double macd;
  double signal;
  double histogram;
};

// The point of two averages' readings of a step: their difference, the MACD
// line, feeds the signal stage once both exist. The signal stage takes only
// finite values, so an overflowing difference gives no point and leaves it
// untouched. Shared by every MACD, whatever its averages.
template <class Signal>
std::optional<MacdPoint> macd_point(std::optional<double> fast, std::optional<double> slow,
                                    Signal& signal) {
  if (!fast || !slow) return std::nullopt;
  const double macd = *fast - *slow;
  if (!std::isfinite(macd)) return std::nullopt;
  auto sig = signal.push(macd);
  if (!sig) return std::nullopt;
  return MacdPoint{macd, *sig, macd - *sig};
}

class MacdStage {
 public:
  MacdStage(EmaStage fast, EmaStage slow, EmaStage signal)
      : fast_(fast), slow_(slow), signal_(signal) {}

  // The period rules of the classic MACD: any period 0, then fast >= slow,
  // then the window limit of each period in order.
  static Status<IndicatorError> check(std::size_t fast, std::size_t slow, std::size_t signal) {
    if (fast == 0 || slow == 0 || signal == 0) return err(IndicatorError::period_zero());
    if (fast >= slow)
      return err(
          IndicatorError::invalid_period("fast period must be strictly less than slow period"));
    for (std::size_t n : {fast, slow, signal}) TOLVEX_TRY(check_period(n));
    return Unit{};
  }

  // Feeds one finite input; a point once the signal stage has a value.
  std::optional<MacdPoint> push(double x) {
    auto f = fast_.push(x);
    auto s = slow_.push(x);
    return macd_point(f, s, signal_);
  }

  // Steps until the first point: the longer of the two averages, then the
  // signal stage's seeding (slow + signal - 1 wherever fast < slow).
  std::size_t warmup() const {
    return std::max(fast_.period(), slow_.period()) + signal_.period() - 1;
  }

 private:
  EmaStage fast_, slow_, signal_;
};

// Base of the types that publish the three MACD lines, the MACD line being
// the primary value.
class MacdLines : public MultiOutputEvaluator {
 protected:
  double publish_lines(const MacdPoint& p) {
    return publish({{"macd", p.macd}, {"signal", p.signal}, {"histogram", p.histogram}});
  }
};

// The MACD of the close; its types differ only in how their stages are built.
template <class Derived>
class CloseMacd : public CloseDriven<Derived, MacdLines> {
 public:
  std::optional<double> push(double x) {
    auto p = stage_.push(x);
    if (!p) return std::nullopt;
    return this->publish_lines(*p);
  }
  std::size_t warmup() const override { return stage_.warmup(); }

 protected:
  explicit CloseMacd(MacdStage s) : stage_(s) {}

 private:
  MacdStage stage_;
};

}  // namespace tolvex
