/*
 * Gathers every family's row table and looks rows up by name for the engine. On its first call
 * find_row builds a name-sorted vector of pointers into all families, then binary-searches it
 * after resolving aliases. build_indicator decodes and builds through the row that find_row
 * returns.
 */
#include <algorithm>
#include <vector>

#include "indicators/families.h"

namespace tolvex {

std::span<const std::span<const IndicatorRow>> registry_families() {
  static const std::span<const IndicatorRow> kFamilies[] = {
      moving_averages_rows(), volatility_rows(),   statistics_rows(), bands_rows(),
      momentum_rows(),        oscillators_rows(),  volume_rows(),     microstructure_rows(),
      pairs_rows(),           candlesticks_rows(), trend_rows(),      profiles_rows(),
      fibonacci_rows(),       patterns_rows(),     demark_rows(),     derivatives_rows(),
      breadth_rows(),         risk_rows(),         cycle_rows(),
  };
  return kFamilies;
}

const IndicatorRow* find_row(std::string_view name) {
  // The rows are fixed at build time: index them once, as an immutable
  // table, so that the engine's per-command lookups stay cheap.
  static const std::vector<const IndicatorRow*> kByName = [] {
    std::vector<const IndicatorRow*> rows;
    for (std::span<const IndicatorRow> family : registry_families())
      for (const IndicatorRow& row : family) rows.push_back(&row);
    // std::sort is not stable, so a name listed in two families would be found in only one of
    // them, and which one is unspecified.
    std::sort(rows.begin(), rows.end(),
              [](const IndicatorRow* a, const IndicatorRow* b) { return a->name < b->name; });
    return rows;
  }();
  name = resolve_alias(name);
  auto it =
      std::lower_bound(kByName.begin(), kByName.end(), name,
                       [](const IndicatorRow* row, std::string_view n) { return row->name < n; });
  // lower_bound gives the first row not ordered below the name, and only an exact match counts.
  if (it == kByName.end() || (*it)->name != name) return nullptr;
  return *it;
}

BuildResult build_indicator(std::string_view name, std::span<const double> params) {
  if (const IndicatorRow* row = find_row(name)) return build_from_row(*row, params);
  // The error names the resolved type, not the alias given.
  return err(StrategyError::unknown_indicator_type(resolve_alias(name)));
}

}  // namespace tolvex
