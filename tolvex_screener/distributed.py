"""A batch scan of a universe sharded over a Dask cluster.

:func:`scan` answers exactly as :func:`tolvex_screener.scan` over the
whole data, byte for byte, but steps each shard of the universe where its
data lies. Only small states travel: each shard reduces its symbols to
what the final evaluation reads (their readiness and the few step records
the condition looks back over, a size that does not grow with the number
of bars), and the driver merges them, ranks across the universe, orders
and limits. A specification that steps symbols together (a reference
symbol, or indicators that read the synthesised breadth snapshot) first
gathers the reference closes and every symbol's snapshot members from the
shards and broadcasts them once.

Failures surface as the single scan gives them: a bad bar raises the
ValueError or TypeError of the first faulty symbol in symbol order, a
rejected scan the :class:`ScreenerError` of the first error in the scan's
own order, and an exception raised while a partition is loaded is raised
here as it is.

``dask[distributed]`` is an optional dependency, imported only here;
pandas (and pyarrow for Parquet files) only for data in those forms.
"""

from __future__ import annotations

import os
from collections.abc import Iterable, Mapping, Sequence
from dataclasses import dataclass
from typing import Any, Optional

from ._columns import scan_entries
from ._data import SymbolData
from ._tolvex_screener import Screener
from ._types import ScanResult
from .api import SpecLike, _native, _result, spec_json

__all__ = ["scan"]

# One shard's data on a worker: symbol to that symbol's bars (any form
# :func:`tolvex_screener.scan` takes).
Shard = dict[str, SymbolData]


@dataclass(frozen=True)
class _Fault:
    """The first bad input of a shard: its symbol and the exception the
    single scan raises for it."""

    symbol: str
    error: BaseException


def _client(client: Any) -> Any:
    if client is not None:
        return client
    from distributed import get_client  # type: ignore[import-not-found, import-untyped, unused-ignore]

    try:
        return get_client()
    except ValueError:
        raise ValueError("no Dask client: pass client= or create a distributed.Client first") from None


# ---- Tasks run on the workers ---------------------------------------------


# A Screener may only be freed on the thread that made it, so no exception
# that leaves a task keeps one alive through its traceback: an exception is
# kept only once its own traceback is dropped, and no frame that holds a
# Screener is left in one.


def _first_fault(screener: Screener, shard: Shard) -> _Fault | None:
    # The symbols one by one, in symbol order, through the checks of the
    # single scan; only reached once the shard as a whole has failed.
    for symbol in sorted(shard):
        try:
            screener.scan_gather(scan_entries({symbol: shard[symbol]}))
        except (TypeError, ValueError, OverflowError) as exc:
            return _Fault(symbol, exc.with_traceback(None))
    return None


def _entries(screener: Screener, shard: Shard) -> list[Any] | _Fault:
    try:
        return scan_entries({symbol: shard[symbol] for symbol in sorted(shard)})
    except (TypeError, ValueError, OverflowError) as exc:
        failure = exc.with_traceback(None)
    return _first_fault(screener, shard) or _Fault(min(shard), failure)


def _shard_call(spec: str, shard: Shard, call: str, *args: Any) -> bytes | _Fault:
    screener = Screener(spec)
    entries = _entries(screener, shard)
    if isinstance(entries, _Fault):
        return entries
    try:
        result: bytes = getattr(screener, call)(entries, *args)
        return result
    except ValueError as exc:
        refusal = exc.with_traceback(None)
    # A bar value that is not finite; any other refusal is the context's,
    # which every shard would meet alike.
    fault = _first_fault(screener, shard)
    del screener
    if fault is None:
        raise refusal
    return fault


def _gather_task(spec: str, shard: Shard) -> bytes | _Fault:
    return _shard_call(spec, shard, "scan_gather")


def _partial_task(spec: str, shard: Shard, context: Optional[bytes]) -> bytes | _Fault:
    return _shard_call(spec, shard, "scan_partial", context)


def _symbols_of(shard: Shard) -> list[str]:
    return list(shard)


def _without(shard: Shard, symbols: frozenset[str]) -> Shard:
    return {s: v for s, v in shard.items() if s not in symbols}


def _pieces(shard: Shard, symbols: frozenset[str]) -> Shard:
    return {s: v for s, v in shard.items() if s in symbols}


def _joined(pieces: Sequence[Shard]) -> Shard:
    # A symbol whose rows several partitions hold: its rows in partition
    # order, as one frame.
    import pandas as pd  # type: ignore[import-not-found, import-untyped, unused-ignore]

    parts: dict[str, list[Any]] = {}
    for piece in pieces:
        for symbol, frame in piece.items():
            parts.setdefault(symbol, []).append(frame)
    return {s: pd.concat(frames) for s, frames in parts.items()}


def _frame_shard(frame: Any, column: str) -> Shard:
    """A partition with a symbol column as symbol to that symbol's rows,
    in the partition's row order."""
    if column not in frame.columns:
        raise ValueError(f"the data has no {column!r} column")
    out: Shard = {}
    for symbol, rows in frame.groupby(column, sort=False):
        if not isinstance(symbol, str):
            raise TypeError(f"symbols must be str, not {type(symbol).__name__}: {symbol!r}")
        out[symbol] = rows.drop(columns=column)
    return out


def _file_symbol(path: str) -> str:
    # A Hive-style folder (symbol=XYZ/part.parquet) names the symbol;
    # otherwise the file's name does.
    parent = os.path.basename(os.path.dirname(path))
    if parent.startswith("symbol="):
        return parent[len("symbol=") :]
    name = os.path.basename(path)
    return name[: -len(".parquet")] if name.endswith(".parquet") else os.path.splitext(name)[0]


