#!/usr/bin/env python3
"""Independent reference values for the trend tests.

Every type is recomputed here from its written definition in the plainest
form: windows are re-scanned or re-summed at every step (no running sums,
no monotonic queues, no shared cores), so a bookkeeping fault in the
streaming code shows up as a mismatch. Fused multiply-adds are computed
exactly with rationals. Run it to regenerate value_table.inc:

    python3 tests/cpp/trend/expected_values.py > tests/cpp/trend/value_table.inc
"""
import math
from fractions import Fraction


def fma(a, b, c):
    return float(Fraction(a) * Fraction(b) + Fraction(c))


def make_bars():
    """Rise, fall, rise again, then a quiet stretch: (open, high, low, close)."""
    closes = [10.0, 10.3, 10.2, 10.7, 11.1, 11.0, 11.6, 12.1, 12.4, 12.2,
              11.6, 11.1, 11.3, 10.6, 10.1, 9.8, 10.0, 9.5, 9.7, 10.2,
              10.6, 10.4, 11.0, 11.5, 11.4, 11.4, 11.3, 11.5, 11.4, 11.4]
    spread_up = [0.3, 0.2, 0.4, 0.1, 0.3, 0.5, 0.2, 0.3, 0.1, 0.4]
    spread_dn = [0.2, 0.4, 0.1, 0.3, 0.2, 0.1, 0.5, 0.2, 0.3, 0.2]
    bars = []
    prev = closes[0]
    for i, c in enumerate(closes):
        o = prev
        h = round(max(o, c) + spread_up[i % 10], 2)
        low = round(min(o, c) - spread_dn[(i * 3) % 10], 2)
        bars.append((o, h, low, c))
        prev = c
    # Shape a few bars by hand: an inside bar (lower high, higher low), a
    # bar whose up and down moves are equal, and a repeated highest high.
    o, h, low, c = bars[5]
    bars[5] = (o, round(bars[4][1] - 0.05, 2), round(bars[4][2] + 0.05, 2), c)
    o, h, low, c = bars[21]
    ph, pl = bars[20][1], bars[20][2]
    bars[21] = (o, round(ph + 0.1, 2), round(pl - 0.1, 2), c)
    o, h, low, c = bars[9]
    bars[9] = (o, bars[8][1], low, c)
    for (o, h, low, c) in bars:
        assert h >= max(o, c) and low <= min(o, c), (o, h, low, c)
    return bars


BARS = make_bars()
CLOSES = [b[3] for b in BARS]


def mid(a, b):
    if abs(a) > 8.988465674311579e307 or abs(b) > 8.988465674311579e307:
        return a * 0.5 + b * 0.5
    return (a + b) * 0.5


def true_ranges(bars):
    out = []
    for i, (o, h, low, c) in enumerate(bars):
        if i == 0:
            out.append(h - low)
        else:
            pc = bars[i - 1][3]
            out.append(max(max(h - low, abs(h - pc)), abs(low - pc)))
    return out


def wilder_atr(bars, n):
    """Mean of the first n true ranges, then fma(atr, n - 1, tr) * (1 / n)."""
    out, atr = [], None
    for i, tr in enumerate(true_ranges(bars)):
        if i + 1 < n:
            out.append(None)
            continue
        if i + 1 == n:
            s = -0.0
            for v in true_ranges(bars)[:n]:
                s += v
            atr = s / n
        else:
            atr = fma(atr, n - 1.0, tr) * (1.0 / n)
        out.append(atr)
    return out


def smma(xs, n):
    out, v = [], None
    for i, x in enumerate(xs):
        if i + 1 < n:
            out.append(None)
            continue
        if i + 1 == n:
            s = -0.0
            for y in xs[:n]:
                s += y
            v = s / n
        else:
            v = (x + v * (n - 1.0)) / n
        out.append(v)
    return out


# --- directional movement -------------------------------------------------

