// The gather pass of a sharded scan and the merge of its states into the
// context that every shard steps with.
#include <algorithm>
#include <set>
#include <string_view>

#include "registry.h"
#include "scan/breadth_settings.h"
#include "scan/breadth_state.h"
#include "scan/feed_kind.h"
#include "scan/shard_steps.h"
#include "scan/sharded_scan.h"

namespace tolvex::screener {

namespace {

// Snapshots reach every indicator that reads cross-sections, nested ones
// included, so their members are gathered when any evaluator is such.
bool reads_sections(const Program& program) {
  // A name with no registry row counts as not reading cross-sections.
  return std::any_of(program.evaluators.begin(), program.evaluators.end(),
                     [](const EvaluatorPlan& plan) {
                       const IndicatorRow* row = find_row(plan.name);
                       return row && row->reads.has(Input::CrossSection);
                     });
}

}  // namespace

// True when the shards might have to step together, in which case `scan_shard` refuses to run
// without a context.
bool needs_context(const ScanSpec& spec, const Program& program) {
  return spec.reference.has_value() || needs_sections(program);
}

// A gather state is built even when the shard has nothing to scan. The first pass over the
// universe records whether any series lacks sections; with no universe symbol in `data`, the state
// returns with no breadth work. Otherwise each symbol's bars go through a fresh breadth state, and
// the snapshot members are kept only when the program reads cross-sections.
GatherState gather_shard(const ScanSpec& spec, const Program& program, const ScanData& data) {
  GatherState g;
  g.fingerprint = spec_fingerprint(spec, program);
  const std::set<std::string_view> universe(spec.universe.begin(), spec.universe.end());
  const BreadthSettings settings = breadth_settings(spec);
  g.members_kept = reads_sections(program);
  bool any = false;
  for (const auto& [symbol, series] : data) {
    if (!universe.count(symbol)) continue;
    any = true;
    g.lacks_sections = g.lacks_sections || !series.sections;
  }
  if (!any) return g;
  // Breadth setup is tried once, so a bad setting is reported as a setup error. With the same
  // settings, the per-symbol `make` below is taken to succeed.
  if (Result<BreadthState, ScreenerError> b = BreadthState::make(settings); !b) {
    g.error = StagedError{ScanStage::BreadthSetup, 0, {}, std::move(b).error()};
    return g;
  }
  for (const auto& [symbol, series] : data) {
    if (!universe.count(symbol)) continue;
    const std::vector<Candle>& candles = series.candles;
    const std::size_t n = stepped_bars(candles);
    BreadthState breadth = BreadthState::make(settings).value();
    std::vector<MemberStep> steps;
    if (g.members_kept) steps.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      Result<CrossSectionMember, ScreenerError> m = breadth.update(candles[i]);
      if (!m) {
        // Only a symbol's first bar can fail, so its time places the error
        // in the single scan's walk along the timeline.
        keep_first(g.error, StagedError{ScanStage::BreadthBar, candles[0].time, symbol,
                                        std::move(m).error()});
        break;
      }
      // Without kept members, only the first bar is updated, which is still enough to surface a
      // failing first bar.
      if (!g.members_kept) break;
      steps.push_back({candles[i].time, *m});
    }
    // A symbol whose first bar failed still gets an entry, with no steps.
    if (g.members_kept) g.members.emplace_back(symbol, std::move(steps));
    // The reference series holds a (time, close) pair for each stepped bar of the named symbol.
    if (spec.reference && symbol == *spec.reference) {
      g.reference.emplace();
      g.reference->reserve(n);
      for (std::size_t i = 0; i < n; ++i)
        g.reference->emplace_back(candles[i].time, candles[i].close);
    }
  }
  return g;
}

Result<ScanContext, std::string> merge_gathers(const ScanSpec& spec, const Program& program,
                                               std::span<const GatherState> gathers) {
  ScanContext ctx;
  ctx.fingerprint = spec_fingerprint(spec, program);
  bool lacks_sections = false;
  for (const GatherState& g : gathers) lacks_sections = lacks_sections || g.lacks_sections;
  // The mode rule must match `check_partials` exactly, or every partial would be rejected for its
  // mode.
  const bool together = spec.reference.has_value() || (needs_sections(program) && lacks_sections);
  ctx.mode = together ? ScanMode::Synchronised : ScanMode::Parallel;
  // Breadth states exist only when symbols step together.
  if (!together) return ctx;

  bool reference_seen = false;
  std::vector<const std::pair<std::string, std::vector<MemberStep>>*> symbols;
  for (const GatherState& g : gathers) {
    keep_first(ctx.error, g.error);
    if (g.reference) {
      // At most one shard may carry the reference series.
      if (reference_seen) return err(std::string("the reference symbol is in more than one shard"));
      reference_seen = true;
      ctx.reference = *g.reference;
    }
    // Every gather must agree with this program on whether members were kept; a gather made for
    // another program would otherwise merge silently.
    if (g.members_kept != reads_sections(program))
      return err(std::string("a gathered state disagrees on the snapshot members"));
    for (const auto& entry : g.members) symbols.push_back(&entry);
  }
  ctx.has_snapshots = reads_sections(program);
  if (!ctx.has_snapshots) return ctx;

  // Name order gives both the duplicate check and the symbol order within each time.
  std::sort(symbols.begin(), symbols.end(),
            [](const auto* a, const auto* b) { return a->first < b->first; });
  for (std::size_t k = 1; k < symbols.size(); ++k)
    if (symbols[k - 1]->first == symbols[k]->first)
      return err("symbol " + symbols[k]->first + " is in more than one shard");

  // `times` becomes the sorted, unique union of all step times, and `first[i]` is the offset of
  // the members stepped at `times[i]`. If A steps at 1 and 2 and B at 2 and 3, the times are 1, 2,
  // 3, the members are A1, A2, B2, B3, and `first` is 0, 1, 3.
  std::size_t total = 0;
  for (const auto* s : symbols) {
    for (const MemberStep& m : s->second) ctx.times.push_back(m.time);
    total += s->second.size();
  }
  std::sort(ctx.times.begin(), ctx.times.end());
  ctx.times.erase(std::unique(ctx.times.begin(), ctx.times.end()), ctx.times.end());
  ctx.first.reserve(ctx.times.size());
  ctx.members.reserve(total);
  // Each symbol's steps ascend in time, so one cursor per symbol visits
  // them all in (time, symbol) order: the order of the single scan.
  std::vector<std::size_t> cursor(symbols.size(), 0);
  for (const std::int64_t t : ctx.times) {
    ctx.first.push_back(ctx.members.size());
    for (std::size_t k = 0; k < symbols.size(); ++k) {
      const std::vector<MemberStep>& steps = symbols[k]->second;
      if (cursor[k] < steps.size() && steps[cursor[k]].time == t)
        ctx.members.push_back(steps[cursor[k]++].member);
    }
  }
  return ctx;
}

}  // namespace tolvex::screener
