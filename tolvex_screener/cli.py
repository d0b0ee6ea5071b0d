"""The command line: ``python -m tolvex_screener`` (or ``tolvex-screener``).

``demo`` screens a bundled generated universe; ``scan SPEC DATA...`` runs
one batch scan of a data document, CSV or Parquet files (one symbol per
file) or folders of them; ``indicators [NAME]`` lists the indicator types
or describes one. User mistakes (a missing file, text that is not JSON, a
specification or data the screener rejects) end with a one-line message
on standard error that names the file (and the symbol and row) at fault,
and exit status 1, never a traceback; usage mistakes exit with status 2.
"""

from __future__ import annotations

import argparse
import json
import os
import re
import sys
import time
from collections.abc import Sequence
from typing import Any, NoReturn, TextIO

from . import _demo
from ._columns import ScanEntry, scan_entries
from ._describe import describe, listing, resolve
from ._errors import ScreenerError
from ._files import FileFault, data_files, kind_of, read_csv, read_parquet, symbol_of
from ._locate import candles_of, locate
from ._order import Naming, check_times
from ._spec_check import check_spec
from ._table import format_csv, format_summary, format_table
from ._tolvex_screener import Screener, __version__
from ._types import ScanResult
from .api import _native_call, _result, scan

__all__ = ["main"]

PROG = "tolvex_screener"


class UserError(Exception):
    """A mistake in the user's input, reported as one line."""


def _read_text(path: str) -> str:
    try:
        if path == "-":
            return sys.stdin.read()
        with open(path, encoding="utf-8-sig") as f:
            return f.read()
    except UnicodeDecodeError:
        raise UserError(f"{path}: not UTF-8 text") from None
    except OSError as exc:
        raise UserError(f"{path}: {exc.strerror or exc}") from None


def _reject_constant(name: str) -> NoReturn:
    raise ValueError(f"{name} is not a JSON number")


def _check_json(text: str, path: str) -> object:
    try:
        return json.loads(text, parse_constant=_reject_constant)
    except json.JSONDecodeError as exc:
        raise UserError(f"{path}: not valid JSON: {exc.msg} at line {exc.lineno} column {exc.colno}") from None
    except (ValueError, RecursionError) as exc:
        raise UserError(f"{path}: not valid JSON: {exc}") from None


def _screener(spec_path: str) -> Screener:
    spec_text = _read_text(spec_path)
    try:
        # The native reader reads the specification itself, so that its
        # faults carry the line and column in the user's file.
        screener = Screener(spec_text)
        check_spec(spec_text)
    except ValueError as exc:
        raise UserError(f"{spec_path}: {exc}") from None
    return screener


def _check_order(document: dict[str, Any], data_path: str) -> None:
    """Each symbol's candle times strictly increasing, where they are whole
    numbers (any other shape is the screener's to refuse)."""
    for symbol, entry in document.items():
        candles = candles_of(entry)
        if not candles:
            continue
        times = [c[0] if isinstance(c, list) and c else c.get("time") if isinstance(c, dict) else None
                 for c in candles]
        if all(type(t) is int for t in times):
            try:
                check_times(times, symbol, Naming("row", None, "--sort"))
            except ScreenerError as exc:
                raise UserError(f"{data_path}: {exc}") from None


def _scan_document(screener: Screener, data_path: str) -> ScanResult:
    """A scan of one JSON data document, read by the screener as written:
    numbers keep their exact spelling and nothing is converted twice."""
    data_text = _read_text(data_path)
    document = _check_json(data_text, data_path)
    if not isinstance(document, dict):
        raise UserError(f"{data_path}: expected a JSON object mapping each symbol to its candles")
    _check_order(document, data_path)
    response = screener.command(_SCAN_PREFIX + data_text + "}")
    doc = json.loads(response)
    if isinstance(doc, dict) and doc.get("ok") is False:
        raise UserError(_data_fault(str(doc.get("error")), data_path, document))
    return ScanResult.from_json(response)


