"""Checks a specification's indicators against the catalogue before it runs.

The screener accepts any indicator name and parameter list when it reads
a specification; a name it does not know fails only when data first
reaches it, surplus parameters are ignored and a ``field`` the type does
not publish reads as no value at all, so the condition silently never
holds. The Python layer checks every indicator expression up front: the
name (with the nearest registered names when it is unknown), the number
of parameters and the kind of each, and the output field. Where the
screener has a text for the same fault, the message is that text.
"""

from __future__ import annotations

import difflib
import json
import math
from collections.abc import Sequence
from typing import Any

from ._catalogue import Param, Row, lookup
from ._errors import ErrorKind, ScreenerError

__all__ = ["check_indicator", "check_spec", "plain_number"]

# The registry's tolerance for a whole number: double precision's epsilon.
_EPSILON = 2.220446049250313e-16


def plain_number(value: float) -> str:
    """A number as the registry writes it: the fewest digits that read
    back, never an exponent (3.0 is 3, 1e-7 is 0.0000001)."""
    if value.is_integer():
        return ("-" if math.copysign(1.0, value) < 0 else "") + str(abs(int(value)))
    text = repr(value)
    if "e" not in text:
        return text
    digits, exponent = text.split("e")
    sign = "-" if digits.startswith("-") else ""
    digits = digits.lstrip("-").replace(".", "")
    point = 1 + int(exponent)
    if point <= 0:
        return f"{sign}0.{'0' * -point}{digits}"
    return f"{sign}{digits.ljust(point, '0')}"


def _whole(value: float) -> bool:
    return abs(value - math.trunc(value)) <= _EPSILON


def _param_fault(param: Param, k: int, value: float) -> str | None:
    """The registry's reason for refusing ``value`` at position ``k``."""
    if not math.isfinite(value):
        return f"parameter #{k} must be finite"
    if param.kind == "P" and not (value > 0 and _whole(value)):
        return f"parameter #{k} must be a positive integer, got {plain_number(value)}"
    if param.kind == "I" and not (_whole(value) and -(2**31) <= value <= 2**31 - 1):
        return f"parameter #{k} must be an i32, got {plain_number(value)}"
    if param.kind == "U" and not (0 <= value <= 2**32 - 1 and _whole(value)):
        return f"parameter #{k} must be a u32, got {plain_number(value)}"
    return None


def _takes(row: Row) -> str:
    if not row.params:
        return f"{row.name} takes no parameters"
    names = ", ".join(p.name for p in row.params)
    count = len(row.params)
    return f"{row.name} takes {count} parameter{'s' if count != 1 else ''} ({names})"


def check_indicator(name: str, params: Sequence[float], field: str | None) -> Row:
    """The row of one indicator expression; ScreenerError when the name,
    the parameters or the field would not give a value."""
    row = lookup(name)
    prefix = f"unknown indicator: {name}: invalid parameters for indicator {row.name}: "
    for k, param in enumerate(row.params):
        if k >= len(params):
            raise ScreenerError(f"{prefix}missing parameter #{k}; {_takes(row)}", ErrorKind.UNKNOWN_INDICATOR)
        fault = _param_fault(param, k, float(params[k]))
        if fault is not None:
            raise ScreenerError(f"{prefix}{fault}; {_takes(row)}", ErrorKind.UNKNOWN_INDICATOR)
    if len(params) > len(row.params):
        # The screener ignores the surplus; a period meant for a type that
        # takes none is a mistake all the same.
        raise ScreenerError(f"{prefix}{_takes(row)}, got {len(params)}", ErrorKind.UNKNOWN_INDICATOR)
    if field is not None and field not in row.outputs:
        if not row.outputs:
            raise ScreenerError(
                f"bad spec: indicator {name} has no output fields, so field {field!r} has no value;"
                " leave out \"field\" for its value",
                ErrorKind.BAD_SPEC,
            )
        near = difflib.get_close_matches(field.lower(), row.outputs, n=1, cutoff=0.6)
        hint = f" (did you mean {near[0]}?)" if near else ""
        raise ScreenerError(
            f"bad spec: indicator {name} has no output {field!r}{hint}; its outputs are {', '.join(row.outputs)}",
            ErrorKind.BAD_SPEC,
        )
    return row


def _number(value: Any) -> bool:
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def _indicators(document: Any) -> list[dict[str, Any]]:
    """Every indicator expression of a parsed specification, in document
    order (a loop, not recursion: a Python mapping may nest deeper than
    the interpreter's stack)."""
    found: list[dict[str, Any]] = []
    stack: list[Any] = [document]
    while stack:
        node = stack.pop()
        if isinstance(node, dict):
            if node.get("kind") == "indicator":
                found.append(node)
            stack.extend(reversed(list(node.values())))
        elif isinstance(node, list):
            stack.extend(reversed(node))
    return found


def check_spec(text: str) -> None:
    """Checks the indicator expressions of a specification the screener has
    read: raises ScreenerError at the first one that cannot give a value.
    Shapes the screener refused never get here; a value of a wrong shape
    is left alone."""
    try:
        document = json.loads(text)
    except (ValueError, RecursionError):
        return
    for node in _indicators(document):
        name, params, field = node.get("name"), node.get("params"), node.get("field")
        if params is None:
            params = []
        if not isinstance(name, str) or not isinstance(params, list) or not all(map(_number, params)):
            continue
        check_indicator(name, params, field if isinstance(field, str) else None)
