"""Independent reference for the pairs value table.

Every statistic is computed from its textbook definition over each full
window: numpy moments and least squares (np.linalg.lstsq), scipy's rank
correlations, matrix-form Kalman recursions, Cholesky factors for the
information share. None of it follows the incremental sums or the
hand-written solvers of the C++ code. Regenerate the table with
    python3 expected_values.py > value_table.inc
"""
import math

import numpy as np
from scipy import stats

N = 48
closes = [round(100 + 10 * math.sin(0.7 * i) + 0.3 * i + ((i * 37) % 11) * 0.5, 6) for i in range(N)]
refs = [round(50 + 3 * math.cos(0.3 * i) + 0.2 * i + ((i * 13) % 7) * 0.4, 6) for i in range(N)]
# A reference with many ties, for the rank correlations.
tied = [float(round(r)) for r in refs]


def windows(n, xs, ys):
    for end in range(n - 1, len(xs)):
        yield end, np.array(xs[end - n + 1:end + 1]), np.array(ys[end - n + 1:end + 1])


def moments(x, y):
    mx, my = x.mean(), y.mean()
    return mx, my, np.mean((x - mx) ** 2), np.mean((y - my) ** 2), np.mean((x - mx) * (y - my))


def corr(x, y):
    _, _, vx, vy, c = moments(x, y)
    return 0.0 if vx * vy == 0 else max(-1.0, min(1.0, c / math.sqrt(vx * vy)))


def slope(x, y):  # of x on y
    _, _, _, vy, c = moments(x, y)
    return 0.0 if vy == 0 else c / vy


def moment_type(kind, n, rf=0.0):
    out = {}
    for end, x, y in windows(n, closes, refs):
        mx, my, _, vy, _ = moments(x, y)
        b = slope(x, y)
        if kind == "beta":
            out[end] = [b]
        elif kind == "alpha":
            out[end] = [mx - (rf + b * (my - rf))]
        elif kind == "bns":
            out[end] = [x[-1] - ((mx - b * my) + b * y[-1])]
        else:
            out[end] = [corr(x, y)]
    return out


def change_type(kind, n):
    dx, dy = np.diff(closes), np.diff(refs)
    out = {}
    for end, x, y in windows(n, list(dx), list(dy)):
        v = {"corr": corr(x, y), "cov": moments(x, y)[4], "beta": slope(x, y)}[kind]
        out[end + 1] = [v]
    return out


def cointegration(n, p):
    out = {}
    for end, x, y in windows(n, closes, refs):
        b = slope(x, y)
        e = x - ((x.mean() - b * y.mean()) + b * y)
        de = np.diff(e)  # de[i - 1] = e[i] - e[i - 1]
        rows, target = [], []
        for t in range(p + 1, n):
            rows.append([e[t - 1]] + [de[t - j - 1] for j in range(1, p + 1)])
            target.append(de[t - 1])
        X, Y = np.array(rows), np.array(target)
        c = np.linalg.lstsq(X, Y, rcond=None)[0]
        s2 = np.sum((Y - X @ c) ** 2) / (len(rows) - (p + 1))
        v = np.linalg.inv(X.T @ X)[0, 0]
        out[end] = [b, e[-1], c[0] / math.sqrt(s2 * v)]
    return out


def distance(n):
    out = {}
    for end, x, y in windows(n, closes, refs):
        out[end] = [float(np.sum((x / x[0] - y / y[0]) ** 2))]
    return out


def granger(n, lag):
    out = {}
    for end, x, y in windows(n, closes, refs):
        rows_r, rows_u, target = [], [], []
        for t in range(lag, n):
            xl = [x[t - j] for j in range(1, lag + 1)]
            yl = [y[t - j] for j in range(1, lag + 1)]
            rows_r.append([1.0] + xl)
            rows_u.append([1.0] + xl + yl)
            target.append(x[t])
        Y = np.array(target)
        ssr = []
        for rows in (rows_r, rows_u):
            X = np.array(rows)
            c = np.linalg.lstsq(X, Y, rcond=None)[0]
            ssr.append(np.sum((Y - X @ c) ** 2))
        f = ((ssr[0] - ssr[1]) / lag) / (ssr[1] / (n - lag - 2 * lag - 1))
        out[end] = [max(f, 0.0)]
    return out


