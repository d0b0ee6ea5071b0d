// The screener instance behind the Python `Screener` class: one validated
// specification and one live universe, driven by JSON command texts.
// Not thread-safe: the owner serialises calls (the binding enforces it).
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "feeds/documents.h"
#include "records.h"
#include "result.h"
#include "screener_error.h"

namespace tolvex::screener {

// The package version, which the build reads from pyproject.toml: the one
// place it is written.
inline constexpr std::string_view kVersion = TOLVEX_VERSION;

class Screener {
 public:
  // Parses and validates a specification document. Fails with the Parse or
  // BadSpec error whose `display()` is the constructor's ValueError text.
  // Throws std::bad_alloc when memory runs out.
  static Result<std::unique_ptr<Screener>, ScreenerError> create(std::string_view spec_json);

  // Runs one command document and returns the response document. Command
  // failures come back as the error reply. The one exception is
  // std::bad_alloc, from whichever thread ran out of memory; the instance
  // then stays usable with its specification and live universe as they
  // were, except that a live symbol whose evaluators ran out part-way
  // through a step is dropped (see LiveUniverse::apply_steps).
  std::string command(std::string_view cmd_json);

  // The reply of every command that changes the instance ("set_spec",
  // "reset", "feed", "feed_batch"). A host that has its own copy of this
  // text made in advance can answer those commands without allocating
  // after the change is made, so a change is never followed by an
  // out-of-memory failure.
  static std::string_view ok_reply();

  // Entry points for hosts that hold the data already as records: the
  // commands without their text, with the same checks, errors and results.
  // None of them touches the host, so a host may run them without its own
  // locks; the instance itself is still used by one call at a time.

  // "scan" over `data`: the result document, or the error the command
  // would reply.
  Result<std::string, ScreenerError> scan(const ScanData& data) const;

  // "feed" and "feed_batch": `candles` as consecutive steps of `symbol`,
  // every step with the side feeds of `feeds_json` (a StepFeeds document)
  // when given.
  Status<ScreenerError> feed(std::string_view symbol, std::span<const Candle> candles,
                             std::optional<std::string_view> feeds_json);

  // One step of many symbols without side feeds: candles[k] for
  // symbols[k], in order. Every check is made before the first step is
  // applied, so a rejected step leaves the live universe as it was. The
  // error is the one that feeding the symbols one by one would stop at.
  Status<ScreenerError> feed_step(std::span<const std::string> symbols,
                                  std::span<const Candle> candles);

  // "evaluate": the result document of the live universe.
  std::string evaluate() const;

  // ---- A scan split over shards of the universe (scan/sharded_scan.h) ----
  // States are bytes (scan/partial_state.h). A state or context that cannot
  // be read, or that does not belong with the others, is refused with a
  // message; scan errors travel inside the states instead.

  // Whether shards must be scanned with a context from `scan_gather`.
  bool scan_needs_context() const;
  // A shard's contribution to the context.
  std::string scan_gather(const ScanData& data) const;
  // Merges every shard's gathered state into the context.
  Result<std::string, std::string> scan_context(std::span<const std::string_view> gathered) const;
  // A shard's partial state. `input_error` is a fault met reading the
  // shard's data (a side series that does not parse) for that symbol.
  Result<std::string, std::string> scan_partial(
      const ScanData& data, std::optional<std::string_view> context,
      std::optional<std::pair<std::string, ScreenerError>> input_error = {}) const;
  // The response of the whole scan from every shard's partial state: the
  // result document, or the error reply of the scan's first error.
  Result<std::string, std::string> scan_finish(std::span<const std::string_view> partials) const;

  // The side series of one symbol ("reference", "derivs", "books",
  // "trades", "sections") from the text of a SymbolSeries object whose
  // "candles" may be left out. A text that fits no form fails with the
  // Parse error that "scan" gives for such a symbol.
  static Result<SymbolSeries, ScreenerError> read_side_series(std::string_view text);

  ~Screener();

  // The specification and the live universe; defined by the dispatcher.
  struct State;

 private:
  explicit Screener(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace tolvex::screener
