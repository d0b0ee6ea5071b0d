// One shard's part of a sharded scan: the checks and the stepping of the
// single scan over the shard's own symbols, reduced to partial states.
#include <algorithm>
#include <set>
#include <string_view>

#include "scan/feed_kind.h"
#include "scan/shard_steps.h"
#include "scan/sharded_scan.h"
#include "scan/symbol_state.h"
#include "scan/synchronised.h"
#include "util/worker_pool.h"

namespace tolvex::screener {

namespace {

struct Scanned {
  const std::string* symbol;
  const SymbolSeries* series;
};

// Every stage error here is placed at time 0.
StagedError staged(ScanStage stage, std::string symbol, ScreenerError e) {
  return StagedError{stage, 0, std::move(symbol), std::move(e)};
}

// The latest reference close at or before `t`: the single scan's reference
// value when a symbol steps at `t`.
std::optional<double> reference_at(const ScanContext& ctx, std::int64_t t) {
  // Finds the first reference entry after `t` and steps back one; this needs the reference series
  // to ascend by time. For closes at times 10, 20 and 30, t = 25 gives the close at 20, and t = 5
  // gives nothing.
  auto it = std::upper_bound(ctx.reference.begin(), ctx.reference.end(), t,
                             [](std::int64_t x, const auto& r) { return x < r.first; });
  if (it == ctx.reference.begin()) return std::nullopt;
  return std::prev(it)->second;
}

IndicatorInput together_input(const ScanContext& ctx, const SymbolSeries& s, std::size_t i) {
  IndicatorInput in = own_input(s, i);
  // A symbol's own reference feed, when present, takes precedence over the context's.
  if (!s.reference) in.reference = reference_at(ctx, s.candles[i].time);
  return in;
}

// Steps the shard's symbols along the context's timeline, handing each the
// snapshot of its step. Fails when a bar's time is not on the timeline:
// the context was gathered from other data.
Status<std::string> step_with_snapshots(const ScanContext& ctx, const std::vector<Scanned>& scanned,
                                        std::vector<SymbolState>& states) {
  // Each symbol has a cursor into its own bars and stops at the count from `stepped_bars`.
  std::vector<std::size_t> cursor(scanned.size(), 0);
  std::vector<std::size_t> end(scanned.size());
  for (std::size_t k = 0; k < scanned.size(); ++k)
    end[k] = stepped_bars(scanned[k].series->candles);
  CrossSection snapshot;
  for (std::size_t at = 0; at < ctx.times.size(); ++at) {
    const std::int64_t t = ctx.times[at];
    bool built = false;
    bool has_snapshot = false;
    for (std::size_t k = 0; k < scanned.size(); ++k) {
      const SymbolSeries& s = *scanned[k].series;
      // A symbol steps at time t only when its next bar falls exactly on it.
      if (cursor[k] >= end[k] || s.candles[cursor[k]].time != t) continue;
      IndicatorInput in = together_input(ctx, s, cursor[k]);
      if (!s.sections) {
        // The snapshot is built lazily, at most once per time, and only when some symbol stepping
        // at that time lacks its own sections; later symbols at that time reuse it.
        if (!built) {
          const std::size_t last =
              at + 1 < ctx.first.size() ? ctx.first[at + 1] : ctx.members.size();
          has_snapshot =
              fill_snapshot(snapshot, t,
                            std::span<const CrossSectionMember>(ctx.members.data() + ctx.first[at],
                                                                last - ctx.first[at]));
          built = true;
        }
        // When `fill_snapshot` reports no snapshot, the symbol steps with no cross-section.
        if (has_snapshot) in.cross_section = &snapshot;
      }
      states[k].step(in);
      ++cursor[k];
    }
  }
  // A cursor that stops short of its end means some bar's time never appeared on the context's
  // timeline.
  for (std::size_t k = 0; k < scanned.size(); ++k)
    if (cursor[k] != end[k])
      return err("the scan context does not hold the bars of " + *scanned[k].symbol +
                 ": it was gathered from other data");
  return Unit{};
}

// Flattens a state's kept records, oldest first: with 3 records, r = 0 reads 2 steps back. Slot
// values are stored record by record, and a slot with no value keeps a present flag of 0.
PartialSymbol reduce(const Program& program, const std::string& symbol, const SymbolSeries& series,
                     const SymbolState& state) {
  PartialSymbol p;
  p.symbol = symbol;
  if (!series.candles.empty()) p.last_time = series.candles.back().time;
  p.ready = state.ready();
  const std::size_t slots = program.slot_labels.size();
  const std::size_t records = static_cast<std::size_t>(state.stored());
  p.candles.reserve(records);
  p.present.assign(records * slots, 0);
  p.values.assign(records * slots, 0.0);
  for (std::size_t r = 0; r < records; ++r) {
    const std::uint64_t back = records - 1 - r;
    p.candles.push_back(*state.candle_at(back));
    for (std::size_t k = 0; k < slots; ++k) {
      const std::optional<double> v = state.slot_at(back, static_cast<std::uint32_t>(k));
      if (!v) continue;
      p.present[r * slots + k] = 1;
      p.values[r * slots + k] = *v;
    }
  }
  return p;
}

}  // namespace

Result<PartialState, std::string> scan_shard(const ScanSpec& spec, const Program& program,
                                             const ScanData& data, const ScanContext* context,
                                             std::optional<StagedError> input_error) {
  // A spec that may step symbols together is refused outright without a context, rather than
  // returned as a staged partial error.
  if (!context && needs_context(spec, program))
    return err(std::string(
        "this specification may step symbols together: scan the shards with a scan context"));
  PartialState out;
  out.fingerprint = spec_fingerprint(spec, program);
  out.slots = program.slot_labels.size();
  // Without a context a shard always steps apart, with context identity 0.
  out.mode = context ? context->mode : ScanMode::Parallel;
  out.context = context ? context->identity() : 0;
  const bool together = out.mode == ScanMode::Synchronised;

  const std::set<std::string_view> universe(spec.universe.begin(), spec.universe.end());
  std::vector<Scanned> scanned;
  for (const auto& [symbol, series] : data) {
    if (!universe.count(symbol)) continue;
    scanned.push_back({&symbol, &series});
    // Recorded before any check, so every partial, failed or not, reports it for the mode checks.
    out.lacks_sections = out.lacks_sections || !series.sections;
  }
  // A caller's input error takes precedence over every check here; after it, the stages are
  // checked in order: spec, series, feeds, compile.
  if (input_error) {
    out.error = std::move(input_error);
    return out;
  }
  if (Status<std::string> valid = validate_spec(spec); !valid) {
    out.error = staged(ScanStage::Spec, {}, ScreenerError::bad_spec(std::move(valid).error()));
    return out;
  }
  for (const Scanned& s : scanned)
    if (Status<ScreenerError> ok = validate_series(*s.symbol, *s.series); !ok) {
      out.error = staged(ScanStage::Series, *s.symbol, std::move(ok).error());
      return out;
    }
  for (const Scanned& s : scanned) {
    SuppliedFeeds supplied = supplied_feeds(*s.series);
    supplied.reference = supplied.reference || spec.reference.has_value();
    supplied.sections = supplied.sections || together;
    if (Status<ScreenerError> ok = check_feeds(program, supplied); !ok) {
      out.error = staged(ScanStage::Feeds, *s.symbol, std::move(ok).error());
      return out;
    }
  }
  // A shard with no universe symbols yields a partial with no symbols and no error.
  if (scanned.empty()) return out;

  std::vector<SymbolState> states;
  if (together && context->has_snapshots) {
    // Symbols share each step's snapshot, so they walk the timeline together.
    states.reserve(scanned.size());
    for (std::size_t k = 0; k < scanned.size(); ++k) {
      Result<SymbolState, ScreenerError> state = compile_symbol(program);
      if (!state) {
        out.error = staged(ScanStage::Compile, {}, std::move(state).error());
        return out;
      }
      states.push_back(std::move(state).value());
    }
    // The context's error is checked after compiling, so a compile failure takes precedence over
    // it.
    if (context->error) {
      out.error = context->error;
      return out;
    }
    // A timeline mismatch is returned as a plain error, not staged, since the context and the
    // shard's data disagree.
    if (Status<std::string> ok = step_with_snapshots(*context, scanned, states); !ok)
      return err(std::move(ok).error());
  } else {
    // Without snapshots every symbol steps on its own.
    std::vector<Result<SymbolState, ScreenerError>> done =
        parallel_map<Result<SymbolState, ScreenerError>>(
            scanned.size(), [&](std::size_t k) -> Result<SymbolState, ScreenerError> {
              Result<SymbolState, ScreenerError> state = compile_symbol(program);
              if (!state) return state;
              const SymbolSeries& s = *scanned[k].series;
              if (together) {
                // Stepping together without snapshots steps only `stepped_bars` bars, with the
                // reference taken from the context.
                const std::size_t n = stepped_bars(s.candles);
                for (std::size_t i = 0; i < n; ++i) state->step(together_input(*context, s, i));
              } else {
                // Stepping apart feeds every candle through `step`; the run is not split into
                // unrecorded batches.
                for (std::size_t i = 0; i < s.candles.size(); ++i) state->step(own_input(s, i));
              }
              return state;
            });
    for (Result<SymbolState, ScreenerError>& r : done) {
      if (!r) {
        out.error = staged(ScanStage::Compile, {}, std::move(r).error());
        return out;
      }
      states.push_back(std::move(r).value());
    }
    if (together && context->error) {
      out.error = context->error;
      return out;
    }
  }

  out.symbols.reserve(scanned.size());
  // Partial symbols follow the order of `scanned`; `finish_scan` re-sorts them by name.
  for (std::size_t k = 0; k < scanned.size(); ++k)
    out.symbols.push_back(reduce(program, *scanned[k].symbol, *scanned[k].series, states[k]));
  return out;
}

}  // namespace tolvex::screener
