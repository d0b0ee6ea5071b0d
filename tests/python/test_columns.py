"""Bars as columns: the same answers and the same errors as the JSON
commands, byte for byte, and the native work done without the
interpreter lock."""

import json
import math
import sys
import threading
from array import array

import pytest

from tolvex_screener import LiveScreener, Screener, ScreenerError, scan
from tolvex_screener.api import _scan_command

np = pytest.importorskip("numpy")


def ind(name, *params):
    return {"kind": "indicator", "name": name, "params": list(params)}


PRICE = {"kind": "price", "field": "close"}
# close > Sma(5), Rsi(3) < 90, ranked by Roc(2): values, score and order
# all depend on every bar.
SPEC = {
    "universe": ["A", "B", "C", "E"],
    "condition": {
        "type": "all",
        "conditions": [
            {"type": "cmp", "left": PRICE, "op": "gt", "right": ind("Sma", 5)},
            {"type": "cmp", "left": ind("Rsi", 3), "op": "lt", "right": {"kind": "const", "value": 90}},
        ],
    },
    "rank": {"by": ind("Roc", 2), "desc": True},
}


def walk(n, seed, t0=1_700_000_000_000):
    """Columns of a random walk: time (ms), open, high, low, close, volume."""
    rng = np.random.default_rng(seed)
    close = 100 + np.cumsum(rng.normal(0.1, 1, n))
    open_ = np.concatenate([[close[0]], close[:-1]])
    spread = rng.uniform(0.1, 1, n)
    return {
        "time": t0 + 60_000 * np.arange(n, dtype=np.int64),
        "open": open_,
        "high": np.maximum(open_, close) + spread,
        "low": np.minimum(open_, close) - spread,
        "close": close,
        "volume": rng.uniform(100, 1000, n),
    }


def with_value(columns, name, row, value):
    out = {k: v.copy() for k, v in columns.items()}
    out[name] = out[name].astype(type(value)) if isinstance(value, str) else out[name]
    out[name][row] = value
    return out


def outcome(call):
    """What a route gives: the result document, or the error type and text."""
    try:
        return "ok", call()
    except (TypeError, ValueError) as exc:
        return ("TypeError" if isinstance(exc, TypeError) else "ValueError"), str(exc)


def via_json(spec, data):
    def run():
        response = Screener(json.dumps(spec)).command(_scan_command(data))
        doc = json.loads(response)
        if "error" in doc:
            raise ValueError(doc["error"])
        return response

    return outcome(run)


def via_columns(spec, data):
    return outcome(lambda: scan(spec, data).document)


A, B, C = walk(40, 10), walk(40, 11), walk(37, 12)
pd = None
try:
    import pandas as pd
except ImportError:  # pragma: no cover - pandas is optional
    pass


def frame(columns, index="datetime"):
    f = pd.DataFrame({k.capitalize(): v for k, v in columns.items() if k != "time"})
    if index == "datetime":
        f.index = pd.DatetimeIndex(columns["time"].astype("datetime64[ms]"), tz="UTC")
    else:
        f["Timestamp"] = columns["time"]
    return f


def nullable_with_na(f, column, row):
    f = f.astype({column: "Float64"})
    f.loc[f.index[row], column] = pd.NA
    return f


def lists(columns):
    return {k: v.tolist() for k, v in columns.items()}


def rows(columns):
    return np.column_stack([columns[k].astype(np.float64) for k in ("time", "open", "high", "low", "close", "volume")])


