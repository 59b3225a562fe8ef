#!/usr/bin/env python3
"""A 40-problem worksheet PDF of every kind: its size, and the whole-process
time of `quorlin-sheet --kinds add:N,sub:N,... --output sheet.pdf` against
the drill window's start-up to its first paint.

The kinds are those `quorlin-sheet --help` lists, the forty problems shared
among them as evenly as they go (the first kinds take one more where forty
does not divide), at the default level; --kinds measures another sheet. Both programs pay for Qt's start-up;
the sheet also draws and works every kind, lays out and writes its pages with
two embedded font subsets. They run alternately, sheet then drill window,
--runs times each, the window under one Xvfb started -noreset as
bench/startup.py does it (the sheet needs no display). The sheet's time runs
from just before its process starts to just after it has exited, so it
includes writing and closing the file; the window's is startup.py's
measure, to the end of its first paint.
"""

import argparse
import os
import statistics
import sys
import tempfile
import re
import subprocess
import time

from startup import against_window, parse_run_options, quartiles

SIZE_GOAL_KB = 150
TIME_GOAL = 1.5


PROBLEMS = 40


def every_kind(program):
    """--kinds for PROBLEMS problems of the kinds --help lists."""
    usage = subprocess.run([program, "--help"], capture_output=True, text=True, check=True).stdout
    names = re.findall(r"^  ([a-z-]+)  +\S", usage.split("\nKinds:\n", 1)[1], re.M)
    share, rest = divmod(PROBLEMS, len(names))
    return ",".join(f"{name}:{share + (i < rest)}" for i, name in enumerate(names) if share + (i < rest))


def run_sheet(program, kinds, output):
    started = time.monotonic_ns()
    result = subprocess.run([program, "--kinds", kinds, "--seed", "1", "--output", output],
                            capture_output=True, text=True, check=False)
    finished = time.monotonic_ns()
    if result.returncode != 0:
        sys.exit(f"sheet_pdf: {program} failed ({result.returncode}):\n{result.stderr}")
    return (finished - started) / 1e6


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheet", required=True, help="quorlin-sheet")
    parser.add_argument("--window", required=True, help="the drill window, quitting after its first paint")
    parser.add_argument("--kinds", help="the sheet's --kinds, in place of every kind --help lists")
    args = parse_run_options(parser)

    kinds = args.kinds or every_kind(args.sheet)
    with tempfile.TemporaryDirectory() as scratch:
        output = os.path.join(scratch, "sheet.pdf")
        sheet_times, window_times = against_window(args.window, args, lambda: run_sheet(args.sheet, kinds, output))
        size_kb = os.path.getsize(output) / 1000

    print(f"sheet.pdf of --kinds {kinds}: {size_kb:.1f} kB")
    print(f"whole process of quorlin-sheet --kinds ... and drill window to first paint, {args.runs} "
          "alternating runs each, ms:")
    print(f"  sheet      {quartiles(sheet_times)}")
    print(f"  window     {quartiles(window_times)}")
    ratio = statistics.median(sheet_times) / statistics.median(window_times)
    size_verdict = "met" if size_kb <= SIZE_GOAL_KB else "MISSED"
    time_verdict = "met" if ratio <= TIME_GOAL else "MISSED"
    print(f"sheet pdf size {size_kb:.1f} kB (goal <= {SIZE_GOAL_KB} kB: {size_verdict})")
    print(f"ratio sheet    pdf / window first paint = {ratio:.3f}x (goal <= {TIME_GOAL:.1f}x: {time_verdict})")


if __name__ == "__main__":
    main()
