"""The command line over files as people have them: CSV files (one per
symbol) and folders of them, Parquet, JSON documents, mixed; the output
formats; the catalogue; and one line naming the file and row for every
bad file."""

import io
import json

import pytest

from tolvex_screener import cli, scan

SPEC = {
    "universe": ["EURUSD", "GBPUSD", "USDJPY"],
    "condition": {"type": "cmp", "left": {"kind": "price", "field": "close"}, "op": "gt",
                  "right": {"kind": "indicator", "name": "Sma", "params": [3]}},
    "rank": {"by": {"kind": "indicator", "name": "Sma", "params": [3]}, "desc": True},
}
DAY = 86_400_000
T0 = 1_704_067_200_000  # 2024-01-01


def bars(base, steps):
    out, close = [], base
    for i, step in enumerate(steps):
        open_, close = close, round(close + step, 5)
        out.append([T0 + i * DAY, open_, max(open_, close) + 0.0005, min(open_, close) - 0.0005, close, 1000 + i])
    return out


DATA = {
    "EURUSD": bars(1.2301, [0.001, 0.002, -0.001, 0.003, 0.002]),
    "GBPUSD": bars(1.2702, [-0.001, -0.002, 0.001, -0.003, -0.001]),
    "USDJPY": bars(141.2, [0.3, 0.2, 0.4, 0.1, 0.5]),
}


def day(ms):
    return f"2024-01-{1 + (ms - T0) // DAY:02d}"


def write_csv(path, rows, header="Date,Open,High,Low,Close,Volume", time=day):
    lines = [header] + [",".join([time(r[0]), *map(str, r[1:])]) for r in rows]
    path.write_text("\n".join(lines) + "\n")
    return path


@pytest.fixture
def spec(tmp_path):
    path = tmp_path / "spec.json"
    path.write_text(json.dumps(SPEC))
    return path


def run(capsys, *args):
    status = cli.main([str(a) for a in args])
    out, err = capsys.readouterr()
    return status, out, err


def test_csv_files_folders_and_documents_give_the_scan_of_the_same_bars(tmp_path, spec, capsys):
    want = scan(SPEC, DATA).document
    folder = tmp_path / "fx"
    folder.mkdir()
    write_csv(folder / "EURUSD.csv", DATA["EURUSD"])
    # Saved by pandas with its index, lower-case names, ';' separators.
    write_csv(folder / "GBPUSD.csv", DATA["GBPUSD"], header=";open;high;low;close;volume",
              time=lambda t: day(t) + " 00:00:00")
    (folder / "GBPUSD.csv").write_text((folder / "GBPUSD.csv").read_text().replace(",", ";"))
    write_csv(folder / "USDJPY.csv", DATA["USDJPY"], header="timestamp,Close,Open,Low,High,Volume",
              time=str)
    (folder / "USDJPY.csv").write_text(
        "timestamp,Close,Open,Low,High,Volume\n"
        + "".join(f"{r[0]},{r[4]},{r[1]},{r[3]},{r[2]},{r[5]}\n" for r in DATA["USDJPY"])
    )
    document = tmp_path / "usdjpy.json"
    document.write_text(json.dumps({"USDJPY": DATA["USDJPY"]}))
    for data in ([folder], [folder / "EURUSD.csv", folder / "GBPUSD.csv", document]):
        status, out, err = run(capsys, "scan", spec, *data)
        assert (status, out, err) == (0, want + "\n", ""), err


