"""Independent reference for the DeMark value table.

Each study is written straight from its definition as a whole-series loop:
lookbacks index the bar list directly (bars[i - a]) instead of a ring, the
window sums are plain sum() over slices, the swing test compares the middle
bar with every other bar of its slice. Run it to regenerate value_table.inc:
python3 expected_values.py > value_table.inc
"""
import math

N = 60
# A wandering series with runs long enough to complete short setups.
closes = [round(100 + 6 * math.sin(0.35 * i) + 2 * math.sin(1.3 * i) + ((i * 37) % 7) * 0.25, 4)
          for i in range(N)]
opens = [round(closes[i - 1] if i else 100.0, 4) for i in range(N)]
highs = [round(max(o, c) + 0.5 + (i % 3) * 0.4, 4) for i, (o, c) in enumerate(zip(opens, closes))]
lows = [round(min(o, c) - 0.4 - (i % 4) * 0.3, 4) for i, (o, c) in enumerate(zip(opens, closes))]
vols = [float(100 + (i * 53) % 17 * 10) for i in range(N)]
NAN = float("nan")


def setup_counts(a, s, start):
    """Per bar i >= start: (lower, higher) counts against bars[i - a]."""
    lo = hi = 0
    out = {}
    for i in range(start, N):
        if closes[i] < closes[i - a]:
            lo, hi = min(s, lo + 1), 0
        elif closes[i] > closes[i - a]:
            hi, lo = min(s, hi + 1), 0
        else:
            lo = hi = 0
        out[i] = (lo, hi)
    return out


def signed(lo, hi):
    return float(lo) if lo else (-float(hi) if hi else 0.0)


def td_setup(a, s):
    return {i: [signed(*c)] for i, c in setup_counts(a, s, a).items()}


def countdown(a, s, c, m, combo):
    w = max(a, c)
    counts = setup_counts(a, s, w)
    phase, buy, sell, ref = 0, 0, 0, None
    out = {}
    for i in range(w, N):
        lo, hi = counts[i]
        new = 1 if lo == s else (-1 if hi == s else phase)
        if new != phase:
            phase, buy, sell, ref = new, 0, 0, None
        if combo:
            if phase == 1 and buy < m and closes[i] < closes[i - 1] and closes[i] <= lows[i - c] \
                    and lows[i] <= lows[i - 1]:
                buy += 1
            if phase == -1 and sell < m and closes[i] > closes[i - 1] and closes[i] >= highs[i - c] \
                    and highs[i] >= highs[i - 1]:
                sell += 1
        else:
            if phase == 1 and buy < m and closes[i] <= lows[i - c] and \
                    (buy + 1 < m or ref is None or lows[i] <= ref):
                buy += 1
                if buy == m - 5:
                    ref = closes[i]
            if phase == -1 and sell < m and closes[i] >= highs[i - c] and \
                    (sell + 1 < m or ref is None or highs[i] >= ref):
                sell += 1
                if sell == m - 5:
                    ref = closes[i]
        cd = float(buy) if phase == 1 else (-float(sell) if phase == -1 else 0.0)
        out[i] = [signed(lo, hi), cd, float(phase)]
    return out


def td_demarker(n):
    up = [max(highs[i] - highs[i - 1], 0.0) for i in range(1, N)]
    dn = [max(lows[i - 1] - lows[i], 0.0) for i in range(1, N)]
    out = {}
    for i in range(n, N):
        a = sum(up[i - n:i]) / n
        b = sum(dn[i - n:i]) / n
        out[i] = [0.5 if a + b == 0 else a / (a + b)]
    return out


def td_pressure(n):
    p = [vols[i] * ((closes[i] - opens[i]) / (highs[i] - lows[i])) if highs[i] > lows[i] else 0.0
         for i in range(N)]
    out = {}
    for i in range(n - 1, N):
        mv = sum(vols[i - n + 1:i + 1]) / n
        out[i] = [0.0 if mv == 0 else (sum(p[i - n + 1:i + 1]) / n * 100) / mv]
    return out


def td_rei(n):
    s, t = {}, {}
    for i in range(8, N):
        q1 = (highs[i] >= lows[i - 5] or highs[i] >= lows[i - 6]) and \
             (lows[i] <= highs[i - 5] or lows[i] <= highs[i - 6])
        q2 = (highs[i - 2] >= closes[i - 7] or highs[i - 2] >= closes[i - 8]) and \
             (lows[i - 2] <= closes[i - 7] or lows[i - 2] <= closes[i - 8])
        d = (highs[i] - highs[i - 2]) + (lows[i] - lows[i - 2])
        s[i] = d if (q1 or q2) else 0.0
        t[i] = abs(highs[i] - highs[i - 2]) + abs(lows[i] - lows[i - 2])
    out = {}
    for i in range(8 + n - 1, N):
        S = sum(s[j] for j in range(i - n + 1, i + 1))
        T = sum(t[j] for j in range(i - n + 1, i + 1))
        out[i] = [0.0 if T == 0 else max(-100.0, min(100.0, S * 100 / T))]
    return out


