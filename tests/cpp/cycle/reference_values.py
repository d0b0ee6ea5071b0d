"""Independent model of the cycle studies, written from their published
formulas, used to produce the expected values in the tests. Run it to print
the tables: python3 reference_values.py"""
import math
from fractions import Fraction


def fma(a, b, c):
    return float(Fraction(a) * Fraction(b) + Fraction(c))


def mid(a, b):
    if abs(a) > 8.988465674311579e307 or abs(b) > 8.988465674311579e307:
        return a * 0.5 + b * 0.5
    return (a + b) * 0.5


# The series every table uses: a 15-bar cycle on a slow rise, with a
# little jitter so that no two steps repeat.
def series(count):
    return [100 + 10 * math.sin(2 * math.pi * i / 15) + 0.5 * i + ((i * 7) % 5 - 2) * 0.3
            for i in range(count)]


def highpass(xs, n):
    th = 4.442212012175967 / n
    a = (math.sin(th) + math.cos(th) - 1) / math.cos(th)
    out, h1, h2 = [], 0.0, 0.0
    for i, x in enumerate(xs):
        h = 0.0
        if i >= 2:
            h = (h1 * (2 * (1 - a))) + ((x - 2 * xs[i - 1]) + xs[i - 2]) * ((1 - a / 2) * (1 - a / 2)) - h2 * ((1 - a) * (1 - a))
        h2, h1 = h1, h
        out.append(h)
    return out


def supersmooth(vals, length, coeffs=None):
    if coeffs is None:
        d = 4.442882938158366 / length
        e = math.exp(-d)
        c2 = 2 * e * math.cos(d)
        c3 = -(e * e)
        c1 = 1 - c2 - c3
    else:
        c1, c2, c3 = coeffs
    out = []
    for i, v in enumerate(vals):
        if i >= 2:
            f = c1 * mid(v, vals[i - 1]) + c2 * out[-1] + c3 * out[-2]
        else:
            f = v
        out.append(f)
    return out


def roof_alpha(b):
    w = 6.283185307179586 / b
    return (math.cos(w) + math.sin(w) - 1) / math.cos(w)


def onepole(xs, alpha):
    out, h1 = [], 0.0
    for i, x in enumerate(xs):
        h = (1 - alpha) * h1 + (x - xs[i - 1]) * (1 - alpha / 2) if i else 0.0
        out.append(h)
        h1 = h
    return out


SS10 = (0.2531948016118099, 1.1580458998309644, -0.4112407014427743)


def roofing(xs, a, b):
    return supersmooth(onepole(xs, roof_alpha(b)), a)


def bandpass(xs, n, angle):
    beta = math.cos(6.283185307179586 / n)
    g = 1 / math.cos(angle / n)
    al = g - math.sqrt(g * g - 1)
    out, b1, b2 = [], 0.0, 0.0
    for i, x in enumerate(xs):
        b = (x - xs[i - 2]) * ((1 - al) * 0.5) + (beta * (al + 1)) * b1 - al * b2 if i >= 2 else 0.0
        b2, b1 = b1, b
        out.append(b)
    return out


def itrend(xs, n):
    a = 2 / (n + 1)
    out = []
    for i, x in enumerate(xs):
        x1 = xs[i - 1] if i >= 1 else x
        x2 = xs[i - 2] if i >= 2 else x
        if i < 6:
            v = (x2 + (x + 2 * x1)) * 0.25
        else:
            v = (x1 * (a * (a * 0.5)) + x * (a - a * a * 0.25) - x2 * (a - a * (a * 0.75))
                 + ((1 - a) * 2) * out[-1] - ((1 - a) * (1 - a)) * out[-2])
        out.append(v)
    return out


def cyber(xs, n):
    a = 2 / (n + 1)
    sm, cy = [], []
    for i, x in enumerate(xs):
        s = (xs[i - 3] + (2 * xs[i - 2] + (x + 2 * xs[i - 1]))) / 6 if i >= 3 else x
        if i >= 2:
            c = (cy[-1] * ((1 - a) * 2) + (sm[-2] + (s - 2 * sm[-1])) * ((1 - a / 2) * (1 - a / 2))) - cy[-2] * ((1 - a) * (1 - a))
        else:
            x1 = xs[i - 1] if i >= 1 else x
            x2 = xs[i - 2] if i >= 2 else x
            c = (x2 + (x - 2 * x1)) * 0.25
        sm.append(s)
        cy.append(c)
    return cy