def dm_series(bars, n):
    """Per bar (None or (S+DM, S-DM, S(TR)))."""
    plus, minus, trs = [], [], []
    out = [None]
    for i in range(1, len(bars)):
        h, low = bars[i][1], bars[i][2]
        ph, pl, pc = bars[i - 1][1], bars[i - 1][2], bars[i - 1][3]
        up, down = h - ph, pl - low
        plus.append(up if (up > down and up > 0) else 0.0)
        minus.append(down if (down > up and down > 0) else 0.0)
        trs.append(max(max(h - low, abs(h - pc)), abs(low - pc)))
        if len(trs) < n:
            out.append(None)
            continue

        def wsum(xs):
            s = 0.0
            for x in xs[:n]:
                s += x
            for x in xs[n:]:
                s = x + (s - s / n)
            return s
        out.append((wsum(plus), wsum(minus), wsum(trs)))
    return out


def di(dm, tr):
    return 0.0 if tr == 0 else dm * 100.0 / tr


def dx_of(p, m):
    s = p + m
    return 0.0 if s == 0 else abs(p - m) * 100.0 / s


def adx_series(bars, n):
    sums = dm_series(bars, n)
    dxs, out = [], []
    for s in sums:
        if s is None:
            out.append(None)
            continue
        p, m = di(s[0], s[2]), di(s[1], s[2])
        dxs.append(dx_of(p, m))
        a = smma(dxs, n)[-1]
        out.append(None if a is None else (p, m, a))
    return out


def t_plus_dm(n):
    return [None if s is None else [s[0]] for s in dm_series(BARS, n)]


def t_minus_dm(n):
    return [None if s is None else [s[1]] for s in dm_series(BARS, n)]


def t_plus_di(n):
    return [None if s is None else [di(s[0], s[2])] for s in dm_series(BARS, n)]


def t_minus_di(n):
    return [None if s is None else [di(s[1], s[2])] for s in dm_series(BARS, n)]


def t_dx(n):
    return [None if s is None else [dx_of(di(s[0], s[2]), di(s[1], s[2]))]
            for s in dm_series(BARS, n)]


def t_adx(n):
    return [None if a is None else list(a) for a in adx_series(BARS, n)]


def t_adxr(n):
    adx = [a[2] for a in adx_series(BARS, n) if a is not None]
    out, k = [], 0
    for a in adx_series(BARS, n):
        if a is None:
            out.append(None)
            continue
        k += 1
        if k < n:
            out.append(None)
            continue
        out.append([mid(adx[k - 1], adx[k - n])])
    return out


# --- Aroon, Vortex -------------------------------------------------------

def aroon_lines(n):
    out = []
    for i in range(len(BARS)):
        if i < n:
            out.append(None)
            continue
        win = BARS[i - n:i + 1]
        ih, il = 0, 0
        for k, b in enumerate(win):
            if b[1] >= win[ih][1]:
                ih = k
            if b[2] <= win[il][2]:
                il = k
        out.append((ih * 100.0 / n, il * 100.0 / n))
    return out


def t_aroon(n):
    return [None if a is None else [a[0], a[1]] for a in aroon_lines(n)]


def t_aroon_osc(n):
    return [None if a is None else [a[0] - a[1]] for a in aroon_lines(n)]


def t_vortex(n):
    out = [None]
    moves = []
    for i in range(1, len(BARS)):
        h, low = BARS[i][1], BARS[i][2]
        ph, pl, pc = BARS[i - 1][1], BARS[i - 1][2], BARS[i - 1][3]
        moves.append((abs(h - pl), abs(low - ph), max(max(h - low, abs(h - pc)), abs(low - pc))))
        if len(moves) < n:
            out.append(None)
            continue
        w = moves[-n:]
        sp = sum(m[0] for m in w)
        sm = sum(m[1] for m in w)
        st = sum(m[2] for m in w)
        out.append([0.0, 0.0] if st == 0 else [sp / st, sm / st])
    return out


# --- parabolic SAR (written out once per type, as the text gives them) ----

