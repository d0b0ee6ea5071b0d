"""Turns Python market data into the JSON documents the screener reads.

Candles are written in the array form ``[time, open, high, low, close,
volume]``: the screener reads it exactly like the object form, and it is
the smaller text to build and to parse. pandas is imported only when a
DataFrame is actually given.
"""

from __future__ import annotations

import datetime as _dt
import json
import math
from fractions import Fraction
from collections.abc import Iterable, Mapping, Sequence
from typing import TYPE_CHECKING, Any, TypeGuard, Union, cast

from ._frames import TIME_NAMES, frame_times
from ._order import check_times

if TYPE_CHECKING:  # pragma: no cover - typing only
    # pandas is optional and not always typed: without it the name is Any.
    import pandas  # type: ignore[import-not-found, import-untyped, unused-ignore]

__all__ = [
    "CandleLike",
    "CandlesLike",
    "ScanData",
    "SymbolData",
    "candle_row",
    "candle_rows",
    "dumps",
    "symbol_input",
]

_PRICE_KEYS = ("open", "high", "low", "close")
_TIME_COLUMNS = TIME_NAMES
_EPOCH = _dt.datetime(1970, 1, 1, tzinfo=_dt.timezone.utc)

# One bar: a mapping with "time", "open", "high", "low", "close" and an
# optional "volume", or a sequence of those values in that order.
CandleLike = Union[Mapping[str, Any], Sequence[Any]]
# One symbol's bars: a sequence of bars, a mapping of equally long columns
# ("time", "open", ...), or a pandas DataFrame.
CandlesLike = Union[Sequence[CandleLike], Mapping[str, Sequence[Any]], "pandas.DataFrame"]
# What a batch scan accepts per symbol: the bars alone, or a mapping with
# "candles" and any of the side series ("reference", "derivs", "books",
# "trades", "sections") in their JSON forms.
SymbolData = Union[CandlesLike, Mapping[str, Any]]
# What a batch scan reads: each symbol's data by symbol, or one DataFrame
# whose two column levels are the bar fields and the symbols.
ScanData = Union[Mapping[str, SymbolData], "pandas.DataFrame"]


_TIME_MIN, _TIME_MAX = -(2**63), 2**63 - 1


# Milliseconds in one tick of each datetime64 unit of fixed length.
_UNIT_MS = {
    "W": Fraction(604_800_000),
    "D": Fraction(86_400_000),
    "h": Fraction(3_600_000),
    "m": Fraction(60_000),
    "s": Fraction(1000),
    "ms": Fraction(1),
    "us": Fraction(1, 10**3),
    "ns": Fraction(1, 10**6),
    "ps": Fraction(1, 10**9),
    "fs": Fraction(1, 10**12),
    "as": Fraction(1, 10**15),
}


def _days_from_civil(year: int, month: int) -> int:
    # Days from 1970-01-01 to the first of the month, proleptic Gregorian
    # calendar, for any year (H. Hinnant's days_from_civil).
    year -= month <= 2
    era = year // 400
    yoe = year - era * 400
    doy = (153 * (month + (-3 if month > 2 else 9)) + 2) // 5
    doe = yoe * 365 + yoe // 4 - yoe // 100 + doy
    return era * 146_097 + doe - 719_468


def _datetime64_ms(value: Any, where: str) -> int:
    """Milliseconds since the epoch, floored, computed exactly: numpy's own
    cast to a coarser-to-finer unit wraps around silently where the
    result leaves the 64-bit range, and the caller must see such a time."""
    # numpy's datetime64 carries its own unit; NaT has no time at all.
    if value != value:
        raise ValueError(f"{where}: missing time (NaT)")
    import numpy as np

    unit, count = np.datetime_data(value.dtype)
    ticks = int(value.astype("int64")) * count
    if unit in ("Y", "M"):
        year, month = divmod(ticks * (12 if unit == "Y" else 1), 12)
        return _days_from_civil(1970 + year, month + 1) * 86_400_000
    if unit in _UNIT_MS:
        return math.floor(ticks * _UNIT_MS[unit])
    return int(value.astype("datetime64[ms]").astype("int64"))


