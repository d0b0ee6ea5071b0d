#!/usr/bin/env python3
"""Independent model of the Fibonacci swing-level types.

Writes value_table.inc: a bar series and, for each type, the outputs it must
give on every bar. The model is written from the definitions alone (swing
points by a 5 % reversal, then each type's formula evaluated left to right
in doubles), never from the C++ code, so the tests compare against it bit
for bit. Run it from this folder to regenerate the table.
"""
import math
import random

THETA = 0.05


class Swings:
    def __init__(self, capacity):
        self.capacity = capacity
        self.points = []  # (price, kind, index), oldest first
        self.bars = 0
        self.direction = 0
        self.x = 0.0
        self.ix = 0

    def push(self, high, low):
        t = self.bars
        self.bars += 1
        if self.direction == 0:
            self.direction, self.x, self.ix = 1, high, t
            return
        if self.direction > 0:
            if high > self.x:
                self.x, self.ix = high, t
            elif low <= self.x * (1 - THETA):
                self.append((self.x, 1, self.ix))
                self.direction, self.x, self.ix = -1, low, t
        else:
            if low < self.x:
                self.x, self.ix = low, t
            elif high >= self.x * (1 + THETA):
                self.append((self.x, -1, self.ix))
                self.direction, self.x, self.ix = 1, high, t

    def append(self, p):
        self.points.append(p)
        if len(self.points) > self.capacity:
            self.points.pop(0)


def retracement(pa, pb):
    return [pb + (pa - pb) * r for r in (0.0, 0.236, 0.382, 0.5, 0.618, 0.786, 1.0)]


def midpoint(a, b):
    half_max = 8.988465674311579e307
    if abs(a) <= half_max and abs(b) <= half_max:
        return (a + b) * 0.5
    return a * 0.5 + b * 0.5


def fib_retracement(pts, t):
    (pa, _, _), (pb, _, _) = pts[-2:]
    return retracement(pa, pb)


def auto_fib(pts, t):
    best, widest = None, -1.0
    for k in range(len(pts) - 1):
        move = abs(pts[k + 1][0] - pts[k][0])
        if move >= widest:
            best, widest = k, move
    return retracement(pts[best][0], pts[best + 1][0])


def fib_extension(pts, t):
    (pa, _, _), (pb, _, _) = pts[-2:]
    return [pa + (pb - pa) * r for r in (1.272, 1.414, 1.618, 2.0, 2.618)]


def fib_projection(pts, t):
    p0, p1, p2 = (p[0] for p in pts[-3:])
    d = p1 - p0
    return [p2 + 0.618 * d, p2 + d, p2 + 1.618 * d, p2 + 2.618 * d]


def fib_arcs(pts, t):
    (pa, _, ia), (pb, _, ib) = pts[-2:]
    f = (float(t) - float(ib)) / (float(ib) - float(ia))
    s = math.sqrt(max(1.0 - f * f, 0.0))
    return [pb + (pa - pb) * r * s for r in (0.382, 0.5, 0.618)]


def fib_fan(pts, t):
    (pa, _, ia), (pb, _, ib) = pts[-2:]
    f = (float(t) - float(ia)) / (float(ib) - float(ia))
    return [pa + (pb - pa) * r * f for r in (0.618, 0.5, 0.382)]


def fib_channel(pts, t):
    (p0, _, i0), (p1, _, i1), (p2, _, i2) = pts[-3:]
    slope = (p2 - p0) / (float(i2) - float(i0))
    base = p0 + slope * (float(t) - float(i0))
    offset = p1 - (p0 + slope * (float(i1) - float(i0)))
    return [base, base + 0.618 * offset, base + offset, base + 1.618 * offset]


def fib_confluence(pts, t):
    levels = []
    for k in range(len(pts) - 1):
        a, b = pts[k][0], pts[k + 1][0]
        levels += [b + (a - b) * r for r in (0.382, 0.5, 0.618)]

    def cluster(x):
        return [y for y in levels
                if abs(y - x) <= 0.03 * max(abs(y), abs(x), 2.2250738585072014e-308)]

    best = None
    for x in levels:
        c = cluster(x)
        if best is None or len(c) >= len(best):
            best = c
    total = -0.0
    for y in best:
        total += y
    return [total / len(best), float(len(best))]


def fib_time_zones(pts, t):
    a = t - pts[-1][2]
    terms = [1, 2]
    while terms[-1] <= a:
        terms.append(terms[-1] + terms[-2])
    return [1.0 if a in terms else 0.0, float(min(x for x in terms if x > a) - a)]


def golden_pocket(pts, t):
    (pa, _, _), (pb, _, _) = pts[-2:]
    c = pb + (pa - pb) * 0.618
    d = pb + (pa - pb) * 0.65
    low, high = min(c, d), max(c, d)
    return [low, midpoint(low, high), high]


TYPES = [  # name, capacity, points needed, model
    ("AutoFib", 6, 2, auto_fib),
    ("FibArcs", 2, 2, fib_arcs),
    ("FibChannel", 3, 3, fib_channel),
    ("FibConfluence", 6, 3, fib_confluence),
    ("FibExtension", 2, 2, fib_extension),
    ("FibFan", 2, 2, fib_fan),
    ("FibProjection", 3, 3, fib_projection),
    ("FibRetracement", 2, 2, fib_retracement),
    ("FibTimeZones", 2, 1, fib_time_zones),
    ("GoldenPocket", 2, 2, golden_pocket),
]


def bars():
    # A random walk in steps of a few percent, so that swings of 5 % come
    # and go every few bars, with bars of varying range.
    rng = random.Random(20240521)
    price, out = 100.0, []
    for _ in range(90):
        price *= 1 + rng.uniform(-0.035, 0.035)
        spread = price * rng.uniform(0.0, 0.02)
        high = round(price + spread, 4)
        low = round(price - spread, 4)
        out.append((high, low))
    return out


def main():
    series = bars()
    lines = ["// Generated by expected_values.py: do not edit.", "// clang-format off",
             "inline constexpr double kBars[][2] = {"]
    lines += ["    {%r, %r}," % b for b in series]
    lines.append("};")
    lines.append("inline const ExpectedSeries kExpected[] = {")
    for name, capacity, needs, model in TYPES:
        sw = Swings(capacity)
        first, rows = None, []
        for t, (high, low) in enumerate(series):
            sw.push(high, low)
            if len(sw.points) < needs:
                assert first is None
                continue
            if first is None:
                first = t
            rows.append(model(sw.points, t))
        lines.append("    {\"%s\", %d, {" % (name, first))
        for r in rows:
            lines.append("        {%s}," % ", ".join(repr(v) for v in r))
        lines.append("    }},")
    lines.append("};")
    lines.append("// clang-format on")
    with open("value_table.inc", "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
