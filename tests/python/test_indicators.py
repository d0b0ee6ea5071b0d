"""The indicators module: the catalogue, series over arrays and frames,
streaming handles, and the pandas accessor. The registry-wide table holds
every type to one rule: its series, its handle fed bar by bar and a live
screener's reported values agree exactly."""

import json
import math

import numpy as np
import pandas as pd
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


# ---- Catalogue ------------------------------------------------------------


def test_names_list_every_type_then_the_aliases_marked():
    listed = indicators.names()
    assert listed[: len(rows())] == list(rows())
    marked = {n: n.alias_of for n in listed if isinstance(n, indicators.AliasName)}
    assert marked == {"Bollinger": "BollingerBands", "Macd": "MacdIndicator"}
    assert len(set(listed)) == len(listed) == 497


def test_describe_reads_the_row_and_the_warmup_of_the_parameters_given():
    d = indicators.describe("Macd", 3, signal=4)
    assert (d.name, d.outputs, d.reads, d.aliases) == ("MacdIndicator", ("macd", "signal", "histogram"), ("close",), ("Macd",))
    assert [p.name for p in d.params] == ["fast", "slow", "signal"]
    # slow + signal - 1, the slow period left at its typical 26
    assert (d.values, d.warmup) == ((3.0, 26.0, 4.0), 29)
    text = str(d)
    for part in ("fast: a positive integer (12)", "Outputs: macd, signal, histogram", "29 bars", "Also named: Macd"):
        assert part in text
    assert indicators.describe("Beta").needs == ("reference",)
    assert "update(bar, orderbook=..., trades=...)" in str(indicators.describe("KylesLambda"))
    assert indicators.describe("KylesLambda").needs == ("books", "trades")


@pytest.mark.parametrize("call", [indicators.describe, lambda n: indicators.compute(n, [1.0]), indicators.Indicator])
def test_unknown_names_suggest_the_nearest(call):
    with pytest.raises(ScreenerError, match=r"unknown indicator: rsi \(did you mean Rsi") as caught:
        call("rsi")
    assert caught.value.kind is ErrorKind.UNKNOWN_INDICATOR


# ---- Parameters -------------------------------------------------------------

CLOSES = np.array(market(5)[:80])[:, 4]


@pytest.mark.parametrize("params,named,same_as", [
    ((3, 6, 4), {}, (3, 6, 4)),
    ((), {"fast": 3, "slow": 6, "signal": 4}, (3, 6, 4)),
    ((3,), {"signal": 4, "slow": 6}, (3, 6, 4)),
    ((), {}, (12, 26, 9)),  # left out: the typical values
    ((3,), {}, (3, 26, 9)),
])
def test_parameters_by_position_by_name_or_typical(params, named, same_as):
    got = indicators.compute("Macd", CLOSES, *params, **named)
    want = indicators.compute("MacdIndicator", CLOSES, *same_as)
    for k in ("macd", "signal", "histogram"):
        np.testing.assert_array_equal(got[k], want[k])
    assert indicators.Indicator("Macd", *params, **named).params == tuple(float(v) for v in same_as)


@pytest.mark.parametrize("params,named,error,text", [
    ((2.5,), {}, ScreenerError, "invalid parameters for indicator Sma: parameter #0 must be a positive integer, got 2.5"),
    ((float("nan"),), {}, ScreenerError, "invalid parameters for indicator Sma: parameter #0 must be finite"),
    ((0,), {}, ScreenerError, "invalid parameters for indicator Sma: parameter #0 must be a positive integer, got 0"),
    ((3, 4), {}, TypeError, "Sma takes 1 parameters (period) but 2 were given"),
    ((), {"length": 3}, TypeError, "Sma has no parameter 'length' (its parameters: period)"),
    ((3,), {"period": 4}, TypeError, "Sma got parameter 'period' both by position and by name"),
    (("3",), {}, TypeError, "an indicator parameter must be a number, not '3'"),
])
def test_parameter_faults(params, named, error, text):
    for call in (lambda: indicators.compute("Sma", CLOSES, *params, **named),
                 lambda: indicators.Indicator("Sma", *params, **named)):
        with pytest.raises(error) as caught:
            call()
        assert str(caught.value) == text
        if error is ScreenerError:
            assert caught.value.kind is ErrorKind.BAD_SPEC


# ---- Series: data forms, outputs, faults -------------------------------------


def bar_columns(n=80):
    b = np.array(market(5)[:n])
    return {k: b[:, j] for j, k in enumerate(("time", "open", "high", "low", "close", "volume"))}


