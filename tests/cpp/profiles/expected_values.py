"""Independent reference for the profile and level value tables.

Each type is computed from its definition, bar by bar, with plain lists:
every profile histogram is rebuilt from the whole window, the naked points
of control live in an unordered list scanned in storing order, extremes
are found by scanning, window sums follow the documented running-sum process. Floats are
IEEE doubles combined in the documented order, so the C++ values must
match to the bit. Run it to regenerate the table:
    python3 expected_values.py > value_table.inc
"""
import math

N = 48


def make_bars():
    bars = []
    close = 100.0
    state = 12345
    for i in range(N):
        state = (state * 1103515245 + 12345) % 2**31
        move = ((state >> 8) % 1000) / 1000.0 - 0.48
        state = (state * 1103515245 + 12345) % 2**31
        wick = ((state >> 8) % 1000) / 1000.0
        o = round(close, 2)
        c = round(close + 3 * move, 2)
        h = round(max(o, c) + wick, 2)
        lo = round(min(o, c) - (1 - wick) * 0.8, 2)
        v = float((state >> 4) % 900 + 100)
        if i % 11 == 5:  # a bar at one price
            h = lo = o = c
        if i % 13 == 7:  # a bar without volume
            v = 0.0
        bars.append((o, h, lo, c, v))
        close = c
    return bars


BARS = make_bars()


def histogram(window, bins, count):
    lo = min(b[2] for b in window)
    hi = max(b[1] for b in window)
    rng = hi - lo
    w = rng / bins if rng > 0 else 0.0
    if not (rng > 0) or not math.isfinite(w) or not (w > 0):
        return lo, hi, None, [0.0] * bins
    hist = [0.0] * bins
    for o, h, l, c, v in window:
        b_lo = min(math.floor((l - lo) / w), bins - 1)
        b_hi = min(math.floor((h - lo) / w), bins - 1)
        if count:
            for i in range(b_lo, b_hi + 1):
                hist[i] += 1.0
        elif h == l:
            hist[b_lo] += v
        else:
            share = v / (b_hi - b_lo + 1)
            for i in range(b_lo, b_hi + 1):
                hist[i] += share
    return lo, hi, w, hist


def poc_of(hist):
    best = 0
    for i, x in enumerate(hist):
        if x > hist[best]:
            best = i
    return best


def expand(hist, poc, p):
    total = 0.0
    for x in hist:
        total += x
    i_lo = i_hi = poc
    acc = hist[poc]
    while total * p > acc:
        up = i_hi + 1 < len(hist)
        down = i_lo > 0
        if not up and not down:
            break
        if up and (not down or hist[i_hi + 1] >= hist[i_lo - 1]):
            i_hi += 1
            acc += hist[i_hi]
        else:
            i_lo -= 1
            acc += hist[i_lo]
    return i_lo, i_hi


def rolling(n, fn):
    out = []
    for t in range(N):
        out.append(fn(BARS[t - n + 1:t + 1]) if t + 1 >= n else None)
    return out


def centre(lo, w, i):
    return lo + w * (i + 0.5)


def value_area(n, bins, p, edges):
    def f(win):
        lo, hi, w, hist = histogram(win, bins, False)
        if w is None:
            return [lo, lo, lo]
        k = poc_of(hist)
        a, b = expand(hist, k, p)
        if edges:
            return [centre(lo, w, k), lo + w * (b + 1), lo + w * a]
        return [centre(lo, w, k), centre(lo, w, b), centre(lo, w, a)]
    return rolling(n, f)


def profile_range(n, bins):
    def f(win):
        lo, hi, w, _ = histogram(win, bins, False)
        return [lo, lo] if w is None else [lo, hi]
    return rolling(n, f)


def nodes(n, bins):
    def f(win):
        lo, hi, w, hist = histogram(win, bins, False)
        if w is None:
            return [lo, lo]
        k = poc_of(hist)
        low = None
        for i, x in enumerate(hist):
            if x > 0 and (low is None or x < hist[low]):
                low = i
        return [centre(lo, w, k), centre(lo, w, k if low is None else low)]
    return rolling(n, f)


def shape(n, bins):
    def f(win):
        _, _, _, hist = histogram(win, bins, False)
        k = poc_of(hist)
        q = bins // 3
        return [-1.0 if k < q else (1.0 if k >= bins - q else 0.0)]
    return rolling(n, f)


def single_prints(n, bins):
    def f(win):
        _, _, _, hist = histogram(win, bins, True)
        return [float(sum(1 for x in hist if x == 1.0))]
    return rolling(n, f)


def naked_poc(n, bins):
    stored, block, out, started = [], [], [], False
    for o, h, l, c, v in BARS:
        stored = [p for p in stored if not (l <= p <= h)]
        block.append((o, h, l, c, v))
        if len(block) == n:
            lo, hi, w, hist = histogram(block, bins, False)
            stored.append(lo if w is None else centre(lo, w, poc_of(hist)))
            block, started = [], True
        if not started:
            out.append(None)
            continue
        best = None
        for p in stored:  # storing order: the earliest wins a tie
            if best is None or abs(p - c) < abs(best - c):
                best = p
        out.append([c if best is None else best])
    return out


