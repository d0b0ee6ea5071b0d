"""The indicator catalogue as text for the command line: one line per type,
or everything about one type, with an expression ready to paste into a
specification."""

from __future__ import annotations

import json
from typing import Any

from ._catalogue import Row, aliases, find, lookup, rows
from ._spec_check import plain_number

__all__ = ["describe", "listing", "resolve"]

_KINDS = {"P": "positive integer", "R": "real number", "I": "integer (32-bit)", "U": "integer >= 0 (32-bit)"}


def _signature(row: Row) -> str:
    return f"{row.name}({', '.join(p.name for p in row.params)})"


def listing() -> str:
    """Every type by family: its parameters, outputs and summary."""
    lines: list[str] = []
    family = None
    table = rows()
    # A few signatures are long; the column fits the others.
    width = min(max(len(_signature(r)) for r in table.values()), 34)
    for row in table.values():
        if row.family != family:
            family = row.family
            lines += ["", family] if lines else [family]
        outputs = f" -> {', '.join(row.outputs)}" if row.outputs else ""
        lines.append(f"  {_signature(row).ljust(width)}  {row.summary}{outputs}")
    lines += ["", f"{len(table)} types. `indicators NAME` describes one."]
    return "\n".join(lines)


def resolve(name: str) -> Row:
    """The row of a name as typed on a command line: exact, an alias, or
    the one name equal but for letter case; else ScreenerError with the
    nearest names."""
    row = find(name)
    if row is not None:
        return row
    folded = [n for n in [*rows(), *aliases()] if n.lower() == name.lower()]
    if len(folded) == 1:
        found = find(folded[0])
        assert found is not None
        return found
    return lookup(name)


def _example(row: Row) -> dict[str, Any]:
    params = [int(v) if v.is_integer() else v for v in row.typical]
    return {"kind": "indicator", "name": row.name, "params": params}


def describe(row: Row) -> str:
    """Everything the catalogue says about one type."""
    lines = [f"{_signature(row)}  ({row.family})", f"  {row.summary}"]
    other = [a for a, target in aliases().items() if target == row.name]
    if other:
        lines.append(f"  also named: {', '.join(other)}")
    lines.append("  parameters:" if row.params else "  parameters: none")
    for k, (param, typical) in enumerate(zip(row.params, row.typical)):
        lines.append(f"    #{k} {param.name}: {_KINDS.get(param.kind, param.rule)}, typically {plain_number(typical)}")
    if row.outputs:
        lines.append(f"  outputs (\"field\"): {', '.join(row.outputs)} (the first is the value without a field)")
    else:
        lines.append("  outputs: one value (no \"field\")")
    feeds = [r for r in row.reads if r not in ("close", "bar", "timestamp")]
    reads = "the close" if "close" in row.reads else "the whole bar"
    if "timestamp" in row.reads:
        reads += " and its time"
    if feeds:
        reads += f"; also the {', '.join(feeds)} feed{'s' if len(feeds) > 1 else ''}"
        if row.optional_feed:
            reads += " when supplied"
    lines.append(f"  reads: {reads}")
    if row.warmup is not None:
        about = "about " if row.nominal_warmup else ""
        bars = "bar" if row.warmup == 1 else "bars"
        lines.append(f"  warm-up: {about}{row.warmup} {bars} with the typical parameters")
    lines.append(f"  in a specification: {json.dumps(_example(row))}")
    return "\n".join(lines)
