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
import threading
from array import array
from collections.abc import Callable, Mapping, Sequence
from typing import TYPE_CHECKING, Any, TypeVar, Union

from ._columns import bars_columns, finite_bars, ordered_bars, scan_entries
from ._data import CandleLike, CandlesLike, ScanData, SymbolData, _is_dataframe, candle_row, candle_rows, dumps, symbol_input
from ._errors import ScreenerError
from ._clock import Clock
from ._frames import split_symbols
from ._spec_check import check_spec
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
    """A screener of ``spec``, whose indicators are known to the catalogue
    with fitting parameters and fields."""
    # A mapping Python cannot write as JSON is the caller's ValueError,
    # not a reply of the screener.
    text = spec_json(spec)
    try:
        screener = Screener(text)
    except ValueError as exc:
        # The constructor's text is the screener's own error text.
        raise ScreenerError(str(exc)) from None
    try:
        check_spec(text)
    except ScreenerError:
        # Not kept in this frame while the exception lives: see _run_scan.
        del screener
        raise
    return screener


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


def _symbols(data: Any) -> Any:
    """A frame of several symbols (fields and symbols as its two column
    levels, as a download of several tickers comes) as one frame per
    symbol; any other data as it is."""
    if _is_dataframe(data):
        split = split_symbols(data)
        if split is not None:
            return split
    return data


def _data_document(data: Mapping[str, SymbolData]) -> dict[str, Any]:
    data = _symbols(data)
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


def _run_scan(screener: Screener, data: ScanData, sort: bool, dropna: bool) -> ScanResult:
    try:
        entries = scan_entries(_symbols(data), sort, dropna)
        return _result(_native_call(lambda: screener.scan_columns(entries)))
    finally:
        # A kept exception keeps this frame, and so the screener, alive; a
        # collection on another thread could then only leak the instance,
        # which belongs to this one. It goes with the call instead.
        del screener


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


def scan(spec: SpecLike, data: ScanData, *, sort: bool = False, dropna: bool = False) -> ScanResult:
    """Runs one batch scan of ``data`` with ``spec``.

    ``data`` maps each symbol to its bars: a list of candle mappings or
    ``[time, open, high, low, close, volume]`` rows, a mapping of columns,
    a pandas DataFrame (a datetime index becomes milliseconds since the
    epoch), or a mapping with "candles" plus side series ("reference",
    "derivs", "books", "trades", "sections"). A pandas DataFrame whose
    columns have two levels, the fields and the symbols, stands for the
    whole mapping.

    Every indicator of ``spec`` is checked against the catalogue first.
    Each symbol's times must strictly increase, else ScreenerError names
    the symbol and the row; ``sort=True`` sorts the bars (two with the
    same time are still refused), ``dropna=True`` leaves out bars with a
    missing price or volume instead of refusing them.

    >>> spec = {"universe": ["AAA"], "condition": {"type": "cmp",
    ...     "left": {"kind": "price", "field": "close"}, "op": "gt",
    ...     "right": {"kind": "const", "value": 1}}}
    >>> scan(spec, {"AAA": [[1, 1, 2, 0.5, 1.5]]}).symbols
    ['AAA']
    """
    return _run_scan(_native(spec), data, sort, dropna)


