// The registry: builds a boxed IndicatorEvaluator from a type name and a
// flat list of numeric parameters. Rows are declarative, one per type, and
// grouped by family; `build_indicator` searches all families.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "errors.h"
#include "indicator.h"
#include "result.h"

namespace tolvex {

using IndicatorBox = std::unique_ptr<IndicatorEvaluator>;
using BuildResult = Result<IndicatorBox, StrategyError>;

// Decoders. Each reads position k of `params` for the type `name` and fails
// with InvalidParameters carrying the decoding reason.
Result<double, StrategyError> param_f64(std::span<const double> params, std::size_t k,
                                        std::string_view name);
Result<std::size_t, StrategyError> param_usize(std::span<const double> params, std::size_t k,
                                               std::string_view name);
Result<int32_t, StrategyError> param_i32(std::span<const double> params, std::size_t k,
                                         std::string_view name);
Result<uint32_t, StrategyError> param_u32(std::span<const double> params, std::size_t k,
                                          std::string_view name);

inline constexpr std::size_t kMaxParams = 12;

// The decoded parameters handed to a row's constructor, by position. Only
// the accessor matching the row's kind letter at that position is valid.
class Params {
 public:
  std::size_t usize(std::size_t k) const { return static_cast<std::size_t>(v_[k].u); }
  double f64(std::size_t k) const { return v_[k].f; }
  int32_t i32(std::size_t k) const { return static_cast<int32_t>(v_[k].i); }
  uint32_t u32(std::size_t k) const { return static_cast<uint32_t>(v_[k].u); }

  // The accessor for a constructor argument of type A.
  template <class A>
  A get(std::size_t k) const {
    if constexpr (std::is_same_v<A, std::size_t>)
      return usize(k);
    else if constexpr (std::is_same_v<A, double>)
      return f64(k);
    else if constexpr (std::is_same_v<A, int32_t>)
      return i32(k);
    else
      return u32(k);
  }

