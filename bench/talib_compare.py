"""Nanoseconds per bar of seven common types, side by side with TA-Lib's C
functions on the same series: this library's streaming and batch columns
come from `indicator_bench`, TA-Lib's from its batch functions called over
numpy arrays through the `ta-lib` package (a benchmark-only dependency:
`pip install ta-lib`).

Usage: python bench/talib_compare.py [--bench PATH/TO/indicator_bench] [--portable]

The series is the benchmark's own sample market, rebuilt here from the same
generator and seed (bench/sample_market.h), so both sides step through the
same 100,000 bars after the same 1,000-bar prefix. Times are the CPU time of
the calling thread, best of several runs, as in `indicator_bench`; TA-Lib
is given the timed bars only and computes its own warm-up inside them.
"""

import argparse
import subprocess
import sys
import time

import numpy as np
import talib

WARMUP_BARS = 1000
TIMED_BARS = 100_000
REPEATS = 20

# Our type and parameters, and the TA-Lib call over (open, high, low, close)
# that computes the same thing.
CASES = [
    ("Sma", "14", lambda h, l, c: talib.SMA(c, 14)),
    ("Ema", "14", lambda h, l, c: talib.EMA(c, 14)),
    ("Rsi", "14", lambda h, l, c: talib.RSI(c, 14)),
    ("Atr", "14", lambda h, l, c: talib.ATR(h, l, c, 14)),
    ("BollingerBands", "20,2", lambda h, l, c: talib.BBANDS(c, 20, 2.0, 2.0, 0)),
    ("MacdIndicator", "12,26,9", lambda h, l, c: talib.MACD(c, 12, 26, 9)),
    # %K over 14 bars and its 3-bar simple mean, unsmoothed: the fast form.
    ("Stochastic", "14,3", lambda h, l, c: talib.STOCHF(h, l, c, 14, 3, 0)),
]


class Lcg:
    """The 64-bit linear congruential generator of sample_market.h."""

    def __init__(self, seed):
        self.s = seed

    def next(self):
        self.s = (self.s * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return float(self.s >> 11) / 9007199254740992.0


def sample_bars(n, seed=20240611, pool=256, step=0.02, wick=0.005, ref_step=0.015):
    """The first n bars of the sample market with its default shape."""
    rng = Lcg(seed)
    # The side-feed pool is drawn first: per record the mid, ten tick
    # members, four trades of three draws, five book levels a side, and
    # twenty cross-section members of six draws.
    for _ in range(pool * (1 + 10 + 4 * 3 + 5 * 2 + 20 * 6)):
        rng.next()
    high = np.empty(n)
    low = np.empty(n)
    close = np.empty(n)
    c = 100.0
    for i in range(n):
        o = c
        c = max(1.0, o * (1 + (rng.next() - 0.5) * step))
        high[i] = max(o, c) * (1 + rng.next() * wick)
        low[i] = min(o, c) * (1 - rng.next() * wick)
        rng.next()  # volume
        rng.next()  # reference close
        close[i] = c
    return high, low, close


def talib_ns_per_bar(call, high, low, close):
    best = float("inf")
    for _ in range(REPEATS):
        start = time.thread_time_ns()
        call(high, low, close)
        best = min(best, time.thread_time_ns() - start)
    return best / len(close)


def ours(bench, portable):
    args = [bench] + (["--portable"] if portable else []) + [name for name, _, _ in CASES]
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        cols = line.split()
        if cols and cols[0] in {name for name, _, _ in CASES}:
            # type, params, warmup, ns/update, ns/batch, values, allocs, feeds
            found[cols[0]] = (float(cols[3]), float(cols[4]), int(cols[6]))
    return out.splitlines()[0], found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bench", default="build/indicator_bench")
    ap.add_argument("--portable", action="store_true",
                    help="run the portable build (fused multiply-add as a library call)")
    a = ap.parse_args()
    high, low, close = sample_bars(WARMUP_BARS + TIMED_BARS)
    timed = slice(WARMUP_BARS, WARMUP_BARS + TIMED_BARS)
    high, low, close = (np.ascontiguousarray(x[timed]) for x in (high, low, close))
    fma, found = ours(a.bench, a.portable)
    print(f"ns per bar over {TIMED_BARS:,} bars; TA-Lib {talib.__version__}; {fma}")
    print(f"| {'type':<30} | {'streaming':>9} | {'batch':>7} | {'TA-Lib':>7} | {'batch/TA-Lib':>12} |")
    print(f"|{'-' * 32}|{'-' * 11}|{'-' * 9}|{'-' * 9}|{'-' * 14}|")
    worst = 0.0
    for name, params, call in CASES:
        stream, batch, allocs = found[name]
        ta = talib_ns_per_bar(call, high, low, close)
        ratio = batch / ta
        worst = max(worst, ratio)
        shown = f"{name}({params})"
        note = "" if allocs == 0 else f"  ({allocs} allocations)"
        print(f"| {shown:<30} | {stream:9.2f} | {batch:7.2f} | {ta:7.2f} | {ratio:12.2f} |{note}")
    print(f"\nworst batch/TA-Lib ratio: {worst:.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