def flex(xs, n, reflex):
    f = supersmooth(xs, n * 0.5)
    out, ms = [], 0.0
    for t in range(len(xs)):
        if t < n:
            out.append(None)
            continue
        w = [f[t - i] for i in range(n + 1)]
        s = 0.0
        for i in range(1, n + 1):
            s += (w[0] + ((w[n] - w[0]) / n) * i - w[i]) if reflex else (w[0] - w[i])
        a = s / n
        ms = ms * 0.96 + a * (a * 0.04)
        out.append(a / math.sqrt(ms) if ms > 0 else 0.0)
    return out


def cog(xs, n):
    out = []
    for t in range(len(xs)):
        if t < n - 1:
            out.append(None)
            continue
        num = den = 0.0
        for i in range(n):
            num += (i + 1) * xs[t - i]
            den += xs[t - i]
        out.append((n + 1) * 0.5 - num / den if abs(den) > 2.220446049250313e-16 else 0.0)
    return out


def cti(xs, n):
    out = []
    for t in range(len(xs)):
        if t < n - 1:
            out.append(None)
            continue
        w = xs[t - n + 1:t + 1]
        tot = -0.0
        for v in w:
            tot += v
        m = tot / n
        sxy = sy = syy = 0.0
        for k, v in enumerate(w):
            d = v - m
            sy += d
            syy += d * d
            sxy += d * k
        h = (n - 1) * n
        L = ((h * (2 * n - 1) / 6) * n - (h * 0.5) * (h * 0.5)) * (syy * n - sy * sy)
        out.append(0.0 if L <= 0 else max(-1.0, min(1.0, (sxy * n - (h * 0.5) * sy) / math.sqrt(L))))
    return out


def stoch(xs, n):
    f = supersmooth(onepole(xs, 0.1230235370072432), 10, SS10)
    out, prev = [], None
    for t in range(len(xs)):
        if t < n - 1:
            out.append(None)
            continue
        w = f[t - n + 1:t + 1]
        hi, lo = max(w), min(w)
        s = fma((f[t] - lo) / (hi - lo), 2, -1) if hi - lo > 0 else 0.0
        out.append(mid(s, prev) if prev is not None else s)
        prev = s
    return out


