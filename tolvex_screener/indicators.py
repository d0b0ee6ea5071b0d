"""Every registered indicator type, outside a scan.

- :func:`names` and :func:`describe` list and explain the types: their
  parameters, outputs, inputs, warm-up and summary, all read from the
  registry rows.
- :func:`compute` runs one type over a whole series and returns its
  values per bar (NaN where it gives none), natively over the buffers.
- :class:`Indicator` is a streaming handle fed one bar at a time, with
  :meth:`~Indicator.peek` at a forming bar and :meth:`~Indicator.copy`.

The values are exactly those a scan or a live feed gives for the same
bars. Parameters go by position or by their names in the row; those left
out take the type's typical values (shown by :func:`describe`)::

    >>> from tolvex_screener import indicators
    >>> rsi = indicators.compute("Rsi", close, 14)
    >>> macd = indicators.compute("Macd", df, fast=12, slow=26, signal=9)
    >>> h = indicators.Indicator("Ema", 20)
    >>> h.update(101.5)
"""

from __future__ import annotations

from collections.abc import Mapping, Sequence
from dataclasses import dataclass
from typing import Any

from ._catalogue import Param, Row, aliases, lookup, rows
from ._columns import bars_columns
from ._data import _is_array, _is_dataframe, _lower_keys, dumps
from ._errors import ErrorKind, ScreenerError
from ._frames import is_time_name
from ._tolvex_indicators import Indicator as _NativeIndicator
from ._tolvex_indicators import compute as _native_compute

__all__ = ["AliasName", "Description", "Indicator", "compute", "describe", "names"]

# The side series of `compute`, by the names a scan's symbol document uses,
# and what each is in the catalogue's "reads".
_SIDE_SERIES = ("reference", "derivs", "books", "trades", "sections")
_JSON_SERIES = ("derivs", "books", "trades", "sections")
# The same feeds for one step, by the names a live feed uses.
_STEP_FEED = {"reference": "reference", "derivs": "deriv", "books": "orderbook", "trades": "trades", "sections": "cross_section"}


class AliasName(str):
    """A name of :func:`names` that is another name for a type
    (``alias_of``)."""

    alias_of: str

    def __new__(cls, name: str, alias_of: str) -> AliasName:
        self = super().__new__(cls, name)
        self.alias_of = alias_of
        return self


def names() -> list[str]:
    """Every registered type name, in family order, then the aliases (each
    an :class:`AliasName` whose ``alias_of`` is its type)."""
    return [*rows(), *(AliasName(a, t) for a, t in aliases().items())]


@dataclass(frozen=True)
class Description:
    """What the registry says about one type (``str()`` gives it as text)."""

    name: str
    family: str
    summary: str
    # Parameters by position: name, kind letter and the rule it must meet.
    params: tuple[Param, ...]
    # The parameters the description is for (the typical ones unless given).
    values: tuple[float, ...]
    typical: tuple[float, ...]
    # Named outputs in order, the first being the primary value; empty for a
    # single-valued type.
    outputs: tuple[str, ...]
    # "close" or "bar", then "timestamp" and the side series it reads.
    reads: tuple[str, ...]
    # The side series compute() must be given (none for an optional feed).
    needs: tuple[str, ...]
    # Bars of clean input after which the type gives its first value (for a
    # nominal warm-up, the figure the type declares).
    warmup: int
    nominal_warmup: bool
    aliases: tuple[str, ...]

    def __str__(self) -> str:
        lines = [f"{self.name} ({self.family})", f"    {self.summary}", ""]
        if self.params:
            lines.append("Parameters (typical value):")
            for p, t in zip(self.params, self.typical):
                lines.append(f"    {p.name}: {p.rule} ({_number(t)})")
        else:
            lines.append("Parameters: none")
        lines.append("Outputs: " + (", ".join(self.outputs) if self.outputs else "one value"))
        lines.append("Reads: " + ", ".join(self.reads))
        if self.needs:
            lines.append("Side series: compute(..., " + ", ".join(f"{s}=..." for s in self.needs) + ")")
            lines.append("Side feeds: update(bar, " + ", ".join(f"{_STEP_FEED[s]}=..." for s in self.needs) + ")")
        given = ", ".join(_number(v) for v in self.values)
        note = " (nominal: values may start elsewhere)" if self.nominal_warmup else ""
        lines.append(f"Warm-up with ({given}): {self.warmup} bars{note}")
        if self.aliases:
            lines.append("Also named: " + ", ".join(self.aliases))
        return "\n".join(lines)


def _number(v: float) -> str:
    return str(int(v)) if v == int(v) else repr(v)


