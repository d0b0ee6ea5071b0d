"""Peak memory of reading large documents, as a multiple of their text.

Each case runs in a child process: the document text is built first, the
peak resident size is reset, then the screener reads the document once
(constructor, set_spec or another command). The figure is the rise of the
peak resident size over the size before the call, divided by the length of
the text.

Run with the package installed: python bench/document_memory.py [--mb 20]
"""

import argparse
import json
import subprocess
import sys

SMALL_COND = '{"type":"all","conditions":[]}'


def spec_with(extra):
    return '{"universe":["AAA"],"condition":' + SMALL_COND + "," + extra + "}"


def number_array(size):
    # "0," repeated: the cheapest element to write, the costliest to hold.
    return "[" + "0," * (size // 2) + "0]"


# name -> (entry point, text builder). Every builder takes the wanted text
# size in bytes.
CASES = {
    "ctor: ignored top-level array": ("ctor", lambda n: spec_with('"x":' + number_array(n))),
    "ctor: ignored nested array": (
        "ctor",
        lambda n: '{"universe":["AAA"],"condition":{"type":"all","conditions":[],"x":'
        + number_array(n)
        + "}}",
    ),
    "ctor: ignored object members": (
        "ctor",
        lambda n: spec_with('"x":{' + '"a":0,' * (n // 6) + '"b":0}'),
    ),
    "ctor: long universe": (
        "ctor",
        lambda n: '{"universe":[' + '"A",' * (n // 4) + '"B"],"condition":' + SMALL_COND + "}",
    ),
    "ctor: long condition list": (
        "ctor",
        lambda n: '{"universe":["A"],"condition":["all",[' + '["all",[]],' * (n // 11) + '["all",[]]]]}',
    ),
    "ctor: long params": (
        "ctor",
        lambda n: '{"universe":["A"],"condition":["cmp",["indicator","Sma",'
        + number_array(n)
        + '],"gt",["const",0]]}',
    ),
    "ctor: ignored brackets 125 deep": (
        "ctor",
        lambda n: spec_with(
            '"x":['
            + ",".join(['[' * 125 + '"' + "a" * 254 + '"' + "]" * 125] * (n // 505))
            + "]"
        ),
    ),
    "ctor: not chains 120 deep": (
        "ctor",
        lambda n: '{"universe":["A"],"condition":["all",['
        + ",".join(['["not",' * 120 + '["all",[]]' + "]" * 120] * (n // 971))
        + "]]}",
    ),
    "set_spec: ignored array": (
        "command",
        lambda n: '{"cmd":"set_spec","spec":' + spec_with('"x":' + number_array(n)) + "}",
    ),
    "evaluate: ignored array": (
        "command",
        lambda n: '{"cmd":"evaluate","x":' + number_array(n) + "}",
    ),
    "evaluate: many top-level members": (
        "command",
        lambda n: '{"cmd":"evaluate",' + '"a":0,' * (n // 6) + '"b":0}',
    ),
}

CHILD = r"""
import sys
from tolvex_screener import Screener
import document_memory as dm

def kb(field):
    with open("/proc/self/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])

entry, build = dm.CASES[sys.argv[1]]
text = build(int(sys.argv[2]))
small = Screener(dm.spec_with('"x":0'))
with open("/proc/self/clear_refs", "w") as f:
    f.write("5")  # resets the peak resident size to the current one
before = kb("VmRSS")
if entry == "ctor":
    Screener(text)
else:
    reply = small.command(text)
    assert '"ok":false' not in reply, reply[:200]
print(len(text), (kb("VmHWM") - before) * 1024)
"""


def measure(case, size):
    run = subprocess.run(
        [sys.executable, "-c", CHILD, case, str(size)],
        capture_output=True,
        text=True,
        cwd=sys.path[0],
    )
    if run.returncode != 0:
        sys.exit(f"{case}: child failed\n{run.stderr}")
    out = run.stdout.split()
    return int(out[0]), int(out[1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--mb", type=float, default=20.0, help="document size in MB")
    parser.add_argument("--case", action="append", help="run only these cases")
    args = parser.parse_args()
    size = int(args.mb * 1_000_000)
    print(f"{'case':40} {'text MB':>9} {'peak rise MB':>13} {'x text':>7}")
    for case in args.case or CASES:
        length, rise = measure(case, size)
        print(f"{case:40} {length / 1e6:9.1f} {rise / 1e6:13.1f} {rise / length:7.2f}")


if __name__ == "__main__":
    main()