def hasbrouck(n):
    dx, dy = np.diff(closes), np.diff(refs)
    obs = []  # (index of the step, dx, dy, z, dx', dy')
    for i in range(2, N):
        obs.append((i, dx[i - 1], dy[i - 1], closes[i - 1] - refs[i - 1], dx[i - 2], dy[i - 2]))
    out = {}
    for k in range(n - 1, len(obs)):
        w = obs[k - n + 1:k + 1]
        R = np.array([[1.0, o[3], o[4], o[5]] for o in w])
        ex = np.array([o[1] for o in w]) - R @ np.linalg.lstsq(R, np.array([o[1] for o in w]), rcond=None)[0]
        ey = np.array([o[2] for o in w]) - R @ np.linalg.lstsq(R, np.array([o[2] for o in w]), rcond=None)[0]
        ax = np.linalg.lstsq(R, np.array([o[1] for o in w]), rcond=None)[0][1]
        ay = np.linalg.lstsq(R, np.array([o[2] for o in w]), rcond=None)[0][1]
        omega = np.array([[np.mean(ex * ex), np.mean(ex * ey)], [np.mean(ex * ey), np.mean(ey * ey)]])
        psi = np.array([ay, -ax])  # the common-trend weights, orthogonal to (ax, ay)
        total = psi @ omega @ psi
        f_xy = np.linalg.cholesky(omega)  # the close first
        share_first = (psi @ f_xy)[0] ** 2 / total
        perm = np.array([[0, 1], [1, 0]])
        f_yx = perm @ np.linalg.cholesky(perm @ omega @ perm)  # the reference first
        share_second = (psi @ f_yx)[1] ** 2 / total
        out[w[-1][0]] = [(min(share_first, 1.0) + min(max(share_second, 0.0), 1.0)) / 2]
    return out


def kalman(delta, r):
    q = delta / (1 - delta)
    theta, P = np.zeros(2), np.zeros((2, 2))
    out = {}
    for i, (x, y) in enumerate(zip(closes, refs)):
        if i > 0:
            P = P + q * np.eye(2)
        H = np.array([y, 1.0])
        K = P @ H / (H @ P @ H + r)
        e = x - H @ theta
        theta = theta + K * e
        P = P - np.outer(K, H @ P)
        out[i] = [theta[0], theta[1], e]
    return out


def rank_type(kind, n):
    out = {}
    for end, x, y in windows(n, closes, tied):
        if kind == "kendall":
            out[end] = [stats.kendalltau(x, y, variant="b").statistic]
        else:
            out[end] = [stats.spearmanr(x, y).statistic]
    return out


def lead_lag(window, max_lag):
    size = window + 2 * max_lag
    out = {}
    for end, x, y in windows(size, closes, refs):
        xs = x[max_lag:max_lag + window]
        c = lambda k: corr(xs, y[k:k + window])
        best = c(max_lag)
        for i in range(1, max_lag + 1):
            for k in (max_lag - i, max_lag + i):
                if abs(c(k)) > abs(best):
                    best = c(k)
        out[end] = [best]
    return out


spreads = [c - r for c, r in zip(closes, refs)]


