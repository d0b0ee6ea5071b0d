// Reading a specification from JSON.
//
// Records (ScanSpec, RankSpec, BreadthSpec) come as objects keyed by field
// name or as arrays of their values in field order. Expressions and
// conditions are tagged unions: an object whose "kind" (expressions) or
// "type" (conditions) names the variant, or an array whose first element is
// the tag and whose remaining elements are the variant's fields in order.
// Enumerated values are strings, or one-key objects {"name":null}.
//
// The reader works on the text itself: a value is known by the offset where
// it starts, and a record looks only at the members it declares, stepping
// over the others without building anything for them. A document therefore
// costs the specification it holds, whatever else it carries. The whole
// text is checked for syntax first, so syntax faults come before shape
// faults, and a shape fault sits just after the offending value, as in a
// parsed tree.
//
// The constructor's text reads strictly: a field given twice is a fault (the
// document is read as typed records). The set_spec member reads as a generic
// value would: the last occurrence of a field wins.
#include <array>
#include <optional>
#include <span>

#include "json/json.h"
#include "scan/spec.h"

namespace tolvex::screener {

namespace {

using json::Value;
using Type = json::Value::Type;
using Fault = json::Error;
template <class T>
using R = Result<T, Fault>;

// A value of the document: where it starts and what it is.
struct Node {
  // Offset of the value's first character in the document text; a cursor is placed here again
  // whenever the value is read, described or used to position a fault.
  std::size_t at = 0;
  // The type as peeked at `at`. Functions such as `scalar`, `Fields::open`, `tag` and `read_enum`
  // choose their reading by this type without touching the text.
  Type type = Type::kNull;
};

// The text of a document whose syntax has been checked.
class Doc {
 public:
  // Doc holds only a view of the text. The caller's buffer must outlive the Doc and every Node
  // taken from it. `spec_from_value` keeps its local `text` alive until `spec_from_text` returns
  // for this reason.
  explicit Doc(std::string_view text) : text_(text) {}

  // Checks the whole text and returns its value; only whitespace may
  // surround it.
  R<Node> root() {
    // Checks the syntax of the whole text before anything is read as a specification, so a syntax
    // fault is reported even when a shape fault lies earlier in the text. It also records where
    // each container ends.
    auto index = json::check_and_index(text_);
    if (!index) return err(std::move(index).error());
    // Must be filled before `next` runs, because `next` consults these ends to step over
    // containers.
    ends_ = std::move(*index);
    json::Cursor c(text_);
    // Reads the root from offset 0; `next` leaves the cursor just past it.
    return next(c);
  }

  // A fault positioned just after `n`.
  Fault fault_at(const Node& n, std::string message) const {
    // Re-reads the value from its start only to learn where it ends, so the fault's position falls
    // right after it. For `"limit": -1` the fault points just past `-1`.
    json::Cursor c(text_, n.at);
    (void)next(c);  // the text was checked: the read succeeds
    return c.fault(std::move(message));
  }

  // Calls f(key, value) for each member of an object, in document order.
  // `key` is valid only during the call.
  template <class F>
  Status<Fault> members(const Node& object, F&& f) const {
    // Reopens the object at its start offset; the Node itself carries no parsed members.
    json::Cursor c(text_, object.at);
    TOLVEX_TRY(c.begin_object());
    std::string scratch;
    std::string_view key;
    for (;;) {
      // Returns false at the closing brace and fills `key`, possibly through `scratch`, which the
      // next key reuses.
      auto more = c.next_key(key, scratch);
      if (!more) return err(std::move(more).error());
      if (!*more) return Unit{};
      // Advancing past the member's value is required so that the following `next_key` starts at
      // the separator or the closing brace.
      auto n = next(c);
      if (!n) return err(std::move(n).error());
      // The first failing callback ends the walk, so faults surface in document order.
      TOLVEX_TRY(f(key, *n));
    }
  }

  // Calls f(index, element) for each element of an array, in order.
  template <class F>
  Status<Fault> items(const Node& array, F&& f) const {
    // Same walk as `members`, over array elements; the index passed to `f` counts from 0 and
    // includes any leading tag.
    json::Cursor c(text_, array.at);
    TOLVEX_TRY(c.begin_array());
    for (std::size_t i = 0;; ++i) {
      auto more = c.next_element();
      if (!more) return err(std::move(more).error());
      if (!*more) return Unit{};
      auto n = next(c);
      if (!n) return err(std::move(n).error());
      TOLVEX_TRY(f(i, *n));
    }
  }

