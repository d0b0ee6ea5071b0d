// Writes the indicator catalogue (docs/indicators.md) from the registry
// rows, so that the reference lists exactly the registered types with the
// facts their rows declare: parameter names and kinds, typical parameters,
// outputs, inputs and a summary. Each type is built with its typical
// parameters only to read its warm-up; no computed value is printed, so
// the text does not depend on the compiler's floating-point results.
//
// Usage: indicator_catalogue [OUTPUT.md]   (no argument: standard output)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "number_text.h"
#include "registry.h"

namespace {

using tolvex::IndicatorRow;

// A family is recognised by one of its members, so the headings survive a
// change of the family order; a family not listed here still appears,
// under a numbered heading.
struct FamilyTitle {
  std::string_view member;
  std::string_view title;
};

constexpr FamilyTitle kFamilyTitles[] = {
    {"Sma", "Moving averages and smoothers"},
    {"Atr", "Volatility estimators"},
    {"StdDev", "Rolling statistics and regression"},
    {"BollingerBands", "Bands and channels"},
    {"Rsi", "Momentum oscillators"},
    {"Stochastic", "Moving-average and stochastic oscillators"},
    {"Adx", "Trend, directional movement and trailing stops"},
    {"SharpeRatio", "Performance and risk measures"},
    {"Obv", "Volume and money flow"},
    {"ClassicPivots", "Profiles, pivots and price levels"},
    {"FibRetracement", "Fibonacci swing levels"},
    {"Abcd", "Chart and harmonic patterns"},
    {"Doji", "Candlestick patterns and bar transforms"},
    {"TdSequential", "DeMark indicators"},
    {"Beta", "Pairs and relative value"},
    {"Microprice", "Order book and trade microstructure"},
    {"FundingRate", "Derivatives market indicators"},
    {"AdvanceDecline", "Cross-section and breadth indicators"},
    {"HilbertDominantCycle", "Cycle and filter indicators"},
};

// The number as it reads in an expression label: integral values without
// a fraction, others in plain decimal.
std::string label_number(double v) {
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.2e18)
    return std::to_string(static_cast<int64_t>(v));
  return tolvex::plain_decimal(v);
}

// "period (P), multiplier (R)": each parameter's name and kind letter.
std::string params_text(const IndicatorRow& row) {
  const std::string_view kinds = row.kinds();
  if (kinds.empty()) return "none";
  std::string s;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    if (k) s += ", ";
    s += '`';
    s += tolvex::word_at(row.param_names, k);
    s += "` ";
    s += kinds[k];
  }
  return s;
}

std::string outputs_text(const IndicatorRow& row) {
  const std::size_t n = tolvex::word_count(row.outputs);
  if (n == 0) return "value";
  std::string s;
  for (std::size_t k = 0; k < n; ++k) {
    if (k) s += ", ";
    s += '`';
    s += tolvex::word_at(row.outputs, k);
    s += '`';
  }
  return s;
}

// A side feed that a scan need not supply is marked "optional": the type
// reads it where a step has it and gives nothing on a step without it.
std::string reads_text(tolvex::Inputs reads, bool optional_feed) {
  using tolvex::Input;
  constexpr std::pair<Input, std::string_view> kNames[] = {
      {Input::Close, "close"},        {Input::Bar, "bar"},
      {Input::Timestamp, "time"},     {Input::Reference, "reference"},
      {Input::Derivatives, "derivs"}, {Input::OrderBook, "books"},
      {Input::Trades, "trades"},      {Input::CrossSection, "sections"},
  };
  std::string s;
  for (const auto& [input, name] : kNames) {
    if (!reads.has(input)) continue;
    if (!s.empty()) s += ", ";
    s += name;
    const bool side = input != Input::Close && input != Input::Bar && input != Input::Timestamp;
    if (side && optional_feed) s += " (optional)";
  }
  return s;
}

struct Entry {
  std::string name, params, example, outputs, warmup, reads, summary;
};

