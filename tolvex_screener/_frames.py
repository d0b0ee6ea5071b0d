"""Where a pandas DataFrame keeps its bar times, and frames of many symbols.

A frame read from a CSV file rarely carries its times as a datetime
index: they sit in a "Date" or "Datetime" column, in a lower-case "date"
column, or, when the file was written with its index, in an unnamed
first column, all of them as text. Row numbers are never taken as times:
a frame whose dates were lost would otherwise be scanned as bars 0, 1, 2,
... and compared with symbols whose bars are days since 1970 in
milliseconds. pandas is imported only here, for frames already given.
"""

from __future__ import annotations

from collections.abc import Iterable
from typing import Any

__all__ = ["TIME_NAMES", "frame_times", "is_time_name", "split_symbols"]

# Column names that hold the bar times, compared without letter case.
TIME_NAMES = ("time", "timestamp", "date", "datetime")
_PRICE_NAMES = ("open", "high", "low", "close")


def is_time_name(name: object) -> bool:
    return isinstance(name, str) and name.strip().lower() in TIME_NAMES


def _unnamed(name: object) -> bool:
    # pandas names a header cell that was left empty "Unnamed: <position>".
    return name is None or (isinstance(name, str) and (not name.strip() or name.startswith("Unnamed: ")))


def _utc(values: Any) -> Any:
    # Aware times are read in UTC; naive ones are UTC already.
    if getattr(values.dt, "tz", None) is not None:
        return values.dt.tz_convert("UTC").dt.tz_localize(None)
    return values


def _parsed(series: Any, where: str, label: str) -> Any:
    """Dates written as text, read by pandas' own parser, as datetime64."""
    import pandas as pd  # type: ignore[import-not-found, import-untyped, unused-ignore]

    try:
        return _utc(pd.to_datetime(series, utc=True)).to_numpy()
    except (ValueError, TypeError, OverflowError):
        pass
    coerced = pd.to_datetime(series, utc=True, errors="coerce")
    bad = [i for i, (raw, read) in enumerate(zip(series.tolist(), coerced.tolist())) if not pd.isna(raw) and pd.isna(read)]
    if not bad:
        raise ValueError(f"{where}: the {label} holds text pandas does not read as dates")
    row = bad[0]
    raise ValueError(f"{where}, row {row}: time {series.iloc[row]!r} is not a date")


def _times_of(series: Any, where: str, label: str) -> Any:
    """A column (or an index, as a Series) of times as a numpy array:
    datetimes in UTC, numbers as they are, text parsed; anything else is
    left to the checks of each row."""
    import pandas as pd  # type: ignore[import-not-found, import-untyped, unused-ignore]

    kind = series.dtype.kind
    if kind == "M":
        return _utc(series).to_numpy()
    if kind in "iuf":
        return series.to_numpy()
    if pd.api.types.infer_dtype(series, skipna=True) == "string":
        return _parsed(series, where, label)
    return series.to_numpy()


def _dates_or_none(series: Any) -> Any:
    """An unnamed column's values as datetime64 when they are all dates."""
    import pandas as pd  # type: ignore[import-not-found, import-untyped, unused-ignore]

    if series.dtype.kind == "M":
        return _utc(series).to_numpy()
    if pd.api.types.infer_dtype(series, skipna=False) not in ("string", "datetime", "date"):
        return None
    try:
        return _utc(pd.to_datetime(series, utc=True)).to_numpy()
    except (ValueError, TypeError, OverflowError):
        return None


def frame_times(frame: Any, where: str) -> Any:
    """The bar times of a frame, in this order of preference: a datetime
    index, a time column (``time``, ``timestamp``, ``date``, ``datetime``
    in any letter case), an index of that name, an unnamed first column
    of dates. Raises ValueError naming what was looked for otherwise."""
    import pandas as pd  # type: ignore[import-not-found, import-untyped, unused-ignore]

    index = frame.index
    if isinstance(index, pd.DatetimeIndex):
        # Read in place: a Series made of the index costs more than the
        # rest of reading a frame.
        if index.tz is not None:
            index = index.tz_convert("UTC").tz_localize(None)
        return index.to_numpy()
    names = frame.columns.tolist()
    found = next((n for key in TIME_NAMES for n in names if isinstance(n, str) and n.strip().lower() == key), None)
    if found is not None:
        return _times_of(frame[found], where, f"{found!r} column")
    if is_time_name(index.name):
        return _times_of(index.to_series(), where, f"{index.name!r} index")
    if names and _unnamed(names[0]):
        dates = _dates_or_none(frame.iloc[:, 0])
        if dates is not None:
            return dates
    raise ValueError(
        f"{where}: the DataFrame has no times: it needs a datetime index, a 'time', 'timestamp', 'date'"
        " or 'datetime' column (any letter case), or dates in an unnamed first column;"
        " row numbers are not taken as times"
    )


def _level_of_fields(levels: Iterable[Any]) -> bool:
    lowered = {v.strip().lower() for v in levels if isinstance(v, str)}
    return all(name in lowered for name in _PRICE_NAMES)


def split_symbols(frame: Any) -> dict[str, Any] | None:
    """A frame with two column levels, one of them the bar fields ("Open",
    "Close", ...) and the other the symbols, as one frame per symbol in
    column order; None for any other frame. This is how a download of
    several tickers comes, either way round."""
    columns = frame.columns
    if getattr(columns, "nlevels", 1) != 2:
        return None
    fields_first = _level_of_fields(columns.get_level_values(0))
    if not fields_first and not _level_of_fields(columns.get_level_values(1)):
        return None
    symbol_level = 1 if fields_first else 0
    out: dict[str, Any] = {}
    for symbol in dict.fromkeys(columns.get_level_values(symbol_level).tolist()):
        if not isinstance(symbol, str):
            raise TypeError(f"symbols must be str, not {type(symbol).__name__}: {symbol!r}")
        out[symbol] = frame.xs(symbol, axis=1, level=symbol_level)
    return out