def t_psar(af0, step, amax):
    out = [None]
    h1, l1 = BARS[0][1], BARS[0][2]
    h, low = BARS[1][1], BARS[1][2]
    up, down = h - h1, l1 - low
    short = down > 0 and down > up
    sar = h1 if short else l1
    ep = low if short else h
    af = af0
    # Bar 2: only the reversal test, the bar standing in for the previous.
    if not short and low <= sar:
        short, sar, ep, af = True, max(ep, h), low, af0
    elif short and h >= sar:
        short, sar, ep, af = False, min(ep, low), h, af0
    out.append([sar])
    ph, pl, p2h, p2l = h, low, h1, l1
    for i in range(2, len(BARS)):
        h, low = BARS[i][1], BARS[i][2]
        nxt = sar + af * (ep - sar)
        if not short:
            nxt = min(nxt, pl, p2l)
            if low <= nxt:
                short, sar, ep, af = True, max(ep, ph, h), low, af0
            else:
                sar = nxt
                if h > ep:
                    ep, af = h, min(af + step, amax)
        else:
            nxt = max(nxt, ph, p2h)
            if h >= nxt:
                short, sar, ep, af = False, min(ep, pl, low), h, af0
            else:
                sar = nxt
                if low < ep:
                    ep, af = low, min(af + step, amax)
        p2h, p2l, ph, pl = ph, pl, h, low
        out.append([sar])
    return out


def t_sar_ext(s0, r, li, ls, lm, si, ss, sm):
    out = [None]
    h1, l1 = BARS[0][1], BARS[0][2]
    h, low = BARS[1][1], BARS[1][2]
    if s0 == 0:
        short = (l1 - low) > 0 and (l1 - low) > (h - h1)
        sar = h1 if short else l1
    else:
        sar, short = abs(s0), s0 < 0

    def to_short(ep, ph, h, low):
        a = max(ep, ph, h)
        return True, a + r * abs(a), low, si

    def to_long(ep, pl, low, h):
        a = min(ep, pl, low)
        return False, a - r * abs(a), h, li

    if not short:
        ep, af = h, li
        if low <= sar:
            short, sar, ep, af = to_short(ep, h, h, low)
    else:
        ep, af = low, si
        if h >= sar:
            short, sar, ep, af = to_long(ep, low, low, h)
    out.append([-sar if short else sar])
    ph, pl, p2h, p2l = h, low, h1, l1
    for i in range(2, len(BARS)):
        h, low = BARS[i][1], BARS[i][2]
        nxt = sar + af * (ep - sar)
        if not short:
            nxt = min(nxt, pl, p2l)
            if low <= nxt:
                short, sar, ep, af = to_short(ep, ph, h, low)
            else:
                sar = nxt
                if h > ep:
                    ep, af = h, min(af + ls, lm)
        else:
            nxt = max(nxt, ph, p2h)
            if h >= nxt:
                short, sar, ep, af = to_long(ep, pl, low, h)
            else:
                sar = nxt
                if low < ep:
                    ep, af = low, min(af + ss, sm)
        p2h, p2l, ph, pl = ph, pl, h, low
        out.append([-sar if short else sar])
    return out


# --- ATR-based stops ------------------------------------------------------

def t_super_trend(n, m):
    atr = wilder_atr(BARS, n)
    out, d, U, L, pc = [], 0, None, None, None
    for i, (o, h, low, c) in enumerate(BARS):
        if atr[i] is None:
            out.append(None)
            continue
        md = mid(h, low)
        ub, lb = md + m * atr[i], md - m * atr[i]
        if d == 0:
            d, U, L = 1, ub, lb
        else:
            U = ub if (pc > U or ub < U) else U
            L = lb if (pc < L or lb > L) else L
            if d >= 0:
                d = 1 if c >= L else -1
            else:
                d = -1 if c <= U else 1
        pc = c
        out.append([L if d == 1 else U, float(d)])
    return out


def t_atr_trailing_stop(n, m):
    atr = wilder_atr(BARS, n)
    out, S, pc = [], None, None
    for i, (o, h, low, c) in enumerate(BARS):
        if atr[i] is None:
            out.append(None)
            continue
        loss = m * atr[i]
        if S is None:
            S = c - loss
        elif c > S and pc > S:
            S = max(S, c - loss)
        elif c < S and pc < S:
            S = min(S, c + loss)
        elif c > S:
            S = c - loss
        else:
            S = c + loss
        pc = c
        out.append([S])
    return out