class _Progress:
    """"reading 12/500 files" on standard error, rewritten in place, when
    it is a terminal; nothing in a pipe or a log."""

    def __init__(self, total: int) -> None:
        self.total = total
        self.shown = total > 1 and sys.stderr.isatty()
        self.last = 0.0

    def __call__(self, done: int, path: str) -> None:
        now = time.monotonic()
        if self.shown and (now - self.last >= 0.1 or done == self.total):
            self.last = now
            sys.stderr.write(f"\rreading {done}/{self.total} files: {os.path.basename(path)}\x1b[K")
            sys.stderr.flush()

    def clear(self) -> None:
        if self.shown and self.last:
            sys.stderr.write("\r\x1b[K")
            sys.stderr.flush()


def _file_data(path: str, sort: bool, dropna: bool) -> dict[str, Any]:
    kind = kind_of(path)
    if kind == "csv":
        bars = read_csv(path, sort, dropna)
        return {symbol_of(path): dict(zip(("time", "open", "high", "low", "close", "volume"), bars))}
    if kind == "parquet":
        return {symbol_of(path): read_parquet(path)}
    document = _check_json(_read_text(path), path)
    if not isinstance(document, dict):
        raise UserError(f"{path}: expected a JSON object mapping each symbol to its candles")
    return document


def _named_file(message: str, owner: dict[str, str]) -> str:
    # The screener's messages start with the symbol at fault, after a
    # prefix for some kinds: the file it came from goes in front.
    body = re.sub(r"^(feed: |symbol )", "", message)
    for symbol in sorted(owner, key=len, reverse=True):
        if body.startswith(symbol) and body[len(symbol) : len(symbol) + 1] in (",", ":", " "):
            return f"{owner[symbol]}: {message}"
    return message


def _scan_files(screener: Screener, paths: list[str], sort: bool, dropna: bool) -> ScanResult:
    """A scan of data files of any kind, each symbol's bars checked and
    converted as the file is read, so that a fault names its file."""
    entries: list[ScanEntry] = []
    owner: dict[str, str] = {}
    progress = _Progress(len(paths))
    try:
        for done, path in enumerate(paths, start=1):
            progress(done, path)
            try:
                data = _file_data(path, sort, dropna)
                entries += scan_entries(data, sort, dropna)
            except FileFault as exc:
                raise UserError(str(exc)) from None
            except (ValueError, TypeError) as exc:
                raise UserError(f"{path}: {exc}") from None
            for symbol in data:
                if symbol in owner:
                    raise UserError(f"{path}: symbol {symbol} is also in {owner[symbol]}")
                owner[symbol] = path
    finally:
        progress.clear()
    try:
        return _result(_native_call(lambda: screener.scan_columns(entries)))
    except ValueError as exc:
        raise UserError(_named_file(str(exc), owner)) from None


_SCAN_PREFIX = '{"cmd":"scan","data":'
_POSITION = re.compile(r"^(parse: .*) at line (\d+) column (\d+)$", re.S)


def _data_fault(message: str, data_path: str, document: Any) -> str:
    """The message of a failed scan, placed in the data file: after the
    screener's own text, the symbol and row at fault when it names none.

    Python's reader accepts some text the screener's refuses (numbers out of
    range, deep nesting, lone surrogates); the screener then gives the
    position in the command text, whose first line starts with the prefix.
    """
    found = _POSITION.match(message)
    if found is None:
        where = locate(document) if message.startswith("parse: ") else None
        return f"{data_path}: {message}" + ("" if where is None else f" ({where})")
    text, line, column = found.group(1), int(found.group(2)), int(found.group(3))
    if line == 1:
        column = max(column - len(_SCAN_PREFIX), 0)
    return f"{data_path}: {text} at line {line} column {column}"


def _print_result(
    result: ScanResult, form: str, out: TextIO, hide: Sequence[str] = (), score: str = "score"
) -> None:
    if form == "json":
        print(result.document, file=out)
        return
    if form == "csv":
        print(format_csv(result), file=out)
        return
    if result.matches:
        print(format_table(result, hide, score), file=out)
        print(file=out)
    print(format_summary(result), file=out)


