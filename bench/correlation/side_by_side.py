"""Times ORVCORR.EXE against plain_scipy.py, and checks that they agree.

Usage: side_by_side.py PROGRAM_DIRECTORY [series [periods [runs]]]
Every analysis is daily, starts without a table, and is timed from the form's last key.
"""

import datetime
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import numpy as np

from plain_scipy import read_closes
from terminal import Session, run_to_end

STOCK_TO_ALL_STOCKS = 1650
ALL_PAIRS = 1652
ENTER, ESCAPE = "\r", "\x1b"
LAST_DAY = np.datetime64("2025-12-31")
HEADING_LINES = 4
PAIR_LINE = np.dtype([("first", "S10"), ("second", "S8"), ("value", "S8"), ("end", "S2")])


class Market:
    """A sample data directory with a little more history than the periods need."""

    def __init__(self, programs, directory, series, periods):
        self.directory, self.series, self.periods = directory, series, periods
        self.pairs_file = directory / "GROUPS" / "PAIRS.TXT"
        first_day = np.busday_offset(LAST_DAY, -(periods + periods // 20 + 10))
        subprocess.run([programs / "orv-sample", directory, "--flawless", "--tickers", str(series),
                        "--from", str(first_day), "--to", str(LAST_DAY)], check=True)
        (directory / "ORV.EXE").unlink()
        (directory / "ORV.EXE").symlink_to(shutil.which("true"))

        trading_slots = np.flatnonzero(read_closes(directory / "STOCKS" / "SPX.DTA"))
        start = np.busday_offset(LAST_DAY, trading_slots[-periods] - trading_slots[-1])
        self._start = start.astype(datetime.date).strftime("%m%d%y")

    def start(self, function_code):
        for pattern in ("*ANAL*", self.pairs_file.name):
            for path in self.pairs_file.parent.glob(pattern):
                path.unlink()
        return Session(self.directory, function_code)

    def form_keys(self, reference):
        return reference + ENTER + "D" + self._start + ENTER


def time_all_pairs(market):
    with market.start(ALL_PAIRS) as session:
        started = session.type(market.form_keys(market.pairs_file.name))
        ended, memory = session.wait_for_end()
    return ended - started, memory


def time_script(market, output):
    output.unlink(missing_ok=True)
    script = Path(__file__).with_name("plain_scipy.py")
    started = time.monotonic()
    ended, memory = run_to_end(
        [sys.executable, script, market.directory / "STOCKS", str(market.periods), output])
    return ended - started, memory


def time_report(market):
    with market.start(STOCK_TO_ALL_STOCKS) as session:
        started = session.type(market.form_keys("ALWI"))
        shown = session.wait_until_idle()
        if "Kinsight Analysis" not in session.screen():
            sys.exit("No report at:\n" + session.screen())
    return shown - started


def time_escape(market, status):
    """From ESC, pressed once the status is seen, to the program's end. None when it came too late."""
    with market.start(ALL_PAIRS) as session:
        session.type(market.form_keys(market.pairs_file.name))
        session.wait_until(lambda: session.has_ended() or status in session.screen())
        if session.has_ended():
            return None
        pressed = session.press_now(ESCAPE)
        ended, _ = session.wait_for_end()
    was_stopped = (market.pairs_file.parent / "ANALYSIS.IDX").read_text().startswith("-1")
    return ended - pressed if was_stopped else None


def check_agreement(market, script_output):
    with open(market.pairs_file, "rb") as file:
        heading = sum(len(file.readline()) for _ in range(HEADING_LINES))
    ours = np.fromfile(market.pairs_file, PAIR_LINE, offset=heading)
    theirs = np.fromfile(script_output, PAIR_LINE)
    if not len(ours) == len(theirs) == market.series * (market.series - 1) // 2:
        sys.exit(f"The files have {len(ours)} and {len(theirs)} pairs.")
    if any((ours[part] != theirs[part]).any() for part in ("first", "second", "end")):
        sys.exit("The files name different pairs.")

    # SciPy averages the ranks of ties. That moves a coefficient by a rounding step at most, except
    # for SPX, whose changes against itself are all one tie.
    kept = (np.char.strip(ours["first"]) != b"SPX") & (np.char.strip(ours["second"]) != b"SPX")
    gaps = abs(ours["value"][kept].astype(int) - theirs["value"][kept].astype(int))
    print(f"  {len(ours):,} pairs; of those without SPX {np.count_nonzero(gaps):,} differ, "
          f"by at most {gaps.max()} in 1000")
    if gaps.max() > 1:
        sys.exit("The coefficients disagree.")


def spread(values, unit="s", decimals=2):
    low, middle, high = (f"{pick(values):.{decimals}f}" for pick in (min, statistics.median, max))
    return f"{middle} {unit} ({low} to {high})"


def compare_all_pairs(market, runs):
    print(f"All Stocks to All Stocks, {market.series} series of {market.periods} periods")
    output = market.directory / "scipy.txt"
    ours, theirs = zip(*[(time_all_pairs(market), time_script(market, output)) for _ in range(runs)])
    for name, results in (("ORVCORR.EXE", ours), ("NumPy and SciPy", theirs)):
        times, memory = zip(*results)
        print(f"  {name:16} {spread(times)}, peak memory {max(memory):.0f} MiB")
    print("  share of the script's time:", spread([a[0] / b[0] * 100 for a, b in zip(ours, theirs)], "%", 0))
    check_agreement(market, output)


def report_escapes(market, runs):
    print("From ESC to the program's end")
    for status in ("Building Data Base", "Ranking Data Base", "Creating Report"):
        times = [time_escape(market, status) for _ in range(runs)]
        times = [1000 * seconds for seconds in times if seconds is not None]
        print(f"  {status:20}", spread(times, "ms", 0) if times else "over before ESC could be pressed")


def main(programs, series=3000, periods=1265, runs=5):
    print(f"Medians of {runs} runs, with their range; load average {os.getloadavg()[0]:.1f}")
    with tempfile.TemporaryDirectory() as scratch:
        sizes = sorted({max(series // divisor, 2) for divisor in (4, 2, 1)})
        markets = [Market(programs, Path(scratch) / str(size), size, periods) for size in sizes]
        compare_all_pairs(markets[-1], runs)
        report_escapes(markets[-1], runs)
        print("Stock to All Stocks, until the report is shown")
        for market in markets:
            print(f"  {market.series:5} series", spread([time_report(market) for _ in range(runs)]))


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve(), *map(int, sys.argv[2:]))