# (id, data): each goes through both routes; outcomes must be identical.
CASES = [
    ("numpy", {"A": A, "B": B, "C": C, "Z": walk(3, 9)}),
    ("lists", {"A": lists(A), "B": lists(B), "C": lists(C)}),
    ("mixed-forms", {"A": rows(A), "B": {"candles": lists(B)}, "C": np.rec.fromarrays(list(C.values()), names=list(C))}),
    ("no-volume", {"A": {k: v for k, v in A.items() if k != "volume"}}),
    ("int-and-float32-prices", {"A": {**A, "close": A["close"].astype(np.float32), "open": A["open"].astype(np.int32)}}),
    ("float-times", {"A": {**A, "time": A["time"].astype(np.float64)}}),
    ("datetime64-times", {"A": {**A, "time": A["time"].astype("datetime64[ms]").astype("datetime64[ns]") - np.timedelta64(1, "ns")}}),
    ("unsorted-repeated-times", {"A": {**A, "time": A["time"][::-1].copy()}, "B": {**B, "time": np.zeros(40, np.int64)}}),
    ("empty-symbol", {"A": {k: v[:0] for k, v in A.items()}, "B": B}),
    ("tiny-huge-universe", {f"S{i:05d}": {k: v[: i % 3] for k, v in A.items()} for i in range(5000)}),
    ("nan-row", {"A": A, "B": with_value(B, "close", 7, math.nan), "C": C}),
    ("inf-volume", {"A": with_value(A, "volume", 3, -math.inf)}),
    ("nan-outside-universe", {"A": A, "Q": with_value(B, "low", 0, math.nan)}),
    ("first-fault-wins", {"B": with_value(B, "high", 9, math.inf), "A": {**A, "open": A["open"][:5]}}),
    ("fault-before-side-text", {"A": with_value(A, "open", 5, math.nan), "B": {"candles": B, "trades": [[object()]] * 40}}),
    ("mismatched-lengths", {"A": {**A, "close": A["close"][:-1]}}),
    ("nat-time", {"A": {**A, "time": np.where(np.arange(40) == 4, np.datetime64("NaT"), A["time"].astype("datetime64[ms]"))}}),
    ("fractional-time", {"A": {**A, "time": A["time"] + np.where(np.arange(40) == 6, 0.5, 0)}}),
    ("uint64-time-overflow", {"A": {**A, "time": A["time"].astype(np.uint64) + np.uint64(2**63)}}),
    ("text-prices", {"A": with_value(A, "open", 2, "abc")}),
    ("numeric-text-prices", {"A": {**A, "open": A["open"].astype(str)}}),
    ("object-none", {"A": {**A, "low": np.array([*A["low"][:3], None, *A["low"][4:]], dtype=object)}}),
    ("bool-in-list", {"A": {**lists(A), "volume": [True] * 40}}),
    ("no-close-column", {"A": {k: v for k, v in A.items() if k != "close"}}),
    ("bad-row-in-2d", {"A": np.where(np.arange(40)[:, None] == 5, np.nan, rows(A))}),
    (
        "side-series",
        {
            "A": {"candles": A, "reference": B, "derivs": None},
            "B": {"candles": lists(B), "trades": [[]] * 40},
        },
    ),
    ("side-feed-length", {"A": {"candles": A, "books": []}}),
    ("side-unreadable", {"A": {"candles": A, "derivs": [{"funding_rate": 1}] * 40}}),
    ("side-not-json", {"A": {"candles": A, "trades": [[object()]] * 40}}),
    ("reference-nan", {"A": {"candles": A, "reference": with_value(B, "close", 2, math.nan)}}),
    # Only float64 times are whole numbers to the row checks.
    ("float32-times", {"A": {**A, "time": A["time"].astype(np.float32)}}),
    ("longdouble-times", {"A": {**A, "time": A["time"].astype(np.longdouble)}}),
    ("float32-rows", {"A": rows(A).astype(np.float32)}),
    # Times whose milliseconds leave the 64-bit range (numpy's cast wraps).
    ("datetime64-s-overflow", {"A": {**A, "time": (np.arange(40) + 2**62).astype("datetime64[s]")}}),
    ("datetime64-Y-overflow", {"A": {**A, "time": (np.arange(40) + 2**60).astype("datetime64[Y]")}}),
    ("datetime64-D-last-row-overflow", {"A": {**A, "time": np.array([*range(39), 2**57], dtype="datetime64[D]")}}),
    ("datetime64-coarse-units", {"A": {**A, "time": np.arange(40).astype("datetime64[W]")}, "B": {**B, "time": np.arange(40).astype("datetime64[M]")}}),
    ("strided-read-only-big-endian", {"A": {**{k: np.repeat(v, 2)[::2] for k, v in A.items()}, "close": np.frombuffer(A["close"].tobytes(), dtype=np.float64), "open": A["open"].astype(">f8"), "time": A["time"].astype(">i8")}}),
]
if pd is not None:
    CASES += [
        ("pandas-datetime-index", {"A": frame(A), "B": frame(B, index="column"), "C": frame(C)}),
        ("pandas-nan", {"A": frame(with_value(A, "high", 11, math.nan))}),
        ("pandas-int-volume", {"A": frame({**A, "volume": A["volume"].astype(np.int64) * 2**44 + 1})}),
        ("pandas-text-column", {"A": frame(A).assign(Note="x")}),
        ("pandas-nat-index", {"A": frame(A).set_axis(pd.DatetimeIndex([None] + list(frame(A).index[1:])))}),
        # A missing value of a nullable column is not a NaN.
        ("pandas-nullable-NA", {"A": nullable_with_na(frame(A), "Close", 3)}),
        ("pandas-seconds-index-overflow", {"A": frame(A).set_axis(pd.DatetimeIndex((np.arange(40) + 2**62).astype("datetime64[s]")))}),
    ]


