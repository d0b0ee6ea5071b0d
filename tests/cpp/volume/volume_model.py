#!/usr/bin/env python3
"""Independent model of the volume and money-flow types, written from their
definitions (plain loops over whole windows, no running sums), used to
produce the expected values in values_test.cc. Run it to print the tables."""
import math
from fractions import Fraction

def fma(a, b, c):
    return float(Fraction(a) * Fraction(b) + Fraction(c))

BARS = [  # open, high, low, close, volume
    (10.0, 11.0, 9.0, 10.5, 100.0),
    (10.5, 12.0, 10.0, 11.5, 150.0),
    (11.5, 11.8, 10.2, 10.4, 120.0),
    (10.4, 10.4, 10.4, 10.4, 80.0),
    (10.4, 11.0, 9.8, 10.9, 0.0),
    (10.9, 12.5, 10.7, 12.2, 200.0),
    (12.2, 12.3, 11.1, 11.3, 90.0),
    (11.3, 11.6, 10.9, 11.5, 110.0),
]

def tp(b): return (b[1] + b[2] + b[3]) / 3

def mfv(b):
    o, h, l, c, v = b
    return 0.0 if h == l else v * ((c - l) - (h - c)) / (h - l)

def ema(xs, n):
    a = 2.0 / (n + 1.0); be = 1.0 - a
    out = []; e = None
    for i, x in enumerate(xs):
        if i + 1 < n: out.append(None); continue
        if i + 1 == n:
            s = -0.0
            for y in xs[:n]: s += y
            e = s / n
        else:
            e = fma(a, x, be * e)
        out.append(e)
    return out

def wsum(xs):
    s = -0.0
    for x in xs: s += x
    return s

def obv(bars):
    out, line = [], 0.0
    for i, b in enumerate(bars):
        if i and b[3] > bars[i-1][3]: line = line + b[4]
        elif i and b[3] < bars[i-1][3]: line = line + -b[4]
        out.append(line)
    return out

def adl(bars):
    out, line = [], 0.0
    for b in bars: line = line + mfv(b); out.append(line)
    return out

def vpt(bars):
    out, line = [], 0.0
    for i, b in enumerate(bars):
        t = 0.0
        if i and bars[i-1][3] != 0: t = b[4] * (b[3] - bars[i-1][3]) / bars[i-1][3]
        line = line + t; out.append(line)
    return out

def vindex(bars, falls):
    out, idx = [], 1000.0
    for i, b in enumerate(bars):
        if i:
            p = bars[i-1]
            moved = b[4] < p[4] if falls else b[4] > p[4]
            if moved and p[3] != 0: idx = idx + idx * (b[3] - p[3]) / p[3]
        out.append(idx)
    return out

def wad(bars):
    out, line = [None], 0.0
    for i in range(1, len(bars)):
        b, cp = bars[i], bars[i-1][3]
        t = 0.0
        if b[3] > cp: t = b[3] - min(b[2], cp)
        elif b[3] < cp: t = b[3] - max(b[1], cp)
        line = line + t; out.append(line)
    return out

def tvi(bars, tick):
    out, line, d = [None], 0.0, 0.0
    for i in range(1, len(bars)):
        delta = bars[i][3] - bars[i-1][3]
        if delta > tick: d = 1.0
        elif delta < -tick: d = -1.0
        line = line + bars[i][4] * d; out.append(line)
    return out

def ii(bars):
    return [0.0 if b[1] - b[2] <= 0 else b[4] * (2 * b[3] - b[1] - b[2]) / (b[1] - b[2]) for b in bars]

def mfi_(bars):
    return [None if b[4] == 0 else (b[1] - b[2]) / b[4] for b in bars]

def vwap(bars):
    out, pv, v = [], 0.0, 0.0
    for b in bars:
        pv = pv + b[4] * tp(b); v = v + b[4]
        out.append(None if v == 0 else pv / v)
    return out

def rolling_vwap(bars, n):
    out = []
    for i in range(len(bars)):
        if i + 1 < n: out.append(None); continue
        w = bars[i+1-n:i+1]
        sv = wsum([b[4] for b in w])
        out.append(None if sv == 0 else wsum([b[4] * tp(b) for b in w]) / sv)
    return out

