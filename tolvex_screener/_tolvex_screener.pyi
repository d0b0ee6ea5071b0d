"""The native module (`tolvex_screener._tolvex_screener`)."""

from typing import Any, Final, Optional, final

from typing_extensions import Buffer, Self, disjoint_base

# (time, open, high, low, close, volume or None): one-dimensional,
# C-contiguous buffers of int64 (time) and float64 (the rest).
_Bars = tuple[Buffer, Buffer, Buffer, Buffer, Buffer, Optional[Buffer]]

__all__ = ["__version__", "Screener"]

__version__: Final[str]

def catalogue() -> str:
    """The registered indicator types and aliases as a JSON text."""

# (time, open, high, low, close, volume): int64 (time) and float64 buffers
# of one length, each but close possibly None.
_Columns = tuple[
    Optional[Buffer], Optional[Buffer], Optional[Buffer], Optional[Buffer], Buffer, Optional[Buffer]
]

def compute(
    name: str,
    params: tuple[float, ...],
    columns: _Columns,
    reference: Optional[Buffer],
    side_json: Optional[str],
    out: Buffer,
    /,
) -> None:
    """Step one indicator through a whole series and write its values into `out`.

    `columns` is (time, open, high, low, close, volume): contiguous int64 (time)
    and float64 buffers of one length, each but close possibly None; `reference`
    a float64 buffer of reference closes (NaN: none that step) or None;
    `side_json` the JSON text of the derivs, books, trades and sections series
    or None; `out` a writable float64 buffer of outputs x steps values, NaN
    where a step gives none.
    """

@disjoint_base
class Indicator:
    """A streaming evaluator of one registered indicator type, fed one bar per
    `update`. Its values are those a scan or a live feed gives for the same bars.
    """

    def __new__(cls, name: str, *params: float) -> Self: ...
    def update(self, bar: Any, /, **feeds: Any) -> Optional[float]:
        """Feed one bar; return the primary value it gives, or None.

        `bar` is a close (a number, for types that read the close), a sequence
        (time, open, high, low, close[, volume]) or a mapping with those keys
        ('time' and 'volume' optional). The side feeds of the step are the
        keywords reference (a number), deriv, orderbook, trades and
        cross_section (in their JSON forms).
        """
    def peek(self, bar: Any, /, **feeds: Any) -> Optional[float]:
        """The value `update(bar)` would return, without committing the bar.

        Its named outputs are `peeked_fields`.
        """
    def copy(self) -> Self:
        """An independent handle with the same state."""
    def __copy__(self) -> Self: ...
    @property
    def fields(self) -> dict[str, float]:
        """The named outputs of the latest update that gave a value (empty before)."""
    @property
    def peeked_fields(self) -> dict[str, float]:
        """The named outputs the latest peek gave (empty when it gave none)."""
    @property
    def warmup(self) -> int:
        """Bars of clean input after which the type is designed to give its first value."""
    @property
    def ready(self) -> bool:
        """Whether as many bars as the warm-up have been fed."""
    @property
    def steps(self) -> int:
        """The number of bars fed."""
    @property
    def name(self) -> str:
        """The registered type name."""
    @property
    def params(self) -> tuple[float, ...]:
        """The parameters the type was built with."""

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
    @staticmethod
    def version() -> str:
        """The library version."""