def t_chandelier(n, m):
    atr = wilder_atr(BARS, n)
    out = []
    for i in range(len(BARS)):
        if atr[i] is None or i + 1 < n:
            out.append(None)
            continue
        w = BARS[i + 1 - n:i + 1]
        out.append([max(b[1] for b in w) - m * atr[i], min(b[2] for b in w) + m * atr[i]])
    return out


def t_chande_kroll(p, x, q):
    atr = wilder_atr(BARS, p)
    highs, lows, out = [], [], []
    for i in range(len(BARS)):
        if atr[i] is None or i + 1 < p:
            out.append(None)
            continue
        w = BARS[i + 1 - p:i + 1]
        highs.append(max(b[1] for b in w) - x * atr[i])
        lows.append(min(b[2] for b in w) + x * atr[i])
        if len(highs) < q:
            out.append(None)
            continue
        out.append([min(lows[-q:]), max(highs[-q:])])
    return out


def t_atr_ratchet(n, k0, k):
    atr = wilder_atr(BARS, n)
    out, d, stop = [], 0, None
    for i, (o, h, low, c) in enumerate(BARS):
        a = atr[i]
        if a is None:
            out.append(None)
            continue
        if d == 0:
            d, stop = 1, c - k0 * a
        elif d == 1:
            stop = stop + k * a
            if c < stop:
                d, stop = -1, c + k0 * a
        else:
            stop = stop - k * a
            if c > stop:
                d, stop = 1, c - k0 * a
        out.append([stop, float(d)])
    return out


def t_volty_stop(n, m):
    atr = wilder_atr(BARS, n)
    out, E, long_ = [], None, True
    for i, (o, h, low, c) in enumerate(BARS):
        if atr[i] is None:
            out.append(None)
            continue
        L = m * atr[i]
        if E is None:
            E, v = c, c - L
        elif long_:
            if c >= E - L:
                E = max(E, c)
                v = E - L
            else:
                long_, E, v = False, c, c + L
        else:
            if c > E + L:
                long_, E, v = True, c, c - L
            else:
                E = min(E, c)
                v = E + L
        out.append([v])
    return out


def t_yoyo(n, m):
    atr = wilder_atr(BARS, n)
    out, stop, long_ = [], None, True
    for i, (o, h, low, c) in enumerate(BARS):
        if atr[i] is None:
            out.append(None)
            continue
        F = m * atr[i]
        if stop is None:
            stop = c - F
        elif long_:
            if c < stop:
                long_ = False
            else:
                stop = max(stop, c - F)
        elif c > stop + F:
            long_, stop = True, c - F
        out.append([stop])
    return out


# --- averages of the midpoint ---------------------------------------------

def alligator(a, b, c):
    mids = [mid(h, low) for (o, h, low, cl) in BARS]
    ja, te, li = smma(mids, a), smma(mids, b), smma(mids, c)
    return [None if None in (x, y, z) else (x, y, z) for x, y, z in zip(ja, te, li)]


def t_alligator(a, b, c):
    return [None if p is None else list(p) for p in alligator(a, b, c)]


def t_gator(a, b, c):
    return [None if p is None else [abs(p[0] - p[1]), -abs(p[1] - p[2])]
            for p in alligator(a, b, c)]


def t_ttm_trend(n):
    mids = [mid(h, low) for (o, h, low, cl) in BARS]
    out = []
    for i in range(len(mids)):
        if i + 1 < n:
            out.append(None)
            continue
        s = -0.0
        for v in mids[i + 1 - n:i + 1]:
            s += v
        out.append([s / n])
    return out


# --- range and efficiency measures ----------------------------------------