 private:
  friend BuildResult build_from_row(const struct IndicatorRow&, std::span<const double>);
  struct Slot {
    double f = 0;
    uint64_t u = 0;
    int64_t i = 0;
  };
  std::array<Slot, kMaxParams> v_{};
};

using MakeFn = Result<IndicatorBox, IndicatorError> (*)(const Params&);
// Both take evaluators that this row's `make` built (the row knows their
// concrete type; any other evaluator is undefined behaviour).
using CopyFn = IndicatorBox (*)(const IndicatorEvaluator&);
using AssignFn = void (*)(IndicatorEvaluator& to, const IndicatorEvaluator& from);

// How a row constructs its type: one kind letter per parameter (P positive
// integer, R finite real, I 32-bit signed, U 32-bit unsigned) and the
// function that calls the validating factory with the decoded values.
// `copy` forks an evaluator's whole state into a new box; `assign` makes
// one evaluator's state equal to another's, reusing the storage the target
// already has, so that restoring a kept copy need not allocate.
struct Factory {
  std::string_view kinds = {};
  MakeFn make = nullptr;
  CopyFn copy = nullptr;
  AssignFn assign = nullptr;
};

// Boxes the result of a type's validating factory for a row's `make`.
template <class T>
Result<IndicatorBox, IndicatorError> box(Result<T, IndicatorError> r) {
  if (!r) return err(std::move(r).error());
  return IndicatorBox(std::make_unique<T>(std::move(r).value()));
}

namespace detail {

template <class A>
constexpr char kind_letter() {
  static_assert(std::is_same_v<A, std::size_t> || std::is_same_v<A, double> ||
                    std::is_same_v<A, int32_t> || std::is_same_v<A, uint32_t>,
                "a factory parameter must be std::size_t, double, int32_t or uint32_t");
  if constexpr (std::is_same_v<A, std::size_t>)
    return 'P';
  else if constexpr (std::is_same_v<A, double>)
    return 'R';
  else if constexpr (std::is_same_v<A, int32_t>)
    return 'I';
  else
    return 'U';
}

template <class... A>
struct KindText {
  static constexpr char text[] = {kind_letter<A>()..., '\0'};
};

template <auto Create, class T, class... A, std::size_t... I>
Result<IndicatorBox, IndicatorError> call(const Params& p, std::index_sequence<I...>) {
  return box(Create(p.template get<A>(I)...));
}

template <auto Create, class T, class... A>
Result<IndicatorBox, IndicatorError> make(const Params& p) {
  return call<Create, T, A...>(p, std::index_sequence_for<A...>{});
}

template <class T>
IndicatorBox copy_of(const IndicatorEvaluator& from) {
  return std::make_unique<T>(static_cast<const T&>(from));
}

template <class T>
void assign_of(IndicatorEvaluator& to, const IndicatorEvaluator& from) {
  static_cast<T&>(to) = static_cast<const T&>(from);
}

template <auto Create, class T, class... A>
constexpr Factory factory_of(Result<T, IndicatorError> (*)(A...)) {
  return Factory{std::string_view(KindText<A...>::text, sizeof...(A)), &make<Create, T, A...>,
                 &copy_of<T>, &assign_of<T>};
}

}  // namespace detail

// The factory of a type, read off the signature of its validating
// `create`: the parameter kinds cannot disagree with what it takes.
template <auto Create>
inline constexpr Factory factory = detail::factory_of<Create>(Create);

// What a type reads from each step. A type reads either the close alone or
// the validated bar (which includes the timestamp), and any side feeds.
enum class Input : uint8_t {
  Close = 1 << 0,
  Bar = 1 << 1,
  Timestamp = 1 << 2,
  Reference = 1 << 3,
  Derivatives = 1 << 4,
  OrderBook = 1 << 5,
  Trades = 1 << 6,
  CrossSection = 1 << 7,
};

struct Inputs {
  uint8_t bits = 0;
  constexpr Inputs() = default;
  constexpr Inputs(Input i) : bits(static_cast<uint8_t>(i)) {}
  constexpr bool has(Input i) const { return (bits & static_cast<uint8_t>(i)) != 0; }
  friend constexpr Inputs operator|(Inputs a, Inputs b) {
    Inputs r;
    r.bits = static_cast<uint8_t>(a.bits | b.bits);
    return r;
  }
};
constexpr Inputs operator|(Input a, Input b) {
  return Inputs(a) | Inputs(b);
}

// The side feed a type cannot step without, which the engine checks a scan
// supplies before it runs.
enum class FeedClass : uint8_t {
  None,
  Reference,
  Derivatives,
  OrderBook,
  Trades,
  TradesAndBooks,
  CrossSection
};

constexpr FeedClass feed_class(Inputs in) {
  if (in.has(Input::Trades) && in.has(Input::OrderBook)) return FeedClass::TradesAndBooks;
  if (in.has(Input::Trades)) return FeedClass::Trades;
  if (in.has(Input::OrderBook)) return FeedClass::OrderBook;
  if (in.has(Input::Derivatives)) return FeedClass::Derivatives;
  if (in.has(Input::CrossSection)) return FeedClass::CrossSection;
  if (in.has(Input::Reference)) return FeedClass::Reference;
  return FeedClass::None;
}

// Parameters a type is typically used with: the benchmark, the catalogue
// and the contract test build every type with them.
struct Typical {
  std::array<double, kMaxParams> values{};
  std::size_t size = 0;
  constexpr Typical() = default;
  constexpr Typical(std::initializer_list<double> list) {
    for (double v : list)
      if (size < kMaxParams) values[size++] = v;
  }
  std::span<const double> span() const { return {values.data(), size}; }
};

// Marks on a row for the few types whose text departs from the contract's
// general rules.
enum RowFlag : uint8_t {
  // `warmup` is a nominal figure; the first value comes at another step.
  kNominalWarmup = 1 << 0,
  // The type reads its side feed when a step has it and gives nothing on a
  // step without it, but a scan need not supply it: the feed check never
  // refuses the type.
  kOptionalFeed = 1 << 1,
  // On a flat series an output keeps stepping by design instead of settling:
  // a level born at the flat price that the next bar takes away, a count of
  // bars to or since an event. The flat-series check then asks only that
  // the values stay free of NaN.
  kStepsOnFlat = 1 << 2,
};

// One registry row: everything about a type apart from its arithmetic.
// Texts are space-separated word lists; the first output is the primary
// value, and a single-valued type lists none.
struct IndicatorRow {
  std::string_view name = {};
  Factory factory = {};
  std::string_view param_names = {};
  std::string_view outputs = {};
  Inputs reads = Input::Close;
  Typical typical = {};
  std::string_view summary = {};
  uint8_t flags = 0;

