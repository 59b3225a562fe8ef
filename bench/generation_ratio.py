#!/usr/bin/env python3
"""Prints, per method, the generator's time over its floor's, read from the
JSON that generation_benchmark writes with --benchmark_out. CPU time is used:
other processes on a busy machine disturb it less than wall time."""

import json
import sys

GOAL = 2.0


def main():
    with open(sys.argv[1], encoding="utf-8") as results:
        runs = json.load(results)["benchmarks"]
    nanoseconds = {}
    for run in runs:
        if run.get("run_type") == "iteration":
            scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[run["time_unit"]]
            nanoseconds[run["name"]] = run["cpu_time"] * scale
    for name in sorted(nanoseconds):
        if not name.startswith("Generate/"):
            continue
        method = name.split("/", 1)[1]
        generator, floor = nanoseconds[name], nanoseconds["Floor/" + method]
        ratio = generator / floor
        verdict = "met" if ratio <= GOAL else "MISSED"
        print(f"ratio {method:12} generator {generator:7.0f} ns / floor {floor:6.0f} ns CPU"
              f" = {ratio:.2f}x (goal <= {GOAL:.0f}x: {verdict})")


if __name__ == "__main__":
    main()