@pytest.mark.parametrize("data", [pytest.param(d, id=i) for i, d in CASES])
def test_columns_and_json_agree(data):
    expected = via_json(SPEC, data)
    assert via_columns(SPEC, data) == expected


def scan_text(truth):
    """The "scan" command written out by hand from known rows: times in
    milliseconds, prices as the shortest text of their float64 value."""
    def row(r):
        return "[" + ",".join([str(r[0]), *(repr(float(v)) for v in r[1:])]) + "]"

    data = ",".join(json.dumps(symbol) + ":[" + ",".join(map(row, bars)) + "]" for symbol, bars in truth.items())
    return '{"cmd":"scan","data":{' + data + "}}"


def truth_of(columns, ms):
    """Rows of ``columns`` with the times ``ms`` (volume 0 when absent)."""
    n = len(ms)
    volume = columns.get("volume", np.zeros(n))
    return [[int(ms[i]), *(float(columns[k][i]) for k in ("open", "high", "low", "close")), float(volume[i])] for i in range(n)]


def independent_cases():
    # Times from whole milliseconds, so that each unit's expected value
    # is known without converting anything: seconds and days are whole
    # multiples; microseconds and nanoseconds add sub-millisecond parts
    # that are floored (also before the epoch: -1.5 ms is -2 ms).
    secs = -86_400 * 40 + 3_600 * np.arange(40, dtype=np.int64)
    days = 18_000 + np.arange(40, dtype=np.int64)
    ns = -20_000_000 + 1_000_003 * np.arange(40, dtype=np.int64) - 500_000
    cases = {
        "int64-ms": ({"A": A, "B": B}, {"A": A["time"], "B": B["time"]}),
        "no-volume-int-float32": (
            {"A": {k: (v.astype(np.float32) if k == "close" else v) for k, v in A.items() if k != "volume"}},
            {"A": A["time"]},
        ),
        "datetime64-s-D-us-ns": (
            {
                "A": {**A, "time": secs.astype("datetime64[s]")},
                "B": {**B, "time": days.astype("datetime64[D]")},
                "C": {**C, "time": (secs[:37] * 1_000_000 + 999).astype("datetime64[us]")},
                "E": {**walk(40, 4), "time": ns.astype("datetime64[ns]")},
            },
            {"A": secs * 1000, "B": days * 86_400_000, "C": secs[:37] * 1000, "E": [t // 1_000_000 for t in ns.tolist()]},
        ),
        "strided-read-only": (
            {"A": {k: np.repeat(v, 3)[1::3] for k, v in A.items()}, "B": {k: np.frombuffer(v.tobytes(), v.dtype) for k, v in B.items()}},
            {"A": A["time"], "B": B["time"]},
        ),
    }
    if pd is not None:
        cases["pandas-utc-index-capitalised"] = ({"A": frame(A), "C": frame(C, index="column")}, {"A": A["time"], "C": C["time"]})
    return cases


@pytest.mark.parametrize("case", sorted(independent_cases()))
def test_columns_agree_with_json_written_by_hand(case):
    data, ms = independent_cases()[case]
    plain = {s: {k: np.asarray(v) for k, v in (c.items() if isinstance(c, dict) else c.reset_index().items())} for s, c in data.items()}
    truth = {s: truth_of(plain[s] if isinstance(data[s], dict) else {k.lower(): v for k, v in plain[s].items()}, ms[s]) for s in data}
    expected = Screener(json.dumps(SPEC)).command(scan_text(truth))
    assert json.loads(expected)["scanned"] == len(data)
    assert scan(SPEC, data).document == expected


@pytest.mark.parametrize(
    "times, row, ms",
    [
        ((np.arange(40) + 2**62).astype("datetime64[s]"), 0, 2**62 * 1000),
        (np.array([*range(39), 2**57], dtype="datetime64[D]"), 39, 2**57 * 86_400_000),
        (np.array([0, -(2**55), *range(38)], dtype="datetime64[W]"), 1, -(2**55) * 604_800_000),
    ],
)
def test_times_beyond_the_64_bit_range_of_milliseconds_are_refused(times, row, ms):
    # numpy's own cast to milliseconds wraps these around to ordinary times.
    with pytest.raises(ValueError, match=rf"^A, row {row}: time {ms} is outside the signed 64-bit range$"):
        scan(SPEC, {"A": {**A, "time": times}})


def test_columns_read_once_from_iterators():
    # Columns that can be read only once (no length) are read as the JSON
    # route reads them.
    def data():
        return {"A": {**lists(A), "close": iter(A["close"].tolist())}}

    assert via_columns(SPEC, data()) == via_json(SPEC, data())
    assert via_columns(SPEC, data())[0] == "ok"


def test_a_ranked_scan_matches_and_only_rejections_are_screener_errors():
    # The table above must not agree only on errors.
    result = scan(SPEC, {"A": A, "B": B, "C": C})
    assert result.scanned == 3 and result.missing == ("E",) and len(result) >= 1
    assert result.document == via_json(SPEC, {"A": lists(A), "B": lists(B), "C": lists(C)})[1]
    # A value JSON cannot carry is the caller's ValueError, as on the JSON
    # route; what the screener rejects is its ScreenerError.
    with pytest.raises(ValueError, match=r"^B, row 7: close is not finite \(nan\)$") as caught:
        scan(SPEC, {"A": A, "B": with_value(B, "close", 7, math.nan)})
    assert not isinstance(caught.value, ScreenerError)
    with pytest.raises(ScreenerError, match=r"^A: books feed length 0 does not match 40 candles$"):
        scan(SPEC, {"A": {"candles": A, "books": []}})


def test_polars_frames_read_like_columns():
    pl = pytest.importorskip("polars")

    def polars(c):
        return pl.DataFrame({"Date": c["time"].astype("datetime64[ms]"), **{k.upper(): v for k, v in c.items() if k != "time"}})

    assert scan(SPEC, {"A": polars(A), "B": polars(B), "C": polars(C)}).document == scan(SPEC, {"A": A, "B": B, "C": C}).document
    with pytest.raises(ValueError, match=r"^B, row 4: low is not finite \(inf\)$"):
        scan(SPEC, {"A": polars(A), "B": polars(with_value(B, "low", 4, math.inf))})
    with pytest.raises(ValueError, match="needs a 'time' column"):
        scan(SPEC, {"A": polars(A).drop("Date")})


def native_bars(c, volume=True):
    return (c["time"], c["open"], c["high"], c["low"], c["close"], c["volume"] if volume else None)


def test_native_entry_checks_its_buffers():
    s = Screener(json.dumps(SPEC))
    f32 = A["time"].astype(np.float32)
    faults = [
        ([("A", (f32, *native_bars(A)[1:]), None, None)], TypeError, "A: the time column must be a contiguous one-dimensional buffer of int64"),
        ([("A", (A["time"], A["open"][::2], *native_bars(A)[2:]), None, None)], TypeError, "A: the open column"),
        ([("A", (A["time"], [1.0], *native_bars(A)[2:]), None, None)], TypeError, "A: the open column .* not list"),
        ([("A", native_bars(A)[:5], None, None)], TypeError, "A: bars are a tuple of six columns"),
        ([("A", (A["time"][:3], *native_bars(A)[1:]), None, None)], ValueError, r"A: the columns differ in length \(\[3, 40\]\)"),
        ([("A", native_bars(A), (A["time"], *native_bars(with_value(B, "open", 1, math.inf))[1:]), None)], ValueError, r"A reference, row 1: open is not finite \(inf\)"),
        ([("A", native_bars(A))], TypeError, "entries are tuples"),
        ("A", TypeError, "list or tuple"),
    ]
    for data, exc, text in faults:
        with pytest.raises(exc, match=text):
            s.scan_columns(data)
    # array.array columns and an absent volume are taken as they are.
    bars = (array("q", [1, 2]), *(array("d", [1.0, 2.0]) for _ in range(4)), None)
    assert json.loads(s.scan_columns([("A", bars, None, None)]))["scanned"] == 1


def test_the_lock_is_released_during_a_scan():
    spec = {**SPEC, "universe": [f"S{i}" for i in range(300)]}
    big = walk(4000, 5)
    entries = [(f"S{i}", native_bars(big), None, None) for i in range(300)]
    s = Screener(json.dumps(spec))
    ticks = [0]
    running = threading.Event()
    done = threading.Event()

    def spin():
        running.set()
        while not done.is_set():
            ticks[0] += 1

    worker = threading.Thread(target=spin)
    worker.start()
    running.wait()
    before = ticks[0]
    document = s.scan_columns(entries)
    during = ticks[0] - before
    done.set()
    worker.join()
    # Holding the lock, the spinning thread could not run a single bytecode.
    assert during > 1000
    assert json.loads(document)["scanned"] == 300


def test_two_instances_scan_from_two_threads():
    data = {"A": A, "B": B, "C": C}
    expected = scan(SPEC, data).document
    out = []

    def run():
        out.append(scan(SPEC, data).document)

    threads = [threading.Thread(target=run) for _ in range(2)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert out == [expected, expected]


# ---- Live -----------------------------------------------------------------

LIVE_SPEC = {
    "universe": ["A", "B", "C"],
    "condition": {"type": "cmp", "left": PRICE, "op": "gt", "right": ind("Ema", 3)},
    "rank": {"by": ind("Rsi", 2)},
}


def json_feed(s, symbol, bar):
    reply = s.command(json.dumps({"cmd": "feed", "symbol": symbol, "candle": bar}))
    assert reply == '{"ok":true}', reply


def test_live_columns_agree_with_json_feeds():
    symbols = ["A", "B", "C"]
    walks = [walk(12, k) for k in range(3)]
    by_json = Screener(json.dumps(LIVE_SPEC))
    stepped, fed, batched = (LiveScreener(LIVE_SPEC) for _ in range(3))
    for t in range(12):
        step = {k: np.array([w[k][t] for w in walks]) for k in walks[0]}
        stepped.feed_step(symbols, step)
        for symbol, w in zip(symbols, walks):
            bar = [int(w["time"][t]), *(float(w[k][t]) for k in ("open", "high", "low", "close", "volume"))]
            json_feed(by_json, symbol, bar)
            fed.feed(symbol, bar if t % 2 else dict(zip(w, bar)))
    for symbol, w in zip(symbols, walks):
        batched.feed_batch(symbol, w)
    expected = by_json.command('{"cmd":"evaluate"}')
    assert [live.evaluate().document for live in (stepped, fed, batched)] == [expected] * 3
    # The typed result is the JSON reply's content, read the plain way.
    doc = json.loads(expected)
    typed = stepped.evaluate()
    assert [(m.symbol, dict(m.values), m.score) for m in typed] == [(m["symbol"], m["values"], m.get("score")) for m in doc["matches"]]
    assert (typed.scanned, list(typed.missing), list(typed.stale)) == (doc["scanned"], doc.get("missing", []), doc.get("stale", []))
    assert json.loads(expected)["scanned"] == 3


def test_a_rejected_step_changes_nothing():
    live = LiveScreener(LIVE_SPEC)
    first = walk(3, 1)
    live.feed_step(["A", "B", "C"], {k: v[:3] for k, v in first.items()})
    before = live.evaluate().document
    later = {**first, "time": first["time"] + 3_600_000}
    bad = [
        (["A", "Q", "C"], later, ScreenerError, r"^symbol Q is not in the spec's universe$"),
        (["A", "B", "C"], with_value(later, "low", 2, math.nan), ValueError, r"^C \(row 2\): low is not finite \(nan\)$"),
        (["A", "B"], later, ValueError, "^step: 2 symbols but 3 bars$"),
        (["A", "B", 3], later, TypeError, "a symbol must be str"),
        # A step with B's last time again, the others' later.
        (["A", "B", "C"], {**later, "time": np.where(np.arange(3) == 1, first["time"], later["time"])},
         ScreenerError, r"^feed: B: time 1700000060000 \(2023-11-14 22:14:20 UTC\) is the time of its last bar again: "),
    ]
    for symbols, bars, exc, text in bad:
        with pytest.raises(exc, match=text) as caught:
            live.feed_step(symbols, bars)
        assert type(caught.value) is exc
        assert live.evaluate().document == before
    # A feed the specification needs but a step cannot carry.
    needs_reference = LiveScreener({**LIVE_SPEC, "rank": {"by": ind("Beta", 3)}})
    with pytest.raises(ScreenerError, match="needs the reference feed"):
        needs_reference.feed_step(["A"], {k: v[:1] for k, v in first.items()})
    assert needs_reference.evaluate().scanned == 0
    # The native entry names the symbol of a bad bar just the same.
    with pytest.raises(ValueError, match=r"^B \(row 1\): close is not finite \(inf\)$"):
        live.raw.feed_step(["A", "B"], native_bars({k: v[:2] for k, v in with_value(first, "close", 1, math.inf).items()}))
    assert live.evaluate().document == before


def test_a_feed_from_another_thread_cannot_change_the_owners_bar():
    # The intruder's feeds fail with the layer's wrong-thread error and
    # every bar the owner feeds stays exactly as given, however often the
    # interpreter switches threads in between.
    fields = ("open", "high", "low", "close", "volume")
    above_zero = [{"type": "cmp", "left": {"kind": "price", "field": f}, "op": "gt", "right": {"kind": "const", "value": 0}} for f in fields]
    live = LiveScreener({"universe": ["A"], "condition": {"type": "all", "conditions": above_zero}})
    stop = threading.Event()
    faults = []

    def intruder():
        while not stop.is_set():
            try:
                live.feed("A", [7, 5e6, 5e6, 5e6, 5e6, 5e6])
            except BaseException as exc:  # the native fault derives from BaseException
                faults.append(type(exc).__name__)

    interval = sys.getswitchinterval()
    sys.setswitchinterval(1e-6)
    thread = threading.Thread(target=intruder)
    thread.start()
    try:
        for i in range(1, 30_001):
            bar = [i, 1.0 + i, 2.0 + i, 0.5 + i, 1.5 + i, 10.0 + i]
            live.feed("A", bar)
            values = live.evaluate().matches[0].values
            assert [values[f"price.{f}"] for f in fields] == bar[1:], i
    finally:
        stop.set()
        thread.join()
        sys.setswitchinterval(interval)
    assert faults and set(faults) == {"RuntimeError"}


def test_live_feeds_keep_the_json_errors():
    live = LiveScreener({**LIVE_SPEC, "rank": {"by": ind("FundingRate")}})
    book = {"bids": [[100, 1]], "asks": [[100, 1]]}
    bar = [1, 1.0, 2.0, 0.5, 1.5, 10.0]
    with pytest.raises(ScreenerError, match="^feed: A: books: invalid input data: invalid order book"):
        live.feed("A", bar, {"orderbook": book})
    with pytest.raises(ScreenerError, match="^indicator FundingRate needs the derivs feed"):
        live.feed_batch("A", [bar, [2, *bar[1:]]])
    with pytest.raises(ValueError, match=r"^A, bar 1: close is not finite \(nan\)$"):
        live.feed_batch("A", [bar, [2, 1, 2, 0.5, math.nan]])
    # A bad value comes before side data that cannot be written as JSON.
    with pytest.raises(ValueError, match=r"^A, row 1: close is not finite \(nan\)$"):
        live.feed_batch("A", with_value(walk(2, 1), "close", 1, math.nan), {"trades": [object()]})
    with pytest.raises(ValueError, match=r"^candle: high is not finite \(inf\)$"):
        live.feed("A", [2, 1, math.inf, 0.5, 1])
    assert live.evaluate().scanned == 0
