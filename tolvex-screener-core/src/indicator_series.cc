#include "indicator_series.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tolvex::screener {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Writes bar `i` into `bar` field by field: a whole Candle built aside and
// copied in costs more than the indicator steps it feeds.
void fill_bar(const SeriesView& v, std::size_t i, Candle& bar) {
  const double close = v.close[i];
  bar.time = v.time != nullptr ? v.time[i] : static_cast<std::int64_t>(i);
  bar.close = close;
  bar.open = v.open != nullptr ? v.open[i] : close;
  bar.high = v.high != nullptr ? v.high[i] : close;
  bar.low = v.low != nullptr ? v.low[i] : close;
  bar.volume = v.volume != nullptr ? v.volume[i] : 0.0;
}

Candle bar_at(const SeriesView& v, std::size_t i) {
  Candle bar;
  fill_bar(v, i, bar);
  return bar;
}

IndicatorInput input_at(const SeriesView& v, std::size_t i, const Candle& bar) {
  std::optional<double> reference;
  if (v.reference != nullptr && !std::isnan(v.reference[i])) reference = v.reference[i];
  const DerivativesTick* deriv = nullptr;
  std::span<const TradePrint> trades;
  const OrderBook* book = nullptr;
  const CrossSection* section = nullptr;
  if (const SymbolSeries* side = v.side; side != nullptr) {
    if (side->derivs) deriv = &(*side->derivs)[i];
    if (side->trades) trades = (*side->trades)[i];
    if (side->books) book = &(*side->books)[i];
    if (side->sections) section = &(*side->sections)[i];
  }
  return IndicatorInput{reference, deriv, bar, trades, book, section};
}

// Steps formed ahead and handed to the evaluator's batch loop at a time:
// enough to pay for the one virtual call, few enough to stay in cache.
constexpr std::size_t kRun = 256;

// A single-valued type writes its values straight into `out` through its
// batch loop, which gives exactly what one `update` per step gives.
void run_batched(IndicatorEvaluator& ev, const SeriesView& v, double* out) {
  const std::size_t n = v.length;
  std::vector<Candle> bars(std::min(n, kRun));
  std::vector<IndicatorInput> steps;
  steps.reserve(bars.size());
  // Without side series every step's input is the same but for its bar, so
  // the inputs are formed once and only the bars are refilled.
  const bool bars_only = v.reference == nullptr && v.side == nullptr;
  if (bars_only)
    for (const Candle& bar : bars)
      steps.push_back(IndicatorInput{std::nullopt, nullptr, bar, {}, nullptr, nullptr});
  for (std::size_t start = 0; start < n; start += kRun) {
    const std::size_t len = std::min(kRun, n - start);
    if (!bars_only) steps.clear();
    for (std::size_t j = 0; j < len; ++j) {
      fill_bar(v, start + j, bars[j]);
      if (!bars_only) steps.push_back(input_at(v, start + j, bars[j]));
    }
    ev.update_batch(std::span<const IndicatorInput>(steps.data(), len),
                    std::span<double>(out + start, len), {});
  }
}

}  // namespace

Status<ScreenerError> check_side_series(std::string_view label, std::size_t length,
                                        SymbolSeries& side) {
  side.reference.reset();
  // The scan's checks count the candles; only their number is read.
  side.candles.resize(length);
  auto checked = validate_series(label, side);
  side.candles.clear();
  side.candles.shrink_to_fit();
  return checked;
}

void run_series(IndicatorEvaluator& ev, const SeriesView& v, std::size_t outputs, double* out) {
  if (outputs == 1) {
    run_batched(ev, v, out);
    return;
  }
  // A multi-valued type's outputs are read after every step.
  const std::size_t n = v.length;
  for (std::size_t i = 0; i < n; ++i) {
    const Candle bar = bar_at(v, i);
    const std::optional<double> value = ev.update(input_at(v, i, bar));
    for (std::size_t k = 0; k < outputs; ++k) {
      const std::optional<double> f = value ? ev.field(k) : std::nullopt;
      out[k * n + i] = f ? *f : kNone;
    }
  }
}

}  // namespace tolvex::screener