def spread_type(kind, n):
    out = {}
    for end in range(n - 1, N):
        s = np.array(spreads[end - n + 1:end + 1])
        if kind == "ou":
            lam = np.polyfit(s[:-1], np.diff(s), 1)[0]
            out[end] = [-math.log(2) / lam if lam < 0 else 0.0]
        elif kind == "ar1":
            out[end] = [np.polyfit(s[:-1], s[1:], 1)[0]]
        elif kind == "hurst":
            pts = []
            for tau in range(1, n // 4 + 1):
                msd = np.mean((s[tau:] - s[:-tau]) ** 2)
                if msd > 0:
                    pts.append((math.log(tau), math.log(msd)))
            xs, ys = np.array(pts).T
            out[end] = [min(max(np.polyfit(xs, ys, 1)[0] / 2, 0.0), 1.0)]
    return out


def bollinger(n, k):
    out = {}
    for end in range(n - 1, N):
        s = np.array(spreads[end - n + 1:end + 1])
        m, sd = s.mean(), s.std()
        up, lo = m + k * sd, m - k * sd
        out[end] = [m, up, lo, (s[-1] - lo) / (up - lo)]
    return out


def z_score(bp, zp):
    a, b = np.log(refs), np.log(closes)
    ks = {}
    for end, bb, aa in windows(bp, list(b), list(a)):
        ks[end] = b[end] - slope(bb, aa) * a[end]
    out = {}
    for end in range(bp + zp - 2, N):
        k = np.array([ks[i] for i in range(end - zp + 1, end + 1)])
        out[end] = [(k[-1] - k.mean()) / k.std()]
    return out


def relative_strength(ma, rp):
    q = [c / r for c, r in zip(closes, refs)]
    ups = [max(q[i] - q[i - 1], 0.0) for i in range(1, N)]
    downs = [max(q[i - 1] - q[i], 0.0) for i in range(1, N)]
    rsi = {}
    au, ad = np.mean(ups[:rp]), np.mean(downs[:rp])
    for i in range(rp, N):  # step i has changes 0 .. i - 1
        if i > rp:
            au = (au * (rp - 1) + ups[i - 1]) / rp
            ad = (ad * (rp - 1) + downs[i - 1]) / rp
        rsi[i] = 100 * au / (au + ad)
    out = {}
    for i in range(max(ma - 1, rp), N):
        out[i] = [q[i], float(np.mean(q[i - ma + 1:i + 1])), rsi[i]]
    return out


CASES = [
    ("Alpha", [6, 1.5], moment_type("alpha", 6, 1.5)),
    ("Beta", [6], moment_type("beta", 6)),
    ("BetaNeutralSpread", [6], moment_type("bns", 6)),
    ("PearsonCorrelation", [6], moment_type("corr", 6)),
    ("RollingCorrelation", [6], change_type("corr", 6)),
    ("RollingCovariance", [6], change_type("cov", 6)),
    ("PairwiseBeta", [6], change_type("beta", 6)),
    ("Cointegration", [12, 1], cointegration(12, 1)),
    ("Cointegration", [14, 2], cointegration(14, 2)),
    ("DistanceSsd", [6], distance(6)),
    ("GrangerCausality", [8, 1], granger(8, 1)),
    ("GrangerCausality", [12, 2], granger(12, 2)),
    ("HasbrouckInformationShare", [10], hasbrouck(10)),
    ("KalmanHedgeRatio", [0.01, 0.5], kalman(0.01, 0.5)),
    ("KendallTau", [8], rank_type("kendall", 8)),
    ("SpearmanCorrelation", [8], rank_type("spearman", 8)),
    ("LeadLagCrossCorrelation", [6, 2], lead_lag(6, 2)),
    ("OuHalfLife", [10], spread_type("ou", 10)),
    ("SpreadAr1Coefficient", [10], spread_type("ar1", 10)),
    ("SpreadHurst", [16], spread_type("hurst", 16)),
    ("SpreadBollingerBands", [6, 2], bollinger(6, 2)),
    ("PairSpreadZScore", [6, 5], z_score(6, 5)),
    ("RelativeStrengthAB", [5, 4], relative_strength(5, 4)),
]

# The rank types read the tied reference.
TIED = {"KendallTau", "SpearmanCorrelation"}


def fmt(v):
    return repr(float(v))


def main():
    print("// Generated by expected_values.py (independent numpy/scipy reference).")
    print("const std::vector<double> kCloses{" + ", ".join(fmt(v) for v in closes) + "};")
    print("const std::vector<double> kRefs{" + ", ".join(fmt(v) for v in refs) + "};")
    print("const std::vector<double> kTiedRefs{" + ", ".join(fmt(v) for v in tied) + "};")
    print("const std::vector<ValueCase> kValueCases{")
    for name, params, values in CASES:
        first = min(values)
        picks = sorted({first, first + 1, first + 7, (first + N) // 2 + 3, N - 1})
        rows = ", ".join("{%d, {%s}}" % (i, ", ".join(fmt(v) for v in values[i])) for i in picks)
        print('    {"%s", {%s}, %s, %d, {%s}},' % (name, ", ".join(fmt(p) for p in params),
                                                  "true" if name in TIED else "false", first, rows))
    print("};")


if __name__ == "__main__":
    main()
