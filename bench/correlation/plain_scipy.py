"""'All Stocks to All Stocks', daily, as anyone would write it with NumPy and SciPy.

Usage: plain_scipy.py STOCK_DIRECTORY PERIODS OUTPUT
It takes the last PERIODS trading days, and expects histories that all have the same days.
"""

import sys
from pathlib import Path

import numpy as np
from scipy.stats import spearmanr

BLOCK = 512
HEADER_BLOCKS = 2
FORMAT_AT = 44
# By format letter: a price's whole part, its fraction, and what a unit of the fraction is worth.
PRICES = {
    "I": ("<i4", None, 0),
    "4": ("<u2", "<u2", 0.0001),
    "D": ("<u2", "u1", 0.01),
    "F": ("<u2", "u1", 1 / 32),
    "6": ("<u2", None, 0),
}


def read_closes(path):
    """One close for each weekday; 0 on holidays."""
    data = np.fromfile(path, np.uint8)
    whole, fraction, unit = PRICES[chr(data[FORMAT_AT])]
    price = [("whole", whole)] + ([("fraction", fraction)] if fraction else [])
    record = np.dtype([(name, price) for name in ("open", "high", "low", "close")] + [("volume", "<i4")])
    blocks = data.reshape(-1, BLOCK)[HEADER_BLOCKS:, : BLOCK - BLOCK % record.itemsize]
    close = blocks.ravel().view(record)["close"]
    return close["whole"] + (close["fraction"] * unit if fraction else 0.0)


def main(directory, periods, output):
    paths = sorted(directory.glob("*.DTA"), key=lambda path: path.stem)
    market = read_closes(directory / "SPX.DTA")
    days = np.flatnonzero(market)[-periods - 1 :]
    values = np.array([read_closes(path)[days] for path in paths]) / market[days]
    changes = np.diff(values) / values[:, :-1] * 100

    # SPX against itself never changes, and so has no correlation.
    with np.errstate(all="ignore"):
        rho = np.nan_to_num(spearmanr(changes, axis=1)[0])
    coefficients = (1000 * (rho + np.copysign(0.0005, rho))).astype(int)

    tickers = [path.stem.ljust(8) for path in paths]
    with open(output, "w", newline="") as file:
        for i, first in enumerate(tickers):
            pairs = zip(tickers[i + 1 :], coefficients[i, i + 1 :].tolist())
            file.write("".join([f"{first}  {second}{value:8d}\r\n" for second, value in pairs]))


if __name__ == "__main__":
    main(Path(sys.argv[1]), int(sys.argv[2]), sys.argv[3])
