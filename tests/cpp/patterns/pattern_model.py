"""Independent model of the swing-point pattern tests, used to check the
expected signs of the tables in pivot_geometry_test.cc.

Each case is a list of pivot prices, oldest first; kinds alternate and the
newest is a low when it lies below the pivot before it. The model works in
exact rational arithmetic (fractions), so a case on an interval end shows
whether it sits exactly on it; the tables keep such cases to prices whose
double quotients round onto the decimal bound as well.

Run: python3 pattern_model.py
"""
from fractions import Fraction as F

TINY = F(2.2250738585072014e-308)


def inside(num, den, lo, hi):
    if den == 0:
        return False
    r = abs(F(num) / F(den))
    return F(str(lo)) <= r <= F(str(hi))


def level(p, q):
    return abs(F(p) - F(q)) <= F("0.03") * max(abs(F(p)), abs(F(q)), TINY)


def similar(a, b, share):
    return abs(a - b) <= F(str(share)) * max(a, b, TINY)


def last_low(p):
    return p[-1] < p[-2]


def sign(p):
    return 1 if last_low(p) else -1


HARMONIC = {
    "Gartley": [(0.55, 0.7), (0.382, 0.886), (1.13, 1.618), (0.74, 0.84)],
    "Bat": [(0.382, 0.5), (0.382, 0.886), (1.618, 2.618), (0.84, 0.93)],
    "Butterfly": [(0.74, 0.84), (0.382, 0.886), (1.618, 2.618), (1.27, 1.618)],
    "Crab": [(0.382, 0.618), (0.382, 0.886), (2.24, 3.618), (1.55, 1.65)],
    "Shark": [(1.13, 1.618), (1.618, 2.24), (0.382, 0.886), (0.886, 1.13)],
}


def harmonic(name, p):
    x, a, b, c, d = p
    bands = HARMONIC[name]
    ok = (inside(b - a, a - x, *bands[0]) and inside(c - b, b - a, *bands[1]) and
          inside(d - c, c - b, *bands[2]) and inside(d - a, a - x, *bands[3]))
    return sign(p) if ok else 0


def cypher(p):
    x, a, b, c, d = p
    ok = (inside(b - a, a - x, 0.382, 0.618) and inside(c - x, a - x, 1.272, 1.414) and
          inside(d - c, c - x, 0.74, 0.83))
    return sign(p) if ok else 0


def abcd(p):
    a, b, c, d = p
    ok = (inside(c - b, b - a, 0.382, 0.886) and inside(d - c, c - b, 1.13, 2.618) and
          similar(abs(F(b) - F(a)), abs(F(d) - F(c)), 0.1))
    return sign(p) if ok else 0


def three_drives(p):
    legs = [abs(F(p[i + 1]) - F(p[i])) for i in range(6)]
    ok = all(inside(legs[i + 1], legs[i], 1.13, 1.75) for i in (0, 2, 4))
    ok = ok and similar(legs[1], legs[3], 0.2) and similar(legs[3], legs[5], 0.2)
    ok = ok and similar(legs[0], legs[2], 0.3) and similar(legs[2], legs[4], 0.3)
    return sign(p) if ok else 0


def double(p):
    return sign(p) if level(p[0], p[2]) else 0


def triple(p):
    return sign(p) if level(p[0], p[2]) and level(p[2], p[4]) else 0


def head_and_shoulders(p):
    if not (level(p[1], p[3]) and level(p[0], p[4])):
        return 0
    if not last_low(p) and p[2] > p[0] and p[2] > p[4]:
        return -1
    if last_low(p) and p[2] < p[0] and p[2] < p[4]:
        return 1
    return 0


def flag(p):
    pole = F(p[1]) - F(p[0])
    if pole == 0 or not abs(F(p[2]) - F(p[1])) < F("0.5") * abs(pole):
        return 0
    return 1 if p[1] > p[2] else -1  # P2 a high when the move after it falls


def cup(p):
    if not level(p[0], p[2]):
        return 0
    if last_low(p) and p[1] < p[3] < p[2]:
        return 1
    if not last_low(p) and p[2] < p[3] < p[1]:
        return -1
    return 0


def rectangle(p):
    return sign(p) if level(p[0], p[2]) and level(p[1], p[3]) else 0


def highs_lows(p):
    if last_low(p):
        return p[0], p[2], p[1], p[3], False
    return p[1], p[3], p[0], p[2], True


def triangle(p):
    h1, h2, l1, l2, last_high = highs_lows(p)
    h1, h2, l1, l2 = F(h1), F(h2), F(l1), F(l2)
    flat_top, flat_bottom = level(h1, h2), level(l1, l2)
    rising, falling = l2 > F("1.03") * l1, h2 < F("0.97") * h1
    if flat_top:
        return 1 if rising else (-1 if falling and flat_bottom else 0)
    if not falling:
        return 0
    if flat_bottom:
        return -1
    if rising:
        return -1 if last_high else 1
    return 0


def wedge(p):
    h1, h2, l1, l2, _ = highs_lows(p)
    sh, sl = F(h2) - F(h1), F(l2) - F(l1)
    if sh > 0 and sl > 0 and sl > sh:
        return -1
    if sh < 0 and sl < 0 and sl > sh:
        return 1
    return 0


