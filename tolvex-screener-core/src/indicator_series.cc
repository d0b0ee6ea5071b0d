#include "indicator_series.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace tolvex::screener {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

Candle bar_at(const SeriesView& v, std::size_t i) {
  Candle bar;
  bar.time = v.time != nullptr ? v.time[i] : static_cast<std::int64_t>(i);
  bar.close = v.close[i];
  bar.open = v.open != nullptr ? v.open[i] : bar.close;
  bar.high = v.high != nullptr ? v.high[i] : bar.close;
  bar.low = v.low != nullptr ? v.low[i] : bar.close;
  bar.volume = v.volume != nullptr ? v.volume[i] : 0.0;
  return bar;
}

// The close-only, feed-free loop of the common case, kept apart so that
// it carries nothing per step that it does not use.
void run_closes(IndicatorEvaluator& ev, const SeriesView& v, std::size_t outputs, double* out) {
  const std::size_t n = v.length;
  Candle bar;
  const IndicatorInput in{std::nullopt, std::nullopt, bar, {}, nullptr, nullptr};
  for (std::size_t i = 0; i < n; ++i) {
    const double x = v.close[i];
    bar.time = v.time != nullptr ? v.time[i] : static_cast<std::int64_t>(i);
    bar.open = bar.high = bar.low = bar.close = x;
    const std::optional<double> value = ev.update(in);
    if (outputs == 1) {
      out[i] = value ? *value : kNone;
      continue;
    }
    for (std::size_t k = 0; k < outputs; ++k) {
      const std::optional<double> f = value ? ev.field(k) : std::nullopt;
      out[k * n + i] = f ? *f : kNone;
    }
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
  const SymbolSeries* side = v.side;
  if (v.open == nullptr && v.high == nullptr && v.low == nullptr && v.volume == nullptr &&
      v.reference == nullptr && side == nullptr) {
    run_closes(ev, v, outputs, out);
    return;
  }
  const std::size_t n = v.length;
  for (std::size_t i = 0; i < n; ++i) {
    const Candle bar = bar_at(v, i);
    std::optional<double> reference;
    if (v.reference != nullptr && !std::isnan(v.reference[i])) reference = v.reference[i];
    std::optional<DerivativesTick> deriv;
    std::span<const TradePrint> trades;
    const OrderBook* book = nullptr;
    const CrossSection* section = nullptr;
    if (side != nullptr) {
      if (side->derivs) deriv = (*side->derivs)[i];
      if (side->trades) trades = (*side->trades)[i];
      if (side->books) book = &(*side->books)[i];
      if (side->sections) section = &(*side->sections)[i];
    }
    const IndicatorInput in{reference, deriv, bar, trades, book, section};
    const std::optional<double> value = ev.update(in);
    if (outputs == 1) {
      out[i] = value ? *value : kNone;
      continue;
    }
    for (std::size_t k = 0; k < outputs; ++k) {
      const std::optional<double> f = value ? ev.field(k) : std::nullopt;
      out[k * n + i] = f ? *f : kNone;
    }
  }
}

}  // namespace tolvex::screener
