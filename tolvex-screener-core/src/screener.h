// The screener instance behind the Python `Screener` class: one validated
// specification and one live universe, driven by JSON command texts.
// Not thread-safe: the owner serialises calls (the binding enforces it).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "result.h"
#include "screener_error.h"

namespace tolvex::screener {

// The package version, which the build reads from pyproject.toml: the one
// place it is written.
inline constexpr std::string_view kVersion = TOLVEX_VERSION;

class Screener {
 public:
  // Parses and validates a specification document. Fails with the Parse or
  // BadSpec error whose `display()` is the constructor's ValueError text.
  // Throws std::bad_alloc when memory runs out.
  static Result<std::unique_ptr<Screener>, ScreenerError> create(std::string_view spec_json);

  // Runs one command document and returns the response document. Command
  // failures come back as the error reply. The one exception is
  // std::bad_alloc, from whichever thread ran out of memory; the instance
  // then stays usable with its specification and live universe as they
  // were, except that a live symbol whose evaluators ran out part-way
  // through a step is dropped (see LiveUniverse::apply_steps).
  std::string command(std::string_view cmd_json);

  // The reply of every command that changes the instance ("set_spec",
  // "reset", "feed", "feed_batch"). A host that has its own copy of this
  // text made in advance can answer those commands without allocating
  // after the change is made, so a change is never followed by an
  // out-of-memory failure.
  static std::string_view ok_reply();

  ~Screener();

  // The specification and the live universe; defined by the dispatcher.
  struct State;

 private:
  explicit Screener(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace tolvex::screener
