// The market every registry-wide test steps its evaluators through: a
// seeded random walk of bars with every side feed, each of which a step can
// leave out.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "registry.h"
#include "sample_market.h"

namespace tolvex::test {

// One step as the test owns it: the bar and which side feeds are present.
struct Step {
  Candle bar;
  std::size_t pool = 0;  // index into the market's side-feed pool
  bool reference = true, deriv = true, books = true, trades = true, sections = true;
};

struct Observed {
  std::optional<double> value;
  std::vector<NamedOutput> fields;
};

class Fixture {
 public:
  Fixture() : market_(shape()) {}

  // `n` steps of the random walk with every side feed.
  std::vector<Step> moving(std::size_t n) {
    market_.grow(n);
    std::vector<Step> steps(n);
    for (std::size_t i = 0; i < n; ++i) {
      steps[i].bar = market_.bars[i];
      steps[i].pool = i;
    }
    return steps;
  }

  std::vector<Observed> run(IndicatorEvaluator& ev, const std::vector<Step>& steps) const {
    std::vector<Observed> out;
    out.reserve(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      Observed o;
      o.value = ev.update(input(steps[i]));
      for (const NamedOutput& f : ev.fields()) o.fields.push_back(f);
      out.push_back(std::move(o));
    }
    return out;
  }

  IndicatorInput input(const Step& s) const {
    const std::size_t k = s.pool % market_.deriv.size();
    const std::size_t r = std::min(s.pool, market_.reference.size() - 1);
    return IndicatorInput{
        s.reference ? std::optional<double>(market_.reference[r]) : std::nullopt,
        s.deriv ? &market_.deriv[k] : nullptr,
        s.bar,
        s.trades ? std::span<const TradePrint>(market_.trades[k]) : std::span<const TradePrint>(),
        s.books ? &market_.books[k] : nullptr,
        s.sections ? &market_.sections[k] : nullptr};
  }

 private:
  static sample::Shape shape() {
    sample::Shape s;
    s.seed = 11;
    s.first_time = 1704067200000;
    s.bar_ms = 86400000;
    s.step = 0.04;
    s.wick = 0.01;
    s.pool = 64;
    return s;
  }
  sample::Market market_;
};

// Every registry row, in family order.
inline std::vector<const IndicatorRow*> all_rows() {
  std::vector<const IndicatorRow*> rows;
  for (std::span<const IndicatorRow> family : registry_families())
    for (const IndicatorRow& row : family) rows.push_back(&row);
  return rows;
}

}  // namespace tolvex::test