def mfi(bars, n):
    pos, neg = [], []
    out = [None]
    for i in range(1, len(bars)):
        t, tpp = tp(bars[i]), tp(bars[i-1])
        raw = t * bars[i][4]
        pos.append(raw if t > tpp else 0.0); neg.append(raw if t < tpp else 0.0)
        if len(pos) < n: out.append(None); continue
        P, N = wsum(pos[-n:]), wsum(neg[-n:])
        if N == 0: out.append(50.0 if P == 0 else 100.0)
        else: out.append(100 - 100 / (1 + P / N))
    return out

def cmf(bars, n):
    out = []
    for i in range(len(bars)):
        if i + 1 < n: out.append(None); continue
        w = bars[i+1-n:i+1]
        sv = wsum([b[4] for b in w])
        out.append(0.0 if sv == 0 else wsum([mfv(b) for b in w]) / sv)
    return out

def chaikin_osc(bars, a, b):
    line = adl(bars)
    f, s = ema(line, a), ema(line, b)
    return [None if x is None or y is None else x - y for x, y in zip(f, s)]

def kvo(bars, a, b):
    vfs = []
    pdm = psum = None; trend = 0.0; cm = 0.0
    for i, bar in enumerate(bars):
        dm = bar[1] - bar[2]; sm = bar[1] + bar[2] + bar[3]
        if i == 0: pdm, psum = dm, sm; continue
        t = trend
        if sm > psum: t = 1.0
        elif sm < psum: t = -1.0
        c = cm + dm if (t != 0 and t == trend) else pdm + dm
        vf = 0.0 if c == 0 else bar[4] * abs(2 * (dm / c - 1)) * t * 100
        pdm, psum, trend, cm = dm, sm, t, c
        vfs.append(vf)
    f, s = ema(vfs, a), ema(vfs, b)
    return [None] + [None if x is None or y is None else x - y for x, y in zip(f, s)]

def twiggs_avg(xs, n):
    out, avg = [], None
    for i, x in enumerate(xs):
        if i + 1 < n: out.append(None); continue
        if i + 1 == n: avg = wsum(xs[:n]) / n
        else: avg = avg + (x - avg) / n
        out.append(avg)
    return out

def twiggs(bars, n):
    ads, vs = [], []
    for i in range(1, len(bars)):
        o, h, l, c, v = bars[i]; cp = bars[i-1][3]
        th, tl = max(h, cp), min(l, cp)
        ads.append(v * (2 * c - th - tl) / (th - tl) if th - tl > 0 else 0.0); vs.append(v)
    A, V = twiggs_avg(ads, n), twiggs_avg(vs, n)
    return [None] + [None if x is None else (0.0 if y == 0 else x / y) for x, y in zip(A, V)]

def vzo(bars, n):
    svs, vs = [], []
    for i in range(1, len(bars)):
        c, cp, v = bars[i][3], bars[i-1][3], bars[i][4]
        svs.append(v if c > cp else (-v if c < cp else 0.0)); vs.append(v)
    S, V = ema(svs, n), ema(vs, n)
    return [None] + [None if x is None else (0.0 if y == 0 else 100 * x / y) for x, y in zip(S, V)]

def demand_index(bars, n):
    a = 2.0 / (n + 1.0); be = 1.0 - a
    out = [None]; di = 0.0; bp = sp = None
    ranges = []
    for i in range(1, len(bars)):
        b, p = bars[i], bars[i-1]
        ranges.append(max(b[1], p[1]) - min(b[2], p[2]))
        if len(ranges) < n: out.append(None); continue
        avgV = wsum([x[4] for x in bars[i+1-n:i+1]]) / n
        avgR = wsum(ranges[-n:]) / n
        K = (b[1] + b[2] + 2 * b[3]) / 4; Kp = (p[1] + p[2] + 2 * p[3]) / 4
        if avgV == 0 or K == 0 or Kp == 0 or avgR == 0: out.append(di); continue
        M = (K - Kp) / min(K, Kp); rv = b[4] / avgV
        e = math.exp(min(abs(M) * (3 * K) / avgR, 88.0)); weak = rv / e
        B, S = (rv, weak) if M > 0 else (weak, rv)
        bp = B if bp is None else fma(a, B, be * bp)
        sp = S if sp is None else fma(a, S, be * sp)
        di = 100 * (1 - sp / bp) if sp < bp else (-100 * (1 - bp / sp) if sp > bp else 0.0)
        out.append(di)
    return out

def force(bars, n):
    fs = [bars[i][4] * (bars[i][3] - bars[i-1][3]) for i in range(1, len(bars))]
    return [None] + ema(fs, n)

def midpoint(a, b): return (a + b) * 0.5