def _time(value: Any, where: str) -> int:
    """A bar time as the signed 64-bit integer the screener compares.

    Datetimes become milliseconds since the epoch (naive ones are read as
    UTC), the unit the calendar-aware indicators expect.
    """
    moment = _time_value(value, where)
    # Beyond this range the screener's reader rejects the whole symbol's
    # entry without saying which bar is at fault.
    if not _TIME_MIN <= moment <= _TIME_MAX:
        raise ValueError(f"{where}: time {moment} is outside the signed 64-bit range")
    return moment


def _time_value(value: Any, where: str) -> int:
    if isinstance(value, bool):
        raise TypeError(f"{where}: time must be an integer or a datetime, not a bool")
    if isinstance(value, str):
        value = _iso_time(value, where)
    if isinstance(value, _dt.datetime):
        moment: _dt.datetime = value
        if moment.tzinfo is None:
            moment = moment.replace(tzinfo=_dt.timezone.utc)
        delta = moment - _EPOCH
        return (delta.days * 86_400 + delta.seconds) * 1000 + delta.microseconds // 1000
    if isinstance(value, _dt.date):
        return (value - _EPOCH.date()).days * 86_400_000
    if type(value).__name__ == "datetime64":
        return _datetime64_ms(value, where)
    if isinstance(value, float):
        if not value.is_integer():
            raise ValueError(f"{where}: time {value!r} is not a whole number")
        return int(value)
    if hasattr(value, "__index__"):  # int and numpy integers
        return int(value.__index__())
    raise TypeError(f"{where}: time must be an integer or a datetime, not {type(value).__name__}")


def _iso_time(text: str, where: str) -> _dt.datetime:
    # A date alone is midnight; one without an offset is UTC, as for
    # datetimes. Any other text is a mistake, never a number of its own.
    try:
        return _dt.datetime.fromisoformat(text.strip())
    except ValueError:
        raise ValueError(f"{where}: time {text!r} is not an ISO 8601 date or date and time") from None


def is_missing(value: Any) -> bool:
    """Whether a cell holds no value: None, NaN, NaT or pandas' NA."""
    if value is None:
        return True
    try:
        return bool(value != value)
    except (TypeError, ValueError):
        # pandas' NA refuses to be a bool; nothing else here does.
        return True


def _price(value: Any, name: str, where: str) -> float:
    if isinstance(value, bool):
        raise TypeError(f"{where}: {name} must be a number, not a bool")
    try:
        number = float(value)
    except (TypeError, ValueError):
        raise TypeError(f"{where}: {name} must be a number, not {value!r}") from None
    # JSON has no spelling for NaN or infinity, so such a bar cannot reach
    # the screener; saying so beats sending a document it must reject.
    if not math.isfinite(number):
        raise ValueError(f"{where}: {name} is not finite ({number!r})")
    return number


def _is_array(obj: object) -> TypeGuard[Any]:
    # numpy arrays (and their subclasses, such as record arrays) are not
    # registered as sequences; their rows are bars all the same. Looked up
    # by module name, as for DataFrames.
    return any(c.__name__ == "ndarray" and c.__module__ == "numpy" for c in type(obj).__mro__)


def _is_series(obj: object) -> bool:
    return type(obj).__module__.split(".")[0] == "pandas" and type(obj).__name__ == "Series"


# No time besides the bar's own fields.
_NO_TIME = object()


def _named_bar(candle: object) -> tuple[dict[str, Any], Any] | None:
    """A bar given by names (a mapping, a pandas Series such as a row of a
    DataFrame, a named tuple such as one of ``itertuples()``): its values
    by lower-case name, and the time it carries besides them (the
    Series' name, the tuple's ``Index``); None for a bar by position."""
    items: Iterable[tuple[Any, Any]]
    extra: Any = _NO_TIME
    if isinstance(candle, Mapping):
        items = candle.items()
    elif _is_series(candle):
        series: Any = candle
        items = zip(series.index.tolist(), series.tolist())
        if series.name is not None:
            extra = series.name
    elif isinstance(candle, tuple) and hasattr(candle, "_fields"):
        items = zip(candle._fields, candle)
    else:
        return None
    fields: dict[str, Any] = {}
    for name, value in items:
        if isinstance(name, str):
            fields.setdefault(name.strip().lower(), value)
    if extra is _NO_TIME and "index" in fields and not isinstance(candle, Mapping):
        extra = fields["index"]
    return fields, extra


