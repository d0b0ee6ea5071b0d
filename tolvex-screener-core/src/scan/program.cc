/*
 * Compiles a ScanSpec into a Program whose condition and expression trees are flattened into the
 * `conds` and `exprs` arrays, with children referred to by index. Compiler keeps a reference to
 * the Program being filled and a map from labels to slot numbers. `condition()` dispatches on the
 * Condition variant to a `fill` overload. Each overload compiles its child conditions through
 * `condition()` and its operands through `operand()`, which lowers an expression through `expr()`.
 * Indicator references are merged by base label into one EvaluatorPlan each, and every distinct
 * label, plain or with a field, is interned into one slot. `compile_program` compiles the root
 * condition first, then the rank operand, then sets the history length.
 */
#include "scan/program.h"

#include <algorithm>
#include <map>
#include <type_traits>

#include "registry.h"

namespace tolvex::screener {

namespace {

class Compiler {
 public:
  explicit Compiler(Program& p) : p_(p) {}

  // `fill` pushes any child nodes before this one. The index returned is therefore always greater
  // than every child's index, and it is read as size - 1 only after this node's own push.
  std::uint32_t condition(const Condition& c) {
    CondNode node;
    std::visit([&](const auto& v) { fill(node, v); }, c.node);
    p_.conds.push_back(std::move(node));
    return static_cast<std::uint32_t>(p_.conds.size() - 1);
  }

  // The indicator's name, not its label, is recorded, and only when the operand itself is an
  // indicator; one nested inside arithmetic or `prev` is not. A repeated indicator is recorded
  // once per use.
  Operand operand(const Expr& e, bool top_level) {
    if (top_level)
      if (const auto* ind = e.as<Expr::Indicator>()) p_.top_level_indicators.push_back(ind->name);
    Operand op;
    op.expr = expr(e);
    // Only a bare constant counts as constant: `Const + Const` compiles to an Add node and is not
    // flagged.
    op.is_const = e.as<Expr::Const>() != nullptr;
    op.label = e.label();
    return op;
  }

 private:
  std::uint32_t intern(const std::string& label) {
    // The candidate index is the map size before insertion, so new labels get 0, 1, 2 in first-use
    // order, and `slot_labels[i]` is the label of slot i. Interning "A", "B", "A" returns 0, 1, 0
    // and pushes only two labels.
    auto [it, inserted] = slots_.try_emplace(label, static_cast<std::uint32_t>(slots_.size()));
    if (inserted) p_.slot_labels.push_back(label);
    return it->second;
  }

  std::uint32_t push(ExprNode n) {
    p_.exprs.push_back(n);
    return static_cast<std::uint32_t>(p_.exprs.size() - 1);
  }

  // The tree is compiled children first, so a node's index is always greater than those of its
  // operands.
  std::uint32_t expr(const Expr& e) {
    return std::visit(
        [&](const auto& v) -> std::uint32_t {
          using T = std::decay_t<decltype(v)>;
          ExprNode n;
          if constexpr (std::is_same_v<T, Expr::Const>) {
            n.kind = ExprNode::Kind::Const;
            n.value = v.value;
          } else if constexpr (std::is_same_v<T, Expr::Price>) {
            n.kind = ExprNode::Kind::Price;
            n.field = v.field;
          } else if constexpr (std::is_same_v<T, Box<Expr::Indicator>>) {
            n.kind = ExprNode::Kind::Slot;
            // A Slot node's `a` holds a slot number from `intern`, not an index into `exprs`.
            n.a = indicator(*v);
          } else if constexpr (std::is_same_v<T, Expr::Prev>) {
            n.kind = ExprNode::Kind::Prev;
            n.bars = v.bars;
            n.a = expr(*v.of);
          } else {
            // Every alternative left at this point carries its operator as the compile-time
            // constant `kOp`; any operator other than Add, Sub or Mul becomes Div.
            constexpr ArithOp op = T::kOp;
            n.kind = op == ArithOp::Add   ? ExprNode::Kind::Add
                     : op == ArithOp::Sub ? ExprNode::Kind::Sub
                     : op == ArithOp::Mul ? ExprNode::Kind::Mul
                                          : ExprNode::Kind::Div;
            n.a = expr(*v.left);
            n.b = expr(*v.right);
          }
          return push(n);
        },
        e.node);
  }

