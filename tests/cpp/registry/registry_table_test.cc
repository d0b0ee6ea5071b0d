// The whole registry: every family's rows together, the aliases, and the
// rules that hold across families.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "registry.h"
#include "registry_catalogue.h"

namespace tolvex {
namespace {

// Steps the evaluator over `steps` synthetic bars whose close follows 100 + 10 sin(0.3 i) + 0.1 i,
// so i = 0 gives 100 and i = 1 about 103.06. The returned vector has exactly one entry per step,
// but `fields` grows only on steps that gave a value, so it can be shorter; a null `fields` skips
// the outputs entirely.
std::vector<double> run(IndicatorEvaluator& e, int steps, std::vector<OutputList>* fields) {
  std::vector<double> out;
  for (int i = 0; i < steps; ++i) {
    double c = 100 + 10 * std::sin(i * 0.3) + i * 0.1;
    Candle bar{i, c, c + 1, c - 1, c, 1000};
    IndicatorInput in{{}, {}, bar, {}, nullptr, nullptr};
    auto v = e.update(in);
    // NaN marks a step without a value, which keeps the two runs aligned index by index when they
    // are compared.
    out.push_back(v ? *v : NAN);
    if (v && fields) fields->push_back(e.fields());
  }
  return out;
}

TEST(RegistryTable, NamesAreUniqueAndKindsValid) {
  std::set<std::string_view> seen;
  for (auto rows : registry_families()) {
    for (const IndicatorRow& row : rows) {
      EXPECT_TRUE(seen.insert(row.name).second) << row.name << " is registered twice";
      EXPECT_GE(row.name.size(), 2u) << row.name;
      EXPECT_LE(row.name.size(), 26u) << row.name;
      EXPECT_LE(row.kinds().size(), kMaxParams) << row.name;
      EXPECT_EQ(row.kinds().find_first_not_of("PRIU"), std::string_view::npos) << row.name;
      // Comparing addresses checks that lookup returns the stored row itself, not an equal row
      // from another family.
      EXPECT_EQ(find_row(row.name), &row) << row.name;
    }
  }
  // The aliases are resolved before lookup and have no rows of their own.
  EXPECT_EQ(seen.count("Macd"), 0u);
  EXPECT_EQ(seen.count("Bollinger"), 0u);
  EXPECT_EQ(find_row("Macd"), find_row("MacdIndicator"));
  EXPECT_EQ(find_row("Bollinger"), find_row("BollingerBands"));
  // Lookup is exact: a prefix, a lower-case form, a trailing space or an extended name all miss.
  for (const char* name : {"", "Sm", "sma", "Sma ", "MacdIndicatorX"})
    EXPECT_EQ(find_row(name), nullptr);
  // The listed aliases are exactly the ones resolved, and each names a row.
  ASSERT_EQ(registry_aliases().size(), 2u);
  for (const RegistryAlias& a : registry_aliases()) {
    EXPECT_EQ(resolve_alias(a.alias), a.name);
    EXPECT_EQ(seen.count(a.alias), 0u) << a.alias;
    EXPECT_NE(find_row(a.name), nullptr) << a.alias;
  }
}

TEST(RegistryTable, EveryFamilyHasItsOwnTitle) {
  std::set<std::string_view> titles;
  for (auto rows : registry_families()) {
    // Empty families are skipped because the failure message reads rows[0].
    if (rows.empty()) continue;
    const std::string_view title = family_title(rows);
    EXPECT_FALSE(title.empty()) << "family of " << rows[0].name;
    EXPECT_TRUE(titles.insert(title).second) << title << " is the title of two families";
  }
  // The string_view built from the literal holds only the four kind letters, not the terminating
  // zero.
  for (char kind : std::string_view("PRIU")) EXPECT_FALSE(kind_rule(kind).empty()) << kind;
}

// An alias must build the same evaluator as its long name: the same warm-up, the same value at
// every step, and the same output names and values.
TEST(RegistryTable, AliasesBehaveLikeTheirLongNames) {
  struct Case {
    std::string_view alias, name;
    std::vector<double> params;
  };
  for (const Case& c :
       {Case{"Macd", "MacdIndicator", {12, 26, 9}}, Case{"Bollinger", "BollingerBands", {20, 2}}}) {
    auto a = build_indicator(c.alias, c.params);
    auto b = build_indicator(c.name, c.params);
    ASSERT_TRUE(a.ok() && b.ok()) << c.alias;
    EXPECT_EQ((*a)->warmup(), (*b)->warmup());
    std::vector<OutputList> fa, fb;
    auto va = run(**a, 80, &fa);
    auto vb = run(**b, 80, &fb);
    ASSERT_EQ(va.size(), vb.size());
    for (size_t i = 0; i < va.size(); ++i) {
      // NaN never equals NaN, so the steps that gave no value in both runs are matched separately.
      EXPECT_TRUE((std::isnan(va[i]) && std::isnan(vb[i])) || va[i] == vb[i]) << c.alias << i;
    }
    ASSERT_EQ(fa.size(), fb.size());
    // Fails if neither run produced a value in 80 steps, which would make the field comparison
    // vacuous.
    ASSERT_FALSE(fa.empty());
    for (size_t i = 0; i < fa.size(); ++i) {
      ASSERT_EQ(fa[i].size(), fb[i].size());
      for (size_t k = 0; k < fa[i].size(); ++k) {
        EXPECT_EQ(fa[i][k].name, fb[i][k].name);
        EXPECT_EQ(fa[i][k].value, fb[i][k].value);
      }
    }
  }
  // Errors of an alias name the long type.
  auto bad = build_indicator("Macd", std::vector<double>{0.5, 26, 9});
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(to_string(bad.error()),
            "invalid parameters for indicator MacdIndicator: parameter #0 must be a positive "
            "integer, got 0.5");
}

TEST(RegistryTable, MacdPublishesItsDocumentedOutputs) {
  auto m = build_indicator("MacdIndicator", std::vector<double>{12, 26, 9});
  ASSERT_TRUE(m.ok());
  // The warm-up is 26 + 9 - 1 = 34 steps, so the first value belongs to index 33.
  EXPECT_EQ((*m)->warmup(), 26u + 9 - 1);
  std::vector<OutputList> fields;
  auto values = run(**m, 40, &fields);
  // The first value arrives exactly at the warm-up step.
  for (size_t i = 0; i + 1 < 34; ++i) EXPECT_TRUE(std::isnan(values[i])) << i;
  EXPECT_FALSE(std::isnan(values[33]));
  ASSERT_EQ(fields.front().size(), 3u);
  EXPECT_EQ(fields.front()[0].name, "macd");
  EXPECT_EQ(fields.front()[1].name, "signal");
  EXPECT_EQ(fields.front()[2].name, "histogram");
  // The primary value is the first published output, macd.
  EXPECT_EQ(fields.front()[0].value, values[33]);
}

// Names are matched case-sensitively and without trimming, and the error repeats the name as
// given, including an empty one.
TEST(RegistryTable, UnknownAndMiscasedNames) {
  for (std::string_view name : {"NoSuchThing", "macd", "Sma ", "", "SMA"}) {
    auto r = build_indicator(name, std::vector<double>{14});
    ASSERT_FALSE(r.ok()) << name;
    EXPECT_EQ(to_string(r.error()), "unknown indicator type: " + std::string(name));
  }
}

}  // namespace
}  // namespace tolvex