def _missing_row() -> list[Any]:
    # Read as a row to drop: no price of it is a number.
    nan = math.nan
    return [0, nan, nan, nan, nan, nan]


def candle_row(candle: CandleLike, where: str = "candle", dropna: bool = False) -> list[Any]:
    """One bar as ``[time, open, high, low, close, volume]``.

    With ``dropna``, a bar with a missing value (None, NaN, NaT) comes out
    as a row of NaN prices, for the caller to drop."""
    if _is_array(candle):
        # A row of one dtype; a datetime64 time column would not share it.
        candle = cast("Sequence[Any]", list(candle))
    named = _named_bar(candle)
    if named is not None:
        fields, extra = named
        key = next((k for k in _TIME_COLUMNS if k in fields), None)
        missing = [k for k in _PRICE_KEYS if k not in fields]
        if key is None and extra is _NO_TIME:
            missing.insert(0, "time")
        if missing:
            raise ValueError(f"{where}: missing {', '.join(repr(k) for k in missing)}")
        time = fields[key] if key is not None else extra
        values = [fields[k] for k in _PRICE_KEYS]
        volume = fields.get("volume", 0.0)
    elif isinstance(candle, Sequence) and not isinstance(candle, (str, bytes)):
        if len(candle) not in (5, 6):
            raise ValueError(
                f"{where}: a bar needs 5 or 6 values (time, open, high, low, close[, volume]),"
                f" got {len(candle)}"
            )
        time, *values = candle[:5]
        volume = candle[5] if len(candle) == 6 else 0.0
    else:
        raise TypeError(f"{where}: a bar must be a mapping or a sequence, not {type(candle).__name__}")
    if dropna and (is_missing(time) or is_missing(volume) or any(map(is_missing, values))):
        return _missing_row()
    row: list[Any] = [_time(time, where)]
    row += [_price(v, k, where) for k, v in zip(_PRICE_KEYS, values)]
    row.append(_price(volume, "volume", where))
    return row


def _is_dataframe(obj: object) -> TypeGuard[pandas.DataFrame]:
    # Looked up by module name so that pandas is never imported for data
    # that is not a DataFrame.
    return type(obj).__module__.split(".")[0] == "pandas" and type(obj).__name__ == "DataFrame"


def _lower_keys(names: Iterable[Any]) -> dict[str, Any]:
    out: dict[str, Any] = {}
    for name in names:
        if isinstance(name, str):
            out.setdefault(name.strip().lower(), name)
    return out


def _count_lower(names: Iterable[Any], key: str) -> int:
    return sum(1 for n in names if isinstance(n, str) and n.strip().lower() == key)


def _dataframe_rows(frame: pandas.DataFrame, where: str, dropna: bool = False) -> list[list[Any]]:
    columns = _lower_keys(frame.columns)
    # A repeated column would be read as a whole frame per value.
    repeated = [k for k in (*_PRICE_KEYS, "volume", *_TIME_COLUMNS) if _count_lower(frame.columns, k) > 1]
    if repeated:
        raise ValueError(f"{where}: the DataFrame has more than one {', '.join(repr(k) for k in repeated)} column")
    absent = [k for k in _PRICE_KEYS if k not in columns]
    if absent:
        raise ValueError(f"{where}: the DataFrame has no {', '.join(repr(k) for k in absent)} column")
    found = frame_times(frame, where)
    # numpy's tolist() of datetime64 gives nanoseconds as plain ints for
    # some units: its elements are read one by one instead.
    times: list[Any] = list(found) if found.dtype.kind == "M" else found.tolist()
    data = [frame[columns[k]].tolist() for k in _PRICE_KEYS]
    if "volume" in columns:
        data.append(frame[columns["volume"]].tolist())
    else:
        data.append([0.0] * len(frame))
    return [candle_row(row, f"{where}, row {i}", dropna) for i, row in enumerate(zip(times, *data))]


