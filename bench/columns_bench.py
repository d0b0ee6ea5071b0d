"""Python data straight into the engine, side by side with numpy + TA-Lib.

Run with the package installed (TA-Lib only for this benchmark:
``pip install ta-lib``; pandas and polars when present):

    python bench/columns_bench.py            # scan and live
    python bench/columns_bench.py memory     # peak memory of a large scan

Scan: 500 symbols x 2,000 bars, close > Sma(50) and Rsi(14) < 70, ranked
by Roc(20), from numpy arrays, pandas and polars DataFrames and JSON text,
against TA-Lib computing the same three indicators plus the condition and
ranking in numpy. Live: 100 symbols x 5 indicators, one bar each then an
evaluation, per symbol-bar, against five TA-Lib streaming functions per
symbol. Memory: 2,000 x 2,500 bars from DataFrames, peak resident size
against the size of the input columns.
"""

from __future__ import annotations

import json
import resource
import subprocess
import sys
import time
from typing import Any

import numpy as np

from tolvex_screener import LiveScreener, Screener, scan
from tolvex_screener.api import _scan_command

try:
    import talib
    from talib import stream
except ImportError:  # pragma: no cover - optional peer
    talib = None

SYMBOLS, BARS = 500, 2000


def ind(name: str, *params: float) -> dict[str, Any]:
    return {"kind": "indicator", "name": name, "params": list(params)}


def walks(symbols: int, bars: int, seed: int = 7) -> dict[str, dict[str, np.ndarray]]:
    rng = np.random.default_rng(seed)
    out = {}
    t = 1_600_000_000_000 + 60_000 * np.arange(bars, dtype=np.int64)
    for k in range(symbols):
        close = 100 * np.exp(np.cumsum(rng.normal(0.0002, 0.01, bars)))
        open_ = np.concatenate([[close[0]], close[:-1]])
        spread = close * rng.uniform(0.001, 0.01, bars)
        out[f"S{k:04d}"] = {
            "time": t,
            "open": open_,
            "high": np.maximum(open_, close) + spread,
            "low": np.minimum(open_, close) - spread,
            "close": close,
            "volume": rng.uniform(1e3, 1e5, bars),
        }
    return out


def best_of(runs: int, fn: Any) -> float:
    best = float("inf")
    for _ in range(runs):
        t0 = time.perf_counter()
        fn()
        best = min(best, time.perf_counter() - t0)
    return best


SCAN_SPEC = {
    "universe": [f"S{k:04d}" for k in range(SYMBOLS)],
    "condition": {
        "type": "all",
        "conditions": [
            {"type": "cmp", "left": {"kind": "price", "field": "close"}, "op": "gt", "right": ind("Sma", 50)},
            {"type": "cmp", "left": ind("Rsi", 14), "op": "lt", "right": {"kind": "const", "value": 70}},
        ],
    },
    "rank": {"by": ind("Roc", 20), "desc": True},
}


def talib_scan(data: dict[str, dict[str, np.ndarray]]) -> list[str]:
    scored = []
    for symbol, c in data.items():
        close = c["close"]
        sma = talib.SMA(close, 50)[-1]
        rsi = talib.RSI(close, 14)[-1]
        roc = talib.ROC(close, 20)[-1]
        if close[-1] > sma and rsi < 70:
            scored.append((-roc, symbol))
    scored.sort()
    return [s for _, s in scored]