def t_choppiness(n):
    trs = true_ranges(BARS)
    out = []
    for i in range(len(BARS)):
        if i + 1 < n:
            out.append(None)
            continue
        w = BARS[i + 1 - n:i + 1]
        rng = max(b[1] for b in w) - min(b[2] for b in w)
        if rng == 0:
            out.append([100.0])
        else:
            out.append([100.0 * math.log10(sum(trs[i + 1 - n:i + 1]) / rng) / math.log10(n)])
    return out


def t_vhf(n):
    out = []
    for i in range(len(CLOSES)):
        if i < n:
            out.append(None)
            continue
        w = CLOSES[i + 1 - n:i + 1]
        s = sum(abs(CLOSES[k] - CLOSES[k - 1]) for k in range(i + 1 - n, i + 1))
        out.append([0.0 if s == 0 else (max(w) - min(w)) / s])
    return out


def t_rwi(n):
    trs = [None] + true_ranges(BARS)[1:]
    out = []
    for i in range(len(BARS)):
        if i + 1 < n:
            out.append(None)
            continue
        h, low = BARS[i][1], BARS[i][2]
        hi = lo = 0.0
        for x in range(2, n + 1):
            B = BARS[i - (x - 1)]
            s = -0.0
            for v in trs[i - (x - 1) + 1:i + 1]:
                s += v
            atr = s / (x - 1)
            den = math.sqrt(x) * atr
            if den != 0:
                hi = max(hi, (h - B[2]) / den)
                lo = max(lo, (B[1] - low) / den)
        out.append([hi, lo])
    return out


def t_tsi(n):
    out = []
    for i in range(len(CLOSES)):
        if i + 1 < n:
            out.append(None)
            continue
        xs = CLOSES[i + 1 - n:i + 1]
        # Exact rational arithmetic: the signed r^2 of the closes on time.
        fx = [Fraction(x) for x in xs]
        mean = sum(fx) / n
        d = [x - mean for x in fx]
        sk = sum(range(n))
        skk = sum(k * k for k in range(n))
        sd, sdd, skd = sum(d), sum(v * v for v in d), sum(v * k for k, v in enumerate(d))
        w = n * sdd - sd * sd
        if w <= 0:
            out.append([0.0])
            continue
        b = n * skd - sk * sd
        r = b * b / (w * (n * skk - sk * sk))
        out.append([float(r if b >= 0 else -r)])
    return out


def t_pfe(n, m):
    raws = []
    out = []
    for i in range(len(CLOSES)):
        if i < n:
            out.append(None)
            continue
        steps = 0.0
        for k in range(i + 1 - n, i + 1):
            dd = CLOSES[k] - CLOSES[k - 1]
            steps += math.sqrt(dd * dd + 1.0)
        d = CLOSES[i] - CLOSES[i - n]
        s = 100.0 if d > 0 else (-100.0 if d < 0 else 0.0)
        raws.append(math.sqrt(d * d + n * n) * s / steps)
        if len(raws) < m:
            out.append(None)
            continue
        alpha = 2.0 / (m + 1.0)
        e = sum(raws[:m]) / m
        for r in raws[m:]:
            e = alpha * r + (1.0 - alpha) * e
        out.append([e])
    return out


# --- stops on the close ---------------------------------------------------

def t_hilo(n):
    out, prev, long_ = [], None, True
    for i, (o, h, low, c) in enumerate(BARS):
        if i + 1 < n:
            out.append(None)
            continue
        w = BARS[i + 1 - n:i + 1]
        ah, al = sum(b[1] for b in w) / n, sum(b[2] for b in w) / n
        if prev is None:
            out.append(None)
        else:
            if c > prev[0]:
                long_ = True
                out.append([prev[1]])
            elif c < prev[1]:
                long_ = False
                out.append([prev[0]])
            else:
                out.append([prev[1] if long_ else prev[0]])
        prev = (ah, al)
    return out


def t_donchian_stop(n):
    return [None if i + 1 < n else
            [min(b[2] for b in BARS[i + 1 - n:i + 1]), max(b[1] for b in BARS[i + 1 - n:i + 1])]
            for i in range(len(BARS))]


