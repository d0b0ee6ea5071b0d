// The input rules of the types that read the step's trade prints: a step is
// walked trade by trade in feed order, the state moves once per trade, and
// the step's value is what its last trade gave (nothing, if the last trade
// gave nothing, whatever an earlier trade of the step gave). A step without
// trades gives nothing and changes nothing.
#pragma once

#include <optional>
#include <span>

#include "indicator.h"
#include "indicator_bases.h"
#include "indicators/microstructure/step_mid.h"
#include "records.h"

namespace tolvex {

// +1 for a buy, -1 for a sell.
inline double trade_sign(const TradePrint& t) {
  return t.side == TradeSide::Buy ? 1.0 : -1.0;
}

// +size for a buy, -size for a sell.
inline double signed_size(const TradePrint& t) {
  return t.side == TradeSide::Buy ? t.size : -t.size;
}

// Applies `per_trade` to every trade in order and returns the last result.
template <class PerTrade>
std::optional<double> walk_trades(std::span<const TradePrint> trades, PerTrade&& per_trade) {
  std::optional<double> last;
  for (const TradePrint& t : trades) last = per_trade(t);
  return last;
}

// Types that read the trades alone: `push(const TradePrint&)` per trade.
template <class Derived>
class TradeDriven : public StepLoop<TradeDriven<Derived>, IndicatorEvaluator> {
 public:
  [[gnu::always_inline]] inline std::optional<double> read_step(const IndicatorInput& in) {
    Derived& self = *static_cast<Derived*>(this);
    return walk_trades(in.trades, [&self](const TradePrint& t) { return self.push(t); });
  }
};

// Types that read the trades against the step's mid: `push(trade, mid)` per
// trade. The mid is taken once, before any trade; a step without a usable
// mid processes none of its trades.
template <class Derived>
class MidTradeDriven : public StepLoop<MidTradeDriven<Derived>, IndicatorEvaluator> {
 public:
  [[gnu::always_inline]] inline std::optional<double> read_step(const IndicatorInput& in) {
    if (in.trades.empty()) return std::nullopt;
    const std::optional<double> mid = step_mid(in);
    if (!mid) return std::nullopt;
    Derived& self = *static_cast<Derived*>(this);
    const double m = *mid;
    return walk_trades(in.trades, [&self, m](const TradePrint& t) { return self.push(t, m); });
  }
};

}  // namespace tolvex
