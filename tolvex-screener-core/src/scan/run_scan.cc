/*
 * Runs a whole scan in one process. It validates the spec and each series in the universe,
 * compiles the Program, decides whether symbols must step together, checks each symbol's feeds,
 * steps one SymbolState per symbol and hands the states to `collect_matches`. Symbols step
 * together when the spec names a reference symbol, or when the program needs cross-sections and
 * some series lacks its own. Otherwise each symbol steps on its own through the worker pool.
 * `scanned`, `names` and `states` are all built in the order in which `data` is iterated, so index
 * k refers to the same symbol in each.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "scan/breadth_settings.h"
#include "scan/breadth_state.h"
#include "scan/engine.h"
#include "scan/feed_kind.h"
#include "scan/matches.h"
#include "scan/program.h"
#include "scan/symbol_state.h"
#include "scan/synchronised.h"
#include "util/worker_pool.h"

namespace tolvex::screener {

namespace {

// Points into the caller's ScanData, so it stays valid only while that data lives.
struct Scanned {
  const std::string* symbol;
  const SymbolSeries* series;
};

// Unrecorded steps go through the evaluators' batch loops in runs of this
// many, so the inputs formed for a run stay small and hot.
constexpr std::size_t kRun = 256;

// Feeds every candle of one symbol to a fresh state. For n = 1000 and a history length of 6,
// `unread` is 994, passed unrecorded in runs of 256, 256, 256 and 226. Candles 994 to 999 are then
// stepped and recorded. With n = 4, every candle is stepped.
Result<SymbolState, ScreenerError> run_symbol(const Program& program, const SymbolSeries& s) {
  Result<SymbolState, ScreenerError> state = compile_symbol(program);
  if (!state) return state;
  // The conditions read only the last history_len steps; the earlier ones
  // are fed without being recorded.
  const std::size_t n = s.candles.size();
  const std::size_t unread =
      n - static_cast<std::size_t>(std::min<std::uint64_t>(n, state->history_len()));
  if (unread > 0) {
    std::vector<IndicatorInput> run;
    run.reserve(std::min(unread, kRun));
    // Both buffers are sized for at most one run, so a short series does not allocate a full 256
    // entries.
    std::vector<double> scratch(std::min(unread, kRun));
    for (std::size_t first = 0; first < unread; first += kRun) {
      run.clear();
      for (std::size_t i = first; i < std::min(unread, first + kRun); ++i)
        run.push_back(own_input(s, i));
      state->pass(run, scratch);
    }
  }
  for (std::size_t i = unread; i < n; ++i) state->step(own_input(s, i));
  return state;
}

// Compiles every symbol with its breadth state, in symbol order, then steps
// them all together along the merged timeline.
Status<ScreenerError> run_synchronised(const ScanSpec& spec, const Program& program,
                                       const std::vector<Scanned>& scanned,
                                       std::vector<SymbolState>& states) {
  // One set of settings serves every symbol's breadth state.
  const BreadthSettings settings = breadth_settings(spec);
  std::vector<BreadthState> breadth;
  breadth.reserve(scanned.size());
  states.reserve(scanned.size());
  for (std::size_t k = 0; k < scanned.size(); ++k) {
    Result<SymbolState, ScreenerError> state = compile_symbol(program);
    // The first symbol whose state fails to compile ends the scan before any stepping happens.
    if (!state) return err(std::move(state).error());
    states.push_back(std::move(state).value());
    Result<BreadthState, ScreenerError> b = BreadthState::make(settings);
    if (!b) return err(std::move(b).error());
    breadth.push_back(std::move(b).value());
  }

  std::optional<std::size_t> reference_symbol;
  // The reference is a position in `scanned`; it stays empty when the named symbol is not among
  // the scanned series.
  if (spec.reference)
    for (std::size_t k = 0; k < scanned.size(); ++k)
      if (*scanned[k].symbol == *spec.reference) reference_symbol = k;
  std::vector<const SymbolSeries*> series;
  series.reserve(scanned.size());
  for (const Scanned& s : scanned) series.push_back(s.series);
  // `k` indexes `series`, `breadth` and `states` alike, because all three were filled in the order
  // of `scanned`.
  return step_synchronised(series, reference_symbol, breadth,
                           [&](std::size_t k, const IndicatorInput& in) { states[k].step(in); });
}

// A symbol is stale when its last candle is older than the newest last candle among all scanned
// symbols. A symbol with no candles is never stale, and when every series is empty, the check
// short-circuits before `newest` is read.
std::vector<std::string> stale_symbols(const std::vector<Scanned>& scanned) {
  std::optional<std::int64_t> newest;
  for (const Scanned& s : scanned)
    if (!s.series->candles.empty())
      newest = std::max(newest.value_or(std::numeric_limits<std::int64_t>::min()),
                        s.series->candles.back().time);
  std::vector<std::string> stale;
  for (const Scanned& s : scanned)
    if (!s.series->candles.empty() && s.series->candles.back().time < *newest)
      stale.push_back(*s.symbol);
  return stale;
}

}  // namespace

Result<ScanResult, ScreenerError> run_scan(const ScanSpec& spec, const ScanData& data,
                                           const ScanOptions& options) {
  if (Status<std::string> valid = validate_spec(spec); !valid)
    return err(ScreenerError::bad_spec(std::move(valid).error()));

  // Views into `spec.universe`, which outlives this call; series in `data` outside the universe
  // are skipped.
  const std::set<std::string_view> universe(spec.universe.begin(), spec.universe.end());
  std::vector<Scanned> scanned;
  for (const auto& [symbol, series] : data) {
    if (!universe.count(symbol)) continue;
    // The first invalid series aborts the whole scan.
    if (Status<ScreenerError> ok = validate_series(symbol, series); !ok)
      return err(std::move(ok).error());
    scanned.push_back({&symbol, &series});
  }
  std::vector<const std::string*> names;
  names.reserve(scanned.size());
  for (const Scanned& s : scanned) names.push_back(s.symbol);
  std::vector<std::string> missing = missing_symbols(spec.universe, names);

  const Program program = compile_program(spec);
  bool synchronised = spec.reference.has_value();
  // Cross-sections force stepping together only when some scanned series does not supply its own.
  if (!synchronised && needs_sections(program))
    synchronised = std::any_of(scanned.begin(), scanned.end(),
                               [](const Scanned& s) { return !s.series->sections; });

  for (const Scanned& s : scanned) {
    SuppliedFeeds supplied = supplied_feeds(*s.series);
    // A reference feed counts as supplied whenever the spec names one, and sections count as
    // supplied whenever symbols step together, so the feed check only rejects inputs that neither
    // the series nor the scan provides.
    supplied.reference = supplied.reference || spec.reference.has_value();
    supplied.sections = supplied.sections || synchronised;
    if (Status<ScreenerError> ok = check_feeds(program, supplied); !ok)
      return err(std::move(ok).error());
  }

  // Staleness is judged from the raw candles, before any stepping.
  std::vector<std::string> stale = stale_symbols(scanned);

  std::vector<SymbolState> states;
  if (synchronised) {
    if (Status<ScreenerError> ok = run_synchronised(spec, program, scanned, states); !ok)
      return err(std::move(ok).error());
  } else {
    std::vector<Result<SymbolState, ScreenerError>> done =
        parallel_map<Result<SymbolState, ScreenerError>>(
            scanned.size(), [&](std::size_t k) { return run_symbol(program, *scanned[k].series); },
            options.max_workers);
    states.reserve(done.size());
    for (Result<SymbolState, ScreenerError>& r : done) {
      // The first failed state in symbol order aborts the scan, even when later symbols succeeded.
      if (!r) return err(std::move(r).error());
      states.push_back(std::move(r).value());
    }
  }

  std::vector<const SymbolState*> view;
  view.reserve(states.size());
  for (const SymbolState& s : states) view.push_back(&s);
  // The number of scanned symbols is passed along with the states and the missing and stale names.
  return collect_matches(spec, program, names, view, scanned.size(), std::move(missing),
                         std::move(stale));
}

}  // namespace tolvex::screener