  std::string_view kinds() const { return factory.kinds; }
  // The feed a scan must supply for this type: none for an optional feed.
  constexpr FeedClass required_feed() const {
    return (flags & kOptionalFeed) != 0 ? FeedClass::None : feed_class(reads);
  }
};

// Words of a space-separated list: their count and the k-th of them.
constexpr std::size_t word_count(std::string_view list) {
  std::size_t n = 0;
  bool in_word = false;
  for (char c : list) {
    if (c == ' ') {
      in_word = false;
    } else if (!in_word) {
      in_word = true;
      ++n;
    }
  }
  return n;
}
constexpr std::string_view word_at(std::string_view list, std::size_t k) {
  std::size_t start = 0;
  for (std::size_t n = 0;; ++n) {
    while (start < list.size() && list[start] == ' ') ++start;
    std::size_t end = list.find(' ', start);
    if (end == std::string_view::npos) end = list.size();
    if (n == k || start >= list.size()) return list.substr(start, end - start);
    start = end;
  }
}

// The position of `field` among the row's outputs (the last, if a name is
// listed twice), or npos.
constexpr std::size_t output_index(const IndicatorRow& row, std::string_view field) {
  std::size_t found = std::string_view::npos;
  const std::size_t n = word_count(row.outputs);
  for (std::size_t k = 0; k < n; ++k)
    if (word_at(row.outputs, k) == field) found = k;
  return found;
}

// The index of the first row of a family table that breaks a rule the
// compiler can check (names in strictly ascending order; a name, a summary
// and one parameter name and one typical value per factory argument; close
// or bar, not both; outputs within the list's capacity), or npos. Family
// tables assert that it finds none.
constexpr std::size_t first_inconsistent_row(std::span<const IndicatorRow> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const IndicatorRow& r = rows[i];
    const std::size_t arity = r.factory.kinds.size();
    const bool one_source = r.reads.has(Input::Close) != r.reads.has(Input::Bar) ||
                            (!r.reads.has(Input::Close) && feed_class(r.reads) != FeedClass::None);
    if (r.name.empty() || r.summary.empty() || r.factory.make == nullptr ||
        word_count(r.param_names) != arity || r.typical.size != arity || arity > kMaxParams ||
        word_count(r.outputs) > kMaxOutputs || !one_source ||
        (i > 0 && !(rows[i - 1].name < r.name)))
      return i;
  }
  return std::string_view::npos;
}

// Decodes the parameters of `row` in position order and constructs it.
BuildResult build_from_row(const IndicatorRow& row, std::span<const double> params);

// Looks `name` up in `rows` (exact, case-sensitive) and builds it; unknown
// names give UnknownIndicatorType. Aliases are not resolved here.
BuildResult build_from(std::span<const IndicatorRow> rows, std::string_view name,
                       std::span<const double> params);

// The long name behind the aliases `Macd` and `Bollinger`; any other name
// is returned unchanged.
std::string_view resolve_alias(std::string_view name);

// The registry entry point: resolves the aliases and searches every family.
// Pure; callable from any thread. Defined beside the family table
// (registry_table.cc), so that a single family links without the others.
BuildResult build_indicator(std::string_view name, std::span<const double> params);

// Every family's rows, in family order.
std::span<const std::span<const IndicatorRow>> registry_families();

// The row registered under `name` (aliases resolved), or nullptr.
const IndicatorRow* find_row(std::string_view name);

}  // namespace tolvex