def bench_scan() -> None:
    data = walks(SYMBOLS, BARS)
    print(f"scan, {SYMBOLS} symbols x {BARS} bars (best of 5):")
    arrays_s = best_of(5, lambda: scan(SCAN_SPEC, data))
    rows: list[tuple[str, float]] = [("numpy arrays", arrays_s)]
    try:
        import pandas as pd

        frames = {
            s: pd.DataFrame({k.capitalize(): v for k, v in c.items() if k != "time"},
                            index=pd.DatetimeIndex(c["time"].astype("datetime64[ms]")))
            for s, c in data.items()
        }
        rows.append(("pandas DataFrames", best_of(5, lambda: scan(SCAN_SPEC, frames))))
    except ImportError:
        pass
    try:
        import polars as pl

        pframes = {s: pl.DataFrame({"Date": c["time"].astype("datetime64[ms]"), **{k: v for k, v in c.items() if k != "time"}})
                   for s, c in data.items()}
        rows.append(("polars DataFrames", best_of(5, lambda: scan(SCAN_SPEC, pframes))))
    except ImportError:
        pass
    screener = Screener(json.dumps(SCAN_SPEC))
    text = _scan_command(data)
    rows.append(("JSON text through command", best_of(3, lambda: screener.command(text))))
    expected = scan(SCAN_SPEC, data).symbols
    if talib is not None:
        peer = best_of(5, lambda: talib_scan(data))
        assert talib_scan(data) == expected, "TA-Lib and the screener disagree"
        rows.append(("numpy + TA-Lib", peer))
    for name, seconds in rows:
        ratio = f"  {seconds / peer:5.2f}x TA-Lib" if talib is not None else ""
        print(f"  {name:28s} {seconds * 1e3:8.1f} ms{ratio}")
    print(f"  ({len(expected)} matches, the same list from both)")


LIVE_SYMBOLS = [f"L{k:03d}" for k in range(100)]
LIVE_SPEC = {
    "universe": LIVE_SYMBOLS,
    "condition": {
        "type": "all",
        "conditions": [
            {"type": "cmp", "left": {"kind": "price", "field": "close"}, "op": "gt", "right": ind("Sma", 20)},
            {"type": "cmp", "left": ind("Ema", 20), "op": "gt", "right": ind("BollingerBands", 20, 2)},
            {"type": "cmp", "left": ind("Rsi", 14), "op": "lt", "right": {"kind": "const", "value": 70}},
            {"type": "cmp", "left": ind("Atr", 14), "op": "gt", "right": {"kind": "const", "value": 0}},
        ],
    },
}
LIVE_WARM, LIVE_STEPS = 100, 400


def bench_live() -> None:
    data = walks(len(LIVE_SYMBOLS), LIVE_WARM + LIVE_STEPS, seed=3)
    cols = list(data.values())
    keys = ("time", "open", "high", "low", "close", "volume")
    # One array per field per step, across the universe: how live data arrives.
    steps = [{k: np.array([c[k][t] for c in cols]) for k in keys} for t in range(LIVE_WARM + LIVE_STEPS)]
    per = len(LIVE_SYMBOLS) * LIVE_STEPS
    print(f"live, {len(LIVE_SYMBOLS)} symbols x 5 indicators, one bar each then evaluate ({LIVE_STEPS} steps):")

    live = LiveScreener(LIVE_SPEC)
    for t in range(LIVE_WARM):
        live.feed_step(LIVE_SYMBOLS, steps[t])
    t0 = time.perf_counter()
    for t in range(LIVE_WARM, LIVE_WARM + LIVE_STEPS):
        live.feed_step(LIVE_SYMBOLS, steps[t])
        live.evaluate()
    step_us = (time.perf_counter() - t0) / per * 1e6

    # One bar per call, the bar as a list.
    single = LiveScreener(LIVE_SPEC)
    bars = [[[int(s["time"][k]), *(float(s[f][k]) for f in keys[1:])] for k in range(len(LIVE_SYMBOLS))] for s in steps]
    for t in range(LIVE_WARM):
        for sym, bar in zip(LIVE_SYMBOLS, bars[t]):
            single.feed(sym, bar)
    t0 = time.perf_counter()
    for t in range(LIVE_WARM, LIVE_WARM + LIVE_STEPS):
        for sym, bar in zip(LIVE_SYMBOLS, bars[t]):
            single.feed(sym, bar)
        single.evaluate()
    feed_us = (time.perf_counter() - t0) / per * 1e6

    raw = Screener(json.dumps(LIVE_SPEC))
    texts = [[json.dumps({"cmd": "feed", "symbol": sym, "candle": bar}) for sym, bar in zip(LIVE_SYMBOLS, row)] for row in bars]
    for t in range(LIVE_WARM):
        for cmd in texts[t]:
            raw.command(cmd)
    t0 = time.perf_counter()
    for t in range(LIVE_WARM, LIVE_WARM + LIVE_STEPS):
        for cmd in texts[t]:
            raw.command(cmd)
        raw.command('{"cmd":"evaluate"}')
    json_us = (time.perf_counter() - t0) / per * 1e6

    rows = [("LiveScreener.feed_step + evaluate", step_us), ("LiveScreener.feed per bar + evaluate", feed_us),
            ("JSON text through command", json_us)]
    if talib is not None:
        # Five streaming handles per symbol, opened on the warm-up bars and
        # updated with each new bar from Python.
        handles = []
        for c in cols:
            h, lo, cl = c["high"][:LIVE_WARM], c["low"][:LIVE_WARM], c["close"][:LIVE_WARM]
            handles.append((stream.SMA(cl, 20), stream.EMA(cl, 20), stream.RSI(cl, 14),
                            stream.ATR(h, lo, cl, 14), stream.BBANDS(cl, 20, 2, 2)))
        highs = [c["high"].tolist() for c in cols]
        lows = [c["low"].tolist() for c in cols]
        closes = [c["close"].tolist() for c in cols]
        t0 = time.perf_counter()
        for t in range(LIVE_WARM, LIVE_WARM + LIVE_STEPS):
            for k, (sma, ema, rsi, atr, bb) in enumerate(handles):
                close = closes[k][t]
                sma.update(close)
                ema.update(close)
                rsi.update(close)
                atr.update(highs[k][t], lows[k][t], close)
                bb.update(close)
        peer = (time.perf_counter() - t0) / per * 1e6
        rows.append(("TA-Lib stream, 5 handles", peer))
    for name, us in rows:
        ratio = f"  {us / peer:5.2f}x TA-Lib" if talib is not None else ""
        print(f"  {name:38s} {us:7.2f} us per symbol-bar{ratio}")


