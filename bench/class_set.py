#!/usr/bin/env python3
"""A class set as a teacher prints it: 40 versions of a 10-problem sheet,
keys included (`quorlin-sheet --count 10 --versions 40 --output set.pdf`).
Its whole-process time against the drill window's start-up to its first
paint, in the same run (alternately, --runs times each, the window under one
Xvfb started -noreset as bench/startup.py does it), and its PDF's size.

Then the cost of a page: the same sheet with 10, 20 and 40 versions, the
median time of each divided by its pages, and the time each further page
adds between them; flat when the added cost a page stays about the same.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

from startup import against_window, parse_run_options, quartiles

SIZE_GOAL_KB = 400
TIME_GOAL = 3.0
VERSIONS = 40
SERIES = (10, 20, 40)


def run_set(program, versions, output):
    """Milliseconds from just before the process starts to just after it exits."""
    started = time.monotonic_ns()
    result = subprocess.run([program, "--count", "10", "--versions", str(versions), "--seed", "1",
                             "--output", output], capture_output=True, text=True, check=False)
    finished = time.monotonic_ns()
    if result.returncode != 0:
        sys.exit(f"class_set: {program} failed ({result.returncode}):\n{result.stderr}")
    return (finished - started) / 1e6


def pages(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)$", info, re.M).group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sheet", required=True, help="quorlin-sheet")
    parser.add_argument("--window", required=True, help="the drill window, quitting after its first paint")
    args = parse_run_options(parser)

    with tempfile.TemporaryDirectory() as scratch:
        output = os.path.join(scratch, "set.pdf")
        set_times, window_times = against_window(args.window, args, lambda: run_set(args.sheet, VERSIONS, output))
        size_kb = os.path.getsize(output) / 1000
        set_pages = pages(output)
        series = {}
        for versions in SERIES:
            times = [run_set(args.sheet, versions, output) for _ in range(args.runs)]
            series[versions] = (statistics.median(times), pages(output))

    print(f"class set of {VERSIONS} versions x 10 problems, keys included: {set_pages} pages, {size_kb:.1f} kB")
    print(f"whole process of the class set and drill window to first paint, {args.runs} alternating runs each, ms:")
    print(f"  class set  {quartiles(set_times)}")
    print(f"  window     {quartiles(window_times)}")
    ratio = statistics.median(set_times) / statistics.median(window_times)
    print(f"class set pdf size {size_kb:.1f} kB (goal <= {SIZE_GOAL_KB} kB: "
          f"{'met' if size_kb <= SIZE_GOAL_KB else 'MISSED'})")
    print(f"ratio class set / window first paint = {ratio:.3f}x (goal <= {TIME_GOAL:.1f}x: "
          f"{'met' if ratio <= TIME_GOAL else 'MISSED'})")
    print("the cost of a page, median of each:")
    previous = None
    for versions, (median, count) in series.items():
        added = ""
        if previous:
            added = f", {(median - previous[0]) / (count - previous[1]):.2f} ms for each page added"
        print(f"  {versions:2} versions: {count:3} pages in {median:.1f} ms{added}")
        previous = (median, count)


if __name__ == "__main__":
    main()
