// One indicator stepped through one symbol's whole history outside any
// scan: the series form of the Python `indicators.compute`. Each step is
// handed to the evaluator exactly as a scan or a live feed hands it, so the
// values are theirs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "feeds/documents.h"
#include "indicator.h"
#include "result.h"
#include "screener_error.h"

namespace tolvex::screener {

// Borrowed columns of one series, all `length` long. Only `close` is
// required: without `open`, `high` and `low` every bar is flat at its close
// (what a close-driven type reads); without `time` the time of step i is i;
// without `volume` it is 0. A NaN `reference` value is a step without the
// reference feed. `side` (may be null) holds the derivatives, book, trade
// and cross-section series; its candles and reference are not read.
struct SeriesView {
  std::size_t length = 0;
  const std::int64_t* time = nullptr;
  const double* open = nullptr;
  const double* high = nullptr;
  const double* low = nullptr;
  const double* close = nullptr;
  const double* volume = nullptr;
  const double* reference = nullptr;
  const SymbolSeries* side = nullptr;
};

// The side series' lengths against `length` steps and their records, with
// the texts and in the order of a scan's checks, reported under `label`.
Status<ScreenerError> check_side_series(std::string_view label, std::size_t length,
                                        SymbolSeries& side);

// Steps `evaluator` once per step of `view`, oldest first, and writes the
// value of output k at step i to out[k * view.length + i] for k below
// `outputs` (NaN where the step gives no value). `outputs` is 1 for a
// single-valued type (its value) and the number of named outputs otherwise.
// Never touches the host; `out` holds outputs * view.length numbers.
void run_series(IndicatorEvaluator& evaluator, const SeriesView& view, std::size_t outputs,
                double* out);

}  // namespace tolvex::screener