def _parquet_shard(path: str, column: str) -> Shard:
    import pandas as pd

    frame = pd.read_parquet(path)
    if column in frame.columns:
        return _frame_shard(frame, column)
    return {_file_symbol(path): frame}


# ---- The driver -----------------------------------------------------------


def _parquet_files(paths: Iterable[str | os.PathLike[str]]) -> list[str]:
    files: list[str] = []
    for p in paths:
        path = os.fspath(p)
        if os.path.isdir(path):
            found = sorted(
                os.path.join(root, name)
                for root, _, names in os.walk(path)
                for name in names
                if name.endswith(".parquet")
            )
            files.extend(found)
        else:
            files.append(path)
    return files


def _is_dask_frame(data: Any) -> bool:
    return type(data).__module__.split(".")[0] in ("dask", "dask_expr") and hasattr(data, "to_delayed")


def _shards(client: Any, data: Any, partitions: int | None, column: str) -> list[Any]:
    """Futures of the shards, each resolving on a worker to symbol -> bars."""
    if _is_dask_frame(data):
        if column not in data.columns:
            raise ValueError(f"the Dask DataFrame has no {column!r} column")
        frames = client.compute(data.to_delayed())
        return [client.submit(_frame_shard, f, column, pure=False) for f in frames]
    if isinstance(data, Mapping):
        for symbol in data:
            if not isinstance(symbol, str):
                raise TypeError(f"symbols must be str, not {type(symbol).__name__}: {symbol!r}")
        symbols = sorted(data)
        if partitions is None:
            partitions = 2 * max(1, len(client.scheduler_info().get("workers", {})))
        n = max(1, min(partitions, len(symbols)))
        # Contiguous runs of the symbol order keep each shard's own
        # first-fault search in step with the universe's.
        size = -(-len(symbols) // n) if symbols else 0
        cuts = [{s: data[s] for s in symbols[i : i + size]} for i in range(0, len(symbols), size or 1)]
        # Scattered inside a list: a dict alone would be scattered value by value.
        return [client.scatter([c])[0] for c in cuts] or [client.scatter([{}])[0]]
    if isinstance(data, (list, tuple)) and all(isinstance(p, (str, os.PathLike)) for p in data):
        return [client.submit(_parquet_shard, f, column, pure=False) for f in _parquet_files(data)]
    raise TypeError(
        "data must be a mapping of symbol to candles, a Dask DataFrame with a symbol column, "
        f"or a list of Parquet files or folders, not {type(data).__name__}"
    )


def _regroup(client: Any, shards: list[Any]) -> list[Any]:
    """Shards in which no symbol repeats: a symbol that several shards
    hold (a symbol column spread over partitions) is joined in one shard of
    its own, moving only that symbol's rows."""
    held = client.gather([client.submit(_symbols_of, s, pure=False) for s in shards])
    seen: dict[str, int] = {}
    for symbols in held:
        for s in symbols:
            seen[s] = seen.get(s, 0) + 1
    split = frozenset(s for s, n in seen.items() if n > 1)
    if not split:
        return shards
    kept = [client.submit(_without, s, split, pure=False) for s in shards]
    pieces = [client.submit(_pieces, s, split, pure=False) for s in shards]
    return [*kept, client.submit(_joined, pieces, pure=False)]


def _states(results: Sequence[bytes | _Fault]) -> list[bytes] | BaseException:
    """The shards' states, or the exception of the first faulty symbol."""
    faults = [r for r in results if isinstance(r, _Fault)]
    if faults:
        return min(faults, key=lambda f: f.symbol).error
    return [r for r in results if isinstance(r, bytes)]


def scan(
    spec: SpecLike,
    data: Mapping[str, SymbolData] | Any,
    client: Any = None,
    *,
    partitions: int | None = None,
    symbol_column: str = "symbol",
) -> ScanResult:
    """Runs one batch scan of ``data`` with ``spec`` on a Dask cluster.

    ``data`` is a mapping of symbol to candles (any form
    :func:`tolvex_screener.scan` takes; cut into ``partitions`` shards, by
    default two per worker, and sent to the workers), a Dask DataFrame
    with a ``symbol_column`` (each partition scanned on its worker), or a
    list of Parquet files or folders of them (each file read and scanned on
    a worker; the symbol is its ``symbol_column`` or else the file's name,
    or ``XYZ`` under a ``symbol=XYZ`` folder). ``client`` is a
    ``distributed.Client``, by default the current one. The workers must be
    able to import this package.

    The result equals ``tolvex_screener.scan(spec, whole_data)`` exactly.
    """
    text = spec_json(spec)
    # Each native call gets a Screener of its own, dropped at once: see above.
    needs_context = _native(text).scan_needs_context()  # a bad specification fails here
    client = _client(client)
    shards = _regroup(client, _shards(client, data, partitions, symbol_column))
    context: Any = None
    if needs_context:
        gathered = _states(client.gather([client.submit(_gather_task, text, s, pure=False) for s in shards]))
        if isinstance(gathered, BaseException):
            raise gathered
        # One copy per worker, not one per shard.
        context = client.scatter(_native(text).scan_context(gathered), broadcast=True)
    partials = _states(client.gather([client.submit(_partial_task, text, s, context, pure=False) for s in shards]))
    if isinstance(partials, BaseException):
        raise partials
    return _result(_native(text).scan_finish(partials))
