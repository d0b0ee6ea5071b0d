"""The Pythonic layer over the native screener.

:func:`scan` runs one batch scan; :class:`LiveScreener` keeps a live
universe fed bar by bar. Bars reach the engine as columns read in place
(:meth:`Screener.scan_columns`, :meth:`Screener.feed_columns`,
:meth:`Screener.feed_step`), with the checks, error texts and results of
the JSON commands a client of :meth:`Screener.command` would write;
failures raise :class:`ScreenerError` and results come back as a typed
:class:`ScanResult`. The native :class:`Screener` stays available
unchanged, also as :attr:`LiveScreener.raw`.
"""

from __future__ import annotations

import json
import math
import re
from _thread import get_ident
from array import array
from collections.abc import Callable, Mapping, Sequence
from typing import TYPE_CHECKING, Any, TypeVar, Union

from ._columns import bars_columns, finite_bars, scan_entries
from ._data import CandleLike, CandlesLike, SymbolData, candle_row, candle_rows, dumps, symbol_input
from ._errors import ScreenerError
from ._tolvex_screener import Screener
from ._types import ScanResult

__all__ = ["LiveScreener", "SpecLike", "StepFeedsLike", "scan", "spec_json"]

# A scan specification: a mapping in the JSON document's shape, or its
# JSON text.
SpecLike = Union[Mapping[str, Any], str]
# The side data of one live step: "reference" (a number), "deriv",
# "orderbook", "trades", "cross_section" in their JSON forms.
StepFeedsLike = Mapping[str, Any]


def spec_json(spec: SpecLike) -> str:
    """The specification as JSON text (text is passed through unchanged)."""
    if isinstance(spec, str):
        return spec
    if not isinstance(spec, Mapping):
        raise TypeError(f"a specification is a mapping or JSON text, not {type(spec).__name__}")
    return dumps(spec)


def _native(spec: SpecLike) -> Screener:
    # A mapping Python cannot write as JSON is the caller's ValueError,
    # not a reply of the screener.
    text = spec_json(spec)
    try:
        return Screener(text)
    except ValueError as exc:
        # The constructor's text is the screener's own error text.
        raise ScreenerError(str(exc)) from None


def _reply(response: str) -> Any:
    """The parsed response; an error reply becomes ScreenerError."""
    doc = json.loads(response)
    if isinstance(doc, dict) and doc.get("ok") is False and isinstance(doc.get("error"), str):
        raise ScreenerError(doc["error"])
    return doc


def _result(response: str) -> ScanResult:
    """A result document (or error reply) read once."""
    doc = _reply(response)
    if not isinstance(doc, dict) or "matches" not in doc:
        raise ValueError(f"not a scan result document: {response[:200]}")
    return ScanResult.from_dict(doc, response)


_T = TypeVar("_T")


# The native entry points' text for a bar value that is not finite: the
# caller's ValueError, worded as the row checks of the JSON route word it.
# No error text of the screener has this form.
_ROW_FAULT = re.compile(
    r"(?s).*(, row \d+| \(row \d+\)): (open|high|low|close|volume) is not finite \((nan|inf|-inf)\)"
)


def _native_call(call: Callable[[], _T]) -> _T:
    """Runs a native entry point; a command the screener rejected becomes
    ScreenerError with the same text, a bad bar value stays ValueError."""
    try:
        return call()
    except ValueError as exc:
        if _ROW_FAULT.fullmatch(str(exc)):
            raise
        raise ScreenerError(str(exc)) from None


def _symbol(symbol: Any) -> str:
    # The native reply to a non-string symbol reads as a missing one.
    if not isinstance(symbol, str):
        raise TypeError(f"a symbol must be str, not {type(symbol).__name__}: {symbol!r}")
    return symbol


def _data_document(data: Mapping[str, SymbolData]) -> dict[str, Any]:
    if not isinstance(data, Mapping):
        raise TypeError(f"data must map symbols to candles, not {type(data).__name__}")
    out: dict[str, Any] = {}
    for symbol, series in data.items():
        if not isinstance(symbol, str):
            raise TypeError(f"symbols must be str, not {type(symbol).__name__}: {symbol!r}")
        out[symbol] = symbol_input(series, symbol)
    return out


def _scan_command(data: Mapping[str, SymbolData]) -> str:
    """The "scan" command document of ``data``: what :func:`scan` hands
    over as columns, in JSON text."""
    return dumps({"cmd": "scan", "data": _data_document(data)})


def _run_scan(screener: Screener, data: Mapping[str, SymbolData]) -> ScanResult:
    entries = scan_entries(data)
    return _result(_native_call(lambda: screener.scan_columns(entries)))


# A bar the JSON route would take as it is: an int time and finite floats.
def _plain_row(candle: Any) -> list[Any] | None:
    if type(candle) is dict:
        try:
            row = [candle["time"], candle["open"], candle["high"], candle["low"], candle["close"]]
        except KeyError:
            return None
        row.append(candle.get("volume", 0.0))
    elif type(candle) in (list, tuple) and len(candle) in (5, 6):
        row = list(candle)
        if len(row) == 5:
            row.append(0.0)
    else:
        return None
    if type(row[0]) is not int or not -(2**63) <= row[0] < 2**63:
        return None
    for value in row[1:]:
        if type(value) is not float or not math.isfinite(value):
            if type(value) is not int:
                return None
    return row


if TYPE_CHECKING:
    _Bar = tuple[array[int], array[float], array[float], array[float], array[float], array[float]]


def _one_bar() -> _Bar:
    return (array("q", [0]), array("d", [0.0]), array("d", [0.0]), array("d", [0.0]), array("d", [0.0]), array("d", [0.0]))