  // A walk that converts nothing. `sequence` uses it to reserve the exact size, so an array's
  // elements are visited twice.
  R<std::size_t> count(const Node& array) const {
    std::size_t n = 0;
    TOLVEX_TRY(items(array, [&](std::size_t, const Node&) -> Status<Fault> {
      ++n;
      return Unit{};
    }));
    return n;
  }

  // A scalar as a generic value; a container as an empty one of its kind,
  // which is all that descriptions and conversions need of it.
  R<Value> scalar(const Node& n) const {
    json::Cursor c(text_, n.at);
    switch (n.type) {
      case Type::kNull:
        return Value::null();
      case Type::kBool: {
        auto b = c.boolean();
        if (!b) return err(std::move(b).error());
        return Value::boolean(*b);
      }
      case Type::kNumber: {
        auto d = c.number();
        if (!d) return err(std::move(d).error());
        return Value::number(*d);
      }
      case Type::kString: {
        std::string scratch;
        auto s = c.string(scratch);
        if (!s) return err(std::move(s).error());
        return Value::string(std::string(*s));
      }
      case Type::kArray:
        return Value::array();
      case Type::kObject:
        // An object falls out of the switch to the empty object below.
        break;
    }
    return Value::object();
  }

  // `n` as "invalid type" messages describe it.
  std::string unexpected(const Node& n) const {
    // If the value cannot be read back, the reader's own message stands in for the description.
    auto v = scalar(n);
    return v ? json::unexpected(*v) : std::move(v).error().message;
  }

  // A scalar conversion (json::to_f64 and the like) of `n`.
  template <class T>
  R<T> convert(const Node& n, R<T> (*to)(const Value&)) const {
    // A fault from reading the scalar is passed on unchanged. Only a failed conversion is
    // repositioned after `n`, because the converter works on a detached Value that has no
    // position.
    auto v = scalar(n);
    if (!v) return err(std::move(v).error());
    auto r = to(*v);
    // Example: `"bars": 1.5` read with `to_u32` fails, and the fault points just after `1.5`.
    if (!r) return err(fault_at(n, std::move(r).error().message));
    return r;
  }

 private:
  // The value at the cursor; leaves the cursor after it.
  R<Node> next(json::Cursor& c) const {
    // The type is taken from the next character without consuming it, and the offset is recorded
    // before the cursor moves.
    auto type = c.peek();
    if (!type) return err(std::move(type).error());
    Node n{c.offset(), *type};
    // A recorded end lets a container be stepped over by a jump instead of a scan. Zero can serve
    // as "no recorded end" because a real end always lies past the value's start.
    if (std::size_t end = ends_.end_of(n.at)) {
      c.rewind(end);
    } else {
      // Scalars, and any value without a recorded end, are stepped over by reading through them.
      TOLVEX_TRY(c.skip());
    }
    return n;
  }

