"""Indicators are checked against the catalogue before anything runs:
a misspelt name, a wrong parameter list or an output the type does not
have fails at once in scan, LiveScreener and set_spec, with the nearest
names or the type's outputs, instead of matching nothing (or failing at
the first bar). The raw Screener keeps taking them."""

import json

import pytest

from tolvex_screener import ErrorKind, LiveScreener, Screener, ScreenerError, scan

BAR = [1, 1.0, 2.0, 0.5, 1.5]
UNKNOWN, BAD_SPEC = ErrorKind.UNKNOWN_INDICATOR, ErrorKind.BAD_SPEC


def spec_with(expr, where="condition"):
    cmp = {"type": "cmp", "left": expr, "op": "gt", "right": {"kind": "const", "value": 0}}
    if where == "rank":
        return {"universe": ["A"], "condition": {"type": "all", "conditions": []}, "rank": {"by": expr}}
    if where == "deep":  # inside prev, arithmetic, not, any, breadth
        expr = {"kind": "sub", "left": {"kind": "prev", "of": expr, "bars": 1}, "right": {"kind": "const", "value": 1}}
        cmp = {"type": "breadth", "op": "ge", "ratio": 0.5, "inner": {"type": "not", "condition": {
            "type": "any", "conditions": [{**cmp, "left": expr}]}}}
    return {"universe": ["A"], "condition": cmp}


def ind(name, params=(), field=None):
    out = {"kind": "indicator", "name": name, "params": list(params)}
    return out if field is None else {**out, "field": field}


CASES = [
    # (expression, where, kind, message)
    (ind("RSI", [14]), "condition", UNKNOWN, "unknown indicator: RSI (did you mean Rsi, Tsi, Smi?)"),
    (ind("Bolinger", [20, 2]), "deep", UNKNOWN, "unknown indicator: Bolinger (did you mean Bollinger, BollingerBands,"),
    (ind("Alma", [9]), "rank", UNKNOWN,
     "unknown indicator: Alma: invalid parameters for indicator Alma: missing parameter #1;"
     " Alma takes 3 parameters (period, offset, sigma)"),
    (ind("Sma", [2.5]), "condition", UNKNOWN,
     "unknown indicator: Sma: invalid parameters for indicator Sma: parameter #0 must be a positive integer,"
     " got 2.5; Sma takes 1 parameter (period)"),
    (ind("Sma", [0.0000001]), "condition", UNKNOWN, "must be a positive integer, got 0.0000001;"),
    (ind("Sma", [20, 2]), "condition", UNKNOWN,
     "unknown indicator: Sma: invalid parameters for indicator Sma: Sma takes 1 parameter (period), got 2"),
    (ind("Obv", [20]), "deep", UNKNOWN, "Obv takes no parameters, got 1"),
    (ind("Macd", [12, 26.5, 9]), "condition", UNKNOWN,
     "unknown indicator: Macd: invalid parameters for indicator MacdIndicator: parameter #1 must be a positive"
     " integer, got 26.5;"),
    (ind("BollingerBands", [20, 2], "Upper"), "condition", BAD_SPEC,
     "bad spec: indicator BollingerBands has no output 'Upper' (did you mean upper?);"
     " its outputs are upper, middle, lower, stddev"),
    (ind("Sma", [20], "value"), "rank", BAD_SPEC, "bad spec: indicator Sma has no output fields, so field 'value'"),
]


@pytest.mark.parametrize("expr, where, kind, message", CASES, ids=[f"{c[0]['name']}-{c[1]}" for c in CASES])
def test_a_bad_indicator_fails_before_anything_runs(expr, where, kind, message):
    spec = spec_with(expr, where)
    live = LiveScreener({"universe": ["A"], "condition": {"type": "all", "conditions": []}})
    live.feed("A", BAR)
    calls = [
        lambda: scan(spec, {}),
        lambda: scan(json.dumps(spec), {"A": "not even data"}),  # the spec is checked first
        lambda: LiveScreener(spec),
        lambda: live.set_spec(spec),
    ]
    for call in calls:
        with pytest.raises(ScreenerError) as caught:
            call()
        assert caught.value.kind is kind and message in caught.value.message, caught.value.message
    # A rejected spec leaves the live screener as it was.
    assert live.evaluate().symbols == ["A"]
    # The raw Screener reads it as before: what it says, if anything,
    # comes with the first data, and where it has a text for the fault the
    # layer's message starts with it.
    raw = Screener(json.dumps(spec)).command(json.dumps({"cmd": "scan", "data": {"A": [BAR]}}))
    error = json.loads(raw).get("error")
    if error is not None and "did you mean" not in message:
        assert caught.value.message.startswith(error), (error, caught.value.message)


def test_good_indicators_pass_including_aliases_and_every_kind():
    fine = [ind("Bollinger", [20, 2.0], "lower"), ind("Macd", [12, 26, 9], "signal"),
            ind("AverageDailyRange", [5, -3]), ind("Sma", [20.0]), ind("Obv")]
    for expr in fine:
        for where in ("condition", "rank", "deep"):
            LiveScreener(spec_with(expr, where))
    with pytest.raises(ScreenerError, match=r"parameter #1 must be an i32, got 2147483648;"):
        LiveScreener(spec_with(ind("AverageDailyRange", [5, 2**31])))
