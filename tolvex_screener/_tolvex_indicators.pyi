"""The native indicator registry (`tolvex_screener._tolvex_indicators`)."""

from typing import Any, Optional

from typing_extensions import Buffer, Self, disjoint_base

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
