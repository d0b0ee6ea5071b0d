// A symbol's steps allocate nothing once its history is full: neither the
// recorded steps of a scan's end nor the unrecorded ones before them.
#include <gtest/gtest.h>

#include <vector>

#include "contract/allocation_probe.h"
#include "scan/program.h"
#include "scan/symbol_state.h"

namespace tolvex::screener {
namespace {

std::vector<Candle> wave(std::size_t n) {
  std::vector<Candle> out;
  for (std::size_t i = 0; i < n; ++i) {
    const double c = 100 + static_cast<double>(i % 17) - static_cast<double>(i % 5);
    out.push_back(Candle{static_cast<std::int64_t>(i), c - 0.5, c + 1, c - 1, c, 1000});
  }
  return out;
}

TEST(SymbolSteps, SteadyStateNeverAllocates) {
  // Windows, a named output and a look-back of ten steps.
  ScanSpec spec;
  spec.universe = {"A"};
  spec.condition = Condition::all({
      Condition::cmp(Expr::price(PriceField::Close), CmpOp::Gt, Expr::indicator("Sma", {50})),
      Condition::cmp(Expr::indicator("BollingerBands", {20, 2}, "upper"), CmpOp::CrossesAbove,
                     Expr::prev(Expr::indicator("Rsi", {14}), 10)),
  });
  const Program program = compile_program(spec);
  auto state = compile_symbol(program);
  ASSERT_TRUE(state.ok());
  const std::vector<Candle> bars = wave(2000);
  std::vector<IndicatorInput> inputs;
  for (const Candle& bar : bars)
    inputs.push_back({std::nullopt, nullptr, bar, {}, nullptr, nullptr});
  const std::span<const IndicatorInput> all(inputs);
  std::vector<double> scratch(500);
  state->pass(all.first(200), scratch);
  state->pass(all.subspan(200, 200), scratch);
  for (std::size_t i = 400; i < 600; ++i) state->step(inputs[i]);

  test::AllocationProbe probe;
  state->pass(all.subspan(600, 500), scratch);
  state->pass(all.subspan(1100, 400), scratch);
  for (std::size_t i = 1500; i < bars.size(); ++i) state->step(inputs[i]);
  EXPECT_EQ(probe.calls(), 0u);
  EXPECT_EQ(state->steps(), 2000u);
  EXPECT_TRUE(state->slot_at(10, 0).has_value());
}

}  // namespace
}  // namespace tolvex::screener
