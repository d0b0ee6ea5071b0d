"""A scan of 10,000 symbols x 2,000 bars sharded over a local Dask cluster.

For 1, 2 and 4 worker processes (one thread each): the wall time of each
phase, bar-updates per second per process, the bytes that travel in each
phase (gathered states, the broadcast context, partial states) and the
driver's merge time. The data is made on the workers, as data that already
lies there would be, so no phase moves bars. Also prints the partial state's
bytes per symbol at two series lengths, which must agree.

    PYTHONPATH=<package dir> python3 bench/distributed_bench.py [--symbols N] [--bars B]
        [--workers 1,2,4] [--spec parallel|reference|snapshot]

Needs dask[distributed] and numpy. The workers import the package from
PYTHONPATH like the driver.
"""

from __future__ import annotations

import argparse
import time
from typing import Any

import numpy as np
from distributed import Client, LocalCluster, wait

from tolvex_screener import Screener
from tolvex_screener import distributed as tsd
from tolvex_screener.api import spec_json

SPECS: dict[str, dict[str, Any]] = {
    # Symbols step apart: cross-section rank, crossing, rank and limit.
    "parallel": {
        "condition": {"type": "all", "conditions": [
            {"type": "cmp", "left": {"kind": "indicator", "name": "Sma", "params": [20]}, "op": "gt",
             "right": {"kind": "indicator", "name": "Ema", "params": [50]}},
            {"type": "cross_section", "expr": {"kind": "indicator", "name": "Rsi", "params": [14]},
             "metric": "rank", "op": "le", "value": 500},
        ]},
        "rank": {"by": {"kind": "indicator", "name": "Roc", "params": [10]}, "desc": True},
        "limit": 50,
    },
    # Steps symbols together for the reference close: gather + broadcast.
    "reference": {
        "reference": "S00000",
        "condition": {"type": "cmp", "left": {"kind": "indicator", "name": "Beta", "params": [60]},
                      "op": "gt", "right": {"kind": "const", "value": 1}},
        "rank": {"by": {"kind": "indicator", "name": "Beta", "params": [60]}, "desc": True},
        "limit": 50,
    },
    # Reads the synthesised breadth snapshot: every member of every step
    # is gathered and broadcast.
    "snapshot": {
        "condition": {"type": "cmp", "left": {"kind": "indicator", "name": "PercentAboveMa"},
                      "op": "gt", "right": {"kind": "const", "value": 50}},
    },
}


def symbol_name(k: int) -> str:
    return f"S{k:05d}"


def make_shard(first: int, count: int, bars: int) -> dict[str, Any]:
    """Symbols first..first+count-1 as numpy columns: a random walk each."""
    out = {}
    for k in range(first, first + count):
        rng = np.random.default_rng(k)
        close = 100 * np.exp(np.cumsum(rng.normal(0, 0.01, bars)))
        spread = close * 0.002
        out[symbol_name(k)] = {
            "time": np.arange(bars, dtype=np.int64) * 60_000,
            "open": close - spread / 2,
            "high": close + spread,
            "low": close - spread,
            "close": close,
            "volume": rng.uniform(1e3, 1e4, bars),
        }
    return out


def state_bytes(result: bytes | Any) -> int:
    return len(result) if isinstance(result, bytes) else 0


def run(client: Client, spec: str, symbols: int, bars: int, shards_per_worker: int) -> dict[str, float]:
    workers = len(client.scheduler_info()["workers"])
    n = workers * shards_per_worker
    size = -(-symbols // n)
    cuts = [(i, min(size, symbols - i)) for i in range(0, symbols, size)]
    shards = [client.submit(make_shard, first, count, bars, pure=False) for first, count in cuts]
    wait(shards)
    driver = Screener(spec)
    out: dict[str, float] = {"workers": workers, "gather_bytes": 0, "context_bytes": 0,
                             "gather_s": 0, "context_s": 0}
    context: Any = None
    if driver.scan_needs_context():
        t = time.perf_counter()
        gathered = client.gather([client.submit(tsd._gather_task, spec, s, pure=False) for s in shards])
        out["gather_s"] = time.perf_counter() - t
        out["gather_bytes"] = sum(map(state_bytes, gathered))
        t = time.perf_counter()
        ctx = driver.scan_context(gathered)
        out["context_s"] = time.perf_counter() - t
        out["context_bytes"] = len(ctx) * workers
        context = client.scatter(ctx, broadcast=True)
    t = time.perf_counter()
    partials = client.gather([client.submit(tsd._partial_task, spec, s, context, pure=False) for s in shards])
    out["partial_s"] = time.perf_counter() - t
    out["partial_bytes"] = sum(map(state_bytes, partials))
    t = time.perf_counter()
    document = driver.scan_finish(partials)
    out["finish_s"] = time.perf_counter() - t
    out["updates_per_s_per_process"] = symbols * bars / out["partial_s"] / workers
    out["document_bytes"] = len(document)
    for s in shards:
        s.release()
    return out


def bytes_per_symbol(spec: str, bars: int) -> float:
    shard = make_shard(0, 50, bars)
    s = Screener(spec)
    entries = tsd._entries(s, shard)
    assert isinstance(entries, list)
    context = s.scan_context([s.scan_gather(entries)]) if s.scan_needs_context() else None
    return len(s.scan_partial(entries, context)) / 50


def main() -> None:
    ap = argparse.ArgumentParser()
    ap.add_argument("--symbols", type=int, default=10_000)
    ap.add_argument("--bars", type=int, default=2_000)
    ap.add_argument("--workers", default="1,2,4")
    ap.add_argument("--spec", default="parallel", choices=sorted(SPECS))
    ap.add_argument("--shards-per-worker", type=int, default=2)
    args = ap.parse_args()

    universe = [symbol_name(k) for k in range(args.symbols)]
    spec = spec_json({"universe": universe, **SPECS[args.spec]})
    print(f"spec {args.spec}: {args.symbols} symbols x {args.bars} bars")
    print(f"partial state bytes per symbol: {bytes_per_symbol(spec, 200):.1f} at 200 bars, "
          f"{bytes_per_symbol(spec, args.bars):.1f} at {args.bars} bars")
    header = ("workers", "gather_s", "context_s", "partial_s", "finish_s", "updates_per_s_per_process",
              "gather_bytes", "context_bytes", "partial_bytes", "document_bytes")
    print(" ".join(f"{h:>14}" for h in header))
    for w in (int(x) for x in args.workers.split(",")):
        with LocalCluster(n_workers=w, threads_per_worker=1, processes=True, dashboard_address=None,
                          memory_limit=0) as cluster, Client(cluster) as client:
            r = run(client, spec, args.symbols, args.bars, args.shards_per_worker)
            print(" ".join(f"{r[h]:>14.4g}" if isinstance(r[h], float) else f"{r[h]:>14}" for h in header))


if __name__ == "__main__":
    main()
