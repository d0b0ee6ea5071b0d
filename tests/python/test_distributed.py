"""Scans sharded over a local Dask cluster of worker processes answer
exactly as the single scan over the whole data."""

from __future__ import annotations

import math
import random

import pytest

distributed = pytest.importorskip("distributed")
pd = pytest.importorskip("pandas")
dd = pytest.importorskip("dask.dataframe")

from tolvex_screener import ScreenerError  # noqa: E402
from tolvex_screener import distributed as tsd  # noqa: E402
from tolvex_screener import scan  # noqa: E402


@pytest.fixture(scope="module")
def client():
    # Worker processes inherit the environment, so they import the same
    # package as the test.
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster:
        with distributed.Client(cluster) as c:
            yield c


def price(field="close"):
    return {"kind": "price", "field": field}


def ind(name, *params, field=None):
    e = {"kind": "indicator", "name": name, "params": list(params)}
    if field:
        e["field"] = field
    return e


def const(v):
    return {"kind": "const", "value": v}


def random_spec(rng: random.Random, universe: list[str]) -> dict:
    reference = rng.random() < 0.3
    snapshots = rng.random() < 0.3
    names = [ind("Sma", 3), ind("Ema", 4), ind("Rsi", 3), ind("BollingerBands", 4, 2, field="upper")]
    if reference:
        names.append(ind("Beta", 4))
    if snapshots:
        names += [ind("AdvanceDecline"), ind("PercentAboveMa")]

    def expr():
        return rng.choice([price(), price("high"), rng.choice(names), {"kind": "prev", "of": price(), "bars": 2}])

    def cond(depth):
        kind = rng.choice(["cmp", "cross", "breadth", "rising", "any"] if depth else ["cmp", "cross", "rising"])
        if kind == "cmp":
            return {"type": "cmp", "left": expr(), "op": rng.choice(["gt", "lt", "crosses_above"]), "right": expr()}
        if kind == "cross":
            metric = rng.choice(["rank", "percentile_rank", "z_score"])
            value = {"rank": 3, "percentile_rank": 0.5, "z_score": 0}[metric]
            return {"type": "cross_section", "expr": expr(), "metric": metric,
                    "op": rng.choice(["le", "ge"]), "value": value}
        if kind == "breadth":
            return {"type": "breadth", "inner": cond(0), "op": "ge", "ratio": rng.choice([0.25, 0.5])}
        if kind == "rising":
            return {"type": "rising", "expr": expr(), "bars": rng.randint(1, 3)}
        return {"type": "any", "conditions": [cond(depth - 1) for _ in range(rng.randint(1, 3))]}

    spec: dict = {"universe": universe, "condition": cond(2),
                  "breadth": {"period": 4, "ma_period": 3}}
    if reference:
        spec["reference"] = rng.choice(universe)
    if rng.random() < 0.6:
        spec["rank"] = {"by": expr(), "desc": rng.random() < 0.5}
    if rng.random() < 0.5:
        spec["limit"] = rng.randint(1, 4)
    return spec


COLUMNS = ["time", "open", "high", "low", "close", "volume"]


def random_frame(rng: random.Random, bars: int):
    t = rng.randint(0, 3)
    rows = []
    close = rng.uniform(50, 150)
    for _ in range(bars):
        t += 1 + (rng.random() < 0.15)
        close = max(1.0, close + rng.uniform(-3, 3))
        rows.append((t, close, close + rng.random(), close - rng.random(), close, rng.uniform(1, 50)))
    columns = list(zip(*rows)) if rows else [[]] * 6
    return pd.DataFrame({name: pd.Series(values, dtype="int64" if name == "time" else "float64")
                         for name, values in zip(COLUMNS, columns)})


def long_frame(data: dict) -> "pd.DataFrame":
    return pd.concat([f.assign(symbol=s) for s, f in data.items()], ignore_index=True)


@pytest.mark.parametrize("seed", range(24))
def test_any_split_answers_as_the_single_scan(client, seed):
    rng = random.Random(seed)
    universe = [f"S{i}" for i in range(rng.randint(4, 9))]
    data = {s: random_frame(rng, rng.randint(0, 2) * 15 + rng.randint(0, 5))
            for s in universe if rng.random() < 0.9}
    data = dict(sorted(data.items()))
    spec = random_spec(rng, universe)
    want = scan(spec, data).document

    assert tsd.scan(spec, data, client, partitions=rng.randint(1, 6)).document == want
    # Rows of one symbol spread over several partitions, some empty. A
    # symbol without bars has no rows to be seen by.
    held = {s: f for s, f in data.items() if len(f)}
    rows = long_frame(held) if held else random_frame(rng, 0).assign(symbol="")
    frame = dd.from_pandas(rows, npartitions=rng.randint(1, 5), sort=False)
    assert tsd.scan(spec, frame, client).document == scan(spec, held).document


