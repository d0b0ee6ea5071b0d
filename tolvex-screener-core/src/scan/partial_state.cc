/*
 * Encodes and decodes the three states a sharded scan exchanges: partial, gathered and context.
 * Each state sits inside a frame that begin and finish write and open_frame checks when reading.
 * Encoders write fields in a fixed order with ByteWriter, and each decoder reads the same order
 * through Reader. Reader's first failure sticks and turns every later read into a zero, so a
 * decoder runs to its end and close_frame turns the fault, or leftover bytes, into one message.
 * Every count is checked against the bytes left before anything is sized for it.
 */
#include "scan/partial_state.h"

#include <cmath>

#include "scan/byte_codec.h"

namespace tolvex::screener {

namespace {

constexpr std::string_view kMagic = "TVXS";

// Stored as the frame's sixth byte; any other byte there is reported as an unknown kind.
enum class Kind : std::uint8_t { Partial = 1, Gather = 2, Context = 3 };

std::string_view kind_name(Kind k) {
  switch (k) {
    case Kind::Partial:
      return "a partial scan state";
    case Kind::Gather:
      return "a gathered scan state";
    case Kind::Context:
      return "a scan context";
  }
  return "an unknown state";
}

// A candle takes six 8-byte fields: the time and five doubles.
constexpr std::size_t kCandleBytes = 48;
// Two doubles and one flags byte, as write_member emits them.
constexpr std::size_t kMemberBytes = 17;

// Writes a header of 4+1+1+8 = 14 bytes, matching kHeader in open_frame.
void begin(ByteWriter& w, Kind kind, std::uint64_t fingerprint) {
  w.bytes(kMagic);
  w.u8(kPartialFormatVersion);
  w.u8(static_cast<std::uint8_t>(kind));
  w.u64(fingerprint);
}

std::string finish(ByteWriter& w) {
  // The checksum covers the header and the payload and is appended last.
  w.u64(fnv1a(w.buffer()));
  return std::move(w.buffer());
}

void write_error(ByteWriter& w, const std::optional<StagedError>& e) {
  // A presence byte comes first; Reader::error reads the fields back in this same order.
  w.u8(e ? 1 : 0);
  if (!e) return;
  w.u8(static_cast<std::uint8_t>(e->stage));
  w.i64(e->time);
  w.text(e->symbol);
  w.u8(static_cast<std::uint8_t>(e->error.kind));
  w.text(e->error.text);
  w.text(e->error.name);
  w.varint(e->error.feed_len);
  w.varint(e->error.candles);
}

void write_candle(ByteWriter& w, const Candle& c) {
  w.i64(c.time);
  w.f64(c.open);
  w.f64(c.high);
  w.f64(c.low);
  w.f64(c.close);
  w.f64(c.volume);
}

void write_member(ByteWriter& w, const CrossSectionMember& m) {
  w.f64(m.change);
  w.f64(m.volume);
  // The four flags occupy the low bits, and the reader refuses any value above 15.
  w.u8(static_cast<std::uint8_t>((m.new_high ? 1 : 0) | (m.new_low ? 2 : 0) | (m.above_ma ? 4 : 0) |
                                 (m.pnf_buy ? 8 : 0)));
}

void write_closes(ByteWriter& w, const std::vector<std::pair<std::int64_t, double>>& closes) {
  w.varint(closes.size());
  for (const auto& [t, c] : closes) {
    w.i64(t);
    w.f64(c);
  }
}

// Reads the parts of a state in order; the first failure sets `fault` and
// makes every later read fail too.
class Reader {
 public:
  explicit Reader(std::string_view body) : r_(body) {}

  bool ok() const { return fault_.empty(); }
  const std::string& fault() const { return fault_; }
  // Keeps only the first reason, so the final message names the first problem met.
  void fail(std::string why) {
    if (fault_.empty()) fault_ = std::move(why);
  }
  bool at_end() const { return r_.at_end(); }

