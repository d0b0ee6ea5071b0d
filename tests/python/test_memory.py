"""Running out of memory raises MemoryError and leaves the instance usable.

The scans run in a child process under an address-space limit, so that the
test process itself never runs short. The limit is a fixed headroom above
what the child already holds, and the scan asks for several times that
headroom whether its windows take their whole length at once (the periods
are the longest accepted) or grow with the data (100,000 bars per symbol).
"""

import json
import subprocess
import sys
import textwrap

import pytest

pytest.importorskip("resource")
pytestmark = pytest.mark.skipif(
    not sys.platform.startswith("linux"), reason="reads /proc/self/status"
)

from tolvex_screener._tolvex_screener import Screener  # noqa: E402

SYMBOLS = [f"S{i}" for i in range(8)]
# Window types whose update costs O(1), so the scan spends its time growing.
TYPES = ["Sma", "Wma", "Roc", "Mom", "Kurtosis", "Rocp", "LinRegSlope", "StdDev"]
MAX_PERIOD = 16777216


def any_of(periods):
    conditions = [
        {
            "type": "cmp",
            "left": {"kind": "indicator", "name": name, "params": [period]},
            "op": "gt",
            "right": {"kind": "const", "value": -1e300},
        }
        for name in TYPES
        for period in periods
    ]
    return {"universe": SYMBOLS, "condition": {"type": "any", "conditions": conditions}}


SMALL_SPEC = {
    "universe": SYMBOLS,
    "condition": {
        "type": "cmp",
        "left": {"kind": "indicator", "name": "Sma", "params": [3]},
        "op": "gt",
        "right": {"kind": "const", "value": 103},
    },
}

SMALL_SCAN = {
    "cmd": "scan",
    "data": {
        s: [[t, 100, 120, 99, 100 + k + t, 1] for t in range(1, 6)] for k, s in enumerate(SYMBOLS)
    },
}

# argv: the big spec, the small spec, the small scan, the bars per symbol of
# the big scan and the headroom in MiB. Prints one JSON line.
CHILD = textwrap.dedent(
    """
    import json, resource, sys
    from tolvex_screener import Screener

    big_spec, small_spec, small_scan = sys.argv[1:4]
    bars, headroom = int(sys.argv[4]), int(sys.argv[5]) << 20

    def scan(n):
        def rows(k):
            return ",".join(f"[{t},{100 + k + t % 7},{110 + k},99,{100 + k + t % 5},1]"
                            for t in range(1, n + 1))
        symbols = json.loads(big_spec)["universe"]
        return '{"cmd":"scan","data":{' + ",".join(
            f'"{s}":[{rows(k)}]' for k, s in enumerate(symbols)) + "}}"

    def vm_size():
        with open("/proc/self/status") as status:
            for line in status:
                if line.startswith("VmSize:"):
                    return int(line.split()[1]) * 1024

    # Starts the worker pool, and gives its threads their heaps, before the limit.
    Screener(small_spec).command(scan(3000))
    screener = Screener(big_spec)
    big_scan = scan(bars)
    resource.setrlimit(resource.RLIMIT_AS, (vm_size() + headroom, resource.RLIM_INFINITY))
    outcomes = []
    for _ in range(3):
        try:
            screener.command(big_scan)
            outcomes.append("reply")
        except MemoryError:
            outcomes.append("MemoryError")
    set_spec = screener.command(json.dumps({"cmd": "set_spec", "spec": json.loads(small_spec)}))
    print(json.dumps({"outcomes": outcomes, "set_spec": set_spec,
                      "scan": screener.command(small_scan)}))
    """
)


def run_child(big_spec, bars, headroom_mib):
    texts = [json.dumps(big_spec), json.dumps(SMALL_SPEC), json.dumps(SMALL_SCAN)]
    done = subprocess.run(
        [sys.executable, "-c", CHILD, *texts, str(bars), str(headroom_mib)],
        capture_output=True,
        text=True,
        timeout=600,
    )
    assert done.returncode == 0, done.stderr[-2000:]
    return json.loads(done.stdout)


def test_parallel_scans_out_of_memory_raise_and_leave_the_instance_usable():
    got = run_child(any_of(range(MAX_PERIOD, MAX_PERIOD - 8, -1)), bars=100_000, headroom_mib=64)
    assert got == {
        "outcomes": ["MemoryError"] * 3,
        "set_spec": '{"ok":true}',
        "scan": Screener(json.dumps(SMALL_SPEC)).command(json.dumps(SMALL_SCAN)),
    }
