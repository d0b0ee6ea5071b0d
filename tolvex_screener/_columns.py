"""Market data as the columns the native scan reads in place.

Each symbol's bars become a tuple ``(time, open, high, low, close,
volume or None)`` of contiguous int64 and float64 buffers (numpy arrays,
or ``array.array`` for plain lists), which the native module copies once
into its records: no JSON text is built or parsed for them.

The checks are those of the JSON route in ``_data``, with the same
messages. Whenever a column is not plainly numeric, the symbol goes
through that route's row checks (which raise the exact error) and its
checked rows become the columns. Plainly numeric columns are checked for
values that are not finite by the native module, whose message is the
row checks' own; so that the first fault is still the one the JSON route
would report, a fault found here first makes the symbols before it be
checked for such values. numpy, pandas and polars are used only for data
that is already theirs.
"""

from __future__ import annotations

import math
from array import array
from collections.abc import Mapping, Sequence
from typing import Any, Optional

from ._data import (
    _PRICE_KEYS,
    _TIME_COLUMNS,
    _UNIT_MS,
    SymbolData,
    bar_column_names,
    _column_rows,
    _count_lower,
    _dataframe_rows,
    _is_array,
    _is_columns,
    _is_dataframe,
    _lower_keys,
    candle_rows,
    dumps,
    symbol_input,
)
from ._errors import ScreenerError
from ._frames import frame_times
from ._order import arrange, take

__all__ = ["Bars", "ScanEntry", "bars_columns", "finite_bars", "ordered_bars", "rows_columns", "scan_entries"]

# (time, open, high, low, close, volume or None): buffers for the native module.
Bars = tuple[Any, Any, Any, Any, Any, Optional[Any]]
# (symbol, bars, reference bars or None, side series JSON text or None).
ScanEntry = tuple[str, Bars, Optional[Bars], Optional[str]]

_INT64_MIN, _INT64_MAX = -(2**63), 2**63 - 1
# Keys of a symbol's series that travel as JSON text.
_COLUMN_KEYS = ("candles", "reference")
# Side series of a symbol, one element per bar.
_SIDE_KEYS = ("derivs", "books", "trades", "sections")


def _module(obj: object) -> str:
    return type(obj).__module__.split(".")[0]


def _is_polars_frame(obj: object) -> bool:
    return _module(obj) == "polars" and type(obj).__name__ == "DataFrame"


def rows_columns(rows: list[list[Any]]) -> Bars:
    """Checked ``[time, open, high, low, close, volume]`` rows as columns."""
    return (
        array("q", [r[0] for r in rows]),
        array("d", [r[1] for r in rows]),
        array("d", [r[2] for r in rows]),
        array("d", [r[3] for r in rows]),
        array("d", [r[4] for r in rows]),
        array("d", [r[5] for r in rows]),
    )


def _float_column(values: Any) -> Any:
    """float64 buffer of a column of plain numbers (the native module
    checks that they are finite), or None to leave the column to the row
    checks."""
    if _is_array(values):
        import numpy as np

        if values.ndim != 1 or values.dtype.kind not in "biuf":
            return None
        return np.ascontiguousarray(values, dtype=np.float64)
    if isinstance(values, (list, tuple)):
        # A bool is a number to array() but not to the JSON route.
        if bool in set(map(type, values)):
            return None
        try:
            return array("d", values)
        except (TypeError, ValueError, OverflowError):
            return None
    return None


def finite_bars(bars: Bars | None, nan: bool = False) -> bool:
    """Whether every price and volume of the columns is finite (or, with
    ``nan``, finite or NaN)."""
    if bars is None:
        return True
    for column in bars[1:]:
        if column is None:
            continue
        if isinstance(column, array):
            fine = (lambda v: not math.isinf(v)) if nan else math.isfinite
            if not all(map(fine, column)):
                return False
        else:
            import numpy as np

            if not bool((~np.isinf(column) if nan else np.isfinite(column)).all()):
                return False
    return True


def _time_column(values: Any) -> Any:
    """int64 buffer of a time column (datetimes as milliseconds since the
    epoch, floored), or None to leave it to the row checks."""
    if _is_array(values):
        import numpy as np

        if values.ndim != 1:
            return None
        kind = values.dtype.kind
        if kind == "i" or (kind == "u" and (values.dtype.itemsize < 8 or not len(values) or values.max() <= _INT64_MAX)):
            return np.ascontiguousarray(values, dtype=np.int64)
        if kind == "M":
            unit, count = np.datetime_data(values.dtype)
            if unit not in _UNIT_MS or bool(np.isnat(values).any()):
                return None
            step = _UNIT_MS[unit] * count
            if step.denominator == 1:
                # numpy's cast to milliseconds wraps around silently beyond
                # the 64-bit range: such a time is left to the row checks,
                # which compute it exactly and refuse it.
                bound = _INT64_MAX // int(step)
                ticks = values.view(np.int64)
                if len(ticks) and (int(ticks.max()) > bound or int(ticks.min()) < -bound):
                    return None
            elif count != 1:
                return None  # a unit such as 1500us: the row checks floor it exactly
            return np.ascontiguousarray(values.astype("datetime64[ms]").view(np.int64))
        if kind == "f" and values.dtype.itemsize == 8:
            # Only float64: the row checks take a whole float (numpy's
            # float64 is one) but refuse float32 and the other widths.
            whole = np.isfinite(values) & (values == np.trunc(values))
            whole &= (values >= -(2.0**63)) & (values < 2.0**63)
            return np.ascontiguousarray(values, dtype=np.int64) if bool(whole.all()) else None
        return None
    if isinstance(values, (list, tuple)):
        if bool in set(map(type, values)):
            return None
        try:
            return array("q", values)
        except (TypeError, ValueError, OverflowError):
            return None
    return None


