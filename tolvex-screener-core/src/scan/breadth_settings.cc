/*
 * Resolves a specification's breadth settings. With no breadth section it returns a default
 * BreadthSettings; otherwise each omitted field takes its BreadthSpec default.
 */
#include "scan/breadth_settings.h"

namespace tolvex::screener {

BreadthSettings breadth_settings(const ScanSpec& spec) {
  BreadthSettings b;
  if (!spec.breadth) return b;
  b.period = spec.breadth->period.value_or(BreadthSpec::kDefaultPeriod);
  b.ma_period = spec.breadth->ma_period.value_or(BreadthSpec::kDefaultMaPeriod);
  b.pnf_box = spec.breadth->pnf_box.value_or(BreadthSpec::kDefaultPnfBox);
  b.pnf_reversal = spec.breadth->pnf_reversal.value_or(BreadthSpec::kDefaultPnfReversal);
  return b;
}

}  // namespace tolvex::screener
