/*
 * Updates TD Lines per bar: runs_ classifies each close against the close a bars earlier, then
 * stores it. Lower closes track the run's highest high and higher closes its lowest low, and a run
 * reported complete turns that extreme into resistance or support.
 */
#include "indicators/demark/td_lines.h"

#include <algorithm>
#include <cmath>

namespace tolvex {

std::optional<double> TdLines::push(const Candle& bar) {
  // These are read before count(), so a zero means this bar opens a new run and its high starts
  // the extreme afresh instead of joining a stale one.
  const bool down_was_empty = runs_.lower() == 0;
  const bool up_was_empty = runs_.higher() == 0;
  const std::optional<CloseMove> move = runs_.count(bar.close);
  runs_.append(bar.close);
  if (!move) return std::nullopt;
  switch (*move) {
    case CloseMove::Lower:
      run_high_ = down_was_empty ? bar.high : std::max(run_high_, bar.high);
      run_low_ = kInf;
      if (runs_.lower_complete()) resistance_ = run_high_;
      break;
    case CloseMove::Higher:
      run_low_ = up_was_empty ? bar.low : std::min(run_low_, bar.low);
      run_high_ = -kInf;
      if (runs_.higher_complete()) support_ = run_low_;
      break;
    case CloseMove::Equal:
      run_high_ = -kInf;
      run_low_ = kInf;
      break;
  }
  if (!resistance_ && !support_) return std::nullopt;
  return publish({{"resistance", resistance_.value_or(std::nan(""))},
                  {"support", support_.value_or(std::nan(""))}});
}

}  // namespace tolvex