def pitchfork(n):
    out, swings = [], []
    for t in range(N):
        if t >= 2 * n:
            win = list(range(t - 2 * n, t + 1))
            m = t - n
            others = [i for i in win if i != m]
            is_high = all(BARS[m][1] > BARS[i][1] for i in others)
            is_low = all(BARS[m][2] < BARS[i][2] for i in others)
            if is_high != is_low:
                price = BARS[m][1] if is_high else BARS[m][2]
                if swings and swings[-1][2] == is_high:
                    better = price > swings[-1][1] if is_high else price < swings[-1][1]
                    if better:
                        swings[-1] = (float(m), price, is_high)
                else:
                    swings.append((float(m), price, is_high))
                    swings = swings[-3:]
        if len(swings) < 3:
            out.append(None)
            continue
        (i0, p0, _), (i1, p1, _), (i2, p2, _) = swings
        mm = (p1 + p2) * 0.5
        ii = (i1 + i2) * 0.5
        slope = (mm - p0) / (ii - i0)
        median = p0 + (float(t) - i0) * slope
        d1 = p1 - (p0 + (i1 - i0) * slope)
        d2 = p2 - (p0 + (i2 - i0) * slope)
        out.append([median, median + max(d1, d2), median + min(d1, d2)])
    return out


def murrey(n):
    def f(win):
        top = max(b[1] for b in win)
        bottom = min(b[2] for b in win)
        step = (top - bottom) * 0.125
        return [bottom + k * step for k in range(8, -1, -1)]
    return rolling(n, f)


def pivot_reversal(left, right):
    size = left + right + 1
    out, cp, ph, pl = [], None, None, None
    for t in range(N):
        c = BARS[t][3]
        if t + 1 < size:
            cp = c
            out.append(None)
            continue
        win = BARS[t - size + 1:t + 1]
        mid = win[left]
        others = win[:left] + win[left + 1:]
        if all(mid[1] > b[1] for b in others):
            ph = mid[1]
        if all(mid[2] < b[2] for b in others):
            pl = mid[2]
        if pl is not None and cp >= pl and c < pl:
            value = -1.0
        elif ph is not None and cp <= ph and c > ph:
            value = 1.0
        else:
            value = 0.0
        cp = c
        out.append([value])
    return out


def vwsr(n):
    # Five running sums as the documented process keeps them: subtract what
    # leaves, add what arrives, and re-add the window from scratch every n
    # pushes, so the low bits follow that process.
    sums = [-0.0] * 5
    pushes = 0
    out = []
    for t, (o, h, l, c, v) in enumerate(BARS):
        terms = (h * v, l * v, v, h, l)
        if t >= n:
            oo, oh, ol, oc, ov = BARS[t - n]
            for k, x in enumerate((oh * ov, ol * ov, ov, oh, ol)):
                sums[k] -= x
        for k, x in enumerate(terms):
            sums[k] += x
        pushes += 1
        win = BARS[max(0, t - n + 1):t + 1]
        if pushes == n:
            pushes = 0
            sums = [-0.0] * 5
            for o2, h2, l2, c2, v2 in win:
                for k, x in enumerate((h2 * v2, l2 * v2, v2, h2, l2)):
                    sums[k] += x
        if t + 1 < n:
            out.append(None)
            continue
        shv, slv, sv, sh, sl = sums
        if any(b[4] != 0 for b in win) and sv > 0:
            out.append([slv / sv, shv / sv])
        else:
            out.append([sl / n, sh / n])
    return out


CASES = [
    ("VolumeProfile", [8, 6], profile_range(8, 6)),
    ("TpoProfile", [8, 6], profile_range(8, 6)),
    ("ValueArea", [8, 6, 0.7], value_area(8, 6, 0.7, True)),
    ("ValueArea", [5, 4, 1], value_area(5, 4, 1.0, True)),
    ("CompositeProfile", [8, 6, 0.7], value_area(8, 6, 0.7, False)),
    ("HighLowVolumeNodes", [8, 6], nodes(8, 6)),
    ("ProfileShape", [8, 5], shape(8, 5)),
    ("SinglePrints", [8, 6], single_prints(8, 6)),
    ("NakedPoc", [4, 5], naked_poc(4, 5)),
    ("AndrewsPitchfork", [2], pitchfork(2)),
    ("MurreyMathLines", [5], murrey(5)),
    ("PivotReversal", [2, 1], pivot_reversal(2, 1)),
    ("VolumeWeightedSr", [4], vwsr(4)),
]


def num(x):
    return repr(float(x))


def main():
    print("// Generated by expected_values.py (an independent Python model); do not edit.")
    print("const std::vector<Candle> kBars{")
    for t, (o, h, l, c, v) in enumerate(BARS):
        print(f"    {{{t}, {num(o)}, {num(h)}, {num(l)}, {num(c)}, {num(v)}}},")
    print("};")
    print("const std::vector<ValueCase> kValueCases{")
    for name, params, out in CASES:
        first = next(i for i, x in enumerate(out) if x is not None)
        rows = ", ".join("{" + ", ".join(num(x) for x in row) + "}" for row in out[first:])
        ps = ", ".join(num(p) for p in params)
        print(f'    {{"{name}", {{{ps}}}, {first}, {{{rows}}}}},')
    print("};")


if __name__ == "__main__":
    main()
