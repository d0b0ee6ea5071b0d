// The indicator catalogue as one JSON document, for the Python layer's
// `tolvex_screener.indicators` and the command line.
#pragma once

#include <string>

namespace tolvex::screener {

// {"aliases": {"Macd": "MacdIndicator", ...}, "types": [{"name", "family",
// "params": [{"name", "kind", "rule"}], "typical", "outputs", "reads",
// "optional_feed", "nominal_warmup", "warmup", "summary"}, ...]}, the types
// in family order and within a family in name order. "warmup" is the type's
// warm-up with its typical parameters.
std::string catalogue_json();

}  // namespace tolvex::screener
