// The states a sharded scan passes between processes, and their bytes.
//
// A universe split into shards is scanned in up to three passes:
//  - gather (only for scans that step symbols together): each shard reports
//    what crosses symbols per step, the reference symbol's closes and every
//    symbol's breadth snapshot members (`GatherState`);
//  - the merged gathers become one `ScanContext`, broadcast to every shard;
//  - each shard steps its own symbols and keeps, per symbol, only what the
//    final evaluation reads: readiness, the last bar's time and the bounded
//    history of step records (`PartialState`). Its size per symbol does not
//    depend on the number of bars.
// Errors travel as values with their place in the order in which a single
// scan would meet them, so the finish reports the same first error.
//
// Every state is written as: the magic "TVXS", the format version, the
// kind, the fingerprint of the specification, the payload, and a checksum
// of all that. Reading checks each of them and refuses, with a message,
// anything it cannot read; it never trusts a count before checking that the
// bytes for it are there.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records.h"
#include "result.h"
#include "scan/program.h"
#include "scan/spec.h"
#include "screener_error.h"

namespace tolvex::screener {

inline constexpr std::uint8_t kPartialFormatVersion = 1;

// The stages of a scan, in the order in which it reports their errors.
enum class ScanStage : std::uint8_t {
  Input,         // a symbol's side series could not be read
  Spec,          // the specification fails validation
  Series,        // a symbol's series fail their checks
  Feeds,         // a symbol lacks a feed an indicator needs
  Compile,       // an indicator cannot be built
  BreadthSetup,  // the breadth average cannot be built
  BreadthBar,    // a symbol's first bar cannot start its breadth chart
};

// An error and its place in the scan's order: stage, then (breadth bars
// only) the time of the symbol's first bar, then the symbol.
struct StagedError {
  ScanStage stage = ScanStage::Input;
  std::int64_t time = 0;
  std::string symbol;
  ScreenerError error;

  bool before(const StagedError& o) const {
    if (stage != o.stage) return stage < o.stage;
    if (time != o.time) return time < o.time;
    return symbol < o.symbol;
  }
};

// Keeps the earlier of the two errors in `into`.
void keep_first(std::optional<StagedError>& into, std::optional<StagedError> e);

enum class ScanMode : std::uint8_t { Parallel, Synchronised };

// One scanned symbol as the finish needs it.
struct PartialSymbol {
  std::string symbol;
  std::optional<std::int64_t> last_time;  // the last candle's, for staleness
  bool ready = false;
  // The kept step records, oldest first: the bar of each, and for each of
  // the program's slots a presence flag and the value (0 when absent).
  std::vector<Candle> candles;
  std::vector<std::uint8_t> present;
  std::vector<double> values;
};

struct PartialState {
  std::uint64_t fingerprint = 0;
  ScanMode mode = ScanMode::Parallel;
  std::uint64_t context = 0;    // fingerprint of the context it was stepped with; 0 without
  bool lacks_sections = false;  // some scanned symbol has no cross-section series
  std::optional<StagedError> error;
  std::uint64_t slots = 0;
  std::vector<PartialSymbol> symbols;  // ascending by symbol; empty when `error` is set
};

// One consumed bar of a symbol in a scan that steps symbols together.
struct MemberStep {
  std::int64_t time = 0;
  CrossSectionMember member;
};

struct GatherState {
  std::uint64_t fingerprint = 0;
  bool lacks_sections = false;
  std::optional<StagedError> error;  // breadth errors only
  // The reference symbol's consumed bars as (time, close), when this shard
  // holds it.
  std::optional<std::vector<std::pair<std::int64_t, double>>> reference;
  // Every scanned symbol's snapshot members, ascending by symbol; kept only
  // when some indicator reads cross-sections.
  bool members_kept = false;
  std::vector<std::pair<std::string, std::vector<MemberStep>>> members;
};

// What every shard needs from the whole universe before it steps.
struct ScanContext {
  std::uint64_t fingerprint = 0;
  ScanMode mode = ScanMode::Parallel;
  std::optional<StagedError> error;  // the first breadth error of the universe
  std::vector<std::pair<std::int64_t, double>> reference;  // ascending by time
  // The synthesised snapshot members of every timestamp at which some
  // symbol steps: times ascending; the members of times[k] are
  // members[first[k]] up to members[first[k + 1]], in symbol order.
  bool has_snapshots = false;
  std::vector<std::int64_t> times;
  std::vector<std::size_t> first;
  std::vector<CrossSectionMember> members;

  // The context's own fingerprint, which the partial states it served
  // carry: the finish refuses a mix of states stepped with different ones.
  std::uint64_t identity() const;
};

// Identifies the parts of a specification that shape the states: the
// universe, the reference, the breadth settings, the slots and the
// history length.
std::uint64_t spec_fingerprint(const ScanSpec& spec, const Program& program);

std::string encode(const PartialState& s);
std::string encode(const GatherState& s);
std::string encode(const ScanContext& s);

// Refusals say what is wrong with the bytes; `fingerprint` is the reading
// specification's, which the state must carry.
Result<PartialState, std::string> decode_partial(std::string_view bytes, std::uint64_t fingerprint);
Result<GatherState, std::string> decode_gather(std::string_view bytes, std::uint64_t fingerprint);
Result<ScanContext, std::string> decode_context(std::string_view bytes, std::uint64_t fingerprint);

}  // namespace tolvex::screener