  // Registers the evaluator on first use and returns the slot the
  // expression reads.
  std::uint32_t indicator(const Expr::Indicator& ind) {
    const std::string base = ind.base_label();
    // Plans are found by a linear search on the base label, so the same indicator with the same
    // parameters always shares one plan and one slot.
    auto it = std::find_if(p_.evaluators.begin(), p_.evaluators.end(),
                           [&](const EvaluatorPlan& e) { return e.label == base; });
    if (it == p_.evaluators.end()) {
      EvaluatorPlan plan;
      plan.label = base;
      plan.name = ind.name;
      plan.params = ind.params;
      plan.slot = intern(base);
      p_.evaluators.push_back(std::move(plan));
      it = p_.evaluators.end() - 1;
    }
    // Without a field the expression reads the indicator's main value, which is held in the plan's
    // own slot.
    if (!ind.field) return it->slot;
    // A field gets its own label, formed from the base label, a dot and the field name, for
    // example "BollingerBands(20,2).f", and interning returns the existing slot when that label
    // was seen before.
    const std::uint32_t slot = intern(base + "." + *ind.field);
    const bool known =
        std::any_of(it->fields.begin(), it->fields.end(),
                    [&](const EvaluatorPlan::Field& f) { return f.name == *ind.field; });
    // A field is listed on the plan once, however many expressions read it.
    if (!known) {
      // Output order is fixed per type, so the name is resolved to its
      // position once here; a name the type does not publish is never set.
      const IndicatorRow* row = find_row(ind.name);
      const std::size_t index = row ? output_index(*row, *ind.field) : EvaluatorPlan::kNoOutput;
      it->fields.push_back({*ind.field, slot, index});
    }
    return slot;
  }

  void fill(CondNode& n, const Condition::Cmp& c) {
    n.kind = CondNode::Kind::Cmp;
    n.op = c.op;
    // Every operand of every condition kind is compiled as top level, so each one that is a bare
    // indicator is recorded.
    n.operands.push_back(operand(c.left, true));
    n.operands.push_back(operand(c.right, true));
  }
  void fill(CondNode& n, const Condition::CrossSection& c) {
    n.kind = CondNode::Kind::CrossSection;
    n.op = c.op;
    n.metric = c.metric;
    n.value = c.value;
    n.operands.push_back(operand(c.expr, true));
    // The label joins the operand's label and the metric's text with '#', so the same expression
    // under two metrics reports under two labels.
    n.extra_label = n.operands[0].label + "#" + std::string(to_string(c.metric));
    // Post-increment gives each CrossSection and Breadth node a distinct cache index from 0 up to
    // `cache_entries` - 1, in compile order.
    n.cache = p_.cache_entries++;
  }
  void fill(CondNode& n, const Condition::Breadth& c) {
    n.kind = CondNode::Kind::Breadth;
    n.op = c.op;
    n.value = c.ratio;
    // The cache index is taken before the inner condition is compiled, so an outer Breadth node
    // gets a smaller index than any cache user nested inside it.
    n.cache = p_.cache_entries++;
    n.children.push_back(condition(*c.inner));
  }
  void fill(CondNode& n, const Condition::Between& c) {
    n.kind = CondNode::Kind::Between;
    n.operands.push_back(operand(c.value, true));
    n.operands.push_back(operand(c.low, true));
    n.operands.push_back(operand(c.high, true));
  }
  void fill_lookback(CondNode& n, CondNode::Kind kind, const Expr& e, std::uint32_t bars) {
    n.kind = kind;
    n.bars = bars;
    n.operands.push_back(operand(e, true));
    // An operand labelled "close" with 3 bars gives "prev(close,3)".
    n.extra_label = "prev(" + n.operands[0].label + "," + std::to_string(bars) + ")";
  }
  void fill(CondNode& n, const Condition::Rising& c) {
    fill_lookback(n, CondNode::Kind::Rising, c.expr, c.bars);
  }
  void fill(CondNode& n, const Condition::Falling& c) {
    fill_lookback(n, CondNode::Kind::Falling, c.expr, c.bars);
  }
  void fill(CondNode& n, const Condition::All& c) {
    n.kind = CondNode::Kind::All;
    for (const Condition& m : c.conditions) n.children.push_back(condition(m));
  }
  void fill(CondNode& n, const Condition::Any& c) {
    n.kind = CondNode::Kind::Any;
    for (const Condition& m : c.conditions) n.children.push_back(condition(m));
  }
  void fill(CondNode& n, const Condition::Not& c) {
    n.kind = CondNode::Kind::Not;
    n.children.push_back(condition(*c.condition));
  }

  Program& p_;
  std::map<std::string, std::uint32_t> slots_;
};

}  // namespace

Program compile_program(const ScanSpec& spec) {
  Program p;
  Compiler c(p);
  // Children are pushed before their parent, so the root is the last node.
  p.root = c.condition(spec.condition);
  // The rank is compiled after the condition, so its expressions follow the condition's in
  // `exprs`, and its indicator, if any, comes last in `top_level_indicators`.
  if (spec.rank) {
    p.rank = c.operand(spec.rank->by, true);
    p.rank_desc = spec.rank->desc;
  }
  const std::uint64_t reach = history_reach(spec);
  // A reach of 0 or 1 keeps 2 records; a reach of 5 keeps 6 records, the current one plus five
  // back.
  p.history_len = reach < 2 ? 2 : reach + 1;
  return p;
}

}  // namespace tolvex::screener
