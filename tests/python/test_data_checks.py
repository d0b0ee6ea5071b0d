"""Everyday mistakes in market data that the engine would take without a
word: each now gives a ScreenerError naming the symbol and the row, or,
with the option that asks for it, the answer of the clean data. Frames as
people read them from CSV files give the answer of the same bars with a
datetime index."""

import concurrent.futures
import io
import math
import threading

import pytest

from tolvex_screener import ErrorKind, LiveScreener, ScreenerError, scan

np = pytest.importorskip("numpy")

DAY = 86_400_000
T0 = 1_704_067_200_000  # 2024-01-01 00:00 UTC


def ind(name, *params):
    return {"kind": "indicator", "name": name, "params": list(params)}


# close > Sma(3), reported with Sma(5): an answer that reads every bar's
# position, so bars out of order or dropped change it.
SPEC = {
    "universe": ["A", "B"],
    "condition": {"type": "cmp", "left": {"kind": "price", "field": "close"}, "op": "gt",
                  "right": ind("Sma", 3)},
    "rank": {"by": ind("Sma", 5)},
}


def rows(n=12, seed=1):
    rng = np.random.default_rng(seed)
    close = 100 + np.cumsum(rng.normal(0.3, 1, n))
    return [[T0 + i * DAY, c - 0.5, c + 1, c - 1, float(c), 1000.0 + i] for i, c in enumerate(close)]


A, B = rows(seed=1), rows(seed=2)
WANT = scan(SPEC, {"A": A, "B": B}).document


def columns(bars):
    return {k: np.array([r[i] for r in bars]) for i, k in enumerate(("time", "open", "high", "low", "close", "volume"))}


SHUFFLE = [3, 0, 1, 2, *range(4, 12)]


@pytest.mark.parametrize(
    "data, text",
    [
        ({"A": A[::-1]}, r"feed: A, row 1: time 1704931200000 \(2024-01-11 00:00:00 UTC\) is before row 0's 1705017600000 .*\(sort=True sorts them\)$"),
        ({"A": A, "B": columns([B[i] for i in SHUFFLE])}, r"feed: B, row 1: time 1704067200000 \(2024-01-01"),
        ({"A": A + [A[-1]]}, "feed: A, row 12: time .* is the time of row 11 again: each bar needs a time of its own"),
        ({"A": {"candles": A[:5] + A[4:]}}, "feed: A, row 5: time .* is the time of row 4 again"),
    ],
    ids=["descending-rows", "shuffled-columns", "repeated-last-bar", "series-repeat"],
)
def test_bars_out_of_order_name_the_symbol_and_row(data, text):
    with pytest.raises(ScreenerError, match=text) as caught:
        scan(SPEC, data)
    assert caught.value.kind is ErrorKind.FEED


def test_a_bad_value_is_still_reported_before_the_order():
    # The same first fault whichever route the bars take.
    bad = [r[:] for r in A[::-1]]
    bad[7][4] = math.nan
    for form in (bad, columns(bad)):
        with pytest.raises(ValueError, match=r"^A, (bar|row) 7: close is not finite \(nan\)$"):
            scan(SPEC, {"A": form})


