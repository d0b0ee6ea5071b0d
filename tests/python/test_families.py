"""One type of each indicator family through a whole scan, as a user writes it:
by name in the specification, over candles and the side series it reads."""

import json
import math
import random

import pytest

from tolvex_screener import Screener

STEPS = 300


def market(seed):
    """A random walk with swings wide enough for the swing-point types."""
    rnd = random.Random(seed)
    close, out = 100.0, []
    for i in range(STEPS):
        step = rnd.gauss(0, 0.03) + 0.08 * math.sin(i / 9)
        close = max(1.0, close * (1 + step / 4))
        high, low = close * (1 + rnd.random() / 50), close * (1 - rnd.random() / 50)
        out.append([86_400_000 * (i + 1), close * (1 + rnd.gauss(0, 0.005)), high, low, close,
                    1000 + rnd.random() * 500])
    for bar in out:  # keep the open inside the bar
        bar[1] = min(max(bar[1], bar[3]), bar[2])
    return out


def side_series(candles):
    rnd = random.Random(7)
    books, trades, derivs, sections = [], [], [], []
    for _, _, high, low, close, _ in candles:
        books.append({"bids": [[low, 1 + rnd.random()], [low * 0.99, 2]],
                      "asks": [[high, 1 + rnd.random()], [high * 1.01, 2]]})
        trades.append([{"price": close, "size": 1 + rnd.random(),
                        "side": rnd.choice(["buy", "sell"])} for _ in range(3)])
        derivs.append([rnd.gauss(1e-4, 5e-5), close * 1.001, close, close * 1.002,
                       5e5 + rnd.random() * 1e4, 300, 200, 150, 50, 30, 10])
        sections.append({"members": [[rnd.gauss(0, 1), 100 + rnd.random() * 50]
                                     for _ in range(20)]})
    return {"books": books, "trades": trades, "derivs": derivs, "sections": sections}


CASES = [
    ("Obv", []),
    ("Microprice", []),
    ("KylesLambda", [20]),
    ("Beta", [20]),
    ("Engulfing", []),
    ("HeikinAshi", []),
    ("Adx", [14]),
    ("ClassicPivots", []),
    ("ValueArea", [20, 12, 0.7]),
    ("FibRetracement", []),
    ("TdSequential", [4, 9, 2, 13]),
    ("FundingRateZScore", [30]),
    ("AdvanceDecline", []),
    ("SharpeRatio", [20, 0]),
]


@pytest.mark.parametrize("name,params", CASES)
def test_family_type_scans_to_a_reported_value(name, params):
    operand = {"kind": "indicator", "name": name, "params": params}
    defined = {"type": "any", "conditions": [
        {"type": "cmp", "left": operand, "op": "ge", "right": {"kind": "const", "value": 0}},
        {"type": "cmp", "left": operand, "op": "lt", "right": {"kind": "const", "value": 0}},
    ]}
    spec = {"universe": ["A", "R"], "reference": "R", "condition": defined}
    a, r = market(1), market(2)
    data = {"A": {"candles": a, **side_series(a)}, "R": {"candles": r, **side_series(r)}}
    reply = json.loads(Screener(json.dumps(spec)).command(json.dumps({"cmd": "scan", "data": data})))
    assert "error" not in reply, reply
    by_symbol = {m["symbol"]: m for m in reply["matches"]}
    assert "A" in by_symbol, reply
    label = f"{name}({','.join(str(p) for p in params)})"
    assert math.isfinite(by_symbol["A"]["values"][label])
