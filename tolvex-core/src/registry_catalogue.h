// Facts about the registry as a whole, beside its rows: the aliases, the
// families' titles and what each parameter kind accepts. Catalogues (the
// generated reference, the Python catalogue) read them from here.
#pragma once

#include <span>
#include <string_view>

#include "registry.h"

namespace tolvex {

struct RegistryAlias {
  std::string_view alias;
  std::string_view name;
};

// The alternative names `build_indicator` accepts, each with its type.
std::span<const RegistryAlias> registry_aliases();

// The title of a family of `registry_families()`, recognised by one of its
// members so that it survives a change of the family order; empty for a
// family without one.
std::string_view family_title(std::span<const IndicatorRow> rows);

// What a parameter of kind letter `kind` (P, R, I, U) must be.
std::string_view kind_rule(char kind);

}  // namespace tolvex