def test_parquet_files_one_symbol_each_or_a_symbol_column(client, tmp_path):
    rng = random.Random(7)
    data = {s: random_frame(rng, 30) for s in ["AA", "BB", "CC", "DD"]}
    spec = {"universe": ["AA", "BB", "CC", "DD", "EE"], "reference": "AA",
            "condition": {"type": "cross_section", "expr": ind("Beta", 5), "metric": "rank", "op": "le", "value": 2},
            "rank": {"by": price(), "desc": True}}
    want = scan(spec, data).document
    for s in ["AA", "BB"]:
        data[s].to_parquet(tmp_path / f"{s}.parquet")
    (tmp_path / "symbol=CC").mkdir()
    data["CC"].to_parquet(tmp_path / "symbol=CC" / "part.parquet")
    long_frame({"DD": data["DD"]}).to_parquet(tmp_path / "many.parquet")
    paths = [str(tmp_path / "AA.parquet"), str(tmp_path / "BB.parquet"), str(tmp_path / "symbol=CC"),
             str(tmp_path / "many.parquet")]
    result = tsd.scan(spec, paths, client)
    assert result.document == want
    assert result.missing == ("EE",)


def bad(data, symbol, row, field, value):
    frame = data[symbol].copy()
    if isinstance(value, str):
        frame[field] = frame[field].astype(object)
    frame.loc[row, field] = value
    return {**data, symbol: frame}


def raised(call):
    try:
        call()
    except Exception as exc:  # noqa: BLE001 - the type is what is compared
        return type(exc), str(exc)
    return None


def test_failures_are_the_single_scans(client):
    rng = random.Random(3)
    data = {s: random_frame(rng, 12) for s in ["A", "B", "C", "D", "E", "F"]}
    spec = {"universe": list(data), "reference": "A",
            "condition": {"type": "cmp", "left": ind("Beta", 3), "op": "gt", "right": const(0)}}
    cases = {
        # The first faulty symbol in symbol order, whichever shard holds it.
        "not-finite": bad(bad(data, "E", 3, "close", math.nan), "C", 5, "high", math.inf),
        "mixed-faults": bad(bad(data, "B", 2, "close", "x"), "D", 1, "close", math.nan),
        # Scan errors: the series check comes before the feed check.
        "feed-length": {**data, "D": {"candles": data["D"], "books": []},
                        "B": {"candles": data["B"], "sections": [{"timestamp": 1, "members": []}]}},
        "missing-feed": {**{s: data[s] for s in "BCDEF"}},
        "breadth-chart": bad(bad(data, "F", 0, "close", 0.0), "C", 0, "close", 0.0),
    }
    spec_no_reference = {**spec, "reference": None}
    for name, case in cases.items():
        s = spec_no_reference if name == "missing-feed" else spec
        want = raised(lambda: scan(s, case))
        assert want is not None, name
        for partitions in (1, 3, 6):
            assert raised(lambda: tsd.scan(s, case, client, partitions=partitions)) == want, name
    assert raised(lambda: scan(spec, cases["feed-length"]))[0] is ScreenerError


def test_a_partition_that_raises_is_raised(client):
    frame = dd.from_pandas(long_frame({"A": random_frame(random.Random(1), 10),
                                       "B": random_frame(random.Random(2), 10)}), npartitions=2)

    def explode(part):
        if (part["symbol"] == "B").any():
            raise OSError("storage unavailable")
        return part

    spec = {"universe": ["A", "B"], "condition": {"type": "all", "conditions": []}}
    with pytest.raises(OSError, match="storage unavailable"):
        tsd.scan(spec, frame.map_partitions(explode, meta=frame._meta), client)


def test_corrupt_states_are_refused_with_their_reason():
    from tolvex_screener import Screener

    spec = '{"universe":["A"],"condition":{"type":"all","conditions":[]}}'
    s = Screener(spec)
    partial = s.scan_partial([])
    assert isinstance(partial, bytes)
    assert s.scan_finish([partial]) == '{"matches":[],"scanned":0,"missing":["A"]}'
    damaged = partial[:-1] + bytes([partial[-1] ^ 1])
    with pytest.raises(ValueError, match="checksum does not match"):
        s.scan_finish([damaged])
    with pytest.raises(ValueError, match="does not start with the state header"):
        s.scan_finish([b"PK\x03\x04"])
    with pytest.raises(TypeError):
        s.scan_finish(["text"])
