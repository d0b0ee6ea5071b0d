// The command dispatcher: one JSON command document in, one response
// document out. Syntax is checked once over the whole text; request members
// are then read from their spans, so a scan's bulk "data" goes straight
// from text into records.
#include "screener.h"

#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "feeds/documents.h"
#include "feeds/live_universe.h"
#include "json/json.h"
#include "scan/engine.h"
#include "scan/result_writer.h"
#include "scan/sharded_scan.h"
#include "scan/spec.h"

namespace tolvex::screener {

// The one specification and live universe behind every command and entry point. Series in the live
// universe are only added through apply_steps under state.spec, and set_spec clears them when it
// replaces the spec, so the universe never holds series built under an older spec.
struct Screener::State {
  ScanSpec spec;
  LiveUniverse live;
};

Screener::Screener(std::unique_ptr<State> state) : state_(std::move(state)) {}
Screener::~Screener() = default;

// A specification that fails to parse or validate yields no instance at all. The constructor is
// private, so std::make_unique cannot reach it and the instance is built with new inside this
// member.
Result<std::unique_ptr<Screener>, ScreenerError> Screener::create(std::string_view spec_json) {
  auto spec = parse_spec_text(spec_json);
  if (!spec) return err(std::move(spec).error());
  auto state = std::make_unique<State>();
  state->spec = std::move(spec).value();
  return std::unique_ptr<Screener>(new Screener(std::move(state)));
}

namespace {

using Reply = Result<std::string, ScreenerError>;

// One command document: its text and the spans of its members.
struct Request {
  std::string_view text;
  json::Outline outline;

