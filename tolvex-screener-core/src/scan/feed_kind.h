// The side feeds a specification's indicators need (as their registry rows
// declare them) against what a scan or a step supplies.
#pragma once

#include "feeds/documents.h"
#include "result.h"
#include "scan/program.h"
#include "screener_error.h"

namespace tolvex::screener {

// Checks the indicators that are direct condition operands (and the rank
// expression when it is one) in collection order: an unregistered name is
// UnknownIndicator with the bare name, a feed that is not supplied is
// MissingFeed. Indicators nested in arithmetic or look-backs are exempt.
Status<ScreenerError> check_feeds(const Program& program, const SuppliedFeeds& supplied);

// True when some indicator visited by `check_feeds` reads cross-sections.
bool needs_sections(const Program& program);

}  // namespace tolvex::screener
