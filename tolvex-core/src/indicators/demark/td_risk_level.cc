#include "indicators/demark/td_risk_level.h"

#include <cmath>

#include "indicators/common/true_range.h"

namespace tolvex {

std::optional<double> TdRiskLevel::push(const Candle& bar) {
  const double range = true_range(bar.high, bar.low, prev_close_);
  prev_close_ = bar.close;
  // A run is active exactly while its count is above 0.
  const bool down_active = runs_.lower() != 0;
  const bool up_active = runs_.higher() != 0;
  const std::optional<CloseMove> move = runs_.count(bar.close);
  runs_.append(bar.close);
  if (!move) return std::nullopt;
  if (*move == CloseMove::Lower) {
    // On a tie the earlier bar stays the run's low.
    if (!down_active || bar.low < run_low_.price) run_low_ = {bar.low, range};
    if (runs_.lower_complete()) buy_risk_ = run_low_.price - run_low_.range;
  } else if (*move == CloseMove::Higher) {
    if (!up_active || bar.high > run_high_.price) run_high_ = {bar.high, range};
    if (runs_.higher_complete()) sell_risk_ = run_high_.price + run_high_.range;
  }
  if (!buy_risk_ && !sell_risk_) return std::nullopt;
  return publish({{"buy_risk", buy_risk_.value_or(std::nan(""))},
                  {"sell_risk", sell_risk_.value_or(std::nan(""))}});
}

}  // namespace tolvex
