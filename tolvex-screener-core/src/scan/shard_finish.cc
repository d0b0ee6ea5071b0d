// The finish of a sharded scan: the partial states become symbol states
// again and go through the single scan's own match collection.
#include <algorithm>
#include <limits>
#include <memory>

#include "scan/feed_kind.h"
#include "scan/matches.h"
#include "scan/sharded_scan.h"
#include "scan/symbol_state.h"

namespace tolvex::screener {

namespace {

// Plays back one evaluator's recorded outputs, one record per step. A
// state stepped with these over the kept records holds exactly the records
// the shard's state held, so evaluation cannot tell them apart.
class RecordedEvaluator : public IndicatorEvaluator {
 public:
  // `slots` is the width of one record: the shard's values and present flags are stored record by
  // record, `slots` entries each.
  RecordedEvaluator(const EvaluatorPlan& plan, const PartialSymbol& symbol, std::size_t slots)
      : plan_(plan), symbol_(symbol), slots_(slots) {}

  std::optional<double> update(const IndicatorInput&) override {
    // Each update moves to the next record and reads the main value there. The third update reads
    // record 2; with 4 slots, slot 1 of it is entry 9.
    at_ = next_++;
    return read(plan_.slot);
  }
  std::optional<double> field(std::size_t index) const override {
    // Outputs are found by their declared position; an index that no planned field holds yields
    // nothing.
    for (const EvaluatorPlan::Field& f : plan_.fields)
      if (f.index == index) return read(f.slot);
    return std::nullopt;
  }
  // Readiness comes from the shard: 0 lets the replayed state be ready
  // after its first record, the maximum keeps it from ever being.
  std::size_t warmup() const override {
    return symbol_.ready ? 0 : std::numeric_limits<std::size_t>::max();
  }

 private:
  // A slot whose present flag is 0 reads as nothing, even though its stored value is 0.0.
  std::optional<double> read(std::uint32_t slot) const {
    const std::size_t k = at_ * slots_ + slot;
    if (!symbol_.present[k]) return std::nullopt;
    return symbol_.values[k];
  }

  const EvaluatorPlan& plan_;
  const PartialSymbol& symbol_;
  std::size_t slots_;
  std::size_t next_ = 0;
  std::size_t at_ = 0;
};

// Each plan gets a RecordedEvaluator over the same partial symbol. Stepping every kept candle
// once, in order, moves each evaluator through records 0, 1, 2 and so on in step with the candles.
// The input carries only the candle, because these evaluators read nothing else from it.
SymbolState replay(const Program& program, const PartialSymbol& p) {
  const std::size_t slots = program.slot_labels.size();
  std::vector<IndicatorBox> evaluators;
  evaluators.reserve(program.evaluators.size());
  for (const EvaluatorPlan& plan : program.evaluators)
    evaluators.push_back(std::make_unique<RecordedEvaluator>(plan, p, slots));
  SymbolState state(program, std::move(evaluators));
  for (const Candle& c : p.candles)
    state.step(IndicatorInput{std::nullopt, nullptr, c, {}, nullptr, nullptr});
  return state;
}

std::string_view mode_name(ScanMode m) {
  // Used only to word the mode-mismatch message.
  return m == ScanMode::Synchronised ? "stepping symbols together" : "stepping symbols apart";
}

}  // namespace

// Recomputes the scan mode from the spec and the partials by the rule `merge_gathers` uses, then
// rejects partials made in another mode, stepped with different context identities, or holding
// records of another width. A symbol's records are also rejected when they exceed the history
// length, when it is ready with no steps, or, with no evaluators, when readiness differs from
// having stepped. An empty span passes.
Status<std::string> check_partials(const ScanSpec& spec, const Program& program,
                                   std::span<const PartialState> partials) {
  if (partials.empty()) return Unit{};
  bool lacks_sections = false;
  for (const PartialState& p : partials) lacks_sections = lacks_sections || p.lacks_sections;
  const bool together = spec.reference.has_value() || (needs_sections(program) && lacks_sections);
  const ScanMode mode = together ? ScanMode::Synchronised : ScanMode::Parallel;
  std::vector<const std::string*> names;
  for (const PartialState& p : partials) {
    if (p.mode != mode)
      return err("a partial state was made " + std::string(mode_name(p.mode)) +
                 ", but this universe needs " + std::string(mode_name(mode)));
    if (p.context != partials.front().context)
      return err(std::string("the partial states were stepped with different scan contexts"));
    if (p.slots != program.slot_labels.size())
      return err(std::string("a partial state holds records of another shape"));
    for (const PartialSymbol& s : p.symbols) {
      const bool stepped = !s.candles.empty();
      if (s.candles.size() > program.history_len || (s.ready && !stepped) ||
          (program.evaluators.empty() && s.ready != stepped))
        return err("the partial state of " + s.symbol + " holds records no scan keeps");
      names.push_back(&s.symbol);
    }
  }
  // Sorting by name puts any symbol that appears twice next to itself, whether across shards or
  // within one.
  std::sort(names.begin(), names.end(),
            [](const std::string* a, const std::string* b) { return *a < *b; });
  for (std::size_t k = 1; k < names.size(); ++k)
    if (*names[k - 1] == *names[k])
      return err("symbol " + *names[k] + " is in more than one shard");
  return Unit{};
}

Result<ScanResult, ScreenerError> finish_scan(const ScanSpec& spec, const Program& program,
                                              std::span<const PartialState> partials) {
  if (Status<std::string> valid = validate_spec(spec); !valid)
    return err(ScreenerError::bad_spec(std::move(valid).error()));
  std::optional<StagedError> first;
  // One staged error is chosen across all partials by `keep_first`, and it ends the scan before
  // any replay.
  for (const PartialState& p : partials) keep_first(first, p.error);
  if (first) return err(std::move(first->error));

  std::vector<const PartialSymbol*> symbols;
  for (const PartialState& p : partials)
    for (const PartialSymbol& s : p.symbols) symbols.push_back(&s);
  // Symbols are put in name order, so the states, names, stale list and matches come out the same
  // however the shards were split.
  std::sort(symbols.begin(), symbols.end(),
            [](const PartialSymbol* a, const PartialSymbol* b) { return a->symbol < b->symbol; });

  std::vector<const std::string*> names;
  names.reserve(symbols.size());
  for (const PartialSymbol* s : symbols) names.push_back(&s->symbol);
  std::vector<std::string> missing = missing_symbols(spec.universe, names);

  std::optional<std::int64_t> newest;
  for (const PartialSymbol* s : symbols)
    if (s->last_time) newest = std::max(newest.value_or(*s->last_time), *s->last_time);
  std::vector<std::string> stale;
  for (const PartialSymbol* s : symbols)
    if (s->last_time && *s->last_time < *newest) stale.push_back(s->symbol);

  std::vector<SymbolState> states;
  states.reserve(symbols.size());
  // Each state is rebuilt from its shard's kept records alone; no candles beyond those are
  // stepped.
  for (const PartialSymbol* s : symbols) states.push_back(replay(program, *s));
  std::vector<const SymbolState*> view;
  view.reserve(states.size());
  for (const SymbolState& s : states) view.push_back(&s);
  return collect_matches(spec, program, names, view, symbols.size(), std::move(missing),
                         std::move(stale));
}

}  // namespace tolvex::screener
