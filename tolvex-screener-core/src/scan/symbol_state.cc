#include "scan/symbol_state.h"

#include <algorithm>

namespace tolvex::screener {

namespace {

// The first records are reserved at once; deep look-backs grow on demand
// so that a huge `bars` cannot allocate the whole ring up front.
constexpr std::uint64_t kInitialRecords = 8;

}  // namespace

SymbolState::SymbolState(const Program& program, std::vector<IndicatorBox> evaluators)
    : program_(&program),
      evaluators_(std::move(evaluators)),
      history_len_(program.history_len),
      slots_(program.slot_labels.size()) {
  for (const IndicatorBox& e : evaluators_) warmup_ = std::max<std::uint64_t>(warmup_, e->warmup());
  const std::size_t initial = static_cast<std::size_t>(std::min(history_len_, kInitialRecords));
  candles_.reserve(initial);
  values_.reserve(initial * slots_);
  present_.reserve(initial * slots_);
  room_ = initial;
}

void SymbolState::reserve(std::uint64_t steps) {
  const std::uint64_t want = history_len_ - size_ <= steps ? history_len_ : size_ + steps;
  if (want <= room_) return;
  // Geometric growth keeps a step's amortised cost constant while the ring
  // fills. room_ moves only once all three have grown, so a failure leaves
  // the records as they were and the next call tries again.
  const auto records = static_cast<std::size_t>(std::max(want, std::min(history_len_, 2 * size_)));
  candles_.reserve(records);
  values_.reserve(records * slots_);
  present_.reserve(records * slots_);
  room_ = records;
}

void SymbolState::step(const IndicatorInput& input) {
  if (size_ == room_ && size_ < history_len_) reserve(1);
  std::size_t rec;
  if (size_ < history_len_) {
    rec = static_cast<std::size_t>(size_);
    candles_.push_back(input.candle);
    values_.resize(values_.size() + slots_);
    present_.resize(present_.size() + slots_);
    ++size_;
  } else {
    rec = static_cast<std::size_t>((head_ + 1) % size_);
    candles_[rec] = input.candle;
  }
  head_ = rec;
  double* values = values_.data() + rec * slots_;
  std::uint8_t* present = present_.data() + rec * slots_;
  std::fill(present, present + slots_, std::uint8_t{0});

  for (std::size_t k = 0; k < evaluators_.size(); ++k) {
    const std::optional<double> v = evaluators_[k]->update(input);
    if (!v) continue;
    const EvaluatorPlan& plan = program_->evaluators[k];
    values[plan.slot] = *v;
    present[plan.slot] = 1;
    for (const EvaluatorPlan::Field& f : plan.fields) {
      const std::optional<double> field = evaluators_[k]->field(f.index);
      if (!field) continue;
      values[f.slot] = *field;
      present[f.slot] = 1;
    }
  }
  ++steps_;
  ready_ = steps_ >= warmup_;
}

void SymbolState::pass(std::span<const IndicatorInput> steps, std::span<double> scratch) {
  const std::span<double> values = scratch.first(steps.size());
  for (IndicatorBox& e : evaluators_) e->update_batch(steps, values, {});
  steps_ += steps.size();
  ready_ = steps_ >= warmup_;
}

Result<SymbolState, ScreenerError> compile_symbol(const Program& program) {
  std::vector<IndicatorBox> evaluators;
  evaluators.reserve(program.evaluators.size());
  for (const EvaluatorPlan& plan : program.evaluators) {
    BuildResult built = build_indicator(plan.name, plan.params);
    if (!built)
      return err(ScreenerError::unknown_indicator(plan.name + ": " + to_string(built.error())));
    evaluators.push_back(std::move(built).value());
  }
  return SymbolState(program, std::move(evaluators));
}

}  // namespace tolvex::screener