def time_key(keys: Mapping[str, Any]) -> str | None:
    """The first time name among lower-cased keys."""
    return next((k for k in _TIME_COLUMNS if k in keys), None)


def bar_column_names(columns: Mapping[str, Any], where: str) -> list[str]:
    """The keys of a mapping of columns that hold the time, the prices and
    (when present) the volume, in that order, found in any letter case."""
    keys = _lower_keys(columns.keys())
    time = time_key(keys) or "time"
    absent = [k for k in (time, *_PRICE_KEYS) if k not in keys]
    if absent:
        raise ValueError(f"{where}: no {', '.join(repr(k) for k in absent)} column")
    names = [keys[k] for k in (time, *_PRICE_KEYS)]
    if "volume" in keys:
        names.append(keys["volume"])
    return names


def _column_rows(columns: Mapping[str, Sequence[Any]], where: str, dropna: bool = False) -> list[list[Any]]:
    series = [list(columns[n]) for n in bar_column_names(columns, where)]
    lengths = {len(s) for s in series}
    if len(lengths) > 1:
        raise ValueError(f"{where}: the columns differ in length ({sorted(lengths)})")
    return [candle_row(row, f"{where}, row {i}", dropna) for i, row in enumerate(zip(*series))]


def _is_columns(obj: Mapping[str, Any]) -> bool:
    close = next((v for k, v in obj.items() if isinstance(k, str) and k.lower() == "close"), None)
    return close is not None and not isinstance(close, (str, bytes, int, float))


def candle_rows(candles: CandlesLike, where: str = "candles", dropna: bool = False) -> list[list[Any]]:
    """A symbol's bars as a list of ``[time, open, high, low, close, volume]``
    (with ``dropna``, bars with a missing value as rows of NaN prices)."""
    if _is_dataframe(candles):
        return _dataframe_rows(candles, where, dropna)
    if _is_array(candles) and candles.dtype.names is not None:
        # A structured array: its named fields are the columns.
        return _column_rows({name: candles[name] for name in candles.dtype.names}, where, dropna)
    if isinstance(candles, Mapping):
        if not _is_columns(candles):
            raise TypeError(f"{where}: a mapping of bars needs 'time', 'open', ... columns")
        return _column_rows(candles, where, dropna)
    if isinstance(candles, (str, bytes)) or not isinstance(candles, Iterable):
        raise TypeError(f"{where}: expected a list of bars, a mapping of columns or a DataFrame")
    bars = cast("Iterable[CandleLike]", candles)
    return [candle_row(c, f"{where}, bar {i}", dropna) for i, c in enumerate(bars)]


def _ordered(rows: list[list[Any]], where: str, dropna: bool) -> list[list[Any]]:
    if dropna:
        rows = [r for r in rows if not math.isnan(r[1])]
    check_times([r[0] for r in rows], where)
    return rows


def symbol_input(data: SymbolData, symbol: str, dropna: bool = False) -> Any:
    """One symbol's entry of a batch scan's "data" document (its bars
    checked for time order; with ``dropna``, without those with a missing
    value)."""
    if isinstance(data, Mapping) and "candles" in data and not _is_dataframe(data):
        out = dict(data)
        out["candles"] = _ordered(candle_rows(data["candles"], symbol, dropna), symbol, dropna)
        if out.get("reference") is not None:
            out["reference"] = candle_rows(out["reference"], f"{symbol} reference")
        return out
    return _ordered(candle_rows(data, symbol, dropna), symbol, dropna)


def _default(value: Any) -> Any:
    # numpy scalars and arrays, and anything else that offers a plain form.
    if hasattr(value, "tolist"):
        return value.tolist()
    if hasattr(value, "item"):
        return value.item()
    if isinstance(value, (_dt.datetime, _dt.date)):
        return _time(value, "value")
    raise TypeError(f"cannot write {type(value).__name__} as JSON: {value!r}")


def dumps(document: Any) -> str:
    """Compact JSON for the screener; NaN and infinity are refused."""
    try:
        return json.dumps(document, separators=(",", ":"), allow_nan=False, default=_default)
    except ValueError as exc:
        raise ValueError(f"cannot write the document as JSON: {exc}") from None