def eom(bars, n):
    es = []
    out = [None]
    for i in range(1, len(bars)):
        b = bars[i]; m = midpoint(b[1], b[2]); pm = midpoint(bars[i-1][1], bars[i-1][2])
        es.append(0.0 if b[4] == 0 else 100000000.0 * (b[1] - b[2]) * (m - pm) / b[4])
        out.append(None if len(es) < n else wsum(es[-n:]) / n)
    return out

def tsv(bars, n):
    ts = []; out = [None]
    for i in range(1, len(bars)):
        ts.append(bars[i][4] * (bars[i][3] - bars[i-1][3]))
        out.append(None if len(ts) < n else wsum(ts[-n:]))
    return out

def vol_osc(bars, a, b):
    out = []
    vs = [x[4] for x in bars]
    for i in range(len(bars)):
        if i + 1 < b: out.append(None); continue
        f = wsum(vs[i+1-a:i+1]) / a; s = wsum(vs[i+1-b:i+1]) / b
        out.append(0.0 if s == 0 else (f - s) * 100 / s)
    return out

def better_volume(bars, n):
    out = []
    for i, bar in enumerate(bars):
        if i + 1 < n: out.append(None); continue
        older = bars[i+1-n:i]
        inf = math.inf
        minV = min([x[4] for x in older], default=inf)
        maxRV = max([(x[1] - x[2]) * x[4] for x in older], default=-inf)
        maxVR = max([x[4] / (x[1] - x[2]) for x in older if x[1] - x[2] > 0], default=-inf)
        r = bar[1] - bar[2]; v = bar[4]
        churn = r > 0 and v / r > maxVR
        if r * v > maxRV: out.append(4.0 if churn else (3.0 if bar[3] >= bar[0] else -3.0))
        else: out.append(2.0 if churn else (1.0 if v < minV else 0.0))
    return out

def volume_box(bars, n, size):
    out = []
    for i, b in enumerate(bars):
        if i + 1 < n: out.append(None); continue
        avg = wsum([x[4] for x in bars[i+1-n:i+1]]) / n
        out.append((size(b), b[4] / avg if avg > 0 else 0.0))
    return out

def show(name, params, vals):
    def f(x):
        if x is None: return "kNone"
        if isinstance(x, tuple): return "{" + ", ".join(repr(y) for y in x) + "}"
        return repr(x)
    print('    {"%s", {%s}, {%s}},' % (name, ", ".join(str(p) for p in params), ", ".join(f(v) for v in vals)))

B = BARS
show("Obv", [], obv(B)); show("Adl", [], adl(B)); show("VolumePriceTrend", [], vpt(B))
show("Nvi", [], vindex(B, True)); show("Pvi", [], vindex(B, False)); show("Wad", [], wad(B))
show("TradeVolumeIndex", [0.5], tvi(B, 0.5)); show("IntradayIntensity", [], ii(B))
show("MarketFacilitationIndex", [], mfi_(B)); show("Vwap", [], vwap(B)); show("AnchoredVwap", [], vwap(B))
show("RollingVwap", [3], rolling_vwap(B, 3)); show("Mfi", [3], mfi(B, 3))
show("ChaikinMoneyFlow", [3], cmf(B, 3)); show("ChaikinOscillator", [2, 3], chaikin_osc(B, 2, 3))
show("Kvo", [2, 3], kvo(B, 2, 3)); show("TwiggsMoneyFlow", [3], twiggs(B, 3)); show("Vzo", [3], vzo(B, 3))
show("DemandIndex", [3], demand_index(B, 3)); show("ForceIndex", [3], force(B, 3))
show("EaseOfMovement", [3], eom(B, 3)); show("Tsv", [3], tsv(B, 3))
show("VolumeOscillator", [2, 3], vol_osc(B, 2, 3)); show("BetterVolume", [3], better_volume(B, 3))
print("boxes")
show("CandleVolume", [3], volume_box(B, 3, lambda b: b[3] - b[0]))
show("Equivolume", [3], volume_box(B, 3, lambda b: b[1] - b[2]))
# AdOscillator over a longer series: closes of a zig-zag.
L = [(c, c + 0.5, c - 0.5, c, 10.0) for c in [10, 11, 10.5, 12, 11, 11, 13, 12.5, 12, 14, 13, 15, 14.5, 16, 15, 17]]
w = wad(L)
ws = [x for x in w if x is not None]
ado = [None]
for i in range(len(ws)):
    ado.append(None if i + 1 < 13 else ws[i] - wsum(ws[i-12:i+1]) / 13)
show("AdOscillator", [], ado)
