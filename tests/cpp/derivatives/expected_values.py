#!/usr/bin/env python3
"""Independent model of the windowed funding-rate types over the funding
series of values_test.cc, with exact rational arithmetic (no running sums, no
shifts): prints the expected-value rows that the test holds.

    python3 tests/cpp/derivatives/expected_values.py
"""
from fractions import Fraction
import math


def rates():
    # The series of values_test.cc: a scrambled saw of whole basis points,
    # then a long flat run at a rate that is not a binary fraction.
    out = [((i * 37) % 17 - 8) * 1e-4 for i in range(24)]
    out += [0.0003] * 12
    return out


def window_stats(values, n):
    means, zs = [], []
    for i in range(len(values)):
        if i + 1 < n:
            means.append(None)
            zs.append(None)
            continue
        w = [Fraction(v) for v in values[i + 1 - n:i + 1]]
        m = sum(w) / n
        var = sum((x - m) ** 2 for x in w) / n
        means.append(float(m))
        zs.append(0.0 if var == 0 else float(w[-1] - m) / math.sqrt(var))
    return means, zs


def show(name, vals):
    cells = ["kNone" if v is None else repr(v) for v in vals]
    print(f"// {name}")
    print("{" + ", ".join(cells) + "},")


def settling_rates():
    # A move, then a flat run: shifted running sums keep a residue of the
    # move after it has left the window.
    return [0.0007, 0.00013] + [0.0001] * 9


if __name__ == "__main__":
    xs = rates()
    means, zs = window_stats(xs, 5)
    show("FundingRateMean(5)", means)
    show("FundingRateZScore(5)", zs)
    show("FundingRateZScore(4), settling", window_stats(settling_rates(), 4)[1])
