#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_screener from the documents in the tests.

A seed is one fuzzer input: a specification on the first line, then
commands, one per line. The documents come from
  - the C++ tests: string literals (adjacent ones joined) that hold a
    specification ("universe") or a command ("cmd"), valid or not;
  - the Python tests: each test module is executed with the package, pytest
    and hypothesis replaced by stand-ins, so that module constants, helper
    calls and parametrize tables are built as the tests build them; the
    members of one parametrize case (a spec and its data, say) stay together;
  - the JSON examples of README.md and docs/;
  - the catalogue, docs/indicators.md: one specification per registered
    type with its example parameters (the tests name only a few types), and
    specifications whose lengths are far beyond their three bars.
Every specification also gets a session of its own over a generated series
(feed_batch, evaluate, scan), so that each indicator it names runs.

Usage: make_corpus.py OUT_DIR   (files are named by their SHA-1, as libFuzzer
names its own; the folder is created and existing seeds are kept)
       make_corpus.py --dict PATH   (rewrites the dictionary, json.dict, with
names from docs/indicators.md; run it when a type is added)
"""

import ast
import hashlib
import importlib.abc
import importlib.util
import json
import math
import pathlib
import re
import sys
import types
from unittest import mock

ROOT = pathlib.Path(__file__).resolve().parents[1]
MAX_SEED = 8192  # the -max_len CI runs with: a longer seed would be cut
BARS = 40


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False, allow_nan=True)


def one_line(text):
    # A raw line feed can only be whitespace in a document the reader
    # accepts, so a space keeps its meaning; it also keeps a damaged
    # document on its line.
    return text.replace("\r\n", " ").replace("\n", " ")


class Documents:
    """Specification and command texts, and sessions that pair them."""

    def __init__(self):
        self.specs = {}  # text -> universe (list of symbols, or None)
        self.commands = []
        self.sessions = []

    def spec(self, text):
        text = one_line(text)
        if text not in self.specs:
            self.specs[text] = universe_of(text)
        return text

    def command(self, text):
        text = one_line(text)
        if text not in self.commands:
            self.commands.append(text)
        return text

    def session(self, spec, commands):
        self.sessions.append([self.spec(spec), *(self.command(c) for c in commands)])


def universe_of(text):
    try:
        doc = json.loads(text)
    except ValueError:
        return None
    if isinstance(doc, dict):
        universe = doc.get("universe")
    else:  # the array form starts with the universe
        universe = doc[0] if isinstance(doc, list) and doc else None
    if isinstance(universe, list) and all(isinstance(s, str) for s in universe):
        return universe
    return None


def symbols_of(command):
    """Symbols a command needs in the universe to get past the first checks."""
    try:
        doc = json.loads(command)
    except ValueError:
        return set()
    if not isinstance(doc, dict):
        return set()
    if isinstance(doc.get("symbol"), str):
        return {doc["symbol"]}
    if isinstance(doc.get("data"), dict):
        return set(doc["data"])
    return set()


def kind_of(text):
    if '"cmd"' in text:
        return "command"
    if '"universe"' in text or '"condition"' in text:
        return "spec"
    return None


# ---- C++ string literals ----------------------------------------------------

# Comments and character literals are matched only so that their quotes
# are not taken for strings; they end a run of adjacent literals.
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^()\\\s]{0,16})\((.*?)\)\1"|"((?:[^"\\\n]|\\.)*)"'
                   r"|'(?:[^'\\\n]|\\.)+'", re.S)
ESCAPES = {"n": b"\n", "t": b"\t", "r": b"\r", "0": b"\0", "a": b"\a", "b": b"\b", "f": b"\f",
           "v": b"\v"}
ESCAPE = re.compile(r"\\(x[0-9a-fA-F]+|u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|[0-7]{1,3}|.)", re.S)


def unescape(body):
    """The bytes of an ordinary literal (\\x and octal escapes are bytes, not
    code points), decoded with bytes that are not UTF-8 kept as surrogates."""
    out, pos = bytearray(), 0
    for m in ESCAPE.finditer(body):
        out += body[pos : m.start()].encode()
        s = m.group(1)
        if s[0] == "x":
            out.append(int(s[1:], 16) & 0xFF)
        elif s[0] in "uU":
            out += chr(int(s[1:], 16)).encode("utf-8", "surrogatepass")
        elif s[0] in "01234567" and s != "0":
            out.append(int(s, 8) & 0xFF)
        else:
            out += ESCAPES.get(s, s.encode())
        pos = m.end()
    out += body[pos:].encode()
    return out.decode("utf-8", "surrogateescape")


def encode(text):
    try:
        return text.encode("utf-8", "surrogateescape")
    except UnicodeEncodeError:  # a lone surrogate written in a Python test
        return text.encode("utf-8", "surrogatepass")


def cpp_literals(source):
    """Each run of adjacent string literals, joined, as the compiler joins them."""
    run, end = [], None
    for m in TOKEN.finditer(source):
        literal = m.group(2) is not None or m.group(3) is not None
        if run and (not literal or source[end : m.start()].strip()):
            yield "".join(run)
            run = []
        if literal:
            run.append(m.group(2) if m.group(2) is not None else unescape(m.group(3)))
            end = m.end()
    if run:
        yield "".join(run)


def from_cpp(docs, path):
    specs, commands = [], []
    for text in cpp_literals(path.read_text(errors="replace")):
        kind = kind_of(text)
        if kind == "spec":
            specs.append(docs.spec(text))
        elif kind == "command":
            commands.append(docs.command(text))
    return specs, commands


# ---- Python tests -----------------------------------------------------------


class Recorded:
    """What a test module hands to pytest at import time."""

    cases = []


def param(*values, **_):
    return tuple(values)


def parametrize(_names, values, *args, **kwargs):
    Recorded.cases.extend(values if isinstance(values, (list, tuple)) else [])
    return lambda f: f


def fake_pytest():
    m = mock.MagicMock(name="pytest")
    m.param = param
    m.mark.parametrize = parametrize
    m.fixture = lambda *a, **k: a[0] if a and callable(a[0]) else (lambda f: f)
    return m


class StandIns(importlib.abc.MetaPathFinder, importlib.abc.Loader):
    roots = ("tolvex_screener", "hypothesis", "pandas", "numpy")

    def find_spec(self, name, path=None, target=None):
        if name.split(".")[0] in self.roots:
            return importlib.util.spec_from_loader(name, self, is_package=True)
        return None

    def create_module(self, spec):
        m = mock.MagicMock(name=spec.name)
        m.__path__ = []
        m.__spec__ = spec
        return m

    def exec_module(self, module):
        pass


def plain(value, depth=0):
    """The value with tuples as lists, or None when it holds anything that is
    not JSON data (stand-ins, functions)."""
    if depth > 64:
        return None
    if isinstance(value, bool) or value is None or isinstance(value, (int, str)):
        return value
    if isinstance(value, float):
        return value if math.isfinite(value) else None
    if isinstance(value, dict):
        out = {}
        for k, v in value.items():
            p = plain(v, depth + 1)
            if not isinstance(k, str) or (p is None and v is not None):
                return None
            out[k] = p
        return out
    if isinstance(value, (list, tuple)):
        out = [plain(v, depth + 1) for v in value]
        return None if any(p is None and v is not None for p, v in zip(out, value)) else out
    return None


def is_spec(v):
    return isinstance(v, dict) and "universe" in v and "condition" in v


def is_data(v, universe):
    return isinstance(v, dict) and any(k in universe for k in v) and all(
        isinstance(x, (list, dict)) for x in v.values())


def text_kind(v):
    return kind_of(v) if isinstance(v, str) and v.lstrip()[:1] in "{[" else None


def leaves(items, depth=0):
    """Strings and dicts, looking into lists and tuples (a case may hold a
    list of commands) but not into dicts."""
    for item in items:
        if isinstance(item, (list, tuple)) and depth < 3:
            yield from leaves(item, depth + 1)
        elif isinstance(item, (str, dict)):
            yield item


def group(docs, items):
    """One parametrize case or one module's constants: specs, commands, and
    data documents paired with the specification whose universe covers them."""
    specs, commands, datas = [], [], []
    for item in leaves(items):
        if isinstance(item, str):
            kind = text_kind(item)
            if kind == "spec":
                specs.append(docs.spec(item))
            elif kind == "command":
                commands.append(docs.command(item))
            continue
        p = plain(item)
        if p is None:
            continue
        if is_spec(p):
            specs.append(docs.spec(compact(p)))
        elif isinstance(p.get("cmd"), str):
            commands.append(docs.command(compact(p)))
        else:
            datas.append(p)
    for spec in specs:
        universe = set(docs.specs[spec] or ())
        scans = [compact({"cmd": "scan", "data": d}) for d in datas if is_data(d, universe)]
        docs.session(spec, commands + scans)
    return specs, commands


def from_python(docs, path):
    specs, commands = [], []
    # Documents written out as literals, even where the module does not run.
    for node in ast.walk(ast.parse(path.read_text())):
        if isinstance(node, ast.Constant) and isinstance(node.value, str):
            kind = text_kind(node.value)
            if kind == "spec":
                specs.append(docs.spec(node.value))
            elif kind == "command":
                commands.append(docs.command(node.value))
    Recorded.cases = []
    module = types.ModuleType(f"_corpus_{path.stem}")
    module.__file__ = str(path)
    try:
        exec(compile(path.read_text(), str(path), "exec"), module.__dict__)
    except BaseException as exc:  # a module that needs the real package
        print(f"make_corpus: {path.name}: constants only ({type(exc).__name__})", file=sys.stderr)
    for case in Recorded.cases:
        s, c = group(docs, case if isinstance(case, tuple) else (case,))
        specs += s
        commands += c
    constants = [v for k, v in vars(module).items() if k.isupper()]
    flat = []
    for v in constants:
        # A table of documents is a list of cases, each its own group.
        if isinstance(v, list) and v and all(isinstance(x, tuple) for x in v):
            for case in v:
                s, c = group(docs, case)
                specs += s
                commands += c
        else:
            flat.append(v)
    s, c = group(docs, flat)
    return specs + s, commands + c


def load_python(docs):
    sys.dont_write_bytecode = True  # conftest is imported from the source tree
    sys.modules["pytest"] = fake_pytest()
    sys.meta_path.insert(0, StandIns())
    sys.path.insert(0, str(ROOT / "tests" / "python"))
    return [from_python(docs, p) for p in sorted((ROOT / "tests" / "python").glob("*.py"))]


# ---- Sessions ---------------------------------------------------------------


def series(seed, bars=BARS):
    """Rows [time, open, high, low, close, volume]: a wave with a trend, so
    that rising, falling and crossing conditions all happen."""
    rows, close = [], 100.0 + seed
    for i in range(bars):
        step = math.sin(i * 0.7 + seed) * 2.0 + (0.3 if i % 11 < 6 else -0.4)
        open_, close = close, round(close + step, 2)
        high, low = round(max(open_, close) + 0.5, 2), round(min(open_, close) - 0.5, 2)
        rows.append([1 + i, open_, high, low, close, 1000 + 37 * ((i * 7 + seed) % 13)])
    return rows


def from_catalogue(docs):
    """A session per registered type, built with its example parameters over
    a series long enough to pass its warm-up (up to a size that fits a seed):
    the tests' documents name only a few types. The last output, when there
    are several, is the rank, so that named fields are read as well."""
    specs = set()
    row = re.compile(r"^\| `(\w+)` \| [^|]* \| `(\w+)\(([^)]*)\)` \| ([^|]*) \| (\w+) \|", re.M)
    for name, _, params, outputs, warm_up in row.findall((ROOT / "docs" / "indicators.md").read_text()):
        params = [float(p) if "." in p else int(p) for p in params.split(",") if p]
        fields = re.findall(r"`(\w+)`", outputs)
        expr = {"kind": "indicator", "name": name, "params": params}
        positive = {"type": "cmp", "left": expr, "op": "gt", "right": {"kind": "const", "value": 0}}
        spec = {"universe": ["AAA", "BBB"], "reference": "BBB", "condition": positive}
        if len(fields) > 1:
            spec["rank"] = {"by": {**expr, "field": fields[-1]}, "desc": True}
        text = docs.spec(compact(spec))
        specs.add(text)
        bars = min(int(warm_up) + 2 if warm_up.isdigit() else BARS, 60)
        data = {"AAA": series(1, bars), "BBB": series(2, bars)}
        docs.session(text, [compact({"cmd": "scan", "data": data})])
        feeds = [compact({"cmd": "feed_batch", "symbol": s, "candles": rows}) for s, rows in data.items()]
        docs.session(text, feeds + ['{"cmd":"evaluate"}'])
    return specs


# The largest length the library accepts, and one far beyond it (lengths
# that some rule leaves unbounded would take it).
LARGE_LENGTHS = (16777216, 100000000)


def large_lengths(docs):
    """Specifications whose lengths are far beyond their data: each positive
    integer parameter of each type in turn, the history reach and the breadth
    lengths, over three bars. Memory must follow the bars, not the lengths,
    so that any of these claiming megabytes is a finding from the first run."""
    row = re.compile(r"^\| `(\w+)` \| ([^|]*) \| `\w+\(([^)]*)\)` \|", re.M)
    close = {"kind": "price", "field": "close"}
    specs = []
    for name, kinds, example in row.findall((ROOT / "docs" / "indicators.md").read_text()):
        kinds = re.findall(r"` (\w)", kinds)
        example = [float(p) if "." in p else int(p) for p in example.split(",") if p]
        for i, kind in enumerate(kinds[: len(example)]):
            for n in LARGE_LENGTHS if kind == "P" else ():
                expr = {"kind": "indicator", "name": name, "params": example[:i] + [n] + example[i + 1 :]}
                specs.append({"condition": {"type": "cmp", "left": expr, "op": "gt",
                                            "right": {"kind": "const", "value": 0}}})
    for n in LARGE_LENGTHS + (4294967295,):
        specs.append({"condition": {"type": "rising", "expr": close, "bars": n}})
        specs.append({"condition": {"type": "cmp", "left": {"kind": "prev", "of": close, "bars": n},
                                    "op": "lt", "right": close}})
        specs.append({"breadth": {"period": n, "ma_period": n, "pnf_reversal": n},
                      "condition": {"type": "breadth", "inner": {"type": "all", "conditions": []},
                                    "op": "gt", "ratio": 0.5}})
    bars, texts = series(0, 3), set()
    for spec in specs:
        text = docs.spec(compact({"universe": ["AAA", "BBB"], "reference": "BBB", **spec}))
        texts.add(text)
        docs.session(text, [compact({"cmd": "scan", "data": {"AAA": bars, "BBB": bars}}),
                            compact({"cmd": "feed_batch", "symbol": "AAA", "candles": bars}),
                            '{"cmd":"evaluate"}'])
    return texts


def exercise(spec, universe):
    symbols = list(dict.fromkeys(universe))[:3]
    data = {s: series(i) for i, s in enumerate(symbols)}
    feeds = [compact({"cmd": "feed_batch", "symbol": s, "candles": rows}) for s, rows in data.items()]
    return [spec, *feeds, '{"cmd":"evaluate"}', compact({"cmd": "scan", "data": data})]


def fit(lines):
    """The session cut to MAX_SEED bytes, dropping trailing commands."""
    while len(lines) > 1 and len(encode("\n".join(lines))) > MAX_SEED:
        lines = lines[:-1]
    return lines if len(encode(lines[0])) <= MAX_SEED else None


def covering_spec(docs, candidates, needed):
    fits = [s for s in candidates if docs.specs[s] is not None and needed <= set(docs.specs[s])]
    return min(fits, key=len) if fits else None


def default_spec(needed):
    return compact({"universe": sorted(needed) or ["AAA"],
                    "condition": {"type": "cmp", "left": {"kind": "price", "field": "close"}, "op": "gt",
                                  "right": {"kind": "indicator", "name": "Sma", "params": [3]}}})


def seeds(docs, files, exercised):
    out = [s for s in docs.sessions]
    for spec, universe in docs.specs.items():
        if spec not in exercised:
            out.append(exercise(spec, universe) if universe else [spec])
    # Each file's commands run on a specification of the same file that has
    # their symbols, else on a small one that has them; a few per seed.
    for file_specs, file_commands in files:
        by_spec = {}
        for command in dict.fromkeys(file_commands):
            needed = symbols_of(command)
            spec = covering_spec(docs, file_specs, needed) or covering_spec(docs, docs.specs, needed) \
                or docs.spec(default_spec(needed))
            by_spec.setdefault(spec, []).append(command)
        for spec, commands in by_spec.items():
            for i in range(0, len(commands), 6):
                out.append([spec, *commands[i : i + 6]])
    return [s for s in (fit(lines) for lines in out) if s]


# Tokens a mutation is unlikely to spell: syntax, escapes, numbers at the
# edges of the readers' integer kinds and of the library's period bound, and
# every key and enum text of the documents. Indicator names and their output
# fields come from the catalogue.
DICT_TOKENS = [
    "{", "}", "[", "]", ",", ":", '":"', '","', '":', '{"', '"}', "[[", "]]", "null", "true", "false",
    '\\"', "\\\\", "\\/", "\\n", "\\u0000", "\\u00e9", "\\ud83d\\ude00", "\\ud800",
    "é", "\udcff",  # two UTF-8 bytes; 0xff, in no UTF-8 text
    "0", "-0", "0.5", "1e308", "-1e308", "5e-324", "1e-7", "1E+2", "-1", "2147483647", "2147483648",
    "4294967295", "4294967296", "9007199254740993", "9223372036854775807", "-9223372036854775808",
    "18446744073709551615", "18446744073709551616", "16777216", "16777217", "100000000",
    # commands and their members
    "cmd", "version", "set_spec", "reset", "feed", "feed_batch", "scan", "evaluate",
    "spec", "symbol", "candle", "candles", "feeds", "data",
    # specification
    "universe", "timeframe", "reference", "breadth", "condition", "rank", "limit",
    "period", "ma_period", "pnf_box", "pnf_reversal", "by", "desc",
    "kind", "const", "price", "indicator", "prev", "add", "sub", "mul", "div",
    "value", "field", "name", "params", "of", "bars", "left", "right", "op", "expr", "metric",
    "inner", "ratio", "low", "high", "conditions",
    "type", "cmp", "cross_section", "between", "rising", "falling", "all", "any", "not",
    "gt", "ge", "lt", "le", "eq", "ne", "crosses_above", "crosses_below",
    "percentile_rank", "z_score", "open", "close", "volume", "hlc3", "ohlc4",
    # market data and feeds
    "time", "derivs", "books", "trades", "sections", "deriv", "orderbook",
    "funding_rate", "mark_price", "index_price", "futures_price", "open_interest", "long_size",
    "short_size", "taker_buy_volume", "taker_sell_volume", "long_liquidation", "short_liquidation",
    "timestamp", "bids", "asks", "size", "side", "buy", "sell", "members", "change", "new_high",
    "new_low",
]


def dict_entry(token):
    """A dictionary line: printable ASCII as is, other bytes as \\xNN."""
    out = []
    for b in encode(token):
        c = chr(b)
        out.append("\\" + c if c in '"\\' else c if 32 <= b < 127 else f"\\x{b:02x}")
    return '"' + "".join(out) + '"'


def write_dict(path):
    text = (ROOT / "docs" / "indicators.md").read_text()
    names = re.findall(r"^\| `(\w+)` \|", text, re.M)
    fields = sorted({f for outputs in re.findall(r"^\| `\w+` \|[^|]*\|[^|]*\| ([^|]*) \|", text, re.M)
                     for f in re.findall(r"`(\w+)`", outputs)} - set(DICT_TOKENS) - set(names))
    lines = ["# libFuzzer dictionary for fuzz_screener. Generated by make_corpus.py --dict; do not edit."]
    for token in dict.fromkeys(DICT_TOKENS + names + fields):
        # Words go in with their quotes, as they stand in a document.
        word = re.fullmatch(r"[A-Za-z_]\w*", token) and token not in ("null", "true", "false")
        lines.append(dict_entry(f'"{token}"' if word else token))
    pathlib.Path(path).write_text("\n".join(lines) + "\n")


def main(argv):
    if len(argv) == 3 and argv[1] == "--dict":
        write_dict(argv[2])
        return
    if len(argv) != 2:
        sys.exit(__doc__)
    out = pathlib.Path(argv[1])
    docs = Documents()
    sources = sorted((ROOT / "tests" / "cpp").rglob("*"))
    files = [from_cpp(docs, p) for p in sources if p.suffix in (".cc", ".h")]
    for page in [ROOT / "README.md", *sorted((ROOT / "docs").glob("*.md"))]:
        for block in re.findall(r"^```json\n(.*?)^```", page.read_text(), re.S | re.M):
            if kind_of(block) == "spec":
                docs.spec(block)
    files += load_python(docs)
    exercised = from_catalogue(docs) | large_lengths(docs)
    out.mkdir(parents=True, exist_ok=True)
    written = 0
    for lines in seeds(docs, files, exercised):
        data = encode("\n".join(lines))
        path = out / hashlib.sha1(data).hexdigest()
        if not path.exists():
            path.write_bytes(data)
            written += 1
    print(f"make_corpus: {len(docs.specs)} specifications, {len(docs.commands)} commands, "
          f"{written} new seeds in {out}")


if __name__ == "__main__":
    main(sys.argv)