def _needs(row: Row) -> tuple[str, ...]:
    if row.optional_feed:
        return ()
    return tuple(s for s in _SIDE_SERIES if s in row.reads)


def _params(row: Row, given: Sequence[Any], named: Mapping[str, Any]) -> tuple[float, ...]:
    """The row's parameter list from positional and named values; the
    positions left out take the typical values."""
    count = len(row.params)
    if len(given) > count:
        listed = ", ".join(p.name for p in row.params) or "none"
        raise TypeError(f"{row.name} takes {count} parameters ({listed}) but {len(given)} were given")
    values: list[Any] = [*given, *row.typical[len(given) :]]
    by_name = {p.name: k for k, p in enumerate(row.params)}
    for key, value in named.items():
        k = by_name.get(key)
        if k is None:
            listed = ", ".join(by_name) or "none"
            raise TypeError(f"{row.name} has no parameter {key!r} (its parameters: {listed})")
        if k < len(given):
            raise TypeError(f"{row.name} got parameter {key!r} both by position and by name")
        values[k] = value
    return tuple(values)


def _native_params_error(exc: ScreenerError) -> ScreenerError:
    # The registry's text for a value it rejects; a parameter fault is a
    # fault of the specification it would stand in.
    return ScreenerError(str(exc), ErrorKind.BAD_SPEC)


def describe(name: str, *params: Any, **named: Any) -> Description:
    """The row of ``name`` (aliases accepted) and its warm-up for the
    parameters given (the typical ones for those left out). An unknown name
    raises :class:`ScreenerError` naming the nearest registered names."""
    row = lookup(name)
    values = _params(row, params, named)
    try:
        warmup = _NativeIndicator(row.name, *values).warmup
    except ScreenerError as exc:
        raise _native_params_error(exc) from None
    return Description(
        name=row.name,
        family=row.family,
        summary=row.summary,
        params=row.params,
        values=tuple(float(v) for v in values),
        typical=row.typical,
        outputs=row.outputs,
        reads=row.reads,
        needs=_needs(row),
        warmup=warmup,
        nominal_warmup=row.nominal_warmup,
        aliases=tuple(a for a, t in aliases().items() if t == row.name),
    )


# ---- compute ----------------------------------------------------------------

# (time, open, high, low, close, volume), each but close possibly None.
_Columns = tuple[Any, Any, Any, Any, Any, Any]


def _float_array(values: Any, what: str) -> Any:
    import numpy as np

    array = np.asarray(values)
    if array.ndim != 1:
        raise ValueError(f"{what} must be one-dimensional, not of shape {array.shape}")
    if array.dtype.kind not in "biuf" or array.dtype.kind == "b":
        raise TypeError(f"{what} must hold numbers, not {array.dtype}")
    return np.ascontiguousarray(array, dtype=np.float64)


def _is_series(data: object) -> bool:
    return type(data).__module__.split(".")[0] == "pandas" and type(data).__name__ == "Series"


def _has_prices(keys: Mapping[str, Any]) -> bool:
    return all(k in keys for k in ("open", "high", "low", "close"))


def _columns(data: Any, row: Row) -> tuple[_Columns, Any]:
    """The columns of ``data`` and the pandas index to give the result
    (None for other data)."""
    import numpy as np

    where = f"{row.name} data"
    index = data.index if _is_dataframe(data) or _is_series(data) else None
    closes_only: Any = None
    if _is_series(data) or isinstance(data, (list, tuple)) and not (data and isinstance(data[0], (list, tuple, dict))):
        closes_only = data
    elif _is_array(data) and data.ndim == 1 and data.dtype.names is None:
        closes_only = data
    elif _is_dataframe(data) or isinstance(data, Mapping):
        keys = _lower_keys(list(data.columns) if _is_dataframe(data) else data.keys())
        if not _has_prices(keys):
            if "bar" in row.reads:
                absent = ", ".join(repr(k) for k in ("open", "high", "low", "close") if k not in keys)
                raise ValueError(f"{where}: no {absent} column ({row.name} reads whole bars)")
            if "close" not in keys:
                raise ValueError(f"{where}: no 'close' column (nor 'open', 'high', 'low', 'close')")
            closes_only = data[keys["close"]]
        elif not any(k in keys for k in ("time", "timestamp", "date", "datetime")) and not (
            _is_dataframe(data) and (data.index.dtype.kind == "M" or is_time_name(data.index.name))
        ):
            # Bars without times: the native series numbers them 0, 1, 2, ...
            # as a handle numbers bars fed without one.
            prices = [_float_array(data[keys[k]], f"{where}: {k}") for k in ("open", "high", "low", "close")]
            volume = _float_array(data[keys["volume"]], f"{where}: volume") if "volume" in keys else None
            return (None, *prices, volume), index
    if closes_only is not None:
        if "bar" in row.reads:
            raise TypeError(f"{row.name} reads whole bars (open, high, low, close): give bars, not closes")
        return (None, None, None, None, _float_array(closes_only, f"{where}: close"), None), index
    return bars_columns(data, where), index


