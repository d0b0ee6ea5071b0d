// A batch scan split over shards of the universe, with the answer of the
// single scan (`run_scan`) over the union of the shards' data.
//
// Stepping a symbol reads only its own series, except for what crosses
// symbols: in a scan that steps symbols together, the reference symbol's
// closes and the breadth snapshot of every timestamp. Such a scan first
// gathers those from every shard (`gather_shard`) and merges them into one
// context (`merge_gathers`) that every shard steps with. Each shard then
// reduces its symbols to their partial state (`scan_shard`); the finish
// (`finish_scan`) evaluates the condition over the union of the partial
// states with the single scan's own match collection, so cross-section
// metrics, breadth shares, ordering and limit are computed exactly as there.
//
// Symbols must not repeat across shards. Everything here is a pure function
// of its arguments; the states may be encoded and moved between processes
// (scan/partial_state.h).
#pragma once

#include <optional>
#include <span>
#include <string>

#include "feeds/documents.h"
#include "result.h"
#include "scan/partial_state.h"
#include "scan/program.h"
#include "scan/scan_result.h"
#include "scan/spec.h"
#include "screener_error.h"

namespace tolvex::screener {

// True when the specification may step symbols together (it names a
// reference symbol, or an indicator operand reads cross-sections): shards
// then need the context of a gather pass.
bool needs_context(const ScanSpec& spec, const Program& program);

// The shard's contribution to the context. Cannot fail: breadth errors are
// carried in the state.
GatherState gather_shard(const ScanSpec& spec, const Program& program, const ScanData& data);

// Merges the gathers of all shards. Fails, with a description, on states
// that cannot come from one universe (a symbol or the reference in two).
Result<ScanContext, std::string> merge_gathers(const ScanSpec& spec, const Program& program,
                                               std::span<const GatherState> gathers);

// Steps the shard's universe symbols with the context (required when
// `needs_context`) and returns their partial state. A scan error is carried
// in the state; `input_error` is one the caller met reading the data (a
// side series that does not parse) and comes first. Fails only on a context
// that does not fit the data.
Result<PartialState, std::string> scan_shard(const ScanSpec& spec, const Program& program,
                                             const ScanData& data, const ScanContext* context,
                                             std::optional<StagedError> input_error = {});

// Checks that the partial states belong to one scan: the same mode and
// context, no symbol twice, records that fit the program.
Status<std::string> check_partials(const ScanSpec& spec, const Program& program,
                                   std::span<const PartialState> partials);

// The result of the whole scan, or its first error, from partial states
// that passed `check_partials`.
Result<ScanResult, ScreenerError> finish_scan(const ScanSpec& spec, const Program& program,
                                              std::span<const PartialState> partials);

}  // namespace tolvex::screener
