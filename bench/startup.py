#!/usr/bin/env python3
"""Start-up time and peak memory of the real window against the reference.

Starts one Xvfb (-noreset, so the server keeps its state between clients, as a
desktop does) and runs the two programs alternately, real then reference,
--runs times each. Both quit right after their first paint and print the
monotonic clock at that moment; the start-up time is that reading minus the
script's own reading (time.monotonic_ns, the same CLOCK_MONOTONIC) taken just
before it starts the process. Teardown after the paint is not counted, which
an outside timer such as hyperfine could not leave out. Each run goes through
/usr/bin/time -v for its peak resident memory; its exec adds the same small
time to both programs.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

START_GOAL = 1.15
MEMORY_GOAL = 1.10


def start_xvfb():
    """Starts Xvfb on a free display and returns (process, ":N")."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp",
         "-screen", "0", "1280x1024x24"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display_pipe:
        number = display_pipe.readline().strip()
    if not number:
        server.kill()
        sys.exit("startup: Xvfb did not start")
    return server, ":" + number


def run_once(program, env, report_path):
    """Runs `program` once; returns (milliseconds to first paint, peak KiB)."""
    started = time.monotonic_ns()
    result = subprocess.run(["/usr/bin/time", "-v", "-o", report_path, program],
                            env=env, capture_output=True, text=True, check=False)
    painted = re.search(r"^first-paint-ns (\d+)$", result.stdout, re.MULTILINE)
    if result.returncode != 0 or not painted:
        sys.exit(f"startup: {program} failed ({result.returncode}):\n{result.stderr}")
    with open(report_path, encoding="utf-8") as report:
        peak = re.search(r"Maximum resident set size \(kbytes\): (\d+)", report.read())
    return (int(painted.group(1)) - started) / 1e6, int(peak.group(1))


def quartiles(values):
    low, median, high = statistics.quantiles(values, n=4)
    return f"median {median:8.2f}  (quartiles {low:.2f} .. {high:.2f})"


def parse_run_options(parser):
    """Adds the options every start-up measurement takes, --runs and
    --warm-up, to `parser` and parses the command line."""
    parser.add_argument("--runs", type=int, default=40, help="runs of each program (at least 30)")
    parser.add_argument("--warm-up", type=int, default=3, help="unmeasured runs of each first")
    args = parser.parse_args()
    if args.runs < 30:
        parser.error("--runs must be at least 30")
    return args


def display_environment(display):
    """The environment of a program started on `display`, where Qt picks its
    platform by itself, as on a desktop."""
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    env.pop("WAYLAND_DISPLAY", None)
    return env


def against_window(window, args, measure):
    """Runs `measure()` (one run of another program, returning its
    milliseconds) and the drill window `window` to its first paint
    alternately, the window under one Xvfb: --warm-up unmeasured rounds, then
    --runs measured ones. Returns (measure's times, the window's times)."""
    server, display = start_xvfb()
    env = display_environment(display)
    times, window_times = [], []
    try:
        with tempfile.TemporaryDirectory() as scratch:
            report = os.path.join(scratch, "time.txt")
            for _ in range(args.warm_up):
                measure()
                run_once(window, env, report)
            for _ in range(args.runs):
                times.append(measure())
                window_times.append(run_once(window, env, report)[0])
    finally:
        server.terminate()
        server.wait()
    return times, window_times


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--real", required=True, help="the real window, quitting after its first paint")
    parser.add_argument("--reference", required=True, help="the reference window, likewise")
    args = parse_run_options(parser)

    server, display = start_xvfb()
    env = display_environment(display)
    programs = {"real": args.real, "reference": args.reference}
    times = {name: [] for name in programs}
    peaks = {name: [] for name in programs}
    try:
        with tempfile.TemporaryDirectory() as scratch:
            report_path = os.path.join(scratch, "time.txt")
            for _ in range(args.warm_up):
                for program in programs.values():
                    run_once(program, env, report_path)
            for _ in range(args.runs):
                for name, program in programs.items():
                    milliseconds, kib = run_once(program, env, report_path)
                    times[name].append(milliseconds)
                    peaks[name].append(kib / 1024)
    finally:
        server.terminate()
        server.wait()

    print(f"start-up to first paint, {args.runs} alternating runs each, ms:")
    for name in programs:
        print(f"  {name:9}  {quartiles(times[name])}")
    print("peak resident memory, MiB:")
    for name in programs:
        print(f"  {name:9}  {quartiles(peaks[name])}")
    start_ratio = statistics.median(times["real"]) / statistics.median(times["reference"])
    memory_ratio = statistics.median(peaks["real"]) / statistics.median(peaks["reference"])
    for what, ratio, goal in (("start-up", start_ratio, START_GOAL), ("memory", memory_ratio, MEMORY_GOAL)):
        verdict = "met" if ratio <= goal else "MISSED"
        print(f"ratio {what:8} real / reference = {ratio:.3f}x (goal <= {goal:.2f}x: {verdict})")


if __name__ == "__main__":
    main()