def _columns_or_none(time: Any, prices: Sequence[Any], volume: Any | None) -> Bars | None:
    t = _time_column(time)
    if t is None:
        return None
    p = [_float_column(c) for c in prices]
    if any(c is None for c in p):
        return None
    v = None if volume is None else _float_column(volume)
    if volume is not None and v is None:
        return None
    return (t, p[0], p[1], p[2], p[3], v)


def _mapping_bars(columns: Mapping[str, Any], where: str, dropna: bool) -> Bars:
    series = [columns[n] for n in bar_column_names(columns, where)]
    if not all(hasattr(s, "__len__") for s in series):
        # An iterator or generator: read once, by the row checks.
        return rows_columns(_column_rows(columns, where))
    lengths = {len(s) for s in series}
    if len(lengths) > 1:
        raise ValueError(f"{where}: the columns differ in length ({sorted(lengths)})")
    found = _columns_or_none(series[0], series[1:5], series[5] if len(series) == 6 else None)
    if found is not None:
        return found
    return rows_columns(_column_rows(columns, where, dropna))


def _structured_bars(values: Any, where: str, dropna: bool) -> Bars:
    assert values.dtype.names is not None
    return _mapping_bars({name: values[name] for name in values.dtype.names}, where, dropna)


def _matrix_bars(values: Any, where: str, dropna: bool) -> Bars:
    # Rows of [time, open, high, low, close(, volume)], as a list of bars.
    # Its rows are bars: a value that is not finite is reported as such, so
    # it is left to the row checks.
    if values.ndim == 2 and values.shape[1] in (5, 6) and values.dtype.kind in "biuf":
        import numpy as np

        if not bool(np.isfinite(values[:, 1:]).all()):
            return rows_columns(candle_rows(values, where, dropna))
        found = _columns_or_none(
            values[:, 0], [values[:, i] for i in range(1, 5)], values[:, 5] if values.shape[1] == 6 else None
        )
        if found is not None:
            return found
    return rows_columns(candle_rows(values, where, dropna))


def _pandas_bars(frame: Any, where: str, dropna: bool) -> Bars:
    # The names as a plain list: an Index is slow to walk name by name.
    names = frame.columns.tolist()
    columns = _lower_keys(names)
    if len(columns) < len(names) and any(_count_lower(names, k) > 1 for k in (*_PRICE_KEYS, "volume", *_TIME_COLUMNS)):
        return rows_columns(_dataframe_rows(frame, where, dropna))
    if any(k not in columns for k in _PRICE_KEYS):
        return rows_columns(_dataframe_rows(frame, where, dropna))
    time = frame_times(frame, where)
    import numpy as np

    used = [columns[k] for k in (*_PRICE_KEYS, "volume") if k in columns]
    first = frame[used[0]].to_numpy()
    block = frame.to_numpy() if len(used) == len(names) else None
    if block is not None and block.dtype.kind in "biuf" and np.shares_memory(block, first):
        # Only bar columns, held in one block of the frame's storage: one
        # view for all of them is far cheaper than taking them one by one.
        # (A frame whose columns are stored apart would give a copy here,
        # held for the whole scan: those are taken one by one.)
        at = [names.index(name) for name in used]
        prices = [block[:, j] for j in at[:4]]
        volume = block[:, at[4]] if len(at) == 5 else None
    else:
        series = [frame[name] for name in used]
        # A missing value of a nullable column (pd.NA, a pyarrow null) reads
        # as NaN in its numpy form; the row checks report it as the value it
        # is. (Such columns never share one numpy block, as above.)
        if any(not isinstance(c.dtype, np.dtype) and bool(c.isna().to_numpy().any()) for c in series):
            return rows_columns(_dataframe_rows(frame, where))
        prices = [first, *(c.to_numpy() for c in series[1:4])]
        volume = series[4].to_numpy() if len(series) == 5 else None
    found = _columns_or_none(time, prices, volume)
    if found is not None:
        return found
    return rows_columns(_dataframe_rows(frame, where, dropna))


