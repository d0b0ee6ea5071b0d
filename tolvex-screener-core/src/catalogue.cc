/*
 * Builds the indicator catalogue as one JSON string by hand: an "aliases" object from
 * registry_aliases(), then a "types" array with one object per indicator row, walked family by
 * family from registry_families(). Each helper appends one JSON fragment to the same output
 * string. Commas come from a first flag or a non-zero index, so no trailing comma is ever written.
 * Each row's "warmup" comes from actually building the indicator with its typical parameters.
 */
#include "catalogue.h"

#include <string_view>
#include <utility>

#include "json/json.h"
#include "registry.h"
#include "registry_catalogue.h"

namespace tolvex::screener {
namespace {

// Writes only the quoted key and its colon; the caller appends the value right after.
void key(std::string& out, std::string_view name) {
  json::write_string(out, name);
  out += ':';
}

void words(std::string& out, std::string_view list) {
  out += '[';
  // The list is split by word_count/word_at, so a two-word list gives ["a","b"] and an empty one
  // gives [].
  const std::size_t n = word_count(list);
  for (std::size_t k = 0; k < n; ++k) {
    if (k) out += ',';
    json::write_string(out, word_at(list, k));
  }
  out += ']';
}

void reads(std::string& out, Inputs in) {
  // This fixed table sets the output order: inputs are listed in this order whatever order they
  // were added to `in`, and absent ones are skipped.
  constexpr std::pair<Input, std::string_view> kNames[] = {
      {Input::Close, "close"},         {Input::Bar, "bar"},
      {Input::Timestamp, "timestamp"}, {Input::Reference, "reference"},
      {Input::Derivatives, "derivs"},  {Input::OrderBook, "books"},
      {Input::Trades, "trades"},       {Input::CrossSection, "sections"},
  };
  out += '[';
  bool first = true;
  for (const auto& [input, name] : kNames) {
    if (!in.has(input)) continue;
    if (!first) out += ',';
    first = false;
    json::write_string(out, name);
  }
  out += ']';
}

void row_object(std::string& out, const IndicatorRow& row, std::string_view family) {
  out += '{';
  key(out, "name");
  json::write_string(out, row.name);
  out += ',';
  key(out, "family");
  json::write_string(out, family);
  out += ',';
  key(out, "params");
  out += '[';
  // There is one parameter per character of kinds(); its name is the word at the same index in
  // param_names, its "kind" is that single character, and its "rule" is the text kind_rule gives
  // for it.
  const std::string_view kinds = row.kinds();
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    if (k) out += ',';
    out += '{';
    key(out, "name");
    json::write_string(out, word_at(row.param_names, k));
    out += ',';
    key(out, "kind");
    json::write_string(out, kinds.substr(k, 1));
    out += ',';
    key(out, "rule");
    json::write_string(out, kind_rule(kinds[k]));
    out += '}';
  }
  out += "],";
  key(out, "typical");
  out += '[';
  const auto typical = row.typical.span();
  for (std::size_t k = 0; k < typical.size(); ++k) {
    if (k) out += ',';
    json::write_number(out, typical[k]);
  }
  out += "],";
  key(out, "outputs");
  words(out, row.outputs);
  out += ',';
  key(out, "reads");
  reads(out, row.reads);
  out += ',';
  key(out, "optional_feed");
  out += (row.flags & kOptionalFeed) != 0 ? "true" : "false";
  out += ',';
  key(out, "nominal_warmup");
  out += (row.flags & kNominalWarmup) != 0 ? "true" : "false";
  out += ',';
  key(out, "warmup");
  // If the row cannot be built with its typical parameters, "warmup" is written as null and the
  // catalogue is still produced.
  auto built = build_from_row(row, typical);
  out += built ? std::to_string((*built)->warmup()) : std::string("null");
  out += ',';
  key(out, "summary");
  json::write_string(out, row.summary);
  out += '}';
}

}  // namespace

std::string catalogue_json() {
  std::string out;
  // This is a capacity hint only; the string still grows past it if the catalogue is larger.
  out.reserve(256 * 1024);
  out += '{';
  key(out, "aliases");
  out += '{';
  bool first = true;
  for (const RegistryAlias& a : registry_aliases()) {
    if (!first) out += ',';
    first = false;
    key(out, a.alias);
    json::write_string(out, a.name);
  }
  out += "},";
  key(out, "types");
  out += '[';
  first = true;
  for (auto rows : registry_families()) {
    // One title per family, shared by every row of that family.
    const std::string_view family = family_title(rows);
    for (const IndicatorRow& row : rows) {
      if (!first) out += ',';
      first = false;
      row_object(out, row, family);
    }
  }
  out += "]}";
  return out;
}

}  // namespace tolvex::screener