def laguerre(xs, n):
    out, diffs, recent = [], [], []
    alpha, prev = 1.0, None
    L = None
    for t, x in enumerate(xs):
        if L is None:
            L = [x] * 4
            d = 0.0
        else:
            d = abs(x - prev)
        diffs.append(d)
        w = diffs[-n:]
        hh, ll = max(w), min(w)
        if hh - ll > 0:
            recent = (recent + [(d - ll) / (hh - ll)])[-5:]
            s = sorted(recent)
            k = len(s)
            alpha = s[k // 2] if k % 2 else mid(s[k // 2 - 1], s[k // 2])
        g = 1 - alpha
        l0 = x * alpha + g * L[0]
        l1 = g * L[1] + (L[0] - g * l0)
        l2 = g * L[2] + (L[1] - g * l1)
        l3 = g * L[3] + (L[2] - g * l2)
        L = [l0, l1, l2, l3]
        prev = (((l0 + l1 * 2) + l2 * 2) + l3) / 6
        out.append(prev if t >= n - 1 else None)
    return out


def emd(xs, n):
    bp = bandpass(xs, n, 1.2566370614359172)
    out, s = [], 0.0
    for t in range(len(xs)):
        if t >= 2 * n:
            s -= bp[t - 2 * n]
        s += bp[t]
        out.append(s / (2 * n) if t >= max(50, 2 * n) - 1 else None)
    return out


def ebsw(xs, a, b):
    w = 6.283185307179586 / a
    a1 = (1 - math.sin(w)) / math.cos(w)
    hp, h1 = [], 0.0
    for i, x in enumerate(xs):
        h = a1 * h1 + (x - xs[i - 1]) * ((a1 + 1) * 0.5) if i else 0.0
        hp.append(h)
        h1 = h
    f = supersmooth(hp, b)
    out = []
    for t in range(len(xs)):
        if t < 2:
            out.append(None)
            continue
        wave = (f[t - 2] + (f[t] + f[t - 1])) / 3
        pwr = (f[t - 2] * f[t - 2] + (f[t] * f[t] + f[t - 1] * f[t - 1])) / 3
        out.append(max(-1.0, min(1.0, wave / math.sqrt(pwr))) if pwr > 0 else 0.0)
    return out


def ema_stage(n):
    state = {"seen": 0, "sum": -0.0, "v": None}
    al = 2.0 / (n + 1.0)

    def push(x):
        if state["seen"] < n:
            state["sum"] += x
            state["seen"] += 1
            if state["seen"] == n:
                state["v"] = state["sum"] / n
            return state["v"]
        state["v"] = fma(al, x, (1.0 - al) * state["v"])
        return state["v"]
    return push


def wavepm(xs, a, b):
    var, pw = ema_stage(a), ema_stage(b)
    out = []
    for t, x in enumerate(xs):
        r = None
        if t >= a:
            q = (x - xs[t - a]) ** 2
            v = var(q)
            if v is not None:
                m = 1 - math.exp(-q / (v * 2)) if v > 0 else 0.0
                p = pw(m)
                if p is not None:
                    r = p * 100
        out.append(r)
    return out


def acp(xs, lo, hi):
    f = supersmooth(onepole(xs, roof_alpha(hi)), 10, SS10)
    R = {p: 0.0 for p in range(lo, hi + 1)}
    maxp = 0.0
    out = []
    for t in range(len(xs)):
        if t < hi + 2:
            out.append(None)
            continue
        F = lambda i: f[t - i]
        corr = []
        for k in range(hi + 1):
            sx = (F(0) + F(1)) + F(2)
            sy = (F(k) + F(k + 1)) + F(k + 2)
            sxy = (F(0) * F(k) + F(1) * F(k + 1)) + F(2) * F(k + 2)
            sxx = (F(0) * F(0) + F(1) * F(1)) + F(2) * F(2)
            syy = (F(k) * F(k) + F(k + 1) * F(k + 1)) + F(k + 2) * F(k + 2)
            ff = (3 * sxx - sx * sx) * (3 * syy - sy * sy)
            corr.append((3 * sxy - sx * sy) / math.sqrt(ff) if ff > 0 else 0.0)
        maxp *= 0.995
        for p in range(lo, hi + 1):
            c = s = 0.0
            for n in range(3, hi + 1):
                c += corr[n] * math.cos(6.283185307179586 * n / p)
                s += corr[n] * math.sin(6.283185307179586 * n / p)
            q = c * c + s * s
            R[p] = q * (q * 0.2) + R[p] * 0.8
            maxp = max(maxp, R[p])
        if maxp <= 0:
            out.append(float(lo))
            continue
        N = M = 0.0
        for p in range(lo, hi + 1):
            if R[p] / maxp >= 0.5:
                N += R[p] / maxp
                M += p * R[p] / maxp
        out.append(max(lo, min(hi, M / N)) if N > 0 else float(lo))
    return out


def hilbert(xs):
    """Per close: (count, smooth period, i1, q1, phase, trend) or None before step 5."""
    HT = lambda v: ((v[0] * 0.0962 + v[2] * 0.5769) - v[4] * 0.5769) - v[6] * 0.0962
    sm, det, i1, q1, closes = [], [], [], [], []
    i2 = q2 = re = im = period = sp = 0.0
    it = [0.0, 0.0, 0.0]
    sine_p = lead_p = phase_p = days = 0.0
    res = []
    for c, x in enumerate(xs, start=1):
        closes.insert(0, x)
        if c >= 4:
            P = closes
            sm.insert(0, (((P[3] + P[0] * 4) + P[1] * 3) + P[2] + P[2]) / 10)
        step5 = False
        if len(sm) >= 7:
            adj = min(max(period, 6), 50) * 0.075 + 0.54
            det.insert(0, adj * HT(sm))
            if len(det) >= 7:
                q1.insert(0, adj * HT(det))
                i1.insert(0, det[3])
                if len(q1) >= 7:
                    ji, jq = adj * HT(i1), adj * HT(q1)
                    i2n = i2 * 0.8 + (i1[0] - jq) * 0.2
                    q2n = (q1[0] + ji) * 0.2 + q2 * 0.8
                    re = re * 0.8 + (q2n * q2 + i2n * i2) * 0.2
                    im = im * 0.8 + (i2n * q2 - q2n * i2) * 0.2
                    i2, q2 = i2n, q2n
                    p = 6.283185307179586 / math.atan2(im, re) if abs(im) > 2.220446049250313e-16 and abs(re) > 2.220446049250313e-16 else period
                    p = min(p, 1.5 * period)
                    p = max(p, 0.67 * period)
                    p = min(max(p, 6), 50)
                    period = period * 0.8 + p * 0.2
                    sp = sp * 0.67 + period * 0.33
                    step5 = True
        if not step5:
            res.append(None)
            continue
        dc = int(sp + 0.5) or 1
        dc = min(dc, len(sm), 50)
        real = imag = 0.0
        for i in range(dc):
            real += math.sin(6.283185307179586 * i / dc) * sm[i]
            imag += math.cos(6.283185307179586 * i / dc) * sm[i]
        if abs(imag) <= 0.001:
            ph = 180.0 if real >= 0 else 0.0
        else:
            ph = math.atan(real / imag) * 57.29577951308232 + 90
        ph = 360 / sp + ph
        if imag < 0:
            ph += 180
        if ph > 315:
            ph -= 360
        sine = math.sin((ph * math.pi) / 180)
        lead = math.sin(((ph + 45) * math.pi) / 180)
        s = 0.0
        for i in range(dc):
            s += closes[i]
        itr = s / dc
        tl = (((it[2] + itr * 4) + it[0] * 3) + it[1] + it[1]) / 10
        it = [itr, it[0], it[1]]
        trend = 1
        if (lead < sine and sine_p <= lead_p) or (sine < lead and lead_p <= sine_p):
            days = 0
            trend = 0
        days += 1
        if days < 0.5 * sp:
            trend = 0
        if sp != 0 and 241.2 / sp < ph - phase_p < 540 / sp:
            trend = 0
        if tl != 0 and abs((sm[0] - tl) / tl) >= 0.015:
            trend = 1
        phase_p, sine_p, lead_p = ph, sine, lead
        res.append((c, sp, i1[0], q1[0], ph, trend))
    return res


def show(name, vals, idx):
    print(name, ", ".join("{%d, %.17g}" % (i, vals[i]) for i in idx))


if __name__ == "__main__":
    xs = series(80)
    show("HighpassFilter 10", highpass(xs, 10), [0, 1, 2, 3, 10, 40])
    show("Decycler 10", [x - h for x, h in zip(xs, highpass(xs, 10))], [0, 1, 2, 40])
    show("DecyclerOscillator 10 30", [(x - a) - (x - b) for x, a, b in zip(xs, highpass(xs, 10), highpass(xs, 30))], [2, 3, 40])
    show("RoofingFilter 10 48", roofing(xs, 10, 48), [0, 1, 2, 3, 40])
    show("BandpassFilter 20 0.3", bandpass(xs, 20, 12.566370614359172 * 0.3), [0, 1, 2, 3, 40])
    show("InstantaneousTrendline 20", itrend(xs, 20), [0, 1, 5, 6, 7, 40])
    show("CyberneticCycle 10", cyber(xs, 10), [0, 1, 2, 3, 4, 40])
    show("Reflex 8", flex(xs, 8, True), [8, 9, 40])
    show("Trendflex 8", flex(xs, 8, False), [8, 9, 40])
    show("CenterOfGravity 10", cog(xs, 10), [9, 10, 40])
    show("CorrelationTrendIndicator 10", cti(xs, 10), [9, 10, 40])
    show("EhlersStochastic 10", stoch(xs, 10), [9, 10, 40])
    show("AdaptiveLaguerreFilter 5", laguerre(xs, 5), [4, 5, 40])
    show("EmpiricalModeDecomposition 10", emd(xs, 10), [49, 50, 79])
    show("EvenBetterSinewave 40 10", ebsw(xs, 40, 10), [2, 3, 40])
    show("WavePm 3 4", wavepm(xs, 3, 4), [8, 9, 40])
    show("AutocorrelationPeriodogram 4 12", acp(xs, 4, 12), [14, 15, 40, 79])
    h = hilbert(xs)
    print("first core step", next(i for i, r in enumerate(h) if r))
    for i in (21, 22, 49, 50, 79):
        c, sp, i1, q1, ph, tr = h[i]
        print(i, "sp %.17g i1 %.17g q1 %.17g phase %.17g sine %.17g trend %d ac %g"
              % (sp, i1, q1, ph, math.sin(ph * 0.017453292519943295), tr, min(max(round(sp * 0.5), 3), 25)))