  std::string_view text_;
  // The container ends recorded by `root`; `next` relies on them for the jump.
  json::ContainerEnds ends_;
};

// Builds "1 element" or "3 elements" for the expectation text of variant faults.
std::string element_count(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " element" : " elements");
}

// Records declare at most this many fields.
constexpr std::size_t kMaxFields = 7;

// One record being read: its fields by declaration index, from either form.
// `first` skips leading array elements (the tag of a tagged array).
class Fields {
 public:
  // In object form, each key is matched against `names`, and keys not declared are ignored. In
  // array form, elements from `first` onward fill the slots in order. `names.size()` must not
  // exceed kMaxFields, or the slot arrays would overflow.
  static R<Fields> open(const Doc& doc, const Node& v, std::span<const std::string_view> names,
                        std::size_t required_in_array, std::string_view expect_type,
                        std::string_view expect_len, bool strict, std::size_t first = 0) {
    Fields f(doc, v, names);
    if (v.type == Type::kObject) {
      std::array<bool, kMaxFields> seen{};
      TOLVEX_TRY(doc.members(v, [&](std::string_view key, const Node& m) -> Status<Fault> {
        for (std::size_t i = 0; i < names.size(); ++i) {
          if (key != names[i]) continue;
          // In lenient mode a repeated field simply overwrites its slot, so the last occurrence
          // wins. In strict mode the fault is placed after the whole object, not after the
          // repeated key.
          if (seen[i] && strict) return err(doc.fault_at(v, json::duplicate_field(names[i])));
          seen[i] = true;
          f.slots_[i] = m;
        }
        return Unit{};
      }));
      return f;
    }
    if (v.type == Type::kArray) {
      std::size_t total = 0;
      TOLVEX_TRY(doc.items(v, [&](std::size_t i, const Node& item) -> Status<Fault> {
        // Elements past the declared fields are not stored, but they are still counted in `total`
        // so the length check below can reject them.
        if (i >= first && i - first < names.size()) f.slots_[i - first] = item;
        total = i + 1;
        return Unit{};
      }));
      // The count excludes skipped leading elements. Example: `["prev", x]` with first 1 gives
      // total 2, n 1, below the 2 required for Prev, which is an invalid-length fault.
      std::size_t n = total > first ? total - first : 0;
      if (n < required_in_array) return err(doc.fault_at(v, json::invalid_length(n, expect_len)));
      // An array longer than the record's field list is rejected rather than truncated.
      if (n > names.size())
        return err(doc.fault_at(v, json::invalid_length(n, "fewer elements in array")));
      return f;
    }
    // A record given as neither object nor array is reported with the caller's expected-type text.
    return err(doc.fault_at(v, json::invalid_type(doc.unexpected(v), expect_type)));
  }

  // An optional field: nullptr when absent or null.
  const Node* optional(std::size_t i) const {
    const std::optional<Node>& v = slots_[i];
    // An explicit null counts as absent, so `"limit": null` leaves the field unset, exactly as
    // omitting it would.
    return v && v->type != Type::kNull ? &*v : nullptr;
  }
  R<Node> required(std::size_t i) const {
    // A present null is returned as a Node here, so the converter that follows reports it as an
    // invalid type rather than a missing field.
    if (slots_[i]) return *slots_[i];
    // An array shorter than its required prefix was rejected when opened.
    return err(doc_->fault_at(whole_, json::missing_field(names_[i])));
  }

 private:
  Fields(const Doc& doc, const Node& whole, std::span<const std::string_view> names)
      : doc_(&doc), whole_(whole), names_(names) {}
  const Doc* doc_;
  Node whole_;
  std::span<const std::string_view> names_;
  // Indexed by declaration order in both forms. An unset slot means the field was absent from the
  // object or beyond the end of the array.
  std::array<std::optional<Node>, kMaxFields> slots_;
};

// Reads an enumerator by its name's index in `names`. This relies on the name tables being ordered
// like their enums: `"lt"` is index 2, which becomes CmpOp::Lt.
template <class E, std::size_t N>
R<E> read_enum(const Doc& doc, const Node& v, const std::array<std::string_view, N>& names,
               std::string_view enum_name) {
  if (v.type == Type::kObject) {
    // The one-key map form of a unit variant: {"gt":null}.
    std::size_t count = 0;
    // The key is copied into an owned string because the view passed to the callback is valid only
    // during the call.
    std::string key;
    Node value;
    TOLVEX_TRY(doc.members(v, [&](std::string_view k, const Node& m) -> Status<Fault> {
      // All members are counted but only the first is kept, so `{}` and `{"gt":null,"lt":null}`
      // both fail the single-key check below.
      if (count++ == 0) {
        key = k;
        value = m;
      }
      return Unit{};
    }));
    if (count != 1)
      return err(doc.fault_at(v, json::invalid_value("map", "map with a single key")));
    for (std::size_t i = 0; i < N; ++i) {
      if (key != names[i]) continue;
      // The one-key form must carry null: `{"gt":1}` is an invalid type for a unit variant.
      if (value.type != Type::kNull)
        return err(doc.fault_at(value, json::invalid_type(doc.unexpected(value), "unit variant")));
      return static_cast<E>(i);
    }
    return err(doc.fault_at(v, json::unknown_variant(key, names)));
  }
  // Numbers, booleans, arrays and null are rejected with the enum's own name as the expected type.
  if (v.type != Type::kString)
    return err(doc.fault_at(v, json::invalid_type(doc.unexpected(v), enum_name)));
  auto name = doc.convert(v, json::to_string);
  if (!name) return err(std::move(name).error());
  for (std::size_t i = 0; i < N; ++i)
    if (*name == names[i]) return static_cast<E>(i);
  return err(doc.fault_at(v, json::unknown_variant(*name, names)));
}

// The order fixes the indices the `expr` switch uses. Entries 4 to 7 must follow the order of
// ArithOp, because `arith` receives `kind - 4` cast to ArithOp.
constexpr std::array<std::string_view, 8> kExprKinds = {"const", "price", "indicator", "prev",
                                                        "add",   "sub",   "mul",       "div"};
// The order fixes the indices the `condition` switch uses.
constexpr std::array<std::string_view, 9> kConditionTypes = {
    "cmp", "cross_section", "breadth", "between", "rising", "falling", "all", "any", "not"};

// A recursive-descent reader over the checked text. Each method takes a Node, opens its fields and
// builds the model value; the first fault anywhere aborts the whole read.
class SpecReader {
 public:
  SpecReader(const Doc& doc, bool strict) : doc_(doc), strict_(strict) {}

