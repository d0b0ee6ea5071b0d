// The row tables of the indicator families. Each family defines its own in
// indicators/<family>/rows.cc; registry_table.cc lists them all.
#pragma once

#include <span>

#include "registry.h"

namespace tolvex {

// Each declaration takes no arguments and returns a read-only std::span. A span is a view, not an
// owner, so the table behind it must outlive every caller and must not be changed through it.
std::span<const IndicatorRow> moving_averages_rows();
std::span<const IndicatorRow> volatility_rows();
std::span<const IndicatorRow> statistics_rows();
std::span<const IndicatorRow> bands_rows();
std::span<const IndicatorRow> momentum_rows();
std::span<const IndicatorRow> oscillators_rows();
std::span<const IndicatorRow> volume_rows();
std::span<const IndicatorRow> microstructure_rows();
std::span<const IndicatorRow> pairs_rows();
std::span<const IndicatorRow> candlesticks_rows();
std::span<const IndicatorRow> trend_rows();
std::span<const IndicatorRow> profiles_rows();
// The definition returns a span over a constexpr array with static storage, so the view stays
// valid for the whole run.
std::span<const IndicatorRow> fibonacci_rows();
std::span<const IndicatorRow> patterns_rows();
std::span<const IndicatorRow> demark_rows();
std::span<const IndicatorRow> derivatives_rows();
std::span<const IndicatorRow> breadth_rows();
std::span<const IndicatorRow> risk_rows();
std::span<const IndicatorRow> cycle_rows();

}  // namespace tolvex