def _run_demo(args: argparse.Namespace, out: TextIO) -> None:
    if args.symbols < 1 or args.bars < 1:
        raise UserError("--symbols and --bars must be at least 1")
    universe = _demo.demo_universe(args.seed, args.symbols, args.bars)
    spec = _demo.demo_spec(list(universe))
    result = scan(spec, universe)
    if args.json:
        print(result.document, file=out)
        return
    print(
        f"tolvex_screener {__version__} demo: {len(universe)} generated symbols x "
        f"{args.bars} daily bars (seed {args.seed})\n",
        file=out,
    )
    print("Screen: symbols where all of these hold at the latest bar", file=out)
    for text, _ in _demo.SCREEN:
        print(f"  - {text}", file=out)
    print(f"  {_demo.RANK_TEXT}\n", file=out)
    # The score is the rank's value, so its own column would repeat it.
    _print_result(result, "table", out, hide=(_demo.RANK_LABEL,), score=_demo.RANK_LABEL)


def _parser() -> argparse.ArgumentParser:
    parser = argparse.ArgumentParser(
        prog=PROG, description="A market screener of streaming indicators driven by JSON."
    )
    parser.add_argument("--version", action="version", version=f"%(prog)s {__version__}")
    commands = parser.add_subparsers(dest="command", metavar="COMMAND")

    demo = commands.add_parser("demo", help="screen a bundled generated universe")
    demo.add_argument("--seed", type=int, default=_demo.DEFAULT_SEED,
                      help="seed of the generated universe (default %(default)s)")
    demo.add_argument("--symbols", type=int, default=_demo.DEFAULT_SYMBOLS,
                      help="number of symbols (default %(default)s)")
    demo.add_argument("--bars", type=int, default=_demo.DEFAULT_BARS,
                      help="daily bars per symbol (default %(default)s)")
    demo.add_argument("--json", action="store_true", help="print the result document")

    run = commands.add_parser(
        "scan",
        help="scan data files with a specification",
        description="Runs one batch scan and prints its result.",
        epilog="DATA is a JSON data document (an object mapping each symbol to its candles or series),"
        " a CSV or Parquet file of one symbol's bars named after the symbol (AAPL.csv), or a folder"
        " of such files. '-' reads SPEC or a JSON DATA from standard input.",
    )
    run.add_argument("spec", metavar="SPEC", help="the scan specification, a JSON file")
    run.add_argument("data", metavar="DATA", nargs="+", help="data files or folders")
    run.add_argument("--format", choices=("json", "table", "csv"), default="json",
                     help="the result document (default), a table, or CSV")
    run.add_argument("--table", action="store_const", dest="format", const="table",
                     help="the same as --format table")
    run.add_argument("--sort", action="store_true", help="sort each symbol's bars by time")
    run.add_argument("--dropna", action="store_true", help="leave out bars with a missing value")

    ind = commands.add_parser(
        "indicators", help="list the indicator types, or describe one",
        description="Lists every indicator type with its parameters, or describes NAME.",
    )
    ind.add_argument("name", metavar="NAME", nargs="?", help="a type name (any letter case)")
    return parser


def _run_scan(args: argparse.Namespace, out: TextIO) -> None:
    if [args.spec, *args.data].count("-") > 1:
        raise UserError("only one of SPEC and DATA can be read from stdin")
    try:
        paths = data_files(args.data)
    except FileFault as exc:
        raise UserError(str(exc)) from None
    screener = _screener(args.spec)
    if len(paths) == 1 and kind_of(paths[0]) == "json" and not (args.sort or args.dropna):
        result = _scan_document(screener, paths[0])
    else:
        result = _scan_files(screener, paths, args.sort, args.dropna)
    _print_result(result, args.format, out)


def main(argv: Sequence[str] | None = None) -> int:
    """Runs the command line; returns the exit status."""
    parser = _parser()
    args = parser.parse_args(argv)
    out = sys.stdout
    try:
        if args.command == "demo":
            _run_demo(args, out)
        elif args.command == "scan":
            _run_scan(args, out)
        elif args.command == "indicators":
            print(listing() if args.name is None else describe(resolve(args.name)), file=out)
        else:
            parser.print_help(sys.stderr)
            return 2
    except (UserError, ScreenerError) as exc:
        print(f"{PROG}: error: {exc}", file=sys.stderr)
        return 1
    except KeyboardInterrupt:
        return 130
    except BrokenPipeError:
        # A reader such as `head` went away; nothing left to say.
        sys.stderr.close()
        return 0
    return 0
