"""Scan results for the command line: plain-text tables and CSV."""

from __future__ import annotations

import csv
import io
import math
from collections.abc import Collection

from ._types import ScanResult

__all__ = ["format_csv", "format_number", "format_summary", "format_table"]

# Enough for a currency pair's fifth decimal and a price in the
# thousands' cents; the document itself keeps 8 decimals.
SIGNIFICANT = 7


def format_number(value: float | None) -> str:
    """A value to ``SIGNIFICANT`` significant digits, without trailing
    zeros: 1.23456 stays 1.23456, not 1.23; 19.0 reads 19."""
    if value is None:
        return "-"
    if not math.isfinite(value):
        return "null" if math.isnan(value) else ("inf" if value > 0 else "-inf")
    magnitude = abs(value)
    if magnitude == 0:
        return "0"
    if magnitude >= 1e15 or magnitude < 1e-6:
        return f"{value:.{SIGNIFICANT - 1}e}"
    decimals = max(0, SIGNIFICANT - 1 - math.floor(math.log10(magnitude)))
    text = f"{value:.{decimals}f}"
    return text.rstrip("0").rstrip(".") if "." in text else text


def _columns(result: ScanResult, hide: Collection[str]) -> tuple[list[str], bool]:
    labels: list[str] = []
    for match in result.matches:
        for label in match.values:
            if label not in labels and label not in hide:
                labels.append(label)
    return labels, any(m.score is not None for m in result.matches)


def format_csv(result: ScanResult) -> str:
    """The matches as CSV: symbol, score (when ranked), then each value's
    label; numbers as the document has them, no value as an empty cell."""
    labels, scored = _columns(result, ())
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(["symbol", *(["score"] if scored else []), *labels])

    def cell(value: float | None) -> str:
        return "" if value is None or math.isnan(value) else repr(value)

    for m in result.matches:
        writer.writerow([m.symbol, *([cell(m.score)] if scored else []), *(cell(m.values.get(k)) for k in labels)])
    return out.getvalue().rstrip("\n")


def format_table(result: ScanResult, hide: Collection[str] = (), score_header: str = "score") -> str:
    """One row per match: symbol, score (when ranked) and every reported
    value under its label, except the labels in ``hide``."""
    labels, scored = _columns(result, hide)
    header = ["symbol", *([score_header] if scored else []), *labels]
    rows = [
        [
            m.symbol,
            *([format_number(m.score)] if scored else []),
            *(format_number(m.values.get(label)) for label in labels),
        ]
        for m in result.matches
    ]
    widths = [max(len(row[i]) for row in [header, *rows]) for i in range(len(header))]

    def line(cells: list[str]) -> str:
        first = cells[0].ljust(widths[0])
        rest = (cell.rjust(width) for cell, width in zip(cells[1:], widths[1:]))
        return "  ".join([first, *rest]).rstrip()

    out = [line(header), line(["-" * w for w in widths])]
    out += [line(row) for row in rows]
    return "\n".join(out)


def format_summary(result: ScanResult) -> str:
    """The bookkeeping line under a table."""
    parts = [f"{len(result.matches)} match{'es' if len(result.matches) != 1 else ''}",
             f"{result.scanned} scanned"]
    if result.missing:
        parts.append(f"missing: {', '.join(result.missing)}")
    if result.stale:
        parts.append(f"stale: {', '.join(result.stale)}")
    if result.timeframe is not None:
        parts.append(f"timeframe {result.timeframe}")
    return "; ".join(parts)