  R<ScanSpec> spec(const Node& v) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "universe", "timeframe", "reference", "breadth", "condition", "rank", "limit"};
    // Five fields are required in array form, universe through condition, so rank and limit may be
    // left off the end of the array. In object form only universe and condition are required.
    auto f = Fields::open(doc_, v, kNames, 5, "struct ScanSpec", "struct ScanSpec with 7 elements",
                          strict_);
    if (!f) return err(std::move(f).error());
    ScanSpec s;
    auto universe = f->required(0);
    if (!universe) return err(std::move(universe).error());
    auto symbols = strings(*universe);
    if (!symbols) return err(std::move(symbols).error());
    s.universe = std::move(*symbols);
    // Timeframe and reference share the same reading, an optional string, so one loop fills both
    // targets through pointers.
    for (auto [index, target] : {std::pair{1, &s.timeframe}, std::pair{2, &s.reference}}) {
      if (const Node* t = f->optional(index)) {
        auto text = doc_.convert(*t, json::to_string);
        if (!text) return err(std::move(text).error());
        *target = std::move(*text);
      }
    }
    if (const Node* b = f->optional(3)) {
      auto breadth = breadth_spec(*b);
      if (!breadth) return err(std::move(breadth).error());
      s.breadth = std::move(*breadth);
    }
    // The condition is required in both forms; a missing one faults after the whole specification
    // object.
    auto cond_value = f->required(4);
    if (!cond_value) return err(std::move(cond_value).error());
    auto cond = condition(*cond_value);
    if (!cond) return err(std::move(cond).error());
    s.condition = std::move(*cond);
    if (const Node* r = f->optional(5)) {
      auto rank = rank_spec(*r);
      if (!rank) return err(std::move(rank).error());
      s.rank = std::move(*rank);
    }
    if (const Node* l = f->optional(6)) {
      auto limit = doc_.convert(*l, json::to_u64);
      if (!limit) return err(std::move(limit).error());
      s.limit = *limit;
    }
    return s;
  }

 private:
  // The elements of an array, each converted by `read`; the array is
  // counted first so that the result is allocated once, at its size.
  template <class T, class Read>
  R<std::vector<T>> sequence(const Node& v, Read read) {
    if (v.type != Type::kArray)
      return err(doc_.fault_at(v, json::invalid_type(doc_.unexpected(v), "a sequence")));
    auto n = doc_.count(v);
    if (!n) return err(std::move(n).error());
    std::vector<T> out;
    out.reserve(*n);
    TOLVEX_TRY(doc_.items(v, [&](std::size_t, const Node& item) -> Status<Fault> {
      auto x = read(item);
      if (!x) return err(std::move(x).error());
      out.push_back(std::move(*x));
      return Unit{};
    }));
    return out;
  }

  R<std::vector<std::string>> strings(const Node& v) {
    return sequence<std::string>(v,
                                 [&](const Node& n) { return doc_.convert(n, json::to_string); });
  }

  R<std::vector<double>> numbers(const Node& v) {
    return sequence<double>(v, [&](const Node& n) { return doc_.convert(n, json::to_f64); });
  }

  R<BreadthSpec> breadth_spec(const Node& v) {
    // In array form every field may be omitted (required 0), so `[]` and `{}` both yield settings
    // with every value absent, and those take the BreadthSpec defaults.
    static constexpr std::array<std::string_view, 4> kNames = {"period", "ma_period", "pnf_box",
                                                               "pnf_reversal"};
    auto f = Fields::open(doc_, v, kNames, 0, "struct BreadthSpec",
                          "struct BreadthSpec with 4 elements", strict_);
    if (!f) return err(std::move(f).error());
    BreadthSpec b;
    for (auto [index, target] :
         {std::pair{0, &b.period}, std::pair{1, &b.ma_period}, std::pair{3, &b.pnf_reversal}}) {
      if (const Node* n = f->optional(index)) {
        auto u = doc_.convert(*n, json::to_u64);
        if (!u) return err(std::move(u).error());
        *target = *u;
      }
    }
    if (const Node* box = f->optional(2)) {
      auto d = doc_.convert(*box, json::to_f64);
      if (!d) return err(std::move(d).error());
      b.pnf_box = *d;
    }
    return b;
  }

  R<RankSpec> rank_spec(const Node& v) {
    static constexpr std::array<std::string_view, 2> kNames = {"by", "desc"};
    // Only `by` is required, so `[expr]` is a valid array form. `desc` keeps its default of false
    // when absent or null.
    auto f = Fields::open(doc_, v, kNames, 1, "struct RankSpec", "struct RankSpec with 2 elements",
                          strict_);
    if (!f) return err(std::move(f).error());
    RankSpec r;
    auto by_value = f->required(0);
    if (!by_value) return err(std::move(by_value).error());
    auto by = expr(*by_value);
    if (!by) return err(std::move(by).error());
    r.by = std::move(*by);
    if (const Node* d = f->optional(1)) {
      auto desc = doc_.convert(*d, json::to_bool);
      if (!desc) return err(std::move(desc).error());
      r.desc = *desc;
    }
    return r;
  }

  // The variant index of a tagged object or array.
  template <std::size_t N>
  R<std::size_t> tag(const Node& v, std::string_view tag_key,
                     const std::array<std::string_view, N>& variants, std::string_view expect) {
    // In object form every member is scanned for the tag key. The other members are left for
    // `Fields::open`, which ignores the tag because it is not among the variant's field names.
    std::optional<Node> t;
    if (v.type == Type::kObject) {
      TOLVEX_TRY(doc_.members(v, [&](std::string_view key, const Node& m) -> Status<Fault> {
        if (key != tag_key) return Unit{};
        // As in `Fields::open`, a repeated tag is a fault only in strict mode; otherwise the last
        // one wins.
        if (t && strict_) return err(doc_.fault_at(v, json::duplicate_field(tag_key)));
        t = m;
        return Unit{};
      }));
      if (!t) return err(doc_.fault_at(v, json::missing_field(tag_key)));
    } else if (v.type == Type::kArray) {
      // In array form the tag is element 0, so an empty array is reported as a missing tag.
      TOLVEX_TRY(doc_.items(v, [&](std::size_t i, const Node& item) -> Status<Fault> {
        if (i == 0) t = item;
        return Unit{};
      }));
      if (!t) return err(doc_.fault_at(v, json::missing_field(tag_key)));
    } else {
      return err(doc_.fault_at(v, json::invalid_type(doc_.unexpected(v), expect)));
    }
    // A tag that is not a string, such as `{"kind": 3}`, faults just after the tag value rather
    // than after the whole node.
    if (t->type != Type::kString)
      return err(doc_.fault_at(*t, json::invalid_type(doc_.unexpected(*t), "variant identifier")));
    auto name = doc_.convert(*t, json::to_string);
    if (!name) return err(std::move(name).error());
    for (std::size_t i = 0; i < N; ++i)
      if (*name == variants[i]) return i;
    return err(doc_.fault_at(*t, json::unknown_variant(*name, variants)));
  }

  // Opens the fields of one variant; `required` of them must be present in
  // the array form.
  R<Fields> variant_fields(const Node& v, std::span<const std::string_view> names,
                           std::size_t required, std::string_view variant) {
    // Used both as the expected type and as the expected length. Example: "struct variant
    // Expr::Prev with 2 elements".
    std::string expect =
        "struct variant " + std::string(variant) + " with " + element_count(names.size());
    // `first` of 1 skips the tag element of the array form; the object form needs no skip because
    // the tag key is not a declared name.
    return Fields::open(doc_, v, names, required, expect, expect, strict_,
                        v.type == Type::kArray ? 1 : 0);
  }

  R<Expr> expr_field(const Fields& f, std::size_t i) {
    auto v = f.required(i);
    if (!v) return err(std::move(v).error());
    return expr(*v);
  }

  R<Condition> condition_field(const Fields& f, std::size_t i) {
    auto v = f.required(i);
    if (!v) return err(std::move(v).error());
    return condition(*v);
  }

  template <class E, std::size_t N>
  R<E> enum_field(const Fields& f, std::size_t i, const std::array<std::string_view, N>& names,
                  std::string_view enum_name) {
    auto v = f.required(i);
    if (!v) return err(std::move(v).error());
    return read_enum<E>(doc_, *v, names, enum_name);
  }

  R<double> f64_field(const Fields& f, std::size_t i) {
    auto v = f.required(i);
    if (!v) return err(std::move(v).error());
    return doc_.convert(*v, json::to_f64);
  }

  // Bars are read as 32-bit unsigned values, matching the width of the `bars` fields; larger
  // numbers fail the conversion and fault after the value.
  R<std::uint32_t> bars_field(const Fields& f, std::size_t i) {
    auto v = f.required(i);
    if (!v) return err(std::move(v).error());
    return doc_.convert(*v, json::to_u32);
  }

  // The tag is resolved before any field is read, so an unknown kind is reported even when the
  // fields are malformed.
  R<Expr> expr(const Node& v) {
    auto kind = tag(v, "kind", kExprKinds, "internally tagged enum Expr");
    if (!kind) return err(std::move(kind).error());
    switch (*kind) {
      case 0: {
        static constexpr std::array<std::string_view, 1> kNames = {"value"};
        auto f = variant_fields(v, kNames, 1, "Expr::Const");
        if (!f) return err(std::move(f).error());
        auto value = f64_field(*f, 0);
        if (!value) return err(std::move(value).error());
        return Expr::constant(*value);
      }
      case 1: {
        static constexpr std::array<std::string_view, 1> kNames = {"field"};
        auto f = variant_fields(v, kNames, 1, "Expr::Price");
        if (!f) return err(std::move(f).error());
        auto field = enum_field<PriceField>(*f, 0, kPriceFieldNames, "enum PriceField");
        if (!field) return err(std::move(field).error());
        return Expr::price(*field);
      }
      case 2:
        return indicator(v);
      case 3: {
        static constexpr std::array<std::string_view, 2> kNames = {"of", "bars"};
        auto f = variant_fields(v, kNames, 2, "Expr::Prev");
        if (!f) return err(std::move(f).error());
        auto of = expr_field(*f, 0);
        if (!of) return err(std::move(of).error());
        auto bars = bars_field(*f, 1);
        if (!bars) return err(std::move(bars).error());
        return Expr::prev(std::move(*of), *bars);
      }
      default:
        // Indices 4 to 7 map to Add to Div. Example: `"mul"` is index 6, giving ArithOp 2, Mul.
        return arith(v, static_cast<ArithOp>(*kind - 4));
    }
  }

  // Only the name is required, so `["indicator","Sma"]` is valid; parameters default to none and
  // the field to absent.
  R<Expr> indicator(const Node& v) {
    static constexpr std::array<std::string_view, 3> kNames = {"name", "params", "field"};
    auto f = variant_fields(v, kNames, 1, "Expr::Indicator");
    if (!f) return err(std::move(f).error());
    Expr::Indicator ind;
    auto name_value = f->required(0);
    if (!name_value) return err(std::move(name_value).error());
    auto name = doc_.convert(*name_value, json::to_string);
    if (!name) return err(std::move(name).error());
    ind.name = std::move(*name);
    if (const Node* p = f->optional(1)) {
      auto params = numbers(*p);
      if (!params) return err(std::move(params).error());
      ind.params = std::move(*params);
    }
    if (const Node* fv = f->optional(2)) {
      auto field = doc_.convert(*fv, json::to_string);
      if (!field) return err(std::move(field).error());
      ind.field = std::move(*field);
    }
    return Expr(std::move(ind));
  }

  R<Expr> arith(const Node& v, ArithOp op) {
    static constexpr std::array<std::string_view, 2> kNames = {"left", "right"};
    static constexpr std::array<std::string_view, 4> kVariants = {"Expr::Add", "Expr::Sub",
                                                                  "Expr::Mul", "Expr::Div"};
    // The variant's name is picked only for fault messages; the fields and their reading are the
    // same for all four operators.
    auto f = variant_fields(v, kNames, 2, kVariants[static_cast<std::size_t>(op)]);
    if (!f) return err(std::move(f).error());
    auto left = expr_field(*f, 0);
    if (!left) return err(std::move(left).error());
    auto right = expr_field(*f, 1);
    if (!right) return err(std::move(right).error());
    return Expr::arith(op, std::move(*left), std::move(*right));
  }

  R<Condition> condition(const Node& v) {
    auto type = tag(v, "type", kConditionTypes, "internally tagged enum Condition");
    if (!type) return err(std::move(type).error());
    switch (*type) {
      case 0:
        return cmp(v);
      case 1:
        return cross_section(v);
      case 2:
        return breadth(v);
      case 3:
        return between(v);
      case 4:
      case 5:
        // Rising and falling share a shape, and the flag picks the factory and the message name.
        return rising_falling(v, *type == 4);
      case 6:
      case 7:
        return all_any(v, *type == 6);
      default:
        // Index 8, "not", is the only remaining value, since `tag` only returns indices that are
        // within the table.
        return negation(v);
    }
  }

  R<Condition> cmp(const Node& v) {
    static constexpr std::array<std::string_view, 3> kNames = {"left", "op", "right"};
    auto f = variant_fields(v, kNames, 3, "Condition::Cmp");
    if (!f) return err(std::move(f).error());
    auto left = expr_field(*f, 0);
    if (!left) return err(std::move(left).error());
    auto op = enum_field<CmpOp>(*f, 1, kCmpOpNames, "enum CmpOp");
    if (!op) return err(std::move(op).error());
    auto right = expr_field(*f, 2);
    if (!right) return err(std::move(right).error());
    return Condition::cmp(std::move(*left), *op, std::move(*right));
  }

  R<Condition> cross_section(const Node& v) {
    static constexpr std::array<std::string_view, 4> kNames = {"expr", "metric", "op", "value"};
    auto f = variant_fields(v, kNames, 4, "Condition::CrossSection");
    if (!f) return err(std::move(f).error());
    auto e = expr_field(*f, 0);
    if (!e) return err(std::move(e).error());
    auto metric =
        enum_field<CrossSectionMetric>(*f, 1, kCrossSectionMetricNames, "enum CrossSectionMetric");
    if (!metric) return err(std::move(metric).error());
    auto op = enum_field<CmpOp>(*f, 2, kCmpOpNames, "enum CmpOp");
    if (!op) return err(std::move(op).error());
    auto value = f64_field(*f, 3);
    if (!value) return err(std::move(value).error());
    return Condition::cross_section(std::move(*e), *metric, *op, *value);
  }

  R<Condition> breadth(const Node& v) {
    static constexpr std::array<std::string_view, 3> kNames = {"inner", "op", "ratio"};
    auto f = variant_fields(v, kNames, 3, "Condition::Breadth");
    if (!f) return err(std::move(f).error());
    auto inner = condition_field(*f, 0);
    if (!inner) return err(std::move(inner).error());
    auto op = enum_field<CmpOp>(*f, 1, kCmpOpNames, "enum CmpOp");
    if (!op) return err(std::move(op).error());
    auto ratio = f64_field(*f, 2);
    if (!ratio) return err(std::move(ratio).error());
    return Condition::breadth(std::move(*inner), *op, *ratio);
  }

  R<Condition> between(const Node& v) {
    static constexpr std::array<std::string_view, 3> kNames = {"value", "low", "high"};
    auto f = variant_fields(v, kNames, 3, "Condition::Between");
    if (!f) return err(std::move(f).error());
    auto value = expr_field(*f, 0);
    if (!value) return err(std::move(value).error());
    auto low = expr_field(*f, 1);
    if (!low) return err(std::move(low).error());
    auto high = expr_field(*f, 2);
    if (!high) return err(std::move(high).error());
    return Condition::between(std::move(*value), std::move(*low), std::move(*high));
  }

  R<Condition> rising_falling(const Node& v, bool rising) {
    static constexpr std::array<std::string_view, 2> kNames = {"expr", "bars"};
    auto f = variant_fields(v, kNames, 2, rising ? "Condition::Rising" : "Condition::Falling");
    if (!f) return err(std::move(f).error());
    auto e = expr_field(*f, 0);
    if (!e) return err(std::move(e).error());
    auto bars = bars_field(*f, 1);
    if (!bars) return err(std::move(bars).error());
    return rising ? Condition::rising(std::move(*e), *bars)
                  : Condition::falling(std::move(*e), *bars);
  }

  R<Condition> all_any(const Node& v, bool all) {
    static constexpr std::array<std::string_view, 1> kNames = {"conditions"};
    auto f = variant_fields(v, kNames, 1, all ? "Condition::All" : "Condition::Any");
    if (!f) return err(std::move(f).error());
    auto list = f->required(0);
    if (!list) return err(std::move(list).error());
    // Each member is read by recursing into `condition`, so nesting depth follows the document. An
    // empty list is accepted and yields an empty All or Any.
    auto members = sequence<Condition>(*list, [&](const Node& n) { return condition(n); });
    if (!members) return err(std::move(members).error());
    return all ? Condition::all(std::move(*members)) : Condition::any(std::move(*members));
  }

  R<Condition> negation(const Node& v) {
    static constexpr std::array<std::string_view, 1> kNames = {"condition"};
    auto f = variant_fields(v, kNames, 1, "Condition::Not");
    if (!f) return err(std::move(f).error());
    auto inner = condition_field(*f, 0);
    if (!inner) return err(std::move(inner).error());
    return Condition::negate(std::move(*inner));
  }

  // A reference: the reader must not outlive the Doc it reads.
  const Doc& doc_;
  bool strict_;
};

}  // namespace