  std::uint8_t u8() {
    std::uint8_t v = 0;
    if (ok() && !r_.u8(v)) truncated();
    return v;
  }
  bool flag() {
    const std::uint8_t v = u8();
    // Only 0 and 1 are accepted; any other byte is refused instead of being read as true.
    if (v > 1) fail("a flag holds " + std::to_string(v));
    return v == 1;
  }
  std::int64_t i64() {
    std::int64_t v = 0;
    if (ok() && !r_.i64(v)) truncated();
    return v;
  }
  double f64() {
    double v = 0;
    if (ok() && !r_.f64(v)) truncated();
    return v;
  }
  std::uint64_t varint() {
    std::uint64_t v = 0;
    if (ok() && !r_.varint(v)) truncated();
    return v;
  }
  std::uint64_t count(std::size_t item_bytes) {
    std::uint64_t v = 0;
    if (ok() && !r_.count(v, item_bytes)) truncated();
    // Returns 0 after any failure, so callers that size vectors from it allocate nothing.
    return ok() ? v : 0;
  }
  std::string text() {
    std::string s;
    if (ok() && !r_.text(s)) truncated();
    return s;
  }

  std::optional<StagedError> error() {
    if (!flag()) return std::nullopt;
    StagedError e;
    const std::uint8_t stage = u8();
    // Stages above BreadthBar, the last enumerator, are refused before the cast.
    if (stage > static_cast<std::uint8_t>(ScanStage::BreadthBar)) fail("unknown error stage");
    e.stage = static_cast<ScanStage>(stage);
    e.time = i64();
    e.symbol = text();
    const std::uint8_t kind = u8();
    // Error kinds above MissingFeed are refused before the cast.
    if (kind > static_cast<std::uint8_t>(ScreenerError::Kind::MissingFeed))
      fail("unknown error kind");
    e.error.kind = static_cast<ScreenerError::Kind>(kind);
    e.error.text = text();
    e.error.name = text();
    e.error.feed_len = static_cast<std::size_t>(varint());
    e.error.candles = static_cast<std::size_t>(varint());
    // A partly read error is dropped, and the fault carries the reason.
    if (!ok()) return std::nullopt;
    return e;
  }
  Candle candle() {
    Candle c;
    c.time = i64();
    c.open = f64();
    c.high = f64();
    c.low = f64();
    c.close = f64();
    c.volume = f64();
    return c;
  }
  CrossSectionMember member() {
    CrossSectionMember m;
    m.change = f64();
    m.volume = f64();
    const std::uint8_t flags = u8();
    if (flags > 15) fail("a snapshot member holds unknown flags");
    m.new_high = (flags & 1) != 0;
    m.new_low = (flags & 2) != 0;
    m.above_ma = (flags & 4) != 0;
    m.pnf_buy = (flags & 8) != 0;
    return m;
  }
  std::vector<std::pair<std::int64_t, double>> closes() {
    // Each pair takes 16 bytes, so the count is checked against that before the vector is sized.
    std::vector<std::pair<std::int64_t, double>> out(count(16));
    for (auto& [t, c] : out) {
      t = i64();
      c = f64();
    }
    return out;
  }

 private:
  void truncated() { fail("it ends too early"); }

