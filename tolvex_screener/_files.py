"""Market data files for the command line: CSV, Parquet and folders of them.

A CSV or Parquet file holds one symbol's bars, named after the file
(``data/AAPL.csv`` is AAPL). CSV files are read without pandas: a header
row, the columns ``open``, ``high``, ``low``, ``close`` and optionally
``volume`` in any letter case and any order, the times in a ``time``,
``timestamp``, ``date`` or ``datetime`` column or in an unnamed first
column (a file written by pandas with its index), as integers or ISO 8601
dates. Every fault names the file and its line. Parquet files need
pyarrow; they are read as a pandas DataFrame when pandas is installed
(with the index pandas saved in them), else column by column.
"""

from __future__ import annotations

import csv
import math
import os
from array import array
from collections.abc import Iterator, Sequence
from typing import Any

from ._data import _time
from ._errors import ScreenerError
from ._frames import TIME_NAMES
from ._order import Naming, arrange

__all__ = ["FileFault", "data_files", "kind_of", "read_csv", "read_parquet", "symbol_of"]

_PRICES = ("open", "high", "low", "close")
# What spreadsheets and data vendors write for "no value".
_MISSING = {"", "nan", "null", "none", "na", "n/a", "#n/a", "-"}
_KINDS = {".csv": "csv", ".tsv": "csv", ".txt": "csv", ".parquet": "parquet", ".pq": "parquet"}


class FileFault(Exception):
    """A data file that cannot be read, with a one-line reason that starts
    with the file's path."""


def kind_of(path: str) -> str:
    """"csv", "parquet", or "json" for any other name (and "-", stdin)."""
    return _KINDS.get(os.path.splitext(path)[1].lower(), "json")


def symbol_of(path: str) -> str:
    return os.path.splitext(os.path.basename(path))[0]


def data_files(paths: Sequence[str]) -> list[str]:
    """The files named, a folder standing for its CSV, Parquet and JSON
    files (not those of its subfolders), in name order."""
    out: list[str] = []
    for path in paths:
        if path != "-" and os.path.isdir(path):
            names = sorted(n for n in os.listdir(path) if os.path.splitext(n)[1].lower() in (*_KINDS, ".json"))
            files = [os.path.join(path, n) for n in names if os.path.isfile(os.path.join(path, n))]
            if not files:
                raise FileFault(f"{path}: no .csv, .parquet or .json file in this folder")
            out += files
        else:
            out.append(path)
    return out


def _delimiter(header: str) -> str:
    # The header line is plain names: its most frequent separator is the
    # file's (a sniffer guesses wrong on numbers with decimal commas).
    counts = {d: header.count(d) for d in (",", ";", "\t", "|")}
    best = max(counts, key=lambda d: counts[d])
    return best if counts[best] else ","


def _rows(path: str) -> Iterator[tuple[int, list[str]]]:
    """The file's rows with their line numbers, the header first."""
    try:
        with open(path, encoding="utf-8-sig", newline="") as f:
            delimiter = _delimiter(f.readline())
            f.seek(0)
            reader = csv.reader(f, delimiter=delimiter)
            for row in reader:
                yield reader.line_num, row
    except UnicodeDecodeError:
        raise FileFault(f"{path}: not UTF-8 text") from None
    except csv.Error as exc:
        raise FileFault(f"{path}: not CSV: {exc}") from None
    except OSError as exc:
        raise FileFault(f"{path}: {exc.strerror or exc}") from None


def _columns(path: str, header: list[str]) -> tuple[int, list[int], int | None, bool]:
    """Positions of the time, the prices and the volume in the header, and
    whether the time is the unnamed first column."""
    names = [h.strip().lower() for h in header]
    absent = [p for p in _PRICES if p not in names]
    if absent:
        raise FileFault(f"{path}: no {', '.join(repr(p) for p in absent)} column (the header is {', '.join(header)})")
    time = next((names.index(t) for t in TIME_NAMES if t in names), None)
    unnamed = time is None and (names[0] == "" or names[0].startswith("unnamed: "))
    if time is None and not unnamed:
        raise FileFault(f"{path}: no time column: name one 'time', 'timestamp', 'date' or 'datetime'")
    volume = names.index("volume") if "volume" in names else None
    return (0 if time is None else time), [names.index(p) for p in _PRICES], volume, unnamed


def _time_cell(cell: str, where: str) -> int:
    try:
        return int(cell)
    except ValueError:
        pass
    try:
        number = float(cell)
    except ValueError:
        number = math.nan
    if number.is_integer():
        return int(number)
    try:
        return _time(cell, where)
    except (ValueError, TypeError):
        raise FileFault(f"{where}: time {cell!r} is neither a whole number nor an ISO 8601 date") from None


def read_csv(path: str, sort: bool, dropna: bool) -> tuple[Any, ...]:
    """A CSV file's bars as ``(time, open, high, low, close, volume)``
    columns, in time order; FileFault names the line of a bad one."""
    rows = _rows(path)
    first = next(rows, None)
    if first is None:
        raise FileFault(f"{path}: empty file")
    header = first[1]
    time, prices, volume, unnamed = _columns(path, header)
    wanted = [time, *prices, *([] if volume is None else [volume])]
    names = ["time", *_PRICES, "volume"]
    times: array[int] = array("q")
    values = [array("d") for _ in range(5)]
    lines: list[int] = []
    for line, row in rows:
        if not any(cell.strip() for cell in row):
            continue
        where = f"{path}, line {line}"
        if len(row) <= max(wanted):
            raise FileFault(f"{where}: {len(row)} values, but the header names {len(header)}")
        cells = [row[i].strip() for i in wanted]
        gaps = [names[k] for k, cell in enumerate(cells) if cell.lower() in _MISSING]
        if gaps:
            if dropna:
                continue
            raise FileFault(f"{where}: no {gaps[0]} (--dropna leaves out rows with a missing value)")
        if unnamed and not lines:
            try:
                int(cells[0])
            except ValueError:
                pass
            else:
                raise FileFault(f"{path}: no time column: the unnamed first column holds row numbers, not times")
        times.append(_time_cell(cells[0], where))
        for k, cell in enumerate(cells[1:]):
            try:
                number = float(cell)
            except ValueError:
                raise FileFault(f"{where}: {names[k + 1]} {cell!r} is not a number") from None
            if not math.isfinite(number):
                raise FileFault(f"{where}: {names[k + 1]} is not finite ({cell})")
            values[k].append(number)
        if volume is None:
            values[4].append(0.0)
        lines.append(line)
    try:
        bars, _ = arrange((times, *values), path, sort, False, Naming("line", lines, "--sort"))
    except ScreenerError as exc:
        raise FileFault(exc.message.removeprefix("feed: ")) from None
    return bars


def read_parquet(path: str) -> Any:
    """A Parquet file's table: a pandas DataFrame when pandas is there,
    else a mapping of numpy columns."""
    try:
        import pyarrow.parquet as pq  # type: ignore[import-not-found, import-untyped, unused-ignore]
    except ImportError:
        raise FileFault(f"{path}: reading Parquet files needs pyarrow (pip install pyarrow)") from None
    try:
        table = pq.read_table(path)
    except OSError as exc:
        raise FileFault(f"{path}: {exc}") from None
    try:
        import pandas  # type: ignore[import-not-found, import-untyped, unused-ignore]  # noqa: F401
    except ImportError:
        return {name: table.column(name).to_numpy() for name in table.column_names}
    return table.to_pandas()