def test_every_data_form_gives_the_same_values():
    cols = bar_columns()
    want = indicators.compute("Atr", cols, 5)
    rows_ = [list(r) for r in zip(*(cols[k] for k in ("time", "open", "high", "low", "close", "volume")))]
    frame = pd.DataFrame(cols).set_index("time")
    for data in (rows_, np.array(rows_), frame, {k: list(v) for k, v in cols.items()}):
        got = indicators.compute("Atr", data, 5)
        np.testing.assert_array_equal(np.asarray(got), want)
    series = indicators.compute("Atr", frame, 5)
    assert isinstance(series, pd.Series) and series.name == "Atr" and series.index.equals(frame.index)
    # Closes alone, for a close-driven type, as a list, an array or a Series.
    closes = cols["close"]
    want = indicators.compute("Rsi", cols, 5)
    for data in (list(closes), closes, pd.Series(closes)):
        np.testing.assert_array_equal(np.asarray(indicators.compute("Rsi", data, 5)), want)


def test_named_outputs_come_by_name_in_the_row_order():
    cols = bar_columns()
    out = indicators.compute("BollingerBands", cols, 5, 2)
    assert list(out) == ["upper", "middle", "lower", "stddev"]
    assert np.isnan(out["upper"][:4]).all() and not np.isnan(out["upper"][4:]).any()
    # The middle band is the window mean, summed its own way.
    np.testing.assert_allclose(out["middle"], indicators.compute("Sma", cols, 5), rtol=1e-14)
    frame = indicators.compute("BollingerBands", pd.DataFrame(cols), 5, 2)
    assert list(frame.columns) == list(out) and len(frame) == 80


def test_a_non_finite_close_gives_nan_and_is_skipped():
    closes = CLOSES.copy()
    closes[10] = np.nan
    got = indicators.compute("Ema", closes, 4)
    want = indicators.compute("Ema", np.delete(closes, 10), 4)
    assert np.isnan(got[10])
    np.testing.assert_array_equal(np.delete(got, 10), want)


COLS = bar_columns(30)


@pytest.mark.parametrize("name,data,kwargs,error,text", [
    ("Atr", {**COLS, "high": COLS["high"][:-1]}, {}, ValueError, "the columns differ in length"),
    ("Atr", {k: v for k, v in COLS.items() if k != "time" and k != "high"}, {}, ValueError,
     "Atr data: no 'high' column (Atr reads whole bars)"),
    ("Atr", COLS["close"], {}, TypeError, "Atr reads whole bars (open, high, low, close): give bars, not closes"),
    ("Sma", ["a", "b"], {}, TypeError, "Sma data: close must hold numbers, not <U1"),
    ("Sma", {"open": COLS["open"]}, {}, ValueError, "Sma data: no 'close' column"),
    ("Beta", COLS, {}, ScreenerError, "Beta needs the reference side series: pass reference=..."),
    ("KylesLambda", COLS, {"books": []}, ScreenerError, "KylesLambda needs the trades side series: pass trades=..."),
    ("Beta", COLS, {"reference": COLS["close"][:-1]}, ValueError, "the reference column has 29 values but close has 30"),
    ("FundingRate", COLS, {"derivs": [[0.0] + [1] * 10]}, ScreenerError,
     "FundingRate: derivs feed length 1 does not match 30 candles"),
    ("Microprice", COLS, {"books": [{"bids": [[2, 1]], "asks": [[1, 1]]}] * 30}, ScreenerError,
     "feed: Microprice: feed: invalid input data: invalid order book: order book must be uncrossed (best_bid < best_ask)"),
])
def test_input_faults(name, data, kwargs, error, text):
    with pytest.raises(error) as caught:
        indicators.compute(name, data, **kwargs)
    assert text in str(caught.value)


def test_compute_releases_the_interpreter_lock():
    import threading

    closes = np.cumsum(np.ones(3_000_000))
    ticks = []
    worker = threading.Thread(target=lambda: indicators.compute("Sma", closes, 50))
    worker.start()
    while worker.is_alive():
        ticks.append(1)
    worker.join()
    assert len(ticks) > 10


# ---- Streaming handles --------------------------------------------------------