CASES = [
    ("Gartley", harmonic, [1000, 2000, 1382, 1760, 1214]),
    ("Gartley", harmonic, [2000, 1000, 1618, 1240, 1786]),
    ("Gartley", harmonic, [1000, 2000, 1450, 1800, 1260]),  # AB/XA = 0.55, AD/XA = 0.74
    ("Gartley", harmonic, [1000, 2000, 1451, 1800, 1260]),  # AB/XA = 0.549
    ("Gartley", harmonic, [1000, 2000, 1382, 1760, 1100]),  # AD/XA = 0.9
    ("Bat", harmonic, [1000, 2000, 1550, 1850, 1120]),
    ("Bat", harmonic, [2000, 1000, 1450, 1150, 1880]),
    ("Butterfly", harmonic, [1000, 2000, 1214, 1700, 700]),
    ("Butterfly", harmonic, [2000, 1000, 1786, 1300, 2300]),
    ("Crab", harmonic, [1000, 2000, 1500, 1940, 400]),
    ("Crab", harmonic, [2000, 1000, 1500, 1060, 2600]),
    ("Crab", harmonic, [1000, 2000, 1500, 1800, 400]),  # CD/BC = 4.67
    ("Shark", harmonic, [1000, 2000, 700, 3300, 1000]),
    ("Shark", harmonic, [3000, 2000, 3300, 700, 3000]),
    ("Cypher", cypher, [1000, 2000, 1500, 2300, 1300]),
    ("Cypher", cypher, [2000, 1000, 1500, 700, 1700]),
    ("Cypher", cypher, [1000, 2000, 1500, 2500, 1300]),  # XC/XA = 1.5
    ("Abcd", abcd, [1000, 2000, 1400, 2400]),
    ("Abcd", abcd, [2000, 1000, 1600, 600]),
    ("Abcd", abcd, [1000, 2000, 1400, 2250]),  # CD 850 vs AB 1000: 15 % apart
    ("ThreeDrives", three_drives, [2000, 2200, 1900, 2100, 1800, 2000, 1700]),
    ("ThreeDrives", three_drives, [1000, 800, 1100, 900, 1200, 1000, 1300]),
    ("ThreeDrives", three_drives, [1000, 800, 1100, 900, 1200, 1000, 1500]),  # L6/L5 = 2.5
    ("DoubleTopBottom", double, [100, 90, 102]),
    ("DoubleTopBottom", double, [90, 100, 92]),
    ("DoubleTopBottom", double, [100, 90, 104]),
    ("TripleTopBottom", triple, [100, 90, 102, 80, 99]),
    ("TripleTopBottom", triple, [100, 90, 102, 80, 106]),  # fifth 4 above the third
    ("TripleTopBottom", triple, [90, 110, 92, 120, 91]),
    ("HeadAndShoulders", head_and_shoulders, [100, 90, 120, 91, 101]),
    ("HeadAndShoulders", head_and_shoulders, [90, 100, 70, 99, 89]),
    ("HeadAndShoulders", head_and_shoulders, [100, 90, 120, 80, 101]),  # necklines apart
    ("HeadAndShoulders", head_and_shoulders, [100, 90, 120, 91, 110]),  # shoulders apart
    ("HeadAndShoulders", head_and_shoulders, [100, 80, 90, 81, 101]),  # head below, ends high
    ("FlagPennant", flag, [100, 120, 112]),
    ("FlagPennant", flag, [120, 100, 108]),
    ("FlagPennant", flag, [100, 120, 110]),  # retraces exactly half
    ("CupAndHandle", cup, [100, 80, 101, 95]),
    ("CupAndHandle", cup, [80, 100, 79, 85]),
    ("CupAndHandle", cup, [100, 80, 101, 70]),  # handle below the cup
    ("RectangleRange", rectangle, [100, 90, 101, 91]),
    ("RectangleRange", rectangle, [90, 100, 91, 101]),
    ("RectangleRange", rectangle, [100, 90, 101, 80]),
    ("Triangle", triangle, [100, 80, 101, 90]),  # flat top, rising lows
    ("Triangle", triangle, [80, 100, 81, 90]),  # flat bottom, falling highs
    ("Triangle", triangle, [120, 80, 100, 90]),  # symmetrical, ends on a low
    ("Triangle", triangle, [80, 120, 90, 100]),  # symmetrical, ends on a high
    ("Triangle", triangle, [100, 80, 101, 81]),  # rectangle: flat top and bottom
    ("Triangle", triangle, [100, 80, 110, 90]),  # highs rising
    ("Wedge", wedge, [80, 100, 90, 105]),  # rising wedge
    ("Wedge", wedge, [120, 80, 110, 76]),  # falling wedge
    ("Wedge", wedge, [80, 100, 90, 110]),  # parallel channel
    ("Wedge", wedge, [80, 100, 90, 100]),  # flat top: highs not rising
]

if __name__ == "__main__":
    for name, fn, p in CASES:
        value = fn(name, p) if fn is harmonic else fn(p)
        print(f"{name:18} {p} -> {value:+d}")
