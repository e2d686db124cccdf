#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints one line per target from the JSON output of the benchmark programs:
    target NAME MEASURED GOAL met|missed
A measure whose benchmark did not run counts as missed."""

import json
import sys

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def read_times(paths):
    """Benchmark name -> real time in nanoseconds; the median where a run was repeated."""
    times, repeated = {}, set()
    for path in paths:
        try:
            with open(path) as file:
                runs = json.load(file).get("benchmarks", [])
        except (OSError, ValueError) as error:
            print(f"targets: cannot read {path}: {error}", file=sys.stderr)
            continue
        for run in runs:
            if run.get("error_occurred"):
                continue
            name = run["run_name"].split("/iterations:")[0].split("/repeats:")[0]
            name = name.removesuffix("/real_time")
            time = run["real_time"] * UNIT_NS[run.get("time_unit", "ns")]
            if run.get("run_type") == "aggregate":
                if run.get("aggregate_name") == "median":
                    times[name] = time
                    repeated.add(name)
            elif name not in repeated:
                times[name] = time
    return times


def number(value):
    if value >= 100:
        return f"{value:.0f}"
    if value >= 10:
        return f"{value:.1f}"
    if value >= 1:
        return f"{value:.2f}"
    return f"{value:.3g}"


def main():
    times = read_times(sys.argv[1:])

    def ratio(numerator, denominator):
        if numerator in times and denominator in times and times[denominator] > 0:
            return times[numerator] / times[denominator]
        return None

    def per_entry(name, entries):
        return times[name] / entries if name in times else None

    # name, measured value, goal: at least (>=) or at most (<=) a bound, in a unit ("x" for a
    # ratio)
    targets = [
        ("repaint-vs-qcalendar", ratio("QCalendarWidgetRender", "Repaint"), ">=", "50", "x"),
        ("repaint-vs-memset", ratio("Repaint", "MemsetSurface"), "<=", "10", "x"),
        ("move-vs-repaint", ratio("RubberBandMove", "Repaint"), "<=", "0.05", "x"),
        ("strtodate-vs-strptime", ratio("StrptimeTimegm", "StrToDateText"), ">=", "4", "x"),
        ("ranges-100000-off-show-vs-1", ratio("RepaintManyRangesOffShow", "RepaintOneRange"), "<=", "1.2", "x"),
        ("ranges-100000-on-show-vs-1", ratio("RepaintManyRangesOnShow", "RepaintOneRange"), "<=", "2", "x"),
        ("read-list-per-entry", per_entry("ReadWholeList", 100000), "<=", "50", "ns"),
        ("start-vs-bare-qt", ratio("StartToFirstPaint", "StartBareQtWindow"), "<=", "1.3", "x"),
    ]
    for name, measured, sense, bound, unit in targets:
        goal = f"{sense}{bound}{unit}"
        if measured is None:
            print(f"target {name} none {goal} missed")
            continue
        met = measured >= float(bound) if sense == ">=" else measured <= float(bound)
        print(f"target {name} {number(measured)}{unit} {goal} {'met' if met else 'missed'}")


if __name__ == "__main__":
    main()