class LiveScreener:
    """A screener whose universe is fed bar by bar and queried at any time.

    Bound, like the native :class:`Screener` it wraps, to the thread that
    created it: a program that screens from several threads (a thread
    pool, a web server) creates one LiveScreener in each. Each symbol's
    bars must come with strictly increasing times.

    >>> live = LiveScreener({"universe": ["AAA"], "condition": {"type": "all", "conditions": []}})
    >>> live.feed("AAA", {"time": 1, "open": 1, "high": 2, "low": 0.5, "close": 1.5})
    >>> live.evaluate().symbols
    ['AAA']
    """

    def __init__(self, spec: SpecLike) -> None:
        self._screener = _native(spec)
        self._owner = threading.get_ident()
        self._owner_name = threading.current_thread().name
        self._clock = Clock()
        # One bar's columns, refilled by every feed on the creating thread
        # (the only one the native instance serves), and read only while
        # the native call runs.
        self._bar = _one_bar()

    @property
    def raw(self) -> Screener:
        """The native screener, for JSON commands of one's own."""
        return self._screener

    @staticmethod
    def version() -> str:
        return Screener.version()

    def _own(self) -> None:
        # The native fault for another thread is an assertion text about
        # an "unsendable" type, raised as a BaseException; this says what
        # to do instead.
        if threading.get_ident() != self._owner:
            raise RuntimeError(
                f"this LiveScreener belongs to thread {self._owner_name!r}, which created it, and cannot be"
                f" used from thread {threading.current_thread().name!r}: each thread needs a LiveScreener of"
                " its own (in a thread pool, one per worker thread, for example in a threading.local)"
            )

    def _command(self, document: Mapping[str, Any]) -> Any:
        return _reply(self._screener.command(dumps(document)))

    def set_spec(self, spec: SpecLike) -> None:
        """Replaces the specification and empties the live universe.

        The specification is read and checked as the constructor does; on
        failure the previous specification and universe stay.
        """
        self._own()
        text = spec_json(spec)
        _native(text)
        _reply(self._screener.command('{"cmd":"set_spec","spec":' + text + "}"))
        self._clock.clear()

    def reset(self) -> None:
        """Empties the live universe; the specification stays."""
        self._own()
        self._command({"cmd": "reset"})
        self._clock.clear()

    def _fed(self, symbol: str, time: int, call: Callable[[], object]) -> None:
        try:
            _native_call(call)
        except MemoryError:
            # The symbol lost its state and starts over at its next bar.
            self._clock.forget([symbol])
            raise
        self._clock.advance(symbol, time)

    def feed(self, symbol: str, candle: CandleLike, feeds: StepFeedsLike | None = None) -> None:
        """Advances ``symbol`` by one bar, with the step's side data.

        ``candle`` is a mapping, a ``[time, open, high, low, close(,
        volume)]`` sequence, a named tuple (a row of ``itertuples()``) or a
        pandas Series (a row of ``iterrows()``, its name the time); its
        time must be after the symbol's previous bar's.
        """
        self._own()
        _symbol(symbol)
        row = _plain_row(candle)
        if row is None:
            row = candle_row(candle)
        self._clock.check(symbol, row[0])
        feeds_json = None if feeds is None else dumps(feeds)
        # Another thread gets the instance's wrong-thread error from the
        # native call; were it to refill the shared columns first, it would
        # change the bar that the creating thread is about to feed.
        bar = self._bar if threading.get_ident() == self._owner else _one_bar()
        bar[0][0] = row[0]
        bar[1][0], bar[2][0], bar[3][0], bar[4][0], bar[5][0] = row[1:]
        self._fed(symbol, row[0], lambda: self._screener.feed_columns(symbol, bar, feeds_json))

    def feed_batch(
        self,
        symbol: str,
        candles: CandlesLike,
        feeds: StepFeedsLike | None = None,
        *,
        sort: bool = False,
        dropna: bool = False,
    ) -> None:
        """Advances ``symbol`` by each bar in order, every step with ``feeds``.

        The times must strictly increase, also from the symbol's previous
        bar; ``sort`` and ``dropna`` are those of :func:`scan`. A failing
        bar raises; the bars before it stay applied.
        """
        self._own()
        _symbol(symbol)
        bars = ordered_bars(candles, symbol, sort, dropna)[0]
        if len(bars[0]):
            self._clock.check(symbol, int(bars[0][0]))
        try:
            feeds_json = None if feeds is None else dumps(feeds)
        except (TypeError, ValueError):
            # A bad bar value is reported first, as on the JSON route.
            if not finite_bars(bars):
                candle_rows(candles, symbol)
            raise
        if not len(bars[0]):
            _native_call(lambda: self._screener.feed_columns(symbol, bars, feeds_json))
            return
        self._fed(symbol, int(bars[0][-1]), lambda: self._screener.feed_columns(symbol, bars, feeds_json))

    def feed_step(self, symbols: Sequence[str], bars: CandlesLike) -> None:
        """Advances each of ``symbols`` by one bar: ``bars`` holds one bar
        per symbol, in the same order, in any form a symbol's bars take in
        :func:`scan` (columns, rows, a DataFrame). Live data arrives like
        this, one timestamp for the whole universe. No side data.

        Either every symbol takes its step or, when one is rejected (not in
        the universe, a bad value, a time not after the symbol's previous
        bar, a feed the specification needs), none does and the live
        universe stays as it was.
        """
        self._own()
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
        self._clock.check_step(names, columns[0])
        try:
            _native_call(lambda: self._screener.feed_step(names, columns))
        except MemoryError:
            self._clock.forget(names)
            raise
        self._clock.advance_step(names, columns[0])

    def evaluate(self) -> ScanResult:
        """Which symbols of the live universe match at their latest bar."""
        self._own()
        return _result(self._screener.evaluate())

    def scan(self, data: ScanData, *, sort: bool = False, dropna: bool = False) -> ScanResult:
        """A batch scan with the current specification, as :func:`scan`
        runs it; the live universe is untouched."""
        self._own()
        return _run_scan(self._screener, data, sort, dropna)
