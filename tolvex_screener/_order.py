"""Bars in time order: the check every symbol's bars pass, and the two
repairs a caller may ask for.

The engine steps a symbol's bars in the order given and never looks at
their times, so bars in descending order, shuffled or with a repeated
last bar give a wrong answer without a word (an average of the oldest
prices, not of the newest). Here the times of each symbol must strictly
increase; ``sort`` puts them in order first (two bars with the same time
still have no order), ``dropna`` leaves out the bars with a missing value
(a NaN price or volume; the row checks turn None and NaT into that).

Columns are numpy arrays or ``array.array``; numpy is used only for the
former, so a symbol given as lists stays free of it.
"""

from __future__ import annotations

import datetime as _dt
import math
import operator
from array import array
from collections.abc import Sequence
from itertools import islice
from typing import Any

from ._errors import ErrorKind, ScreenerError

__all__ = ["Naming", "arrange", "check_times", "show_time", "take"]

# Times read as milliseconds since the epoch between these (1973 and 2100)
# are shown as a date too; anything else only as the number it is.
_DATE_MS = (10**11, 4_102_444_800_000)


def _is_numpy(column: Any) -> bool:
    return column is not None and not isinstance(column, array)


def show_time(time: int) -> str:
    """A time as its number, and as a date when it reads as one in
    milliseconds."""
    if _DATE_MS[0] <= time < _DATE_MS[1]:
        moment = _dt.datetime.fromtimestamp(time / 1000, _dt.timezone.utc)
        return f"{time} ({moment.strftime('%Y-%m-%d %H:%M:%S')} UTC)"
    return str(time)


def _first_unordered(times: Any) -> int | None:
    """The first position whose time is not after the one before it."""
    if len(times) < 2:
        return None
    if _is_numpy(times):
        import numpy as np

        found = np.flatnonzero(times[1:] <= times[:-1])
        return int(found[0]) + 1 if len(found) else None
    if all(map(operator.lt, times, islice(times, 1, None))):
        return None
    return next(i for i in range(1, len(times)) if times[i] <= times[i - 1])


class Naming:
    """How a fault names a row (``row 3``, or a file's ``line 5``) and the
    option that sorts."""

    def __init__(self, row: str = "row", lines: Sequence[int] | None = None, sort: str = "sort=True") -> None:
        self.row, self.lines, self.sort = row, lines, sort

    def __call__(self, position: int) -> str:
        return f"{self.row} {position if self.lines is None else self.lines[position]}"


_ROWS = Naming()


def _fault(
    where: str, times: Any, at: int, rows: Sequence[int] | None, sorted_: bool, naming: Naming
) -> ScreenerError:
    row, before = (at, at - 1) if rows is None else (rows[at], rows[at - 1])
    now, then = int(times[at]), int(times[at - 1])
    if now == then:
        if sorted_:
            first, second = naming(min(row, before)), naming(max(row, before))
            text = f"{first} and {second} have the same time {show_time(now)}"
        else:
            text = f"{naming(row)}: time {show_time(now)} is the time of {naming(before)} again"
        return ScreenerError(f"feed: {where}, {text}: each bar needs a time of its own", ErrorKind.FEED)
    return ScreenerError(
        f"feed: {where}, {naming(row)}: time {show_time(now)} is before {naming(before)}'s {show_time(then)}:"
        f" bars must come in increasing time order ({naming.sort} sorts them)",
        ErrorKind.FEED,
    )


def check_times(times: Any, where: str, naming: Naming = _ROWS) -> None:
    """Raises ScreenerError at the first time that does not increase."""
    at = _first_unordered(times)
    if at is not None:
        raise _fault(where, times, at, None, False, naming)


def take(bars: tuple[Any, ...], rows: Sequence[int]) -> tuple[Any, ...]:
    """The columns' values at ``rows``, in that order."""
    out: list[Any] = []
    index: Any = None
    for column in bars:
        if column is None:
            out.append(None)
        elif _is_numpy(column):
            import numpy as np

            if index is None:
                index = np.asarray(rows, dtype=np.intp)
            out.append(np.ascontiguousarray(column[index]))
        else:
            out.append(array(column.typecode, [column[i] for i in rows]))
    return tuple(out)


def _complete(bars: tuple[Any, ...]) -> list[int] | None:
    """The rows whose prices and volume are all numbers, or None when every
    row is."""
    values = [c for c in bars[1:] if c is not None]
    if any(_is_numpy(c) for c in values):
        import numpy as np

        bad = np.zeros(len(bars[0]), dtype=bool)
        for column in values:
            bad |= np.isnan(np.asarray(column))
        return np.flatnonzero(~bad).tolist() if bad.any() else None
    if not any(math.isnan(v) for column in values for v in column):
        return None
    return [i for i in range(len(bars[0])) if not any(math.isnan(c[i]) for c in values)]


def _argsort(times: Any) -> list[int]:
    if _is_numpy(times):
        import numpy as np

        return np.argsort(times, kind="stable").tolist()  # type: ignore[no-any-return]
    return sorted(range(len(times)), key=times.__getitem__)


def arrange(
    bars: tuple[Any, ...], where: str, sort: bool, dropna: bool, naming: Naming = _ROWS
) -> tuple[tuple[Any, ...], list[int] | None]:
    """The bars checked for time order, with the rows of missing values
    left out (``dropna``) and in time order (``sort``); also the given rows
    they are, in their new order, or None when they are the given ones.

    Raises ScreenerError naming the first row out of order, in the rows as
    given."""
    rows = _complete(bars) if dropna else None
    if rows is not None:
        bars = take(bars, rows)
    at = _first_unordered(bars[0])
    if at is None:
        return bars, rows
    if not sort:
        raise _fault(where, bars[0], at, rows, False, naming)
    order = _argsort(bars[0])
    bars = take(bars, order)
    rows = order if rows is None else [rows[i] for i in order]
    at = _first_unordered(bars[0])
    if at is not None:
        raise _fault(where, bars[0], at, rows, True, naming)
    return bars, rows
