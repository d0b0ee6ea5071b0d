"""Expected values for values_test.cc, computed straight from the definitions
of the microstructure types (plain loops over the whole window, no running
sums), independently of the C++ code. Run: python3 expected_values.py"""
import math

NAN = float("nan")

def mid_of(book, close):
    if book and book[0] and book[1]:
        return (book[0][0][0] + book[1][0][0]) * 0.5
    return close

# The shared fixture: (book or None, close, trades), trades as (side, price, size).
B, S = 1, -1
STEPS = [
    (([(99, 3), (98, 5)], [(101, 1), (102, 4)]), 100, [(B, 101, 2), (S, 99, 1)]),
    (None, 100.5, [(B, 100.8, 4)]),
    (([(100, 2), (99, 2), (97, 6)], [(101, 3), (103, 1)]), 100, []),
    (([(100, 1)], [(100.5, 2)]), 100, [(S, 100, 3), (B, 100.5, 0), (S, 100.2, 2)]),
    (([(101, 4), (100, 1)], [(102, 2), (103, 3)]), 101, [(B, 102, 5)]),
    (([(101, 2), (100, 1)], [(102, 2), (103, 3)]), 101, [(S, 101, 1), (S, 101.5, 2), (B, 102, 1)]),
    (None, NAN, [(B, 103, 1)]),
    (([(102, 1), (101, 2)], [(103, 1), (104, 2)]), 102, [(B, 103, 2), (S, 102, 1)]),
]

def valid_mid(m):
    return math.isfinite(m) and m > 0

def run_trades(per_trade, with_mid=False):
    out = []
    for book, close, trades in STEPS:
        if not trades:
            out.append(None); continue
        m = mid_of(book, close)
        if with_mid and not valid_mid(m):
            out.append(None); continue
        last = None
        for t in trades:
            last = per_trade(t, m)
        out.append(last)
    return out

def amihud(n):
    prev = [None]; terms = []; pub = [None]
    def f(t, m):
        side, p, q = t
        if q == 0: return pub[0]
        if prev[0] is None: prev[0] = p; return None
        r = math.log(p / prev[0]); prev[0] = p
        terms.append(abs(r) / (p * q))
        if len(terms) < n: return None
        pub[0] = math.fsum(terms[-n:]) / n
        return pub[0]
    return run_trades(f)

def kyle(n):
    prev = [None]; xs = []; ys = []
    def f(t, m):
        side, p, q = t
        if prev[0] is None: prev[0] = m; return None
        y = m - prev[0]; prev[0] = m
        xs.append(side * q); ys.append(y)
        if len(xs) < n: return None
        x, yy = xs[-n:], ys[-n:]
        mx, my = sum(x) / n, sum(yy) / n
        var = sum((a - mx) ** 2 for a in x) / n
        if var == 0: return 0.0
        return sum((a - mx) * (b - my) for a, b in zip(x, yy)) / n / var
    return run_trades(f, with_mid=True)

def roll(n):
    prev = [None]; d = []
    def f(t, m):
        side, p, q = t
        if prev[0] is None: prev[0] = p; return None
        d.append(p - prev[0]); prev[0] = p
        if len(d) < n: return None
        w = d[-n:]; mean = sum(w) / n
        c = sum((w[j] - mean) * (w[j + 1] - mean) for j in range(n - 1)) / (n - 1)
        return 2 * math.sqrt(-c) if c < 0 else 0.0
    return run_trades(f)

def realized(h):
    fifo = []
    def f(t, m):
        side, p, q = t
        fifo.append((side, p, m))
        if len(fifo) <= h: return None
        s0, p0, m0 = fifo.pop(0)
        return 2 * s0 * (p0 - m) / m0 * 10000
    return run_trades(f, with_mid=True)

def vpin(V, n):
    bucket = [0.0, 0.0]; done = []
    def f(t, m):
        side, p, q = t
        # Plain bucket filling without the cap: the trades here are small.
        k = 0 if side == B else 1
        while q > 0:
            take = min(q, V - sum(bucket))
            bucket[k] += take; q -= take
            if sum(bucket) >= V:
                done.append(abs(bucket[0] - bucket[1])); bucket[0] = bucket[1] = 0.0
        if len(done) < n: return None
        return math.fsum(done[-n:]) / (V * n)
    return run_trades(f)

def ofi(n):
    prev = [None]; e = []; out = []
    for book, close, trades in STEPS:
        if not book or not book[0] or not book[1]:
            out.append(None); continue
        (pb, qb), (pa, qa) = book[0][0], book[1][0]
        if prev[0] is None:
            prev[0] = (pb, qb, pa, qa); out.append(None); continue
        pb0, qb0, pa0, qa0 = prev[0]
        e.append(qb * (pb >= pb0) - qb0 * (pb <= pb0) - (qa * (pa <= pa0) - qa0 * (pa >= pa0)))
        prev[0] = (pb, qb, pa, qa)
        out.append(math.fsum(e[-n:]) if len(e) >= n else None)
    return out

def depth_slope(book):
    bids, asks = book
    if len(bids) < 2 or len(asks) < 2: return 0.0
    m = (bids[0][0] + asks[0][0]) / 2
    def slope(levels, dist):
        xs = [dist(p) for p, _ in levels]
        ys = [sum(q for _, q in levels[:i + 1]) for i in range(len(levels))]
        n = len(xs); mx = sum(xs) / n; my = sum(ys) / n
        sxx = sum((x - mx) ** 2 for x in xs)
        return 0.0 if sxx == 0 else sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sxx
    return (slope(bids, lambda p: m - p) + slope(asks, lambda p: p - m)) / 2


def signed_volume():
    return run_trades(lambda t, m: t[0] * t[2])

def cvd():
    total = [0.0]
    def f(t, m):
        total[0] += t[0] * t[2]
        return total[0]
    return run_trades(f)

def effective():
    return run_trades(lambda t, m: 2 * t[0] * (t[1] - m) / m * 10000, with_mid=True)

def pin(n):
    sides = []
    def f(t, m):
        sides.append(1 if t[0] == B else 0)
        if len(sides) < n: return None
        k = sum(sides[-n:])
        return abs(2 * k - n) / n
    return run_trades(f)

def trade_imbalance(n):
    w = []
    def f(t, m):
        w.append(t[0] * t[2])
        if len(w) < n: return None
        u = sum(v for v in w[-n:] if v > 0); s = -sum(v for v in w[-n:] if v < 0)
        return 0.0 if u + s <= 0 else (u - s) / (u + s)
    return run_trades(f)

def sign_autocorrelation(n):
    w = []
    def f(t, m):
        w.append(t[0])
        if len(w) < n: return None
        x = w[-n:]
        return sum(x[j] * x[j + 1] for j in range(n - 1)) / (n - 1)
    return run_trades(f)

def show(name, values):
    print(f"{name}: " + ", ".join("kNone" if v is None else repr(v) for v in values))

show("SignedVolume", signed_volume())
show("CumulativeVolumeDelta", cvd())
show("EffectiveSpread", effective())
show("Pin 4", pin(4))
show("TradeImbalance 3", trade_imbalance(3))
show("TradeSignAutocorrelation 3", sign_autocorrelation(3))
show("AmihudIlliquidity 2", amihud(2))
show("KylesLambda 3", kyle(3))
show("RollMeasure 3", roll(3))
show("RealizedSpread 2", realized(2))
show("Vpin 4 2", vpin(4, 2))
show("OrderFlowImbalance 2", ofi(2))
for i, (book, _, _) in enumerate(STEPS):
    if book: print(f"DepthSlope step {i}: {depth_slope(book)!r}")