def td_dwave(n):
    wave, direction, out = 0, 0, {}
    for i in range(2 * n, N):
        mid = i - n
        others = [j for j in range(i - 2 * n, i + 1) if j != mid]
        sh = all(highs[mid] > highs[j] for j in others)
        sl = all(lows[mid] < lows[j] for j in others)
        if sh and not sl and direction != 1:
            wave, direction = wave % 8 + 1, 1
        if sl and not sh and direction != -1:
            wave, direction = wave % 8 + 1, -1
        if wave:
            out[i] = [float(wave)]
    return out


def td_lines(a, r):
    counts = setup_counts(a, r, a)
    res = sup = None
    out = {}
    for i in range(a, N):
        lo, hi = counts[i]
        # The run high is the highest high of the current run of lower closes.
        if lo:
            run_high = max(highs[i - lo + 1:i + 1]) if lo < r else None
            if lo == r:
                j = i
                while j >= a and counts[j][0] > 0:
                    j -= 1
                run_high = max(highs[j + 1:i + 1])
                res = run_high
        if hi == r:
            j = i
            while j >= a and counts[j][1] > 0:
                j -= 1
            sup = min(lows[j + 1:i + 1])
        if res is not None or sup is not None:
            out[i] = [NAN if res is None else res, NAN if sup is None else sup]
    return out


def true_range(i):
    if i == 0:
        return highs[0] - lows[0]
    return max(highs[i] - lows[i], abs(highs[i] - closes[i - 1]), abs(lows[i] - closes[i - 1]))


def td_risk_level(a, r):
    counts = setup_counts(a, r, a)
    buy = sell = None
    out = {}
    for i in range(a, N):
        lo, hi = counts[i]
        if lo == r or hi == r:
            j = i
            k = 0 if lo else 1
            while j >= a and counts[j][k] > 0:
                j -= 1
            run = list(range(j + 1, i + 1))
            if lo == r:
                # lowest low, the earliest bar on a tie
                best = min(run, key=lambda x: (lows[x], x))
                buy = lows[best] - true_range(best)
            else:
                best = min(run, key=lambda x: (-highs[x], x))
                sell = highs[best] + true_range(best)
        if buy is not None or sell is not None:
            out[i] = [NAN if buy is None else buy, NAN if sell is None else sell]
    return out


def td_range_projection():
    out = {}
    for i in range(N):
        o, h, l, c = opens[i], highs[i], lows[i], closes[i]
        x = c + (h + l * 2) if c < o else (c + (h * 2 + l) if c > o else (h + l) + c * 2)
        out[i] = [x * 0.5 - l, x * 0.5 - h]
    return out


def fmt(x):
    return "kNan" if math.isnan(x) else repr(x)


def emit(name, params, table, every=1):
    rows = ", ".join("{%d, {%s}}" % (i, ", ".join(fmt(v) for v in vals))
                     for i, vals in sorted(table.items()) if i % every == 0 or i == min(table))
    print('    {"%s", {%s}, %d, {%s}},' % (name, ", ".join(str(p) for p in params),
                                          min(table), rows))


print("// Generated by expected_values.py (independent whole-series reference).")
for nm, xs in (("kOpens", opens), ("kHighs", highs), ("kLows", lows), ("kCloses", closes),
               ("kVolumes", vols)):
    print("const std::vector<double> %s{%s};" % (nm, ", ".join(repr(x) for x in xs)))
print("const std::vector<ValueCase> kValueCases{")
emit("TdSetup", (3, 4), td_setup(3, 4))
emit("TdSequential", (2, 3, 3, 7), countdown(2, 3, 3, 7, False))
emit("TdSequential", (4, 2, 1, 6), countdown(4, 2, 1, 6, False))
emit("TdCountdown", (2, 3, 3, 7), {i: [v[1]] for i, v in countdown(2, 3, 3, 7, False).items()})
emit("TdCombo", (2, 3, 1, 4), {i: [v[1]] for i, v in countdown(2, 3, 1, 4, True).items()})
emit("TdDeMarker", (5,), td_demarker(5))
emit("TdPressure", (4,), td_pressure(4))
emit("TdRei", (3,), td_rei(3))
emit("TdDWave", (2,), td_dwave(2))
emit("TdLines", (2, 3), td_lines(2, 3))
emit("TdRiskLevel", (2, 3), td_risk_level(2, 3))
emit("TdRangeProjection", (), td_range_projection(), every=7)
print("};")