Entry describe(const IndicatorRow& row) {
  Entry e;
  e.name = std::string(row.name);
  e.params = params_text(row);
  e.outputs = outputs_text(row);
  e.reads = reads_text(row.reads, (row.flags & tolvex::kOptionalFeed) != 0);
  e.summary = std::string(row.summary);
  const std::span<const double> params = row.typical.span();
  e.example = std::string(1, '`');
  e.example += e.name;
  e.example += '(';
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (i) e.example += ',';
    e.example += label_number(params[i]);
  }
  e.example += ")`";
  auto built = tolvex::build_from_row(row, params);
  e.warmup = built ? std::to_string((*built)->warmup()) : std::string(1, '?');
  if (built && (row.flags & tolvex::kNominalWarmup)) e.warmup += " (nominal)";
  return e;
}

std::string title_of(std::span<const IndicatorRow> rows, std::size_t index) {
  for (const FamilyTitle& t : kFamilyTitles)
    for (const IndicatorRow& row : rows)
      if (row.name == t.member) return std::string(t.title);
  std::string numbered = "Family ";
  numbered += std::to_string(index + 1);
  return numbered;
}

}  // namespace

int main(int argc, char** argv) {
  std::FILE* out = stdout;
  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [OUTPUT.md]\n", argv[0]);
    return 2;
  }
  if (argc == 2 && !(out = std::fopen(argv[1], "w"))) {
    std::perror(argv[1]);
    return 1;
  }
  std::size_t types = 0;
  std::size_t listed = 0;
  auto families = tolvex::registry_families();
  for (auto rows : families) {
    types += rows.size();
    if (!rows.empty()) ++listed;
  }

  std::fprintf(
      out,
      "# Indicator catalogue\n\n"
      "<!-- Generated by tools/indicator_catalogue from the indicator registry; do not "
      "edit.\n     Regenerate: cmake --build <build> --target update_catalogue -->\n\n"
      "%zu indicator types in %zu families. Each one stands in a specification as an "
      "expression\n`{\"kind\": \"indicator\", \"name\": ..., \"params\": [...], \"field\": "
      "...}` (see [the specification\nreference](specification.md#indicators)).\n\n"
      "- **Parameters**: the positions of `params` in order, each with its name and kind: "
      "`P` positive\n  integer, `R` finite real, `I` 32-bit signed integer, `U` 32-bit "
      "unsigned integer. Extra\n  parameters are ignored.\n"
      "- **Example**: typical parameters, written as the expression's label.\n"
      "- **Outputs**: `value` for a single-valued type; otherwise the names usable as "
      "`field`,\n  the first being the value without a `field`.\n"
      "- **Warm-up**: bars of clean input before the first value, with the example's "
      "parameters\n  (\"nominal\" where the type's first value comes at another step).\n"
      "- **Reads**: `close` (one finite close a step) or `bar` (the validated bar), and "
      "the side\n  feeds the type needs (see the specification reference's data "
      "documents).\n",
      types, listed);
  for (std::size_t f = 0; f < families.size(); ++f) {
    // A family whose folder registers nothing yet has no section.
    if (families[f].empty()) continue;
    std::vector<Entry> entries;
    for (const IndicatorRow& row : families[f]) entries.push_back(describe(row));
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    std::fprintf(out, "\n## %s\n\n", title_of(families[f], f).c_str());
    std::fprintf(out, "| Type | Parameters | Example | Outputs | Warm-up | Reads | Summary |\n");
    std::fprintf(out, "|---|---|---|---|---|---|---|\n");
    for (const Entry& e : entries)
      std::fprintf(out, "| `%s` | %s | %s | %s | %s | %s | %s |\n", e.name.c_str(),
                   e.params.c_str(), e.example.c_str(), e.outputs.c_str(), e.warmup.c_str(),
                   e.reads.c_str(), e.summary.c_str());
  }
  if (out != stdout && std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