MEMORY_CODE = """
import resource, sys
sys.path[:0] = {path!r}
import numpy as np, pandas as pd
from tolvex_screener import scan
sys.path.insert(0, {bench!r})
from columns_bench import walks, ind
def rss():
    with open("/proc/self/statm") as f:
        return int(f.read().split()[1]) * resource.getpagesize()
start = rss()
# One symbol at a time, so that no freed scratch memory of the input's
# size is left for the scan to reuse.
frames = {{}}
for k in range({symbols}):
    c = walks(1, {bars}, seed=k)["S0000"]
    frames[f"S{{k:04d}}"] = pd.DataFrame({{n: v for n, v in c.items() if n != "time"}},
                                       index=pd.DatetimeIndex(c["time"].astype("datetime64[ms]")))
size = sum(f.memory_usage(index=True, deep=False).sum() for f in frames.values())
before = rss()
spec = {{"universe": list(frames), "condition": {{"type": "cmp", "left": {{"kind": "price", "field": "close"}},
        "op": "gt", "right": ind("Sma", 50)}}}}
scan(spec, frames)
peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss * 1024
print(size, start, before, peak)
"""


def bench_memory(symbols: int = 2000, bars: int = 2500) -> None:
    import os

    here = os.path.dirname(os.path.abspath(__file__))
    code = MEMORY_CODE.format(path=sys.path, bench=here, symbols=symbols, bars=bars)
    out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True)
    size, start, before, peak = (int(x) for x in out.stdout.split())
    mb = 1 << 20
    print(f"memory, scan of {symbols} x {bars} bars from DataFrames:")
    print(f"  input columns                          {size / mb:6.0f} MB")
    print(f"  resident before the input was built    {start / mb:6.0f} MB (interpreter, numpy, pandas)")
    print(f"  resident with the input, before scan   {before / mb:6.0f} MB")
    print(f"  peak resident                          {peak / mb:6.0f} MB: {peak / size:.2f}x the input;"
          f" {(peak - start) / size:.2f}x above the interpreter's own")


def main() -> None:
    if talib is None:
        print("(TA-Lib is not installed: pip install ta-lib for the side-by-side figures)")
    which = sys.argv[1:] or ["scan", "live"]
    if "scan" in which:
        bench_scan()
    if "live" in which:
        bench_live()
    if "memory" in which:
        bench_memory()
    resource.getrusage(resource.RUSAGE_SELF)


if __name__ == "__main__":
    main()