  // Member spans are byte offsets [begin, end) into the command text, so every view returned here
  // lives only as long as that text.
  std::string_view member_text(const json::MemberSpan& m) const {
    return text.substr(m.begin, m.end - m.begin);
  }
  // A document member ("spec", "candle", "candles", "data") that must be
  // present.
  Result<std::string_view, ScreenerError> document(std::string_view key) const {
    const json::MemberSpan* m = outline.find(key);
    if (!m) return err(ScreenerError::bad_spec("missing \"" + std::string(key) + "\""));
    return member_text(*m);
  }
  // A member that must be a JSON string; nothing when absent or of
  // another type.
  std::optional<std::string> string_member(std::string_view key) const {
    const json::MemberSpan* m = outline.find(key);
    if (!m) return std::nullopt;
    json::Cursor c(text, m->begin);
    auto type = c.peek();
    if (!type || *type != json::Value::Type::kString) return std::nullopt;
    std::string scratch;
    auto s = c.string(scratch);
    if (!s) return std::nullopt;
    return std::string(*s);
  }
  // "feeds": absent means nothing supplied; present is read and validated.
  Result<LiveStep, ScreenerError> step_feeds(std::string_view symbol) const {
    StepFeeds feeds;
    if (const json::MemberSpan* m = outline.find("feeds")) {
      auto read = read_step_feeds(member_text(*m));
      if (!read) return err(std::move(read).error());
      feeds = std::move(read).value();
    }
    return validate_step_feeds(symbol, std::move(feeds));
  }
};

std::string ok() {
  return json::ok_reply();
}

Reply set_spec(Screener::State& state, const Request& req) {
  auto text = req.document("spec");
  if (!text) return err(std::move(text).error());
  auto spec = spec_from_text(*text);
  if (!spec) return err(ScreenerError::parse(std::move(spec).error()));
  auto valid = validate_spec(*spec);
  if (!valid) return err(ScreenerError::bad_spec(std::move(valid).error()));
  // Everything that can run out of memory is done; the commit cannot fail.
  static_assert(std::is_nothrow_move_assignable_v<ScanSpec>);
  state.spec = std::move(spec).value();
  // The live series were built under the previous spec, so they are dropped even when the new spec
  // matches the old one.
  state.live.clear();
  return ok();
}

// These overloads let live_steps take either read_candle's single Candle or read_candles' vector.
// The one-element span points at the candle object, so it is valid only while that object lives.
std::span<const Candle> steps_of(const Candle& candle) {
  return {&candle, 1};
}
std::span<const Candle> steps_of(const std::vector<Candle>& candles) {
  return candles;
}

// "feed" and "feed_batch": the symbol, the candle document under `key`
// (converted by `read`), the feeds read and validated once, then one step
// per candle in order.
template <class Read>
Reply live_steps(Screener::State& state, const Request& req, std::string_view key, Read read) {
  // The symbol, the candle document and the feeds are all read and checked before apply_steps. A
  // malformed request returns before anything reaches the live universe.
  auto symbol = req.string_member("symbol");
  if (!symbol) return err(ScreenerError::bad_spec("missing string \"symbol\""));
  auto text = req.document(key);
  if (!text) return err(std::move(text).error());
  auto candles = read(*text);
  if (!candles) return err(std::move(candles).error());
  auto step = req.step_feeds(*symbol);
  if (!step) return err(std::move(step).error());
  auto applied = state.live.apply_steps(state.spec, *symbol, steps_of(*candles), *step);
  if (!applied) return err(std::move(applied).error());
  return ok();
}

// Reads state only, so a scan never changes the live universe. read_scan_data receives the whole
// outline along with the "data" span.
Reply scan(const Screener::State& state, const Request& req) {
  const json::MemberSpan* member = req.outline.find("data");
  if (!member) return err(ScreenerError::bad_spec("missing \"data\""));
  auto data = read_scan_data(req.outline, *member);
  if (!data) return err(std::move(data).error());
  auto result = run_scan(state.spec, *data);
  if (!result) return err(std::move(result).error());
  return write_result(*result);
}

// Any syntax error becomes a Parse error. A valid document that is not an object, or whose "cmd"
// is absent or not a string, gets the same BadSpec reply. For example, both [1] and {"cmd":5} are
// answered with "missing \"cmd\"".
Reply dispatch(Screener::State& state, std::string_view text) {
  auto outline = json::outline(text);
  if (!outline) return err(ScreenerError::parse(outline.error().display()));
  Request req{text, std::move(outline).value()};
  std::optional<std::string> cmd;
  if (req.outline.is_object) cmd = req.string_member("cmd");
  if (!cmd) return err(ScreenerError::bad_spec("missing \"cmd\""));

  if (*cmd == "version") return std::string("{\"version\":\"") + std::string(kVersion) + "\"}";
  if (*cmd == "set_spec") return set_spec(state, req);
  // Drops the live series but keeps the specification.
  if (*cmd == "reset") {
    state.live.clear();
    return ok();
  }
  if (*cmd == "feed") {
    return live_steps(state, req, "candle", [](std::string_view t) { return read_candle(t); });
  }
  if (*cmd == "feed_batch") {
    return live_steps(state, req, "candles", [](std::string_view t) { return read_candles(t); });
  }
  if (*cmd == "scan") return scan(state, req);
  // Evaluates the live universe without changing it.
  if (*cmd == "evaluate") return write_result(state.live.evaluate(state.spec));
  // The unrecognised name is echoed in the error message.
  return err(ScreenerError::bad_spec("unknown cmd: " + *cmd));
}

}  // namespace

// The text is built on the first call. Function-local static initialisation runs once even under
// concurrent first calls, so later calls return the same text without allocating.
std::string_view Screener::ok_reply() {
  static const std::string text = json::ok_reply();
  return text;
}

// The same path as the "scan" command, minus reading records out of text.
Result<std::string, ScreenerError> Screener::scan(const ScanData& data) const {
  auto result = run_scan(state_->spec, data);
  if (!result) return err(std::move(result).error());
  return write_result(*result);
}

// The same order as live_steps: feeds are read and validated before any step is applied. A nullopt
// feeds_json is treated like an absent "feeds" member.
Status<ScreenerError> Screener::feed(std::string_view symbol, std::span<const Candle> candles,
                                     std::optional<std::string_view> feeds_json) {
  StepFeeds feeds;
  if (feeds_json) {
    auto read = read_step_feeds(*feeds_json);
    if (!read) return err(std::move(read).error());
    feeds = std::move(read).value();
  }
  auto step = validate_step_feeds(symbol, std::move(feeds));
  if (!step) return err(std::move(step).error());
  return state_->live.apply_steps(state_->spec, symbol, candles, *step);
}

// All checking and the all-or-nothing rule live in apply_universe_step.
Status<ScreenerError> Screener::feed_step(std::span<const std::string> symbols,
                                          std::span<const Candle> candles) {
  return state_->live.apply_universe_step(state_->spec, symbols, candles);
}

std::string Screener::evaluate() const {
  return write_result(state_->live.evaluate(state_->spec));
}

Result<SymbolSeries, ScreenerError> Screener::read_side_series(std::string_view text) {
  return tolvex::screener::read_side_series(text);
}

// The program is compiled again on each call; no compiled program is kept between calls.
bool Screener::scan_needs_context() const {
  return needs_context(state_->spec, compile_program(state_->spec));
}

std::string Screener::scan_gather(const ScanData& data) const {
  const Program program = compile_program(state_->spec);
  return encode(gather_shard(state_->spec, program, data));
}

// Each gathered state is decoded against the fingerprint of the current spec and program. The
// first state that fails to decode, or that carries a different fingerprint, stops the merge with
// its message.
Result<std::string, std::string> Screener::scan_context(
    std::span<const std::string_view> gathered) const {
  const Program program = compile_program(state_->spec);
  const std::uint64_t fingerprint = spec_fingerprint(state_->spec, program);
  std::vector<GatherState> states;
  states.reserve(gathered.size());
  for (std::string_view bytes : gathered) {
    auto g = decode_gather(bytes, fingerprint);
    if (!g) return err(std::move(g).error());
    states.push_back(std::move(g).value());
  }
  auto ctx = merge_gathers(state_->spec, program, states);
  if (!ctx) return err(std::move(ctx).error());
  return encode(*ctx);
}

// When a context is given it is decoded against the current fingerprint; without one, scan_shard
// receives a null context. input_error does not fail this call: it travels inside the partial
// state as a staged Input-stage error.
Result<std::string, std::string> Screener::scan_partial(
    const ScanData& data, std::optional<std::string_view> context,
    std::optional<std::pair<std::string, ScreenerError>> input_error) const {
  const Program program = compile_program(state_->spec);
  std::optional<ScanContext> ctx;
  if (context) {
    auto decoded = decode_context(*context, spec_fingerprint(state_->spec, program));
    if (!decoded) return err(std::move(decoded).error());
    ctx = std::move(decoded).value();
  }
  std::optional<StagedError> staged;
  if (input_error)
    staged = StagedError{ScanStage::Input, 0, std::move(input_error->first),
                         std::move(input_error->second)};
  auto partial = scan_shard(state_->spec, program, data, ctx ? &*ctx : nullptr, std::move(staged));
  if (!partial) return err(std::move(partial).error());
  return encode(*partial);
}

// Refusals come back as Err strings: a state that cannot be decoded, or a set of partials rejected
// by check_partials. A scan error from finish_scan instead comes back as an Ok error reply
// document, matching what the "scan" command would answer.
Result<std::string, std::string> Screener::scan_finish(
    std::span<const std::string_view> partials) const {
  const Program program = compile_program(state_->spec);
  const std::uint64_t fingerprint = spec_fingerprint(state_->spec, program);
  std::vector<PartialState> states;
  states.reserve(partials.size());
  for (std::string_view bytes : partials) {
    auto p = decode_partial(bytes, fingerprint);
    if (!p) return err(std::move(p).error());
    states.push_back(std::move(p).value());
  }
  if (Status<std::string> ok = check_partials(state_->spec, program, states); !ok)
    return err(std::move(ok).error());
  auto result = finish_scan(state_->spec, program, states);
  if (!result) return json::error_reply(result.error().display());
  return write_result(*result);
}

// Every ScreenerError becomes an error reply carrying its display() text, so a failed command
// still returns a document.
std::string Screener::command(std::string_view cmd_json) {
  auto reply = dispatch(*state_, cmd_json);
  if (!reply) return json::error_reply(reply.error().display());
  return std::move(reply).value();
}

}  // namespace tolvex::screener