def t_modified_ma_stop(n):
    out, d, stop = [], 0, None
    for x, mma in zip(CLOSES, smma(CLOSES, n)):
        if mma is None:
            out.append(None)
            continue
        if d == 0:
            d, stop = (1 if x >= mma else -1), mma
        elif d == 1:
            stop = max(stop, mma)
            if x < stop:
                d, stop = -1, mma
        else:
            stop = min(stop, mma)
            if x > stop:
                d, stop = 1, mma
        out.append([stop, float(d)])
    return out


def stop_machine(below, above):
    out, s, long_ = [], None, True
    for x in CLOSES:
        if s is None:
            s = below(x)
        elif long_:
            if x >= s:
                s = max(s, below(x))
            else:
                long_, s = False, above(x)
        else:
            if x <= s:
                s = min(s, above(x))
            else:
                long_, s = True, below(x)
        out.append([s])
    return out


def t_percentage(p):
    return stop_machine(lambda x: x - abs(x) * p / 100.0, lambda x: x + abs(x) * p / 100.0)


def t_step(k):
    return stop_machine(lambda x: k * math.trunc((x - k) / k), lambda x: k * math.trunc((x + k) / k))


def t_renko(b):
    out, s, rising = [], None, True
    for x in CLOSES:
        if s is None:
            s = x
        elif rising:
            if x < s - b:
                rising, s = False, x
            else:
                k = math.trunc((x - s) / b)
                if k >= 1:
                    s = s + k * b
        else:
            if x > s + b:
                rising, s = True, x
            else:
                k = math.trunc((s - x) / b)
                if k >= 1:
                    s = s - k * b
        out.append([s])
    return out


def t_time_based(n):
    return [[min((i + 1) / n, 1.0)] for i in range(len(BARS))]


def t_nrtr(p):
    c = p / 100.0
    out, d, E, stop = [], 0, None, None
    for x in CLOSES:
        if d == 0:
            d, E, stop = 1, x, x * (1 - c)
        elif d == 1:
            E = max(E, x)
            stop = (1 - c) * E
            if x < stop:
                d, E, stop = -1, x, x * (c + 1)
        else:
            E = min(E, x)
            stop = E * (c + 1)
            if x > stop:
                d, E, stop = 1, x, x * (1 - c)
        out.append([stop, float(d)])
    return out


def t_zigzag(theta):
    out, d, X = [], 0, None
    for (o, h, low, c) in BARS:
        if d == 0:
            d, X = 1, h
            out.append(None)
        elif d == 1:
            if h > X:
                X = h
                out.append(None)
            elif low <= X * (1 - theta):
                out.append([X, 1.0])
                d, X = -1, low
            else:
                out.append(None)
        else:
            if low < X:
                X = low
                out.append(None)
            elif h >= X * (1 + theta):
                out.append([X, -1.0])
                d, X = 1, h
            else:
                out.append(None)
    return out


def t_three_line_break(n):
    lines, d, out = [], 0, []
    for x in CLOSES:
        if not lines:
            lines.append(x)
            out.append(None)
            continue
        add = 0
        if d == -1:
            if x < lines[-1]:
                add = -1
            elif x > max(lines[-n:]):
                add = 1
        else:
            if x > lines[-1]:
                add = 1
            elif x < min(lines[-n:]):
                add = -1
        if add:
            d = add
            lines.append(x)
        out.append(None if d == 0 else [float(d)])
    return out


