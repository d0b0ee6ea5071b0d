#include "feeds/live_universe.h"

#include <algorithm>

#include "scan/feed_kind.h"
#include "scan/matches.h"

namespace tolvex::screener {

const Program& LiveUniverse::program_for(const ScanSpec& spec) {
  if (!program_) {
    // Built aside and committed by moves that cannot throw, so a failed
    // allocation leaves the universe uncompiled rather than half set.
    auto program = std::make_unique<Program>(compile_program(spec));
    std::vector<std::string> universe = spec.universe;
    std::sort(universe.begin(), universe.end());
    universe_ = std::move(universe);
    program_ = std::move(program);
  }
  return *program_;
}

Status<ScreenerError> LiveUniverse::apply_step(const ScanSpec& spec, std::string_view symbol,
                                               const Candle& candle, const LiveStep& feeds) {
  return apply_steps(spec, symbol, {&candle, 1}, feeds);
}

Status<ScreenerError> LiveUniverse::apply_steps(const ScanSpec& spec, std::string_view symbol,
                                                std::span<const Candle> candles,
                                                const LiveStep& feeds) {
  if (candles.empty()) return Unit{};
  const Program& program = program_for(spec);
  if (!std::binary_search(universe_.begin(), universe_.end(), symbol))
    return err(ScreenerError::symbol_not_in_universe(std::string(symbol)));
  if (Status<ScreenerError> ok = check_feeds(program, feeds.supplied); !ok) return ok;

  auto it = states_.find(symbol);
  const bool created = it == states_.end();
  if (created) {
    Result<SymbolState, ScreenerError> state = compile_symbol(program);
    if (!state) return err(std::move(state).error());
    it = states_.emplace(std::string(symbol), std::move(state).value()).first;
  }
  // History records for every step are had before the first step is taken,
  // so only an evaluator's own growth can fail part-way; that leaves the
  // state between two steps and it is dropped.
  try {
    it->second.reserve(candles.size());
  } catch (...) {
    if (created) states_.erase(it);
    throw;
  }
  try {
    for (const Candle& candle : candles) {
      const IndicatorInput in{feeds.reference,
                              feeds.deriv ? &*feeds.deriv : nullptr,
                              candle,
                              feeds.trades,
                              feeds.orderbook ? &*feeds.orderbook : nullptr,
                              feeds.cross_section ? &*feeds.cross_section : nullptr};
      it->second.step(in);
    }
  } catch (...) {
    states_.erase(it);
    throw;
  }
  return Unit{};
}

Status<ScreenerError> LiveUniverse::apply_universe_step(const ScanSpec& spec,
                                                        std::span<const std::string> symbols,
                                                        std::span<const Candle> candles) {
  if (symbols.empty()) return Unit{};
  const Program& program = program_for(spec);
  // States of symbols fed for the first time are built aside and joined
  // only once every symbol has passed.
  std::map<std::string, SymbolState, std::less<>> fresh;
  for (std::size_t k = 0; k < symbols.size(); ++k) {
    const std::string& symbol = symbols[k];
    if (!std::binary_search(universe_.begin(), universe_.end(), symbol))
      return err(ScreenerError::symbol_not_in_universe(symbol));
    // Every step supplies the same (no) side feeds: one check decides.
    if (k == 0) {
      if (Status<ScreenerError> ok = check_feeds(program, LiveStep{}.supplied); !ok) return ok;
    }
    if (states_.count(symbol) || fresh.count(symbol)) continue;
    Result<SymbolState, ScreenerError> state = compile_symbol(program);
    if (!state) return err(std::move(state).error());
    fresh.emplace(symbol, std::move(state).value());
  }
  states_.merge(fresh);
  const LiveStep none;
  for (std::size_t k = 0; k < symbols.size(); ++k) {
    auto it = states_.find(symbols[k]);
    it->second.reserve(1);  // changes nothing when it throws
    try {
      const IndicatorInput in{none.reference, nullptr, candles[k],
                              none.trades,    nullptr,    nullptr};
      it->second.step(in);
    } catch (...) {
      states_.erase(it);
      throw;
    }
  }
  return Unit{};
}

ScanResult LiveUniverse::evaluate(const ScanSpec& spec) const {
  std::unique_ptr<Program> fresh;
  if (!program_) fresh = std::make_unique<Program>(compile_program(spec));
  const Program& program = program_ ? *program_ : *fresh;
  std::vector<const std::string*> symbols;
  std::vector<const SymbolState*> states;
  symbols.reserve(states_.size());
  states.reserve(states_.size());
  for (const auto& [symbol, state] : states_) {
    symbols.push_back(&symbol);
    states.push_back(&state);
  }
  return collect_matches(spec, program, symbols, states, states_.size(),
                         missing_symbols(spec.universe, symbols), {});
}

void LiveUniverse::clear() noexcept {
  states_.clear();
  program_.reset();
  universe_.clear();
}

}  // namespace tolvex::screener