def test_sort_and_dropna_on_files(tmp_path, spec, capsys):
    rows = [r[:] for r in DATA["EURUSD"]]
    path = write_csv(tmp_path / "EURUSD.csv", rows[::-1])
    status, _, err = run(capsys, "scan", spec, path)
    assert status == 1
    assert err == (f"tolvex_screener: error: {path}, line 3: time 1704326400000 (2024-01-04 00:00:00 UTC)"
                   " is before line 2's 1704412800000 (2024-01-05 00:00:00 UTC): bars must come in increasing"
                   " time order (--sort sorts them)\n")
    assert run(capsys, "scan", spec, path, "--sort")[1] == scan(SPEC, {"EURUSD": rows}).document + "\n"
    gap = write_csv(tmp_path / "EURUSD.csv", rows)
    lines = gap.read_text().splitlines()
    cells = lines[3].split(",")
    cells[4] = ""  # the close of the third bar
    lines[3] = ",".join(cells)
    gap.write_text("\n".join(lines))
    status, _, err = run(capsys, "scan", spec, gap)
    assert err == f"tolvex_screener: error: {gap}, line 4: no close (--dropna leaves out rows with a missing value)\n"
    want = scan(SPEC, {"EURUSD": rows[:2] + rows[3:]}).document + "\n"
    assert run(capsys, "scan", spec, gap, "--dropna")[1] == want


def test_formats(tmp_path, spec, capsys):
    data = tmp_path / "data.json"
    data.write_text(json.dumps(DATA))
    status, out, _ = run(capsys, "scan", spec, data, "--format", "table")
    # Significant digits: a currency pair keeps its fifth decimal.
    assert status == 0 and out.splitlines()[2].split() == ["USDJPY", "142.3333", "142.3333", "142.7"]
    # By hand: (142.1 + 142.2 + 142.7) / 3 and (1.2321 + 1.2351 + 1.2371) / 3.
    assert out.splitlines()[3].split() == ["EURUSD", "1.234767", "1.234767", "1.2371"]
    status, out, _ = run(capsys, "scan", spec, data, "--format", "csv")
    assert out.splitlines() == [
        "symbol,score,Sma(3),price.close",
        "USDJPY,142.33333333,142.33333333,142.7",
        "EURUSD,1.23476667,1.23476667,1.2371",
    ]


def test_parquet_files(tmp_path, spec, capsys):
    pytest.importorskip("pyarrow")
    pd = pytest.importorskip("pandas")
    folder = tmp_path / "pq"
    folder.mkdir()
    for symbol, rows in DATA.items():
        frame = pd.DataFrame([r[1:] for r in rows], columns=["Open", "High", "Low", "Close", "Volume"],
                             index=pd.to_datetime([r[0] for r in rows], unit="ms").rename("Date"))
        frame.to_parquet(folder / f"{symbol}.parquet")
    status, out, err = run(capsys, "scan", spec, folder)
    assert (status, out, err) == (0, scan(SPEC, DATA).document + "\n", "")


@pytest.mark.parametrize(
    "files, message",
    [
        ({"A.csv": "Date,Open,High,Low,Close\n2024-01-01,1,2,0.5,1.5\n2024-01-02,1,2,0.5,abc\n"},
         "{0}/A.csv, line 3: close 'abc' is not a number"),
        ({"A.csv": "Date,Open,High,Low\n2024-01-01,1,2,0.5\n"},
         "{0}/A.csv: no 'close' column (the header is Date, Open, High, Low)"),
        ({"A.csv": "Open,High,Low,Close\n1,2,0.5,1.5\n"},
         "{0}/A.csv: no time column: name one 'time', 'timestamp', 'date' or 'datetime'"),
        ({"A.csv": ",Open,High,Low,Close\n0,1,2,0.5,1.5\n"},
         "{0}/A.csv: no time column: the unnamed first column holds row numbers, not times"),
        ({"A.csv": "Date,Open,High,Low,Close\n01/02/2024,1,2,0.5,1.5\n"},
         "{0}/A.csv, line 2: time '01/02/2024' is neither a whole number nor an ISO 8601 date"),
        ({"A.csv": "Date,Open,High,Low,Close\n2024-01-01,1,2,0.5\n"},
         "{0}/A.csv, line 2: 4 values, but the header names 5"),
        ({"A.csv": "Date,Open,High,Low,Close\n2024-01-01,1,2,0.5,1.5\n2024-01-01,1,2,0.5,1.5\n"},
         "{0}/A.csv, line 3: time 1704067200000 (2024-01-01 00:00:00 UTC) is the time of line 2 again"),
        ({"A.csv": "Date,Open,High,Low,Close\n2024-01-01,1,2,0.5,1.5\n", "d.json": '{"A": []}'},
         "{0}/d.json: symbol A is also in {0}/A.csv"),
        ({"d.json": '{"EURUSD": {"candles": [[1, 1, 2, 0.5, 1.5]], "books": []}}', "e.json": "{}"},
         "{0}/d.json: EURUSD: books feed length 0 does not match 1 candles"),
        ({"notes.txt": "just some words\n"}, "{0}/notes.txt: no 'open', 'high', 'low', 'close' column"),
        ({"readme.md": "nothing"}, "{0}: no .csv, .parquet or .json file in this folder"),
    ],
    ids=["text-price", "no-close", "no-time", "row-numbers", "not-iso", "short-row", "repeated-day",
         "symbol-twice", "feed-length", "not-a-table", "empty-folder"],
)
def test_bad_files_exit_1_with_one_line_naming_the_file(tmp_path, spec, capsys, files, message):
    folder = tmp_path / "in"
    folder.mkdir()
    for name, text in files.items():
        (folder / name).write_text(text)
    status, out, err = run(capsys, "scan", spec, folder)
    assert (status, out) == (1, "")
    assert err.startswith("tolvex_screener: error: " + message.format(folder)), err
    assert err.count("\n") == 1