def test_sort_and_dropna_give_the_answer_of_the_clean_bars():
    shuffled = [A[i] for i in SHUFFLE]
    assert scan(SPEC, {"A": shuffled[::-1], "B": columns(B[::-1])}, sort=True).document == WANT
    with pytest.raises(ScreenerError, match=r"feed: A, row 11 and row 12 have the same time"):
        scan(SPEC, {"A": A + [A[-1]], "B": B}, sort=True)

    # A hole in a price, a volume and a time, given as NaN, None and NaT.
    holes = [r[:] for r in A]
    holes[8][3], holes[10][5] = math.nan, None
    with pytest.raises(ValueError, match=r"^A, bar 8: low is not finite \(nan\)$"):
        scan(SPEC, {"A": holes, "B": B})
    clean = [r for i, r in enumerate(A) if i not in (8, 10)]
    want = scan(SPEC, {"A": clean, "B": B}).document
    assert want != WANT
    assert scan(SPEC, {"A": holes, "B": B}, dropna=True).document == want
    cols = columns(A)
    cols["low"][8], cols["volume"][10] = math.nan, math.nan
    times = cols["time"].astype("datetime64[ms]")
    times[9] = np.datetime64("NaT")
    only = [A[i] for i in range(12) if i not in (8, 9, 10)]
    assert scan(SPEC, {"A": {**cols, "time": times}, "B": B}, dropna=True).document == scan(SPEC, {"A": only, "B": B}).document
    # The side series follow the bars dropped and sorted.
    series = {"candles": holes[::-1], "reference": B[::-1]}
    aligned = {"candles": clean, "reference": [r for i, r in enumerate(B) if i not in (8, 10)]}
    pairs = {**SPEC, "universe": ["A"], "rank": {"by": ind("Beta", 4)}}
    assert scan(pairs, {"A": series}, sort=True, dropna=True).document == scan(pairs, {"A": aligned}).document


pd = pytest.importorskip("pandas")


def frame(bars):
    f = pd.DataFrame([r[1:] for r in bars], columns=["Open", "High", "Low", "Close", "Volume"])
    f.index = pd.to_datetime([r[0] for r in bars], unit="ms")
    return f


def as_csv(f, **options):
    text = io.StringIO()
    f.to_csv(text, **options)
    return pd.read_csv(io.StringIO(text.getvalue()))


@pytest.mark.parametrize(
    "make",
    [
        lambda f: as_csv(f.rename_axis("Date"), index=True),  # Date column of text
        lambda f: as_csv(f),  # the index saved without a name: "Unnamed: 0"
        lambda f: as_csv(f.rename_axis("date").reset_index().rename(columns=str.lower), index=False),
        lambda f: as_csv(f.tz_localize("UTC").tz_convert("America/New_York").rename_axis("Datetime")),
        lambda f: pd.read_csv(io.StringIO(f.rename_axis("Date").to_csv()), index_col=0),  # an index of text
        lambda f: f.rename_axis("timestamp").reset_index(),  # a column of datetimes
    ],
    ids=["Date", "unnamed-index", "lower-case", "Datetime-with-offset", "text-index", "datetime-column"],
)
def test_frames_read_from_csv_give_the_datetime_index_answer(make):
    assert scan(SPEC, {"A": make(frame(A)), "B": frame(B)}).document == WANT


def test_row_numbers_and_unreadable_dates_are_refused():
    numbered = frame(A).reset_index(drop=True)
    with pytest.raises(ValueError, match="^A: the DataFrame has no times: .* row numbers are not taken as times$"):
        scan(SPEC, {"A": numbered})
    dated = frame(A).rename_axis("Date").reset_index()
    dated["Date"] = dated["Date"].dt.strftime("%Y-%m-%d").astype(object)
    dated.loc[4, "Date"] = "not a day"
    with pytest.raises(ValueError, match="^A, row 4: time 'not a day' is not a date$"):
        scan(SPEC, {"A": dated})
    # Without pandas' parser: ISO 8601 text, anything else refused.
    iso = [[dt, *r[1:]] for dt, r in zip(pd.to_datetime([r[0] for r in A], unit="ms").strftime("%Y-%m-%dT%H:%M:%SZ"), A)]
    assert scan(SPEC, {"A": iso, "B": B}).document == WANT
    with pytest.raises(ValueError, match=r"^A, bar 0: time '01/02/2024' is not an ISO 8601 date"):
        scan(SPEC, {"A": [["01/02/2024", *A[0][1:]]]})


