#include "indicators/families.h"

namespace tolvex {

std::span<const std::span<const IndicatorRow>> registry_families() {
  static const std::span<const IndicatorRow> kFamilies[] = {
      moving_averages_rows(), volatility_rows(), statistics_rows(),
      bands_rows(),           momentum_rows(),   oscillators_rows(),
  };
  return kFamilies;
}

const IndicatorRow* find_row(std::string_view name) {
  name = resolve_alias(name);
  for (std::span<const IndicatorRow> rows : registry_families()) {
    for (const IndicatorRow& row : rows) {
      if (row.name.size() == name.size() && row.name == name) return &row;
    }
  }
  return nullptr;
}

BuildResult build_indicator(std::string_view name, std::span<const double> params) {
  if (const IndicatorRow* row = find_row(name)) return build_from_row(*row, params);
  return err(StrategyError::unknown_indicator_type(resolve_alias(name)));
}

}  // namespace tolvex
