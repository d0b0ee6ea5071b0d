// The specification rules, checked in a fixed order; the first failure wins.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "scan/spec.h"
#include "window.h"

namespace tolvex::screener {

namespace {

// Depth-first, left to right through the boolean and breadth nodes; the
// leaves (comparisons, ranges, rising/falling, cross-section) end the walk.
template <class F>
bool any_node(const Condition& c, const F& pred) {
  // The predicate sees each node before its children, so a match at an outer node stops the walk
  // without descending.
  if (pred(c)) return true;
  if (auto* n = c.as<Condition::Not>()) return any_node(*n->condition, pred);
  if (auto* b = c.as<Condition::Breadth>()) return any_node(*b->inner, pred);
  // All and Any both hold a `conditions` vector; `members` points at whichever this node is, or
  // stays null for leaves.
  const std::vector<Condition>* members = nullptr;
  if (auto* a = c.as<Condition::All>()) members = &a->conditions;
  if (auto* a = c.as<Condition::Any>()) members = &a->conditions;
  if (members) {
    for (const Condition& m : *members)
      if (any_node(m, pred)) return true;
  }
  return false;
}

bool zero_lookback(const Condition& c) {
  if (auto* r = c.as<Condition::Rising>()) return r->bars == 0;
  if (auto* f = c.as<Condition::Falling>()) return f->bars == 0;
  return false;
}

bool is_breadth(const Condition& c) {
  return c.as<Condition::Breadth>() != nullptr;
}

// any_node tests its root first, so a Breadth directly inside a Breadth counts as nested, as does
// one buried under All, Any or Not.
bool nested_breadth(const Condition& c) {
  auto* b = c.as<Condition::Breadth>();
  return b && any_node(*b->inner, is_breadth);
}

// Bars of history an expression reads behind the current step: Prev adds its bars to its operand's
// reach, and nodes with left/right take the larger side. Const, Price and Indicator leaves reach
// 0, so prev(prev(x,2),3) reaches 5.
std::uint64_t expr_reach(const Expr& e) {
  return std::visit(
      [](const auto& n) -> std::uint64_t {
        using T = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<T, Expr::Prev>) {
          return n.bars + expr_reach(*n.of);
        } else if constexpr (requires { n.left; }) {
          return std::max(expr_reach(*n.left), expr_reach(*n.right));
        } else {
          return 0;
        }
      },
      e.node);
}

std::uint64_t condition_reach(const Condition& c) {
  return std::visit(
      [](const auto& n) -> std::uint64_t {
        using T = std::decay_t<decltype(n)>;
        // CrossesAbove and CrossesBelow reach one bar further than the other comparison operators.
        if constexpr (std::is_same_v<T, Condition::Cmp>) {
          const bool crossing = n.op == CmpOp::CrossesAbove || n.op == CmpOp::CrossesBelow;
          return std::max(expr_reach(n.left), expr_reach(n.right)) + (crossing ? 1 : 0);
        } else if constexpr (std::is_same_v<T, Condition::CrossSection>) {
          return expr_reach(n.expr);
        } else if constexpr (std::is_same_v<T, Condition::Breadth>) {
          return condition_reach(*n.inner);
        } else if constexpr (std::is_same_v<T, Condition::Between>) {
          return std::max({expr_reach(n.value), expr_reach(n.low), expr_reach(n.high)});
        } else if constexpr (std::is_same_v<T, Condition::Rising> ||
                             std::is_same_v<T, Condition::Falling>) {
          // The lookback adds to the expression's own reach: rising over 5 bars of prev(x,2)
          // reaches 7.
          return expr_reach(n.expr) + n.bars;
        } else if constexpr (std::is_same_v<T, Condition::Not>) {
          return condition_reach(*n.condition);
        } else {
          // All and Any take the deepest member; an empty list reaches 0.
          std::uint64_t r = 0;
          for (const Condition& m : n.conditions) r = std::max(r, condition_reach(m));
          return r;
        }
      },
      c.node);
}

}  // namespace

// The whole spec reaches as far as its condition or, when ranking is set, its rank expression,
// whichever is deeper.
std::uint64_t history_reach(const ScanSpec& spec) {
  // Nesting is bounded by the reader, and each level adds at most 2^32, so
  // the sum cannot overflow.
  std::uint64_t r = condition_reach(spec.condition);
  if (spec.rank) r = std::max(r, expr_reach(spec.rank->by));
  return r;
}

// Returns the first failing rule's message, or Unit when every check passes.
Status<std::string> validate_spec(const ScanSpec& spec) {
  if (spec.universe.empty()) return err(std::string("universe is empty"));
  if (spec.limit && *spec.limit == 0) return err(std::string("limit must be greater than 0"));
  if (spec.reference && std::find(spec.universe.begin(), spec.universe.end(), *spec.reference) ==
                            spec.universe.end()) {
    return err("reference symbol " + *spec.reference + " is not in the universe");
  }
  if (spec.breadth) {
    const BreadthSpec& b = *spec.breadth;
    if (b.period && *b.period == 0)
      return err(std::string("breadth period must be greater than 0"));
    if (b.ma_period && *b.ma_period == 0)
      return err(std::string("breadth ma_period must be greater than 0"));
    if (b.pnf_box && !(std::isfinite(*b.pnf_box) && *b.pnf_box > 0))
      return err(std::string("breadth pnf_box must be a positive fraction of price"));
    if (b.pnf_reversal && *b.pnf_reversal == 0)
      return err(std::string("breadth pnf_reversal must be greater than 0"));
  }
  // A Rising or Falling with 0 bars anywhere in the condition tree fails, even under Not or inside
  // a Breadth.
  if (any_node(spec.condition, zero_lookback))
    return err(std::string("rising/falling needs a lookback of at least 1 bar"));
  if (any_node(spec.condition, nested_breadth))
    return err(std::string("breadth condition nested inside another breadth"));
  // The history keeps every step of the reach, so it is bounded like a
  // window.
  if (std::uint64_t reach = history_reach(spec); reach > MAX_PERIOD) {
    // For example, a reach of MAX_PERIOD + 1 is rejected with that count in the message.
    return err("lookback of " + std::to_string(reach) +
               " bars exceeds the maximum supported history length (see MAX_PERIOD)");
  }
  return Unit{};
}

}  // namespace tolvex::screener
