// `parse` (text to DOM) and `outline` (syntax check plus top-level spans).
#include <algorithm>
#include <array>
#include <cstring>

#include "json/dom_sink.h"
#include "json/json.h"
#include "json/machine.h"

namespace tolvex::json {

namespace {

// Collects an Outline from the machine's events. It records a top-level object's members at depth
// 1 and, when a member's value is itself an object, that object's members at depth 2. Every
// position is a byte offset from `base_`. A top-level array records no members.
class OutlineSink : public detail::NullSink {
 public:
  OutlineSink(const char* base, Outline& out) : base_(base), out_(out) {}

  void key_start(std::size_t depth, const char* at) {
    if (depth == 1 && out_.is_object) {
      // The new member starts with the current size of `inner`, which is where its own inner spans
      // will begin. Its begin and end are filled in later by value_start and value_done.
      out_.members.push_back({offset(at), 0, 0, out_.inner.size(), 0});
    } else if (depth == 2 && in_member_object_) {
      out_.inner.push_back({offset(at), 0, 0, 0, 0});
      // Inner spans are appended in reading order, so one member's spans sit together in `inner`
      // from the index recorded when its key was met.
      ++out_.members.back().inner_count;
    }
  }
  void value_start(std::size_t depth, const char* at) {
    if (depth == 1 && out_.is_object) {
      out_.members.back().begin = offset(at);
    } else if (depth == 2 && in_member_object_) {
      out_.inner.back().begin = offset(at);
    }
  }
  void begin(bool object, std::size_t depth) {
    if (depth == 0) out_.is_object = object;
    // Set only when a top-level member's value opens as an object. Clearing it in value_done at
    // depth 1 keeps keys of a later member from being taken as inner keys.
    if (depth == 1) in_member_object_ = object && out_.is_object;
  }
  void value_done(std::size_t depth, const char* after) {
    if (depth == 1 && out_.is_object) {
      out_.members.back().end = offset(after);
      in_member_object_ = false;
    } else if (depth == 2 && in_member_object_) {
      out_.inner.back().end = offset(after);
    }
  }

 private:
  std::size_t offset(const char* p) const { return static_cast<std::size_t>(p - base_); }
  const char* base_;
  Outline& out_;
  // The value being read is a top-level member's object.
  bool in_member_object_ = false;
};

// Records the ends of containers of at least ContainerEnds::kMinSize bytes.
class IndexSink : public detail::NullSink {
 public:
  IndexSink(const char* base, std::deque<std::pair<std::size_t, std::size_t>>& ends)
      : base_(base), ends_(ends) {}

  // Keyed by depth so that the opening position is at hand when value_done for the same depth
  // arrives.
  void value_start(std::size_t depth, const char* at) { starts_[depth] = at; }
  void end(std::size_t) { closed_ = true; }
  void value_done(std::size_t depth, const char* after) {
    // end() marks that this value_done closes a container rather than a scalar. The mark is reset
    // at once, so scalars that follow are not recorded.
    if (!closed_) return;
    closed_ = false;
    const char* start = starts_[depth];
    // Containers smaller than kMinSize are not recorded, so end_of returns 0 for them.
    if (static_cast<std::size_t>(after - start) >= ContainerEnds::kMinSize)
      ends_.emplace_back(static_cast<std::size_t>(start - base_),
                         static_cast<std::size_t>(after - base_));
  }

 private:
  const char* base_;
  std::deque<std::pair<std::size_t, std::size_t>>& ends_;
  std::array<const char*, kMaxDepth + 1> starts_{};
  bool closed_ = false;
};

// The decoded text of the key whose opening quote is at `at`: a view of the
// text, or of `scratch` when the key holds escapes.
std::string_view key_at(std::string_view text, std::size_t at, std::string& scratch) {
  detail::Scan s(text, at + 1);
  std::string_view key;
  // The outline checked the key, so reading it again succeeds.
  if (!detail::read_string(s, scratch, key)) return {};
  return key;
}

}  // namespace

Result<Value, Error> parse(std::string_view text) {
  detail::Scan scan(text, 0);
  detail::DomSink sink(text);
  // On a syntax failure, the scan's state is turned into an Error carrying its position.
  if (!detail::run_machine(scan, sink, true)) return err(detail::to_error(scan));
  return std::move(sink).take();
}

Result<Outline, Error> outline(std::string_view text) {
  Outline out;
  out.text = text;
  detail::Scan scan(text, 0);
  OutlineSink sink(text.data(), out);
  if (!detail::run_machine(scan, sink, true)) return err(detail::to_error(scan));
  return out;
}

Result<ContainerEnds, Error> check_and_index(std::string_view text) {
  ContainerEnds index;
  detail::Scan scan(text, 0);
  IndexSink sink(text.data(), index.ends_);
  // The sink appends each container when it closes, so inner containers come before the ones
  // around them.
  if (!detail::run_machine(scan, sink, true)) return err(detail::to_error(scan));
  // Containers close inner first; lookups go by where they open.
  std::sort(index.ends_.begin(), index.ends_.end());
  return index;
}

std::size_t ContainerEnds::end_of(std::size_t begin) const {
  // Searching for (begin, 0) lands on the first pair that opens at `begin`. For example, with ends
  // (0,120) and (10,90), end_of(10) is 90 and end_of(5) is 0.
  auto it = std::lower_bound(ends_.begin(), ends_.end(), std::pair{begin, std::size_t{0}});
  return it != ends_.end() && it->first == begin ? it->second : 0;
}

const MemberSpan* Outline::find(std::string_view wanted) const {
  std::string scratch;
  // Walks from the last member back, so when keys repeat the last one wins. `scratch` is reused
  // for every key that holds escapes.
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    if (key_at(text, it->key, scratch) == wanted) return &*it;
  }
  return nullptr;
}

std::string Outline::key(const MemberSpan& m) const {
  std::string scratch;
  // Copies the key because the view may point into `scratch`, which is destroyed on return.
  return std::string(key_at(text, m.key, scratch));
}

}  // namespace tolvex::json
