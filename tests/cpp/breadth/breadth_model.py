"""Independent model of the stateful breadth types, for the expected values
of values_test.cc. Run with python3; it prints one line per type.

Written from the definitions, not from the C++ code: plain float arithmetic
(IEEE doubles, evaluated left to right as written), and a correctly rounded
fused multiply-add built from exact fractions for the EMA step.
"""
from fractions import Fraction

# The snapshot sequence of the test: (A, D, NH, NL) per step; None is a step
# without a snapshot, which every type skips.
STEPS = [(2, 1, 2, 1), None, (1, 2, 1, 2), (0, 0, 0, 0), (4, 1, 3, 1)]


def fma(a, b, c):
    return float(Fraction(a) * Fraction(b) + Fraction(c))


def advance_decline():
    line, out = 0.0, []
    for s in STEPS:
        if s is None:
            out.append(None)
            continue
        line = line + (float(s[0]) - float(s[1]))
        out.append(line)
    return out


def high_low_index(n):
    ring, total, count, head, out = [0.0] * n, 0.0, 0, 0, []
    for s in STEPS:
        if s is None:
            out.append(None)
            continue
        nh, nl = float(s[2]), float(s[3])
        x = nh * 100.0 / max(nh + nl, 1.0)
        if count < n:
            total = x + total
            count += 1
        else:
            total = x + (total - ring[head])
        ring[head] = x
        head = (head + 1) % n
        out.append(total / n if count == n else None)
    return out


def breadth_thrust(n):
    alpha = 2.0 / (n + 1.0)
    beta = 1.0 - alpha
    seed, seen, ema, out = -0.0, 0, None, []
    for s in STEPS:
        if s is None:
            out.append(None)
            continue
        a, d = float(s[0]), float(s[1])
        x = a / max(a + d, 1.0)
        if seen < n:
            seed += x
            seen += 1
            if seen == n:
                ema = seed / n
            out.append(ema)
        else:
            ema = fma(alpha, x, beta * ema)
            out.append(ema)
    return out


def mcclellan(summation):
    fast = slow = None
    total, out = 0.0, []
    for s in STEPS:
        if s is None:
            out.append(None)
            continue
        a, d = float(s[0]), float(s[1])
        r = ((a - d) / max(a + d, 1.0)) * 1000.0
        if fast is None:
            fast = slow = r
        else:
            fast = fast + (r - fast) * 0.1
            slow = slow + (r - slow) * 0.05
        total = (fast - slow) + total
        out.append(total if summation else fast - slow)
    return out


for name, values in [
    ("AdvanceDecline", advance_decline()),
    ("HighLowIndex(2)", high_low_index(2)),
    ("BreadthThrust(2)", breadth_thrust(2)),
    ("McClellanOscillator", mcclellan(False)),
    ("McClellanSummationIndex", mcclellan(True)),
]:
    print(name, ", ".join("kNone" if v is None else repr(v) for v in values))
