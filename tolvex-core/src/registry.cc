/*
 * Turns a registry row and a flat list of doubles into a built indicator. Each param_* decoder
 * checks one position and fails with InvalidParameters naming the type. build_from_row walks the
 * row's kind letters, stores each decoded value in the matching Params slot and then calls the
 * row's factory, turning a factory failure into the same error kind. The file also holds the alias
 * table, the family titles, the wording of each parameter kind and a linear lookup over one set of
 * rows.
 */
#include "registry.h"

#include <cmath>
#include <limits>
#include <string>

#include "number_text.h"
#include "registry_catalogue.h"

namespace tolvex {

namespace {

// Tolerance used by integral: a value within it of its truncation counts as whole, so 3.0 passes
// and 3.5 fails.
constexpr double kEpsilon = 2.220446049250313e-16;

StrategyError reason(std::string_view name, std::string text) {
  return StrategyError::invalid_parameters(name, std::move(text));
}

std::string position_reason(std::string_view what, std::size_t k, double v) {
  return "parameter #" + std::to_string(k) + " must be " + std::string(what) + ", got " +
         plain_decimal(v);
}

bool integral(double v) {
  return std::fabs(v - std::trunc(v)) <= kEpsilon;
}

}  // namespace

Result<double, StrategyError> param_f64(std::span<const double> params, std::size_t k,
                                        std::string_view name) {
  // A missing position is refused before any value is read, and NaN or infinity fails here, so the
  // decoders below see only finite values.
  if (k >= params.size()) return err(reason(name, "missing parameter #" + std::to_string(k)));
  double v = params[k];
  if (!std::isfinite(v))
    return err(reason(name, "parameter #" + std::to_string(k) + " must be finite"));
  return v;
}

Result<std::size_t, StrategyError> param_usize(std::span<const double> params, std::size_t k,
                                               std::string_view name) {
  auto v = param_f64(params, k, name);
  if (!v) return err(std::move(v).error());
  double x = *v;
  // !(x > 0) refuses 0 and negatives; 14.0 decodes to 14, while 2.5 and 0 fail.
  if (!(x > 0) || !integral(x))
    return err(reason(name, position_reason("a positive integer", k, x)));
  double t = std::trunc(x);
  constexpr double kLimit = 18446744073709551616.0;  // 2^64
  // Converting a double at or above 2^64 to size_t is undefined behaviour, so such values saturate
  // to the largest size_t, which a length check such as check_period refuses.
  if (t >= kLimit) return std::numeric_limits<std::size_t>::max();
  return static_cast<std::size_t>(t);
}

Result<int32_t, StrategyError> param_i32(std::span<const double> params, std::size_t k,
                                         std::string_view name) {
  auto v = param_f64(params, k, name);
  if (!v) return err(std::move(v).error());
  double x = *v;
  // Both bounds are inclusive: -2147483648 and 2147483647 decode, 2147483648 fails.
  if (!integral(x) || x < -2147483648.0 || x > 2147483647.0)
    return err(reason(name, position_reason("an i32", k, x)));
  return static_cast<int32_t>(std::trunc(x));
}

Result<uint32_t, StrategyError> param_u32(std::span<const double> params, std::size_t k,
                                          std::string_view name) {
  auto v = param_f64(params, k, name);
  if (!v) return err(std::move(v).error());
  double x = *v;
  // 0 and 4294967295 decode; -1, 4294967296 and 1.5 fail.
  if (!(x >= 0 && x <= 4294967295.0) || !integral(x))
    return err(reason(name, position_reason("a u32", k, x)));
  return static_cast<uint32_t>(std::trunc(x));
}

BuildResult build_from_row(const IndicatorRow& row, std::span<const double> params) {
  Params decoded;
  // Only positions named by the row's kinds are read, at most kMaxParams of them, so extra
  // parameters are ignored; the first failing position ends the build before the factory runs.
  for (std::size_t k = 0; k < row.factory.kinds.size() && k < kMaxParams; ++k) {
    Params::Slot& slot = decoded.v_[k];
    switch (row.factory.kinds[k]) {
      case 'P': {
        auto v = param_usize(params, k, row.name);
        if (!v) return err(std::move(v).error());
        slot.u = *v;
        break;
      }
      case 'R': {
        auto v = param_f64(params, k, row.name);
        if (!v) return err(std::move(v).error());
        slot.f = *v;
        break;
      }
      case 'I': {
        auto v = param_i32(params, k, row.name);
        if (!v) return err(std::move(v).error());
        slot.i = *v;
        break;
      }
      // P and U both land in the unsigned slot, and Params reads each back through the accessor of
      // the same kind.
      case 'U': {
        auto v = param_u32(params, k, row.name);
        if (!v) return err(std::move(v).error());
        slot.u = *v;
        break;
      }
      default:
        break;
    }
  }
  auto built = row.factory.make(decoded);
  // A failure of the factory itself is reported as InvalidParameters for the row's name, with the
  // factory error's text.
  if (!built) return err(StrategyError::invalid_parameters(row.name, to_string(built.error())));
  return std::move(built).value();
}

namespace {

constexpr RegistryAlias kAliases[] = {
    {"Bollinger", "BollingerBands"},
    {"Macd", "MacdIndicator"},
};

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

}  // namespace

std::span<const RegistryAlias> registry_aliases() {
  return kAliases;
}

// Titles are tried in table order, so a family holding members of two titles gets the one listed
// first, and a family with none gets an empty view.
std::string_view family_title(std::span<const IndicatorRow> rows) {
  for (const FamilyTitle& t : kFamilyTitles)
    for (const IndicatorRow& row : rows)
      if (row.name == t.member) return t.title;
  return {};
}

std::string_view kind_rule(char kind) {
  switch (kind) {
    case 'P':
      return "a positive integer";
    case 'R':
      return "a finite real";
    case 'I':
      return "an i32";
    case 'U':
      return "a u32";
    default:
      return {};
  }
}

std::string_view resolve_alias(std::string_view name) {
  for (const RegistryAlias& a : kAliases)
    if (a.alias == name) return a.name;
  return name;
}

BuildResult build_from(std::span<const IndicatorRow> rows, std::string_view name,
                       std::span<const double> params) {
  for (const IndicatorRow& row : rows) {
    // The first row with the exact name wins; the size test rejects most rows before any
    // characters are compared.
    if (row.name.size() == name.size() && row.name == name) return build_from_row(row, params);
  }
  return err(StrategyError::unknown_indicator_type(name));
}

}  // namespace tolvex
