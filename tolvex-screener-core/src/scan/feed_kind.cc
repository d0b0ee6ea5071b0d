#include "scan/feed_kind.h"

#include "registry.h"

namespace tolvex::screener {

std::optional<FeedKind> feed_kind_of(std::string_view type_name) {
  const IndicatorRow* row = find_row(type_name);
  if (!row) return std::nullopt;
  switch (feed_class(row->reads)) {
    case FeedClass::None:
      return std::nullopt;
    case FeedClass::Reference:
      return FeedKind::Reference;
    case FeedClass::Derivatives:
      return FeedKind::Derivs;
    case FeedClass::OrderBook:
      return FeedKind::Books;
    case FeedClass::Trades:
      return FeedKind::Trades;
    case FeedClass::TradesAndBooks:
      return FeedKind::TradesAndBooks;
    case FeedClass::CrossSection:
      return FeedKind::Sections;
  }
  return std::nullopt;
}

std::string_view feed_text(FeedKind kind) {
  switch (kind) {
    case FeedKind::Reference:
      return "reference";
    case FeedKind::Derivs:
      return "derivs";
    case FeedKind::Books:
      return "books";
    case FeedKind::Trades:
      return "trades";
    case FeedKind::TradesAndBooks:
      return "trades and books";
    case FeedKind::Sections:
      return "sections";
  }
  return {};
}

bool is_supplied(FeedKind kind, const SuppliedFeeds& s) {
  switch (kind) {
    case FeedKind::Reference:
      return s.reference;
    case FeedKind::Derivs:
      return s.derivs;
    case FeedKind::Books:
      return s.books;
    case FeedKind::Trades:
      return s.trades;
    case FeedKind::TradesAndBooks:
      return s.trades && s.books;
    case FeedKind::Sections:
      return s.sections;
  }
  return false;
}

bool is_registered(std::string_view type_name) {
  return find_row(type_name) != nullptr;
}

Status<ScreenerError> check_feeds(const Program& program, const SuppliedFeeds& supplied) {
  for (const std::string& name : program.top_level_indicators) {
    if (!is_registered(name)) return err(ScreenerError::unknown_indicator(name));
    const std::optional<FeedKind> kind = feed_kind_of(name);
    if (kind && !is_supplied(*kind, supplied))
      return err(ScreenerError::missing_feed(name, std::string(feed_text(*kind))));
  }
  return Unit{};
}

bool needs_sections(const Program& program) {
  for (const std::string& name : program.top_level_indicators)
    if (feed_kind_of(name) == FeedKind::Sections) return true;
  return false;
}

}  // namespace tolvex::screener
