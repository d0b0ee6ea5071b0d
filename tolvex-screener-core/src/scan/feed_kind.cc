/*
 * Checks the feeds that the program's top-level indicators need against the feeds supplied. Each
 * name is looked up in the registry and the row's feed class is mapped to a supplied flag. The
 * first unknown or unsupplied indicator ends the check with an error that names it.
 */
#include "scan/feed_kind.h"

#include <string>
#include <string_view>

#include "registry.h"

namespace tolvex::screener {

namespace {

// The feed's name in MissingFeed texts.
std::string_view feed_text(FeedClass feed) {
  switch (feed) {
    case FeedClass::None:
      // None needs no feed, so is_supplied accepts it and check_feeds never asks for its name.
      break;
    case FeedClass::Reference:
      return "reference";
    case FeedClass::Derivatives:
      return "derivs";
    case FeedClass::OrderBook:
      return "books";
    case FeedClass::Trades:
      return "trades";
    case FeedClass::TradesAndBooks:
      return "trades and books";
    case FeedClass::CrossSection:
      return "sections";
  }
  return {};
}

bool is_supplied(FeedClass feed, const SuppliedFeeds& s) {
  switch (feed) {
    case FeedClass::None:
      return true;
    case FeedClass::Reference:
      return s.reference;
    case FeedClass::Derivatives:
      return s.derivs;
    case FeedClass::OrderBook:
      return s.books;
    case FeedClass::Trades:
      return s.trades;
    case FeedClass::TradesAndBooks:
      // The combined class is supplied only when both trades and books are.
      return s.trades && s.books;
    case FeedClass::CrossSection:
      return s.sections;
  }
  // Reached only for values outside the enumerators, which count as not supplied.
  return false;
}

}  // namespace

Status<ScreenerError> check_feeds(const Program& program, const SuppliedFeeds& supplied) {
  for (const std::string& name : program.top_level_indicators) {
    const IndicatorRow* row = find_row(name);
    if (!row) return err(ScreenerError::unknown_indicator(name));
    const FeedClass feed = row->required_feed();
    if (!is_supplied(feed, supplied))
      return err(ScreenerError::missing_feed(name, std::string(feed_text(feed))));
  }
  return Unit{};
}

bool needs_sections(const Program& program) {
  for (const std::string& name : program.top_level_indicators) {
    const IndicatorRow* row = find_row(name);
    // Unregistered names are skipped here; check_feeds is the one that reports them.
    if (row && feed_class(row->reads) == FeedClass::CrossSection) return true;
  }
  return false;
}

}  // namespace tolvex::screener
