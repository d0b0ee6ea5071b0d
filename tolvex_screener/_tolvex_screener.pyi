"""The native module (`tolvex_screener._tolvex_screener`)."""

from collections.abc import Sequence
from typing import Any, Final, Optional, final

from typing_extensions import Buffer

# (time, open, high, low, close, volume or None): one-dimensional,
# C-contiguous buffers of int64 (time) and float64 (the rest).
_Bars = tuple[Buffer, Buffer, Buffer, Buffer, Buffer, Optional[Buffer]]

__all__ = ["__version__", "Screener"]

__version__: Final[str]

@final
class Screener:
    """A screener instance driven by JSON commands.

    `unsendable`: the screener holds a streaming universe of stateful indicator
    evaluators, so a handle is bound to the thread that created it.
    """

    def __new__(cls, spec_json: str) -> Screener: ...
    def command(self, cmd_json: str) -> str:
        """Apply a command JSON and return the resulting response JSON."""
    def scan_columns(
        self, data: list[tuple[str, _Bars, Optional[_Bars], Optional[str]]] | tuple[Any, ...]
    ) -> str:
        """Run a batch scan of bars given as columns and return the result JSON.

        `data` is a list of (symbol, bars, reference, side) entries: `bars` a tuple
        (time, open, high, low, close, volume or None) of contiguous int64 and float64
        buffers, `reference` such a tuple or None, `side` the JSON text of the other
        side series or None. Raises ValueError with the error text for a failure.
        """
    def feed_columns(self, symbol: str, bars: _Bars, feeds_json: Optional[str] = None) -> None:
        """Feed bars given as columns as consecutive steps of one symbol."""
    def feed_step(self, symbols: list[str] | tuple[str, ...], bars: _Bars) -> None:
        """Feed one bar for each symbol; a rejected step changes nothing."""
    def evaluate(self) -> str:
        """Evaluate the live universe and return the result JSON."""
    def scan_needs_context(self) -> bool:
        """Whether the shards of a split scan need the context of a gather pass."""
    def scan_gather(
        self, data: list[tuple[str, _Bars, Optional[_Bars], Optional[str]]] | tuple[Any, ...]
    ) -> bytes:
        """A shard's contribution to the scan context, as bytes (data as for scan_columns)."""
    def scan_context(self, gathered: Sequence[bytes]) -> bytes:
        """Merge every shard's gathered bytes into the scan context, as bytes."""
    def scan_partial(
        self,
        data: list[tuple[str, _Bars, Optional[_Bars], Optional[str]]] | tuple[Any, ...],
        context: Optional[bytes] = None,
    ) -> bytes:
        """Scan one shard of the universe and return its partial state as bytes."""
    def scan_finish(self, partials: Sequence[bytes]) -> str:
        """Merge every shard's partial state and return the scan's response JSON: the
        result document, or the error reply of the scan's first error."""
    @staticmethod
    def version() -> str:
        """The library version."""