TABLE = [
    ("Adx", [3], t_adx(3)),
    ("Adxr", [3], t_adxr(3)),
    ("Alligator", [5, 3, 2], t_alligator(5, 3, 2)),
    ("Aroon", [4], t_aroon(4)),
    ("AroonOscillator", [4], t_aroon_osc(4)),
    ("AtrRatchet", [3, 2, 0.3], t_atr_ratchet(3, 2, 0.3)),
    ("AtrTrailingStop", [3, 1.5], t_atr_trailing_stop(3, 1.5)),
    ("ChandeKrollStop", [3, 1, 2], t_chande_kroll(3, 1, 2)),
    ("ChandelierExit", [3, 2], t_chandelier(3, 2)),
    ("ChoppinessIndex", [4], t_choppiness(4)),
    ("DonchianStop", [3], t_donchian_stop(3)),
    ("Dx", [3], t_dx(3)),
    ("GatorOscillator", [5, 3, 2], t_gator(5, 3, 2)),
    ("HiLoActivator", [3], t_hilo(3)),
    ("MinusDi", [3], t_minus_di(3)),
    ("MinusDm", [3], t_minus_dm(3)),
    ("ModifiedMaStop", [3], t_modified_ma_stop(3)),
    ("Nrtr", [4], t_nrtr(4)),
    ("PercentageTrailingStop", [3], t_percentage(3)),
    ("PlusDi", [3], t_plus_di(3)),
    ("PlusDm", [3], t_plus_dm(3)),
    ("PolarizedFractalEfficiency", [4, 3], t_pfe(4, 3)),
    ("Psar", [0.02, 0.02, 0.2], t_psar(0.02, 0.02, 0.2)),
    ("Psar", [0.1, 0.1, 0.5], t_psar(0.1, 0.1, 0.5)),
    ("RenkoTrailingStop", [0.5], t_renko(0.5)),
    ("Rwi", [4], t_rwi(4)),
    ("SarExt", [0, 0, 0.02, 0.02, 0.2, 0.02, 0.02, 0.2], t_sar_ext(0, 0, 0.02, 0.02, 0.2, 0.02, 0.02, 0.2)),
    ("SarExt", [9.9, 0.01, 0.03, 0.02, 0.25, 0.05, 0.04, 0.3], t_sar_ext(9.9, 0.01, 0.03, 0.02, 0.25, 0.05, 0.04, 0.3)),
    ("SarExt", [-10.5, 0.02, 0.03, 0.02, 0.25, 0.05, 0.04, 0.3], t_sar_ext(-10.5, 0.02, 0.03, 0.02, 0.25, 0.05, 0.04, 0.3)),
    ("StepTrailingStop", [0.5], t_step(0.5)),
    ("SuperTrend", [3, 1.5], t_super_trend(3, 1.5)),
    ("ThreeLineBreak", [2], t_three_line_break(2)),
    ("TimeBasedStop", [4], t_time_based(4)),
    ("TrendStrengthIndex", [5], t_tsi(5)),
    ("TtmTrend", [3], t_ttm_trend(3)),
    ("VerticalHorizontalFilter", [4], t_vhf(4)),
    ("VoltyStop", [3, 1], t_volty_stop(3, 1)),
    ("Vortex", [3], t_vortex(3)),
    ("YoyoExit", [3, 1], t_yoyo(3, 1)),
    ("ZigZag", [0.05], t_zigzag(0.05)),
]


# Types whose model above runs the same operations in the same order as the
# written definition prescribes for a streaming update (no re-summed window
# standing in for a running sum, no exact rationals): their values must
# agree to the bit. The rest agree to rounding.
INEXACT = {"ChoppinessIndex", "HiLoActivator", "PolarizedFractalEfficiency", "Rwi",
           "TrendStrengthIndex", "TtmTrend", "VerticalHorizontalFilter", "Vortex"}


def cpp(x):
    return repr(float(x))


def main():
    print("// Generated by expected_values.py from the written definitions, by plain")
    print("// re-scans of every window. Bars: open, high, low, close.")
    print("#ifdef TREND_BARS")
    for (o, h, low, c) in BARS:
        print("    {%s, %s, %s, %s}," % (cpp(o), cpp(h), cpp(low), cpp(c)))
    print("#else")
    for name, params, rows in TABLE:
        assert len(rows) == len(BARS)
        steps = ", ".join("{}" if r is None else "{" + ", ".join(cpp(v) for v in r) + "}"
                          for r in rows)
        exact = "true" if name not in INEXACT else "false"
        print('    {"%s", {%s}, %s, {%s}},' % (name, ", ".join(cpp(p) for p in params), exact, steps))
    print("#endif")


main()