def test_a_frame_of_several_symbols_is_one_series_per_symbol():
    both = pd.concat({"A": frame(A), "B": frame(B)}, axis=1)  # (symbol, field)
    assert scan(SPEC, both).document == WANT
    assert scan(SPEC, both.swaplevel(axis=1)).document == WANT  # (field, symbol)
    # A download whose symbols trade on different days has empty cells.
    gappy = both.copy()
    gappy.loc[gappy.index[3], ("B", "Close")] = math.nan
    with pytest.raises(ValueError, match=r"^B, row 3: close is not finite \(nan\)$"):
        scan(SPEC, gappy)
    assert scan(SPEC, gappy, dropna=True).document == scan(SPEC, {"A": A, "B": B[:3] + B[4:]}).document


def test_a_row_of_a_frame_is_one_live_bar():
    want = LiveScreener(SPEC)
    want.feed_batch("A", A)
    want.feed_batch("B", B)
    live = LiveScreener(SPEC)
    for _, bar in frame(A).iterrows():  # a Series named by its time
        live.feed("A", bar)
    for bar in frame(B).rename_axis("Date").reset_index().itertuples(index=False):  # fields by name
        live.feed("B", bar)
    assert live.evaluate().document == want.evaluate().document
    with pytest.raises(ValueError, match="^candle: missing 'time'$"):
        live.feed("A", pd.Series({"open": 1.0, "high": 2.0, "low": 0.5, "close": 1.5}))


def test_live_times_must_increase_per_symbol():
    live = LiveScreener(SPEC)
    bar = A[0][1:]
    live.feed("A", [10, *bar])
    live.feed("B", [5, *bar])  # each symbol on its own clock
    before = live.evaluate().document
    faults = [
        (lambda: live.feed("A", [5, *bar]), "^feed: A: time 5 is before its last bar's 10: "),
        (lambda: live.feed("A", [10, *bar]), "^feed: A: time 10 is the time of its last bar again: "),
        (lambda: live.feed_batch("A", [[11, *bar], [9, *bar]]), "^feed: A, row 1: time 9 is before row 0's 11"),
        (lambda: live.feed_batch("A", [[10, *bar], [11, *bar]]), "^feed: A: time 10 is the time of its last bar"),
        (lambda: live.feed_step(["A", "B"], [[11, *bar], [5, *bar]]), "^feed: B: time 5 is the time"),
        (lambda: live.feed_step(["A", "A"], [[11, *bar], [11, *bar]]), "^feed: A: time 11 is the time"),
    ]
    for call, text in faults:
        with pytest.raises(ScreenerError, match=text):
            call()
        assert live.evaluate().document == before
    live.feed_batch("A", [[12, *bar], [11, *bar]], sort=True)
    # Steps of the whole universe, with bars of one symbol in between.
    def step(t_a, t_b):
        live.feed_step(["A", "B"], {**columns([[t_a, *bar], [t_b, *bar]])})

    step(13, 13)
    step(14, 14)
    live.feed("B", [15, *bar])
    with pytest.raises(ScreenerError, match="^feed: B: time 15 is the time of its last bar again"):
        step(15, 15)
    with pytest.raises(ScreenerError, match="^feed: A: time 14 is the time of its last bar again"):
        step(14, 16)
    step(15, 16)
    live.reset()
    live.feed("A", [1, *bar])  # a new start after reset
    live.set_spec(SPEC)
    live.feed("A", [1, *bar])


def test_another_thread_is_told_to_create_its_own():
    live = LiveScreener(SPEC)
    with concurrent.futures.ThreadPoolExecutor(1, thread_name_prefix="pool") as pool:
        future = pool.submit(live.feed, "A", A[0])
        with pytest.raises(RuntimeError) as caught:
            future.result()
        text = str(caught.value)
        assert f"belongs to thread {threading.current_thread().name!r}" in text
        assert "'pool_0'" in text and "each thread needs a LiveScreener of its own" in text
        # One per thread works, and the first is still fine at home.
        local = threading.local()

        def evaluate_own(bars):
            if not hasattr(local, "live"):
                local.live = LiveScreener(SPEC)
            local.live.feed_batch("A", bars)
            return local.live.evaluate().scanned

        assert pool.submit(evaluate_own, A).result() == 1
    live.feed("A", A[0])
    assert live.evaluate().scanned == 1
