// The catalogue document: parseable, one entry per registered row with the
// row's facts, and the aliases.
#include <gtest/gtest.h>

#include <string>

#include "catalogue.h"
#include "json/json.h"
#include "registry.h"

namespace tolvex::screener {
namespace {

TEST(Catalogue, ListsEveryRowWithItsFacts) {
  auto doc = json::parse(catalogue_json());
  ASSERT_TRUE(doc.ok());
  const json::Value* types = doc->find("types");
  ASSERT_NE(types, nullptr);
  std::size_t rows = 0;
  for (auto family : registry_families()) rows += family.size();
  ASSERT_EQ(types->items().size(), rows);
  for (const json::Value& t : types->items()) {
    const std::string name(t.find("name")->as_string());
    const IndicatorRow* row = find_row(name);
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(t.find("params")->items().size(), row->kinds().size()) << name;
    EXPECT_EQ(t.find("outputs")->items().size(), word_count(row->outputs)) << name;
    EXPECT_FALSE(t.find("family")->as_string().empty()) << name;
    // Every row builds with its typical parameters, so its warm-up is known.
    EXPECT_TRUE(t.find("warmup")->is_number()) << name;
  }
  const json::Value* aliases = doc->find("aliases");
  ASSERT_NE(aliases, nullptr);
  ASSERT_NE(aliases->find("Macd"), nullptr);
  EXPECT_EQ(aliases->find("Macd")->as_string(), "MacdIndicator");
}

}  // namespace
}  // namespace tolvex::screener
