"""The time of each live symbol's latest bar, so that a bar that does not
come after it is refused before the engine steps it (the engine itself
steps any time given, older or equal).

A universe fed by ``feed_step`` sends the same symbols at every step;
their times are then kept as one numpy array next to that list of names,
compared in one vectorised test, and moved into the per-symbol table
only when another kind of feed needs it.
"""

from __future__ import annotations

import operator
from itertools import repeat
from typing import Any

from ._errors import ErrorKind, ScreenerError
from ._order import show_time

__all__ = ["Clock"]

# Before every time a bar can have: the last time of a symbol not fed yet.
_BEFORE_ALL = -(2**63) - 1


def _fault(symbol: str, time: int, last: int) -> ScreenerError:
    told = "is the time of its last bar again" if time == last else f"is before its last bar's {show_time(last)}"
    return ScreenerError(
        f"feed: {symbol}: time {show_time(time)} {told}: each symbol's bars must come in increasing time order",
        ErrorKind.FEED,
    )


class Clock:
    def __init__(self) -> None:
        self._last: dict[str, int] = {}
        # (names, their times as a numpy array) after the latest feed_step
        # of distinct symbols; newer than the table for those names.
        self._step: tuple[list[str], Any] | None = None

    def _settle(self) -> None:
        if self._step is not None:
            names, times = self._step
            self._last.update(zip(names, times.tolist()))
            self._step = None

    def clear(self) -> None:
        self._last.clear()
        self._step = None

    def check(self, symbol: str, time: int) -> None:
        """Raises ScreenerError unless ``time`` is after the symbol's last."""
        self._settle()
        last = self._last.get(symbol)
        if last is not None and time <= last:
            raise _fault(symbol, time, last)

    def advance(self, symbol: str, time: int) -> None:
        self._settle()
        self._last[symbol] = time

    def forget(self, symbols: Any) -> None:
        """The symbols start over (their state was lost)."""
        self._settle()
        for symbol in symbols:
            self._last.pop(symbol, None)

    def check_step(self, names: list[str], times: Any) -> None:
        """Raises ScreenerError unless each symbol's time is after its
        last, a symbol named twice counting its first bar."""
        if set(map(type, names)) != {str}:
            return  # the native call refuses such a step itself
        step = self._step
        if step is not None and hasattr(times, "dtype") and step[0] == names:
            if bool((times > step[1]).all()):
                return
        self._settle()
        values = times.tolist()
        last = self._last
        if all(map(operator.lt, map(last.get, names, repeat(_BEFORE_ALL)), values)) and len(set(names)) == len(names):
            return
        seen: dict[str, int] = {}
        for name, time in zip(names, values):
            if isinstance(name, str):
                before = seen[name] if name in seen else last.get(name)
                if before is not None and time <= before:
                    raise _fault(name, time, before)
                seen[name] = time

    def advance_step(self, names: list[str], times: Any) -> None:
        step = self._step
        if step is not None and hasattr(times, "dtype") and step[0] == names:
            step[1][...] = times
            return
        self._settle()
        if hasattr(times, "dtype") and len(set(names)) == len(names):
            self._step = (list(names), times.copy())
        else:
            self._last.update(zip(names, times.tolist()))