_STEP_ROW = re.compile(r"step, (?:row|bar) (\d+): ")


def scan(spec: SpecLike, data: Mapping[str, SymbolData]) -> ScanResult:
    """Runs one batch scan of ``data`` with ``spec``.

    ``data`` maps each symbol to its bars: a list of candle mappings or
    ``[time, open, high, low, close, volume]`` rows, a mapping of columns,
    a pandas DataFrame (a datetime index becomes milliseconds since the
    epoch), or a mapping with "candles" plus side series ("reference",
    "derivs", "books", "trades", "sections").

    >>> spec = {"universe": ["AAA"], "condition": {"type": "cmp",
    ...     "left": {"kind": "price", "field": "close"}, "op": "gt",
    ...     "right": {"kind": "const", "value": 1}}}
    >>> scan(spec, {"AAA": [[1, 1, 2, 0.5, 1.5]]}).symbols
    ['AAA']
    """
    return _run_scan(_native(spec), data)


class LiveScreener:
    """A screener whose universe is fed bar by bar and queried at any time.

    Bound, like the native :class:`Screener` it wraps, to the thread that
    created it.

    >>> live = LiveScreener({"universe": ["AAA"], "condition": {"type": "all", "conditions": []}})
    >>> live.feed("AAA", {"time": 1, "open": 1, "high": 2, "low": 0.5, "close": 1.5})
    >>> live.evaluate().symbols
    ['AAA']
    """

    def __init__(self, spec: SpecLike) -> None:
        self._screener = _native(spec)
        # One bar's columns, refilled by every feed on the creating thread
        # (the only one the native instance serves), and read only while
        # the native call runs.
        self._owner = get_ident()
        self._bar = _one_bar()

    @property
    def raw(self) -> Screener:
        """The native screener, for JSON commands of one's own."""
        return self._screener

    @staticmethod
    def version() -> str:
        return Screener.version()

    def _command(self, document: Mapping[str, Any]) -> Any:
        return _reply(self._screener.command(dumps(document)))

    def set_spec(self, spec: SpecLike) -> None:
        """Replaces the specification and empties the live universe.

        On failure the previous specification and universe stay.
        """
        text = spec_json(spec)
        response = self._screener.command('{"cmd":"set_spec","spec":' + text + "}")
        if isinstance(spec, str) and response.startswith('{"error":"parse: '):
            # Read the text the way the constructor does, so that a fault
            # is reported with its line and column in the caller's text.
            _native(spec)
        _reply(response)

    def reset(self) -> None:
        """Empties the live universe; the specification stays."""
        self._command({"cmd": "reset"})

    def feed(self, symbol: str, candle: CandleLike, feeds: StepFeedsLike | None = None) -> None:
        """Advances ``symbol`` by one bar, with the step's side data."""
        _symbol(symbol)
        row = _plain_row(candle)
        if row is None:
            row = candle_row(candle)
        feeds_json = None if feeds is None else dumps(feeds)
        # Another thread gets the instance's wrong-thread error from the
        # native call; were it to refill the shared columns first, it would
        # change the bar that the creating thread is about to feed.
        bar = self._bar if get_ident() == self._owner else _one_bar()
        bar[0][0] = row[0]
        bar[1][0], bar[2][0], bar[3][0], bar[4][0], bar[5][0] = row[1:]
        _native_call(lambda: self._screener.feed_columns(symbol, bar, feeds_json))

    def feed_batch(
        self, symbol: str, candles: CandlesLike, feeds: StepFeedsLike | None = None
    ) -> None:
        """Advances ``symbol`` by each bar in order, every step with ``feeds``.

        A failing bar raises; the bars before it stay applied.
        """
        _symbol(symbol)
        bars = bars_columns(candles, symbol)
        try:
            feeds_json = None if feeds is None else dumps(feeds)
        except (TypeError, ValueError):
            # A bad bar value is reported first, as on the JSON route.
            if not finite_bars(bars):
                candle_rows(candles, symbol)
            raise
        _native_call(lambda: self._screener.feed_columns(symbol, bars, feeds_json))

    def feed_step(self, symbols: Sequence[str], bars: CandlesLike) -> None:
        """Advances each of ``symbols`` by one bar: ``bars`` holds one bar
        per symbol, in the same order, in any form a symbol's bars take in
        :func:`scan` (columns, rows, a DataFrame). Live data arrives like
        this, one timestamp for the whole universe. No side data.

        Either every symbol takes its step or, when one is rejected (not in
        the universe, a bad value, a feed the specification needs), none
        does and the live universe stays as it was.
        """
        # The native call refuses a symbol that is not a str.
        names = symbols if isinstance(symbols, list) else list(symbols)
        try:
            columns = bars_columns(bars, "step")
        except ValueError as exc:
            # Name the symbol of the faulty row.
            text = str(exc)
            found = _STEP_ROW.match(text)
            if found is None or int(found.group(1)) >= len(names):
                raise
            row = int(found.group(1))
            raise ValueError(f"{names[row]} (row {row}): " + text[found.end() :]) from None
        if len(columns[0]) != len(names):
            raise ValueError(f"step: {len(names)} symbols but {len(columns[0])} bars")
        _native_call(lambda: self._screener.feed_step(names, columns))

    def evaluate(self) -> ScanResult:
        """Which symbols of the live universe match at their latest bar."""
        return _result(self._screener.evaluate())

    def scan(self, data: Mapping[str, SymbolData]) -> ScanResult:
        """A batch scan with the current specification; the live universe is untouched."""
        return _run_scan(self._screener, data)