def test_a_bar_in_any_form_is_the_same_bar():
    cols = bar_columns(40)
    bars = [tuple(float(cols[k][i]) for k in ("time", "open", "high", "low", "close", "volume")) for i in range(40)]
    want = indicators.compute("Atr", cols, 5)
    frame = pd.DataFrame(cols)
    structured = np.rec.fromarrays([cols[k] for k in cols], names=list(cols))
    forms = {
        "tuple": lambda i: bars[i],
        "list": lambda i: list(bars[i]),
        "dict": lambda i: dict(zip(("time", "open", "high", "low", "close", "volume"), bars[i])),
        "numpy row": lambda i: np.array(bars[i]),
        "pandas row": lambda i: frame.iloc[i],
        "numpy record": lambda i: structured[i],
    }
    for form, bar in forms.items():
        h = indicators.Indicator("Atr", 5)
        got = [h.update(bar(i)) for i in range(40)]
        np.testing.assert_array_equal(np.array([np.nan if v is None else v for v in got]), want, err_msg=form)


def test_peek_gives_the_forming_bar_without_committing_it():
    h = indicators.Indicator("BollingerBands", 5, 2)
    for x in CLOSES[:20]:
        h.update(float(x))
    before = h.fields
    for forming in (101.0, 99.5, 120.0):
        fork = h.copy()
        assert h.peek(forming) == fork.update(forming)
        assert h.peeked_fields == fork.fields
        assert h.fields == before and h.steps == 20
    # The next committed bar continues from the state before the peeks.
    twin = indicators.Indicator("BollingerBands", 5, 2)
    for x in CLOSES[:21]:
        twin.update(float(x))
    assert h.update(float(CLOSES[20])) == twin.fields["upper"]


def test_copy_forks_the_state():
    h = indicators.Indicator("Rsi", 5)
    for x in CLOSES[:10]:
        h.update(float(x))
    fork = h.copy()
    assert type(fork) is indicators.Indicator and fork.steps == 10
    a = [h.update(float(x)) for x in CLOSES[10:30]]
    b = [fork.update(float(x)) for x in CLOSES[10:30]]
    assert a == b
    fork.update(1.0)
    assert h.steps == 30 and fork.steps == 31


def test_warmup_and_readiness():
    h = indicators.Indicator("Ema", 4)
    seen = []
    for x in CLOSES[:6]:
        seen.append((h.update(float(x)) is not None, h.ready))
    assert h.warmup == 4
    assert seen == [(False, False)] * 3 + [(True, True)] * 3
    assert h.fields == {} and indicators.Indicator("Macd").fields == {}


def test_handle_faults():
    with pytest.raises(TypeError, match="Atr reads whole bars"):
        indicators.Indicator("Atr", 5).update(100.0)
    with pytest.raises(ValueError, match=r"\(time, open, high, low, close\[, volume\]\), not 3 values"):
        indicators.Indicator("Atr", 5).update((1, 2, 3))
    with pytest.raises(ValueError, match="needs 'high'"):
        indicators.Indicator("Atr", 5).update({"open": 1, "low": 1, "close": 1})
    with pytest.raises(TypeError, match="unexpected keyword argument 'book'"):
        indicators.Indicator("Microprice").update(1.0, book={})
    h = indicators.Indicator("Microprice")
    with pytest.raises(ScreenerError, match="feed: Microprice: books: invalid input data: invalid order book") as caught:
        h.update(1.0, orderbook={"bids": [[2, 1]], "asks": [[1, 1]]})
    assert caught.value.kind is ErrorKind.FEED and h.steps == 0
    assert h.update(1.0, orderbook={"bids": [[1, 1]], "asks": [[2, 3]]}) == pytest.approx(1.25)
    assert h.update(1.0) is None  # a step without its book


# ---- pandas accessor -------------------------------------------------------------


def test_accessor_is_registered_when_pandas_is_imported(tmp_path):
    import subprocess
    import sys

    program = (
        "import sys, numpy as np\n"
        "import tolvex_screener\n"
        "assert 'pandas' not in sys.modules\n"
        "import importlib.util\n"
        "importlib.util.find_spec('pandas')  # looked up, not yet imported\n"
        "import pandas as pd\n"
        "x = np.linspace(1, 2, 30)\n"
        "df = pd.DataFrame({'open': x, 'high': x + 1, 'low': x - 1, 'close': x})\n"
        "from tolvex_screener import indicators\n"
        "assert df.tolvex.rsi(5).equals(indicators.compute('Rsi', df, 5))\n"
        "assert df.tolvex.macd(3, 6, 4).equals(indicators.compute('Macd', df, 3, 6, 4))\n"
        "assert df['close'].tolvex.t3(2).equals(indicators.compute('T3', df['close'], 2))\n"
        "assert 'bollinger_bands' in dir(df.tolvex) and 'oi_price_divergence' in dir(df.tolvex)\n"
        "assert 'Mean of the last n closes' in df.tolvex.bollinger_bands.__doc__\n"
    )
    subprocess.run([sys.executable, "-c", program], check=True, cwd=tmp_path)