def _polars_bars(frame: Any, where: str, dropna: bool) -> Bars:
    # Read through each column's own buffer; the time column is any of the
    # DataFrame time names.
    columns = _lower_keys(frame.columns)
    repeated = [k for k in (*_PRICE_KEYS, "volume", *_TIME_COLUMNS) if _count_lower(frame.columns, k) > 1]
    if repeated:
        raise ValueError(f"{where}: the DataFrame has more than one {', '.join(repr(k) for k in repeated)} column")
    time_column = next((columns[c] for c in _TIME_COLUMNS if c in columns), None)
    if time_column is None and frame.columns and frame.columns[0] == "":
        # The index column of a file written by pandas has no name.
        time_column = ""
    if time_column is None:
        raise ValueError(f"{where}: the DataFrame needs a 'time' column")
    chosen = {"time": frame.get_column(time_column).to_numpy()}
    for key in (*_PRICE_KEYS, "volume"):
        if key in columns:
            chosen[key] = frame.get_column(columns[key]).to_numpy()
    return _mapping_bars(chosen, where, dropna)


def bars_columns(candles: Any, where: str, dropna: bool = False) -> Bars:
    """One symbol's bars, in any form the JSON route takes, as columns
    (with ``dropna``, a bar with a missing value has NaN prices)."""
    if _is_dataframe(candles):
        return _pandas_bars(candles, where, dropna)
    if _is_polars_frame(candles):
        return _polars_bars(candles, where, dropna)
    if _is_array(candles):
        if candles.dtype.names is not None:
            return _structured_bars(candles, where, dropna)
        return _matrix_bars(candles, where, dropna)
    if isinstance(candles, Mapping):
        if not _is_columns(candles):
            raise TypeError(f"{where}: a mapping of bars needs 'time', 'open', ... columns")
        return _mapping_bars(candles, where, dropna)
    return rows_columns(candle_rows(candles, where, dropna))


def ordered_bars(
    candles: Any, where: str, sort: bool = False, dropna: bool = False
) -> tuple[Bars, list[int] | None, int]:
    """A symbol's bars as columns in strictly increasing time order, the
    given rows they are (None: all of them, as given; see ``arrange``) and
    the number of bars given. A bad value is reported before the order,
    as on the JSON route."""
    bars = bars_columns(candles, where, dropna)
    try:
        arranged, rows = arrange(bars, where, sort, dropna)
    except ScreenerError:
        if not finite_bars(bars, dropna):
            candle_rows(candles, where, dropna)
        raise
    return arranged, rows, len(bars[0])


def _aligned(side: dict[str, Any], rows: list[int], count: int) -> dict[str, Any]:
    # Step i of every side series goes with bar i: the series follow the
    # bars that were dropped or moved. One of another length is left for
    # the screener's length check.
    out = dict(side)
    for key in _SIDE_KEYS:
        series = out.get(key)
        if isinstance(series, Sequence) and not isinstance(series, str) and len(series) == count:
            out[key] = [series[i] for i in rows]
    return out


def _series_entry(
    data: SymbolData, symbol: str, sort: bool, dropna: bool
) -> tuple[Bars, Bars | None, dict[str, Any] | None]:
    if isinstance(data, Mapping) and "candles" in data and not _is_dataframe(data):
        bars, rows, count = ordered_bars(data["candles"], symbol, sort, dropna)
        reference = data.get("reference")
        ref = None if reference is None else bars_columns(reference, f"{symbol} reference")
        side = {k: v for k, v in data.items() if k not in _COLUMN_KEYS}
        if rows is not None:
            if ref is not None and len(ref[0]) == count:
                ref = take(ref, rows)
            side = _aligned(side, rows, count)
        return bars, ref, side
    return ordered_bars(data, symbol, sort, dropna)[0], None, None


def scan_entries(data: Mapping[str, SymbolData], sort: bool = False, dropna: bool = False) -> list[ScanEntry]:
    """The entries of the native column scan, checked in the JSON route's
    order: every symbol's bars in turn, then the side series' JSON text."""
    if not isinstance(data, Mapping):
        raise TypeError(f"data must map symbols to candles, not {type(data).__name__}")
    prepared: list[tuple[str, Bars, Bars | None, dict[str, Any] | None]] = []
    try:
        for symbol, series in data.items():
            if not isinstance(symbol, str):
                raise TypeError(f"symbols must be str, not {type(symbol).__name__}: {symbol!r}")
            prepared.append((symbol, *_series_entry(series, symbol, sort, dropna)))
        return [
            (symbol, bars, ref, None if side is None else dumps(side))
            for symbol, bars, ref, side in prepared
        ]
    except (TypeError, ValueError, OverflowError):
        # A value fault of an earlier symbol comes first on the JSON route.
        for symbol, bars, ref, _ in prepared:
            if not (finite_bars(bars) and finite_bars(ref)):
                symbol_input(data[symbol], symbol, dropna)
        raise
