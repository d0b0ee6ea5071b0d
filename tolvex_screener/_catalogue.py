"""The registered indicator types, read once from the native registry.

Every fact here comes from the registry rows through the native
``catalogue()`` document: names, aliases, parameter names and kinds,
outputs, inputs, warm-up with the typical parameters and the summary.
The public catalogue (`tolvex_screener.indicators`) and the checks the
Python layer makes on a specification before it runs both read it.
"""

from __future__ import annotations

import difflib
import functools
import json
from dataclasses import dataclass

from ._errors import ErrorKind, ScreenerError
from ._tolvex_indicators import catalogue as _native_catalogue

__all__ = ["Param", "Row", "aliases", "find", "lookup", "rows", "suggest"]


@dataclass(frozen=True)
class Param:
    """One parameter of a type, by position: its name, its kind letter
    (P positive integer, R finite real, I 32-bit signed, U 32-bit unsigned)
    and what that kind accepts."""

    name: str
    kind: str
    rule: str


@dataclass(frozen=True)
class Row:
    """A registered type as its registry row declares it."""

    name: str
    family: str
    params: tuple[Param, ...]
    typical: tuple[float, ...]
    # Named outputs in order, the first being the primary value; empty for
    # a single-valued type.
    outputs: tuple[str, ...]
    # "close" or "bar", then "timestamp" and the side feeds it reads
    # ("reference", "derivs", "books", "trades", "sections").
    reads: tuple[str, ...]
    optional_feed: bool
    nominal_warmup: bool
    # Warm-up with the typical parameters.
    warmup: int | None
    summary: str


@functools.lru_cache(maxsize=1)
def _load() -> tuple[dict[str, Row], dict[str, str]]:
    doc = json.loads(_native_catalogue())
    table: dict[str, Row] = {}
    for t in doc["types"]:
        table[t["name"]] = Row(
            name=t["name"],
            family=t["family"],
            params=tuple(Param(p["name"], p["kind"], p["rule"]) for p in t["params"]),
            typical=tuple(float(v) for v in t["typical"]),
            outputs=tuple(t["outputs"]),
            reads=tuple(t["reads"]),
            optional_feed=bool(t["optional_feed"]),
            nominal_warmup=bool(t["nominal_warmup"]),
            warmup=t["warmup"],
            summary=t["summary"],
        )
    return table, dict(doc["aliases"])


def rows() -> dict[str, Row]:
    """Every registered type by name, in family order."""
    return _load()[0]


def aliases() -> dict[str, str]:
    """Alternative names, each with the name of its type."""
    return _load()[1]


def find(name: str) -> Row | None:
    """The row of `name` (aliases resolved, case-sensitive), or None."""
    table, alias = _load()
    return table.get(alias.get(name, name))


def suggest(name: str, limit: int = 3) -> list[str]:
    """The registered names nearest to `name`: a name equal but for case
    first, then the closest spellings."""
    table, alias = _load()
    known = list(table) + list(alias)
    folded = [k for k in known if k.lower() == name.lower()]
    lowered = {k.lower(): k for k in known}
    close = difflib.get_close_matches(name.lower(), list(lowered), n=limit, cutoff=0.6)
    out = folded + [lowered[c] for c in close if lowered[c] not in folded]
    return out[:limit]


def lookup(name: str) -> Row:
    """The row of `name`; an unknown name raises :class:`ScreenerError`
    naming the nearest registered names."""
    row = find(name)
    if row is not None:
        return row
    message = f"unknown indicator: {name}"
    near = suggest(name)
    if near:
        message += " (did you mean " + ", ".join(near) + "?)"
    raise ScreenerError(message, ErrorKind.UNKNOWN_INDICATOR)