// Strict reading, where a repeated field is a fault. Validation runs only on a specification that
// was read completely, so shape faults always come before rule failures.
Result<ScanSpec, ScreenerError> parse_spec_text(std::string_view json_text) {
  Doc doc(json_text);
  auto root = doc.root();
  // `display()` is used here, not the bare message, so the Parse text carries its position, unlike
  // `spec_from_text`.
  if (!root) return err(ScreenerError::parse(root.error().display()));
  auto spec = SpecReader(doc, /*strict=*/true).spec(*root);
  if (!spec) return err(ScreenerError::parse(spec.error().display()));
  auto valid = validate_spec(*spec);
  if (!valid) return err(ScreenerError::bad_spec(std::move(valid).error()));
  return std::move(*spec);
}

// Lenient reading with no validation. The fault's bare message is returned, so any position is
// dropped and the caller adds its own wrapping.
Result<ScanSpec, std::string> spec_from_text(std::string_view json_text) {
  Doc doc(json_text);
  auto root = doc.root();
  if (!root) return err(std::move(root.error().message));
  auto spec = SpecReader(doc, /*strict=*/false).spec(*root);
  if (!spec) return err(std::move(spec.error().message));
  return std::move(*spec);
}

Result<ScanSpec, std::string> spec_from_value(const json::Value& value) {
  // The value's text as read (document order, repeated keys kept) reads
  // back to the same specification and the same faults.
  std::string text;
  // The text is rebuilt and then read again, so a parsed value goes through exactly the same
  // reader, faults included. The local string must live until the read returns, because Doc only
  // views it.
  json::write_value_as_read(text, value);
  return spec_from_text(text);
}

}  // namespace tolvex::screener
