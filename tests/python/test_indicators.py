"""The indicators module: the catalogue, series over arrays and frames,
streaming handles, and the pandas accessor. The registry-wide table holds
every type to one rule: its series, its handle fed bar by bar and a live
screener's reported values agree exactly."""

import json
import math

import numpy as np
import pytest
from test_families import market, side_series

from tolvex_screener import ErrorKind, LiveScreener, ScreenerError, indicators
from tolvex_screener._catalogue import rows

STEPS = 300


def round8(v):
    # The engine rounds reported values to 8 decimals, halves away from zero
    # (std::round); the fraction left by trunc is exact.
    scaled = v * 1e8
    if abs(scaled) >= 2.0**52:
        return v
    whole = math.trunc(scaled)
    if abs(scaled - whole) >= 0.5:
        whole += math.copysign(1, scaled)
    return whole / 1e8


def length(row):
    return max((row.warmup or 0) + 30, STEPS)


@pytest.fixture(scope="module")
def series():
    bars = market(3)[: max(length(r) for r in rows().values())]
    ref = [b[4] for b in market(4)[: len(bars)]]
    return bars, ref, side_series(bars)


def step_feeds(row, side, ref, i):
    feeds = {}
    if "reference" in row.reads:
        feeds["reference"] = ref[i]
    if "derivs" in row.reads:
        feeds["deriv"] = side["derivs"][i]
    if "books" in row.reads:
        feeds["orderbook"] = side["books"][i]
    if "trades" in row.reads:
        feeds["trades"] = side["trades"][i]
    if "sections" in row.reads:
        feeds["cross_section"] = side["sections"][i]
    return feeds


def live_values(row, bars, feeds):
    """What a live screener reports for the type, bar by bar: one dict of
    output -> value per bar (absent where nothing is defined)."""
    operands = [{"kind": "indicator", "name": row.name, "params": list(row.typical)}]
    if row.outputs:
        operands = [{**operands[0], "field": f} for f in row.outputs]
    zero = {"kind": "const", "value": 0}
    defined = [
        {"type": "any", "conditions": [
            {"type": "cmp", "left": o, "op": "ge", "right": zero},
            {"type": "cmp", "left": o, "op": "lt", "right": zero},
        ]}
        for o in operands
    ]
    live = LiveScreener({"universe": ["A"], "condition": {"type": "any", "conditions": defined}})
    out = []
    for i, bar in enumerate(bars):
        live.feed("A", bar, feeds[i] or None)
        result = live.evaluate()
        values = result.matches[0].values if result.matches else {}
        by_output = {}
        for label, v in values.items():
            field = label.rsplit(").", 1)[1] if ")." in label else row.name
            by_output[field] = v
        out.append(by_output)
    return out


@pytest.mark.parametrize("name", list(rows()))
def test_series_equals_handle_equals_live_feed(name, series):
    row = rows()[name]
    bars, ref, side = series
    bars = bars[: length(row)]
    n = len(bars)
    columns = {k: np.array([b[j] for b in bars]) for j, k in enumerate(("time", "open", "high", "low", "close", "volume"))}
    kwargs = {}
    if "reference" in row.reads:
        kwargs["reference"] = np.array(ref[:n])
    for s in ("derivs", "books", "trades", "sections"):
        if s in row.reads:
            kwargs[s] = side[s][:n]
    computed = indicators.compute(name, columns, *row.typical, **kwargs)
    outputs = row.outputs or (name,)
    as_columns = computed if row.outputs else {name: computed}
    assert list(as_columns) == list(outputs)

    feeds = [step_feeds(row, side, ref, i) for i in range(n)]
    handle = indicators.Indicator(name, *row.typical)
    stepped = {k: [] for k in outputs}
    for i, bar in enumerate(bars):
        value = handle.update(tuple(bar), **feeds[i])
        got = handle.fields if row.outputs else {name: value}
        for k in outputs:
            stepped[k].append(math.nan if value is None else got[k])
    for k in outputs:
        np.testing.assert_array_equal(as_columns[k], np.array(stepped[k]), err_msg=f"{name} {k}: series vs handle")

    live = live_values(row, bars, feeds)
    for i in range(n):
        want = {k: round8(float(as_columns[k][i])) for k in outputs if math.isfinite(as_columns[k][i])}
        assert live[i] == want, f"{name}, bar {i}: live {live[i]} vs series {want}"