def test_json_data_faults_name_the_symbol_and_row(tmp_path, spec, capsys):
    cases = {
        '{"A": [[1, 1, 2, 0.5, 1.5]], "B": [[1, 1, 2, 0.5, 1.5], {"time": 2, "open": 1}]}':
            "(symbol B, row 1: the candle has no 'high')",
        '{"A": [[1.5, 1, 2, 0.5, 1.5]]}': "(symbol A, row 0, time: expected an integer time, got the number 1.5)",
        '{"A": {"candles": [], "trades": [[{"price": 1, "size": 1, "side": "hold"}]]}}':
            "(symbol A, trades, row 0, row 0, side: expected \"buy\" or \"sell\", got the string 'hold')",
        '{"A": {"derivs": []}}': '(symbol A: no "candles" (bars alone are an array of candles))',
    }
    for text, where in cases.items():
        (tmp_path / "d.json").write_text(text)
        status, _, err = run(capsys, "scan", spec, tmp_path / "d.json")
        assert status == 1 and err.startswith(f"tolvex_screener: error: {tmp_path}/d.json: parse: "), err
        assert err.endswith(where + "\n"), err


class Terminal(io.StringIO):
    def isatty(self):
        return True


def test_progress_shows_on_a_terminal_only(tmp_path, spec, capsys, monkeypatch):
    folder = tmp_path / "csv"
    folder.mkdir()
    for symbol, rows in DATA.items():
        write_csv(folder / f"{symbol}.csv", rows)
    assert run(capsys, "scan", spec, folder)[2] == ""
    terminal = Terminal()
    monkeypatch.setattr("sys.stderr", terminal)
    assert cli.main(["scan", str(spec), str(folder)]) == 0
    shown = terminal.getvalue()
    assert "\rreading 1/3 files: EURUSD.csv" in shown and "reading 3/3 files: USDJPY.csv" in shown
    assert shown.endswith("\r\x1b[K")  # the line is gone before the result


def test_indicators_lists_and_describes(capsys):
    status, out, _ = run(capsys, "indicators")
    assert status == 0 and "  BollingerBands(period, k)" in out and out.rstrip().endswith("describes one.")
    status, out, _ = run(capsys, "indicators", "bollingerbands")  # any letter case
    assert status == 0 and out.startswith("BollingerBands(period, k)  (Bands and channels)\n")
    assert "outputs (\"field\"): upper, middle, lower, stddev" in out and "also named: Bollinger" in out
    example = json.loads(out.split("in a specification: ")[1])
    assert example == {"kind": "indicator", "name": "BollingerBands", "params": [20, 2]}
    status, out, err = run(capsys, "indicators", "RSIX")
    assert (status, out) == (1, "") and err == "tolvex_screener: error: unknown indicator: RSIX (did you mean Rsx, Rsi, Trix?)\n"