  ByteReader r_;
  std::string fault_;
};

// Checks the frame of a state and returns its payload.
Result<std::string_view, std::string> open_frame(std::string_view bytes, Kind want,
                                                 std::uint64_t fingerprint) {
  const std::string what(kind_name(want));
  // The checks run in this order: magic, length, version, checksum, kind, then fingerprint.
  // Because the version comes before the checksum, a state in another format is reported as such
  // rather than as damaged.
  if (bytes.size() < kMagic.size() || bytes.substr(0, kMagic.size()) != kMagic)
    return err("not " + what + ": it does not start with the state header");
  constexpr std::size_t kHeader = 4 + 1 + 1 + 8;
  // The 14 header bytes plus the 8-byte checksum; anything shorter cannot even hold an empty
  // payload.
  if (bytes.size() < kHeader + 8) return err(what + " that ends too early");
  const auto version = static_cast<std::uint8_t>(bytes[4]);
  if (version != kPartialFormatVersion)
    return err(what + " of format version " + std::to_string(version) +
               " cannot be read: this build reads version " +
               std::to_string(kPartialFormatVersion));
  ByteReader tail(bytes.substr(bytes.size() - 8));
  std::uint64_t checksum = 0;
  (void)tail.u64(checksum);
  if (fnv1a(bytes.substr(0, bytes.size() - 8)) != checksum)
    return err(what + " that is damaged: its checksum does not match");
  const auto kind = static_cast<Kind>(static_cast<std::uint8_t>(bytes[5]));
  if (kind != want) {
    // A known but different kind is named in the message; any other byte is reported as unknown.
    if (kind == Kind::Partial || kind == Kind::Gather || kind == Kind::Context)
      return err("expected " + what + ", got " + std::string(kind_name(kind)));
    return err(what + " of an unknown kind");
  }
  ByteReader head(bytes.substr(6, 8));
  std::uint64_t made_for = 0;
  (void)head.u64(made_for);
  if (made_for != fingerprint)
    return err(what +
               " made for another specification (its universe, reference, breadth, "
               "indicators or look-back differ)");
  // The payload lies between the 14-byte header and the trailing checksum.
  return bytes.substr(kHeader, bytes.size() - kHeader - 8);
}

template <class T>
Result<T, std::string> close_frame(const Reader& r, Kind kind, T value) {
  // Trailing bytes are reported only when the read itself succeeded, so a fault takes precedence.
  if (r.ok() && !r.at_end()) return err(std::string(kind_name(kind)) + " with trailing bytes");
  if (!r.ok()) return err(std::string(kind_name(kind)) + " that is malformed: " + r.fault());
  return value;
}

}  // namespace

void keep_first(std::optional<StagedError>& into, std::optional<StagedError> e) {
  // `before` is strict, so on a tie the error already held stays. For example, a Spec error
  // replaces a Series error. Of two BreadthBar errors, the one with the earlier time wins, and at
  // equal times the smaller symbol wins.
  if (e && (!into || e->before(*into))) into = std::move(e);
}

std::uint64_t spec_fingerprint(const ScanSpec& spec, const Program& program) {
  ByteWriter w;
  w.varint(spec.universe.size());
  for (const std::string& s : spec.universe) w.text(s);
  w.u8(spec.reference ? 1 : 0);
  if (spec.reference) w.text(*spec.reference);
  w.u8(spec.breadth ? 1 : 0);
  if (spec.breadth) {
    // Omitted settings are folded in with their defaults, so a spec that leaves a field out and
    // one that gives the default value get the same fingerprint.
    w.u64(spec.breadth->period.value_or(BreadthSpec::kDefaultPeriod));
    w.u64(spec.breadth->ma_period.value_or(BreadthSpec::kDefaultMaPeriod));
    w.f64(spec.breadth->pnf_box.value_or(BreadthSpec::kDefaultPnfBox));
    w.u64(spec.breadth->pnf_reversal.value_or(BreadthSpec::kDefaultPnfReversal));
  }
  w.varint(program.slot_labels.size());
  for (const std::string& s : program.slot_labels) w.text(s);
  w.varint(program.top_level_indicators.size());
  for (const std::string& s : program.top_level_indicators) w.text(s);
  w.u64(program.history_len);
  // This hash covers the collected bytes only, which are neither framed nor checksummed.
  return fnv1a(w.buffer());
}

std::uint64_t ScanContext::identity() const {
  // Hashes the full framed bytes, checksum included, so any difference in mode, error, reference
  // or snapshots changes the identity.
  return fnv1a(encode(*this));
}

std::string encode(const PartialState& s) {
  ByteWriter w;
  begin(w, Kind::Partial, s.fingerprint);
  w.u8(static_cast<std::uint8_t>(s.mode));
  w.u64(s.context);
  w.u8(s.lacks_sections ? 1 : 0);
  write_error(w, s.error);
  w.varint(s.slots);
  w.varint(s.symbols.size());
  const std::size_t slots = static_cast<std::size_t>(s.slots);
  for (const PartialSymbol& p : s.symbols) {
    w.text(p.symbol);
    // Bit 1 marks a stored last time and bit 2 marks readiness; the reader refuses values above 3.
    w.u8(static_cast<std::uint8_t>((p.last_time ? 1 : 0) | (p.ready ? 2 : 0)));
    if (p.last_time) w.i64(*p.last_time);
    w.varint(p.candles.size());
    for (std::size_t r = 0; r < p.candles.size(); ++r) {
      write_candle(w, p.candles[r]);
      // Presence as a bitmap, then only the present values.
      for (std::size_t b = 0; b < slots; b += 8) {
        // With 10 slots, each record has two bitmap bytes, and slot k sets bit k mod 8 of byte
        // k/8. If slots 0 and 9 are present, the bytes are 0x01 and 0x02, followed by just two
        // doubles.
        std::uint8_t bits = 0;
        for (std::size_t k = b; k < slots && k < b + 8; ++k)
          if (p.present[r * slots + k]) bits |= static_cast<std::uint8_t>(1u << (k - b));
        w.u8(bits);
      }
      for (std::size_t k = 0; k < slots; ++k)
        if (p.present[r * slots + k]) w.f64(p.values[r * slots + k]);
    }
  }
  return finish(w);
}

Result<PartialState, std::string> decode_partial(std::string_view bytes,
                                                 std::uint64_t fingerprint) {
  auto body = open_frame(bytes, Kind::Partial, fingerprint);
  if (!body) return err(std::move(body).error());
  Reader r(*body);
  PartialState s;
  s.fingerprint = fingerprint;
  const std::uint8_t mode = r.u8();
  // There are two modes, so only 0 and 1 are accepted.
  if (mode > 1) r.fail("unknown scan mode");
  s.mode = static_cast<ScanMode>(mode);
  // Read as i64 and cast back, these are the same eight bytes that encode wrote with u64.
  s.context = static_cast<std::uint64_t>(r.i64());
  s.lacks_sections = r.flag();
  s.error = r.error();
  s.slots = r.varint();
  // Caps the slot count before any vector of records times slots is sized. After this failure
  // every count reads 0, so nothing large is allocated.
  if (s.slots > (1u << 20)) r.fail("too many slots");
  const std::size_t slots = static_cast<std::size_t>(s.slots);
  // Bitmap bytes per record, rounded up: 10 slots need 2.
  const std::size_t bitmap = (slots + 7) / 8;
  // Each symbol takes at least 2 bytes: its length varint and its flags byte.
  s.symbols.resize(r.count(2));
  for (std::size_t i = 0; r.ok() && i < s.symbols.size(); ++i) {
    PartialSymbol& p = s.symbols[i];
    p.symbol = r.text();
    // Symbols must be strictly ascending, so duplicates are refused too.
    if (i > 0 && r.ok() && !(s.symbols[i - 1].symbol < p.symbol))
      r.fail("its symbols are not in ascending order");
    const std::uint8_t flags = r.u8();
    if (flags > 3) r.fail("a symbol holds unknown flags");
    if (flags & 1) p.last_time = r.i64();
    p.ready = (flags & 2) != 0;
    // Each record needs at least a candle and its bitmap.
    const std::size_t records = static_cast<std::size_t>(r.count(kCandleBytes + bitmap));
    p.candles.resize(records);
    p.present.assign(records * slots, 0);
    p.values.assign(records * slots, 0.0);
    for (std::size_t rec = 0; r.ok() && rec < records; ++rec) {
      p.candles[rec] = r.candle();
      for (std::size_t b = 0; b < bitmap; ++b) {
        const std::uint8_t bits = r.u8();
        for (std::size_t k = b * 8; k < slots && k < b * 8 + 8; ++k)
          p.present[rec * slots + k] = (bits >> (k - b * 8)) & 1;
        // Bits past the last slot in the final byte must be zero. With 10 slots the second byte
        // may use only bits 0 and 1, so shifting it right by 2 must leave 0.
        if (slots < b * 8 + 8 && (bits >> (slots - b * 8)) != 0)
          r.fail("a record's bitmap overflows");
      }
      for (std::size_t k = 0; k < slots; ++k)
        if (p.present[rec * slots + k]) p.values[rec * slots + k] = r.f64();
    }
  }
  return close_frame(r, Kind::Partial, std::move(s));
}

std::string encode(const GatherState& s) {
  ByteWriter w;
  begin(w, Kind::Gather, s.fingerprint);
  w.u8(s.lacks_sections ? 1 : 0);
  write_error(w, s.error);
  w.u8(s.reference ? 1 : 0);
  if (s.reference) write_closes(w, *s.reference);
  w.u8(s.members_kept ? 1 : 0);
  w.varint(s.members.size());
  // Members are written in stored order, and decode_gather requires their symbols to be ascending.
  for (const auto& [symbol, steps] : s.members) {
    w.text(symbol);
    w.varint(steps.size());
    for (const MemberStep& m : steps) {
      w.i64(m.time);
      write_member(w, m.member);
    }
  }
  return finish(w);
}

Result<GatherState, std::string> decode_gather(std::string_view bytes, std::uint64_t fingerprint) {
  auto body = open_frame(bytes, Kind::Gather, fingerprint);
  if (!body) return err(std::move(body).error());
  Reader r(*body);
  GatherState s;
  s.fingerprint = fingerprint;
  s.lacks_sections = r.flag();
  s.error = r.error();
  if (r.flag()) s.reference = r.closes();
  s.members_kept = r.flag();
  // Each symbol needs at least its length varint and its step count.
  s.members.resize(r.count(2));
  for (std::size_t i = 0; r.ok() && i < s.members.size(); ++i) {
    auto& [symbol, steps] = s.members[i];
    symbol = r.text();
    if (i > 0 && r.ok() && !(s.members[i - 1].first < symbol))
      r.fail("its symbols are not in ascending order");
    // Each step is an 8-byte time plus a 17-byte member.
    steps.resize(r.count(8 + kMemberBytes));
    for (MemberStep& m : steps) {
      m.time = r.i64();
      m.member = r.member();
    }
  }
  return close_frame(r, Kind::Gather, std::move(s));
}

std::string encode(const ScanContext& s) {
  ByteWriter w;
  begin(w, Kind::Context, s.fingerprint);
  w.u8(static_cast<std::uint8_t>(s.mode));
  write_error(w, s.error);
  write_closes(w, s.reference);
  w.u8(s.has_snapshots ? 1 : 0);
  w.varint(s.times.size());
  for (std::size_t k = 0; k < s.times.size(); ++k) {
    w.i64(s.times[k]);
    // The count for times[k] runs to the next start, or to the end of the members for the last
    // time. With first {0, 3} and 5 members, times[0] has 3 members and times[1] has 2.
    const std::size_t end = k + 1 < s.first.size() ? s.first[k + 1] : s.members.size();
    w.varint(end - s.first[k]);
    for (std::size_t m = s.first[k]; m < end; ++m) write_member(w, s.members[m]);
  }
  return finish(w);
}

Result<ScanContext, std::string> decode_context(std::string_view bytes, std::uint64_t fingerprint) {
  auto body = open_frame(bytes, Kind::Context, fingerprint);
  if (!body) return err(std::move(body).error());
  Reader r(*body);
  ScanContext s;
  s.fingerprint = fingerprint;
  const std::uint8_t mode = r.u8();
  if (mode > 1) r.fail("unknown scan mode");
  s.mode = static_cast<ScanMode>(mode);
  s.error = r.error();
  s.reference = r.closes();
  // Reference times must rise strictly, so duplicates are refused.
  for (std::size_t k = 1; r.ok() && k < s.reference.size(); ++k)
    if (!(s.reference[k - 1].first < s.reference[k].first))
      r.fail("its reference closes are not in time order");
  s.has_snapshots = r.flag();
  // Each time takes at least its 8 bytes plus a one-byte member count.
  const std::size_t times = static_cast<std::size_t>(r.count(9));
  s.times.reserve(times);
  s.first.reserve(times);
  for (std::size_t k = 0; r.ok() && k < times; ++k) {
    s.times.push_back(r.i64());
    if (k > 0 && r.ok() && !(s.times[k - 1] < s.times[k])) r.fail("its times are not ascending");
    // Rebuilds `first` from the members read so far, undoing the counts that encode wrote.
    s.first.push_back(s.members.size());
    const std::size_t n = static_cast<std::size_t>(r.count(kMemberBytes));
    for (std::size_t m = 0; r.ok() && m < n; ++m) s.members.push_back(r.member());
  }
  return close_frame(r, Kind::Context, std::move(s));
}

}  // namespace tolvex::screener
