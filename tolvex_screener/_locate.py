"""Finds where a data document the screener refused is at fault.

The screener reads a symbol's entry as one of two shapes and, when it
fits neither, says only that ("data did not match any variant of untagged
enum SymbolInput"), with no symbol and no row: in a file of thousands of
bars that is no help. This reads the parsed document again, record by
record, with the rules of the screener's reader, and names the first
symbol, series and row that break one.
"""

from __future__ import annotations

from collections.abc import Mapping
from typing import Any, Union

__all__ = ["candles_of", "locate"]

# A field: its name, what it holds, and whether it may be left out.
# What it holds: "int", "float", "bool", "side", or ("list", record) /
# ("lists", record) for an array of records / of arrays of records.
Kind = Union[str, tuple[str, "Record"]]
Record = tuple[str, tuple[tuple[str, Kind, bool], ...]]

_F = "float"
CANDLE: Record = ("candle", (("time", "int", True), ("open", _F, True), ("high", _F, True),
                             ("low", _F, True), ("close", _F, True), ("volume", _F, False)))
TICK: Record = ("derivatives tick", (
    *((name, _F, True) for name in (
        "funding_rate", "mark_price", "index_price", "futures_price", "open_interest", "long_size",
        "short_size", "taker_buy_volume", "taker_sell_volume", "long_liquidation", "short_liquidation")),
    ("timestamp", "int", False),
))
LEVEL: Record = ("level", (("price", _F, True), ("size", _F, True)))
BOOK: Record = ("order book", (("bids", ("list", LEVEL), True), ("asks", ("list", LEVEL), True)))
TRADE: Record = ("trade", (("price", _F, True), ("size", _F, True), ("side", "side", True),
                           ("timestamp", "int", False)))
MEMBER: Record = ("cross-section member", (("change", _F, True), ("volume", _F, True),
                                           ("new_high", "bool", False), ("new_low", "bool", False)))
SECTION: Record = ("cross-section", (("members", ("list", MEMBER), True), ("timestamp", "int", False)))
# A symbol's series, in the order of their array form.
SERIES: tuple[tuple[str, Kind], ...] = (
    ("candles", ("list", CANDLE)), ("reference", ("list", CANDLE)), ("derivs", ("list", TICK)),
    ("books", ("list", BOOK)), ("trades", ("lists", TRADE)), ("sections", ("list", SECTION)),
)


def _json_type(value: Any) -> str:
    if value is None:
        return "null"
    if isinstance(value, bool):
        return "a boolean"
    if isinstance(value, (int, float)):
        return f"the number {value!r}"
    if isinstance(value, str):
        return f"the string {value!r}"
    return "an array" if isinstance(value, list) else "an object"


def _value(value: Any, kind: Kind, where: str) -> str | None:
    if kind == "int":
        if isinstance(value, bool) or not isinstance(value, int):
            return f"{where}: expected an integer time, got {_json_type(value)}"
        if not -(2**63) <= value < 2**63:
            return f"{where}: {value} is outside the signed 64-bit range"
        return None
    if kind == "float":
        ok = isinstance(value, (int, float)) and not isinstance(value, bool)
        return None if ok else f"{where}: expected a number, got {_json_type(value)}"
    if kind == "bool":
        return None if isinstance(value, bool) else f"{where}: expected true or false, got {_json_type(value)}"
    if kind == "side":
        if value in ("buy", "sell") or (isinstance(value, dict) and list(value) in (["buy"], ["sell"])):
            return None
        return f"{where}: expected \"buy\" or \"sell\", got {_json_type(value)}"
    assert isinstance(kind, tuple)
    form, record = kind
    if not isinstance(value, list):
        return f"{where}: expected an array, got {_json_type(value)}"
    for i, item in enumerate(value):
        if form == "lists":
            fault = _value(item, ("list", record), f"{where}, row {i}")
        else:
            fault = _record(item, record, f"{where}, row {i}")
        if fault is not None:
            return fault
    return None


def _record(value: Any, record: Record, where: str) -> str | None:
    name, fields = record
    required = sum(1 for f in fields if f[2])
    if isinstance(value, list):
        if not required <= len(value) <= len(fields):
            count = str(required) if required == len(fields) else f"{required} to {len(fields)}"
            if required + 1 == len(fields):
                count = f"{required} or {len(fields)}"
            return f"{where}: a {name} has {count} values ({', '.join(f[0] for f in fields)}), got {len(value)}"
        pairs = list(zip(fields, value))
    elif isinstance(value, dict):
        absent = [f[0] for f in fields if f[2] and f[0] not in value]
        if absent:
            return f"{where}: the {name} has no {absent[0]!r}"
        pairs = [(f, value[f[0]]) for f in fields if f[0] in value]
    else:
        return f"{where}: expected a {name} (an object or an array), got {_json_type(value)}"
    for (field, kind, _), item in pairs:
        fault = _value(item, kind, f"{where}, {field}")
        if fault is not None:
            return fault
    return None


def _candles_alone(entry: Any) -> bool:
    # The two shapes: the candles alone, or the series by name or by
    # position, whose first element is itself a list of candles.
    return isinstance(entry, list) and not (
        entry and isinstance(entry[0], list) and entry[0] and isinstance(entry[0][0], (list, dict))
    )


def candles_of(entry: Any) -> list[Any] | None:
    """The candles of a symbol's entry, if it has a list of them."""
    if _candles_alone(entry):
        return entry  # type: ignore[no-any-return]
    found = entry[0] if isinstance(entry, list) else entry.get("candles") if isinstance(entry, dict) else None
    return found if isinstance(found, list) else None


def _entry(entry: Any, where: str) -> str | None:
    if _candles_alone(entry):
        return _value(entry, ("list", CANDLE), where)
    if isinstance(entry, list):
        if len(entry) > len(SERIES):
            return f"{where}: a series array has at most {len(SERIES)} elements, got {len(entry)}"
        named = dict(zip((s[0] for s in SERIES), entry))
    elif isinstance(entry, dict):
        if "candles" not in entry:
            return f"{where}: no \"candles\" (bars alone are an array of candles)"
        named = entry
    else:
        return f"{where}: expected an array of candles or an object with \"candles\", got {_json_type(entry)}"
    for key, kind in SERIES:
        if named.get(key) is not None:
            fault = _value(named[key], kind, f"{where}, {key}")
            if fault is not None:
                return fault
    return None


def locate(document: Any) -> str | None:
    """The first fault of a data document (symbol -> series), in document
    order, as "symbol S, <series>, row N: <what>"; None if none is found."""
    if not isinstance(document, Mapping):
        return None
    for symbol, entry in document.items():
        fault = _entry(entry, f"symbol {symbol}")
        if fault is not None:
            return fault
    return None
