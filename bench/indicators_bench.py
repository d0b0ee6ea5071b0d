"""`tolvex_screener.indicators` side by side with TA-Lib.

Run with the package importable (TA-Lib only for this benchmark:
``pip install ta-lib``):

    python bench/indicators_bench.py

Series: ``compute`` over 1,000,000 bars for seven common types against the
TA-Lib function on the same numpy arrays, each timed with its conversion
(from a mapping of columns for the bar-driven ones). Streaming: one
``update(float)`` of a handle against one ``talib.stream`` call on a
window of the latest closes, and ``peek`` and ``copy`` of handles whose
state grows with the period (their cost should grow with it, and ``peek``
should not allocate).
"""

from __future__ import annotations

import time
import tracemalloc
from typing import Any, Callable

import numpy as np

from tolvex_screener import indicators

try:
    import talib
    from talib import stream
except ImportError:  # pragma: no cover - optional peer
    talib = None

BARS = 1_000_000


def best(fn: Callable[[], Any], repeat: int = 7) -> float:
    """Best wall time of `repeat` runs, in seconds."""
    fn()
    times = []
    for _ in range(repeat):
        t0 = time.perf_counter()
        fn()
        times.append(time.perf_counter() - t0)
    return min(times)


def per_call(fn: Callable[[], Any], calls: int = 200_000) -> float:
    """Seconds per call of `fn`, best of five loops."""
    out = []
    for _ in range(5):
        t0 = time.perf_counter()
        for _ in range(calls):
            fn()
        out.append((time.perf_counter() - t0) / calls)
    return min(out)


def market(n: int, seed: int = 5) -> dict[str, np.ndarray]:
    rng = np.random.default_rng(seed)
    close = 100 * np.exp(np.cumsum(rng.normal(0.0, 0.01, n)))
    open_ = np.concatenate([[close[0]], close[:-1]])
    spread = close * rng.uniform(0.001, 0.01, n)
    return {
        "open": open_,
        "high": np.maximum(open_, close) + spread,
        "low": np.minimum(open_, close) - spread,
        "close": close,
    }


def series(bars: dict[str, np.ndarray]) -> None:
    c, h, lo = bars["close"], bars["high"], bars["low"]
    cases: list[tuple[str, Callable[[], Any], Callable[[], Any] | None]] = [
        ("Sma(14)", lambda: indicators.compute("Sma", c, 14), talib and (lambda: talib.SMA(c, 14))),
        ("Ema(14)", lambda: indicators.compute("Ema", c, 14), talib and (lambda: talib.EMA(c, 14))),
        ("Rsi(14)", lambda: indicators.compute("Rsi", c, 14), talib and (lambda: talib.RSI(c, 14))),
        ("Atr(14)", lambda: indicators.compute("Atr", bars, 14), talib and (lambda: talib.ATR(h, lo, c, 14))),
        (
            "BollingerBands(20,2)",
            lambda: indicators.compute("BollingerBands", c, 20, 2),
            talib and (lambda: talib.BBANDS(c, 20, 2, 2)),
        ),
        (
            "MacdIndicator(12,26,9)",
            lambda: indicators.compute("MacdIndicator", c, 12, 26, 9),
            talib and (lambda: talib.MACD(c, 12, 26, 9)),
        ),
        (
            "Stochastic(14,3)",
            lambda: indicators.compute("Stochastic", bars, 14, 3),
            talib and (lambda: talib.STOCHF(h, lo, c, 14, 3)),
        ),
    ]
    print(f"compute over {BARS:,} bars (ms, best of 7)")
    print(f"  {'type':24} {'tolvex':>9} {'TA-Lib':>9} {'ratio':>7}")
    for name, ours, theirs in cases:
        a = best(ours) * 1e3
        if theirs:
            b = best(theirs) * 1e3
            print(f"  {name:24} {a:9.2f} {b:9.2f} {a / b:7.2f}")
        else:
            print(f"  {name:24} {a:9.2f} {'-':>9}")


def streaming(bars: dict[str, np.ndarray]) -> None:
    closes = [float(x) for x in bars["close"][:1000]]
    print("\nstreaming, per call (µs)")
    for name, period, talib_fn in (("Sma", 14, "SMA"), ("Ema", 14, "EMA"), ("Rsi", 14, "RSI")):
        handle = indicators.Indicator(name, period)
        for x in closes:
            handle.update(x)
        it = iter(closes * 1000)
        ours = per_call(lambda: handle.update(next(it)))
        line = f"  {name}({period}).update(float) {ours * 1e6:7.3f}"
        if talib:
            window = np.array(closes[-(period * 4) :])
            fn = getattr(stream, talib_fn)
            theirs = per_call(lambda: fn(window, period))
            line += f"   talib.stream.{talib_fn} {theirs * 1e6:7.3f}"
        print(line)

    print("\npeek and copy against the state size (µs per call; allocations in 1,000 peeks)")
    for period in (10, 1000, 100_000):
        handle = indicators.Indicator("Sma", period)
        for x in bars["close"][: period + 10]:
            handle.update(float(x))
        handle.peek(100.0)
        peek = per_call(lambda: handle.peek(100.0), calls=2000)
        copy = per_call(handle.copy, calls=200)
        tracemalloc.start()
        before = tracemalloc.take_snapshot()
        for _ in range(1000):
            handle.peek(100.0)
        grown = sum(s.size_diff for s in tracemalloc.take_snapshot().compare_to(before, "filename"))
        tracemalloc.stop()
        print(f"  Sma({period:>6}) peek {peek * 1e6:9.3f}  copy {copy * 1e6:9.3f}  heap growth {grown} B")


def main() -> None:
    bars = market(BARS)
    series(bars)
    streaming(bars)


if __name__ == "__main__":
    main()
