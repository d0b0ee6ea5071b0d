"""The pandas accessor ``df.tolvex.<type>(...)`` (and ``series.tolvex``),
one method per registered type named in snake case (``rsi``,
``bollinger_bands``, ``macd``), generated from the registry rows.

pandas is never imported here: the accessor is registered when the user's
program imports pandas (at once when it already has).
"""

from __future__ import annotations

import importlib.abc
import importlib.machinery
import re
import sys
from collections.abc import Sequence
from types import ModuleType
from typing import Any, Callable

__all__ = ["install", "snake_name"]

_WORD = re.compile(r"[A-Z]+(?=[A-Z][a-z])|[A-Z]?[a-z]+\d*|[A-Z]+\d*|\d+")


def snake_name(name: str) -> str:
    """``BollingerBands`` -> ``bollinger_bands``, ``OIPriceDivergence`` ->
    ``oi_price_divergence``."""
    return "_".join(w.lower() for w in _WORD.findall(name))


def _method(row: Any, snake: str) -> Callable[..., Any]:
    name = row.name

    def method(self: Any, *params: Any, **kwargs: Any) -> Any:
        from .indicators import compute

        return compute(name, self._obj, *params, **kwargs)

    method.__name__ = method.__qualname__ = snake
    params = ", ".join(f"{p.name}={t:g}" for p, t in zip(row.params, row.typical))
    outputs = ", ".join(row.outputs) if row.outputs else "one value"
    method.__doc__ = (
        f"{snake}({params}, **side_series)\n\n{row.summary}\n\n"
        f"indicators.compute({name!r}, <this data>, ...): outputs {outputs}; reads "
        f"{', '.join(row.reads)}. More: indicators.describe({name!r})."
    )
    return method


def _accessor_class() -> type:
    from ._catalogue import aliases, find, rows

    names: dict[str, Any] = {}
    for name in [*rows(), *aliases()]:
        names.setdefault(snake_name(name), find(name))

    def __init__(self: Any, obj: Any) -> None:
        self._obj = obj

    def __dir__(self: Any) -> Sequence[str]:
        return sorted(names)

    members: dict[str, Any] = {
        "__doc__": "Every registered indicator type over this frame's bars (or this Series' closes):\n"
        "``df.tolvex.rsi(14)`` is ``indicators.compute('Rsi', df, 14)``.",
        "__init__": __init__,
        "__dir__": __dir__,
    }
    for snake, row in names.items():
        members[snake] = _method(row, snake)
    return type("TolvexAccessor", (), members)


def _register(pandas: ModuleType) -> None:
    accessor = _accessor_class()
    extensions = pandas.api.extensions
    extensions.register_dataframe_accessor("tolvex")(accessor)
    extensions.register_series_accessor("tolvex")(accessor)


class _AfterPandas(importlib.abc.MetaPathFinder):
    """Finds nothing itself: it hands out the spec the other finders find
    for pandas with a loader that registers the accessor once pandas has
    run. It stays until then, since a spec may be looked up (``find_spec``)
    without being imported."""

    def __init__(self) -> None:
        self._looking = False

    def find_spec(self, fullname: str, path: Any, target: Any = None) -> importlib.machinery.ModuleSpec | None:
        if fullname != "pandas" or self._looking:
            return None
        self._looking = True
        try:
            spec: importlib.machinery.ModuleSpec | None = None
            for finder in sys.meta_path:
                find = getattr(finder, "find_spec", None)
                spec = find(fullname, path, target) if find is not None else None
                if spec is not None:
                    break
        finally:
            self._looking = False
        loader = None if spec is None else spec.loader
        if spec is None or loader is None or not hasattr(loader, "exec_module"):
            return spec
        run = loader.exec_module

        def exec_module(module: ModuleType) -> None:
            run(module)
            if self in sys.meta_path:
                sys.meta_path.remove(self)
            _register(module)

        setattr(loader, "exec_module", exec_module)
        return spec


def install() -> None:
    """Registers the accessor now if pandas is loaded, else as soon as it
    is."""
    pandas = sys.modules.get("pandas")
    if pandas is not None:
        _register(pandas)
    elif not any(isinstance(f, _AfterPandas) for f in sys.meta_path):
        sys.meta_path.insert(0, _AfterPandas())