def _reference(value: Any, row: Row) -> Any:
    """The reference closes: given alone, or the close column of bars."""
    where = f"{row.name} reference"
    if _is_dataframe(value) or isinstance(value, Mapping):
        keys = _lower_keys(list(value.columns) if _is_dataframe(value) else value.keys())
        if "close" not in keys:
            raise ValueError(f"{where}: no 'close' column")
        return _float_array(value[keys["close"]], where)
    if _is_array(value) and (value.ndim == 2 or value.dtype.names is not None):
        return _float_array(bars_columns(value, where)[4], where)
    return _float_array(value, where)


def compute(name: str, data: Any, *params: Any, **kwargs: Any) -> Any:
    """Run the type ``name`` over a whole series and return its values.

    ``data`` is one symbol's bars in any form a scan takes (a DataFrame, a
    mapping of columns, a numpy array, a list of bars) or, for types that
    read the close, the closes alone (a 1-D array, list or Series). Bars
    without a time column are numbered 0, 1, 2, ...

    Parameters go by position or by name; those left out take the typical
    values. Side series are keywords, one element per bar, in the forms of
    a scan's symbol document: ``reference`` (closes, or bars), ``derivs``,
    ``books``, ``trades``, ``sections``.

    Returns a float64 array of the primary value per bar (NaN where the type
    gives none) or, for a type with named outputs, a dict of one array per
    output; a pandas input gives a Series or DataFrame on its index.
    """
    row = lookup(name)
    feeds = {k: kwargs.pop(k) for k in _SIDE_SERIES if k in kwargs and kwargs[k] is not None}
    for k in _SIDE_SERIES:
        kwargs.pop(k, None)
    values = _params(row, params, kwargs)
    missing = [s for s in _needs(row) if s not in feeds]
    if missing:
        raise ScreenerError(
            f"{row.name} needs the {' and '.join(missing)} side series: pass "
            + ", ".join(f"{s}=..." for s in missing),
            ErrorKind.MISSING_FEED,
        )
    columns, index = _columns(data, row)
    import numpy as np

    n = len(columns[4])
    reference = _reference(feeds["reference"], row) if "reference" in feeds else None
    side = {k: feeds[k] for k in _JSON_SERIES if k in feeds}
    outputs = row.outputs or (row.name,)
    out: Any = np.empty((len(outputs), n), dtype=np.float64)
    try:
        _native_compute(row.name, values, columns, reference, dumps(side) if side else None, out)
    except ScreenerError as exc:
        if str(exc).startswith("invalid parameters for indicator"):
            raise _native_params_error(exc) from None
        raise
    return _result(row, out, index)


def _result(row: Row, out: Any, index: Any) -> Any:
    if index is None:
        return {k: out[i] for i, k in enumerate(row.outputs)} if row.outputs else out[0]
    import pandas as pd  # type: ignore[import-not-found, import-untyped, unused-ignore]

    if not row.outputs:
        return pd.Series(out[0], index=index, name=row.name)
    return pd.DataFrame({k: out[i] for i, k in enumerate(row.outputs)}, index=index)


# ---- Streaming handle ---------------------------------------------------------


class Indicator(_NativeIndicator):
    """A streaming evaluator of one registered type.

    ``Indicator(name, *params, **named)`` takes the parameters as
    :func:`compute` does. ``update(bar, **feeds)`` feeds one bar (a close,
    a sequence ``(time, open, high, low, close[, volume])`` or a mapping)
    and returns the primary value or None; ``fields`` holds the named
    outputs; ``peek(bar)`` gives the value of a forming bar without
    committing it; ``copy()`` forks the state. The side feeds of a step are
    the keywords ``reference`` (a number), ``deriv``, ``orderbook``,
    ``trades`` and ``cross_section``, as a live feed takes them.
    """

    __slots__ = ()

    def __new__(cls, name: str, *params: Any, **named: Any) -> Indicator:
        row = lookup(name)
        values = _params(row, params, named)
        try:
            return super().__new__(cls, row.name, *values)
        except ScreenerError as exc:
            raise _native_params_error(exc) from None

    def __reduce__(self) -> Any:
        raise TypeError("an Indicator's state is native: use copy() to fork it")

