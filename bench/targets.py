#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints one line per target from the JSON output of the benchmark programs:
    target NAME MEASURED GOAL met|missed
then one line per figure that is reported without a goal:
    figure NAME MEASURED
A measure whose benchmark did not run counts as missed."""

import json
import sys

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
# What a run reports besides its times, in Google Benchmark's JSON.
NOT_COUNTERS = {
    "name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
    "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit",
    "aggregate_name", "aggregate_unit", "label", "error_occurred", "error_message",
}


def read_runs(paths):
    """Benchmark name -> (real time in nanoseconds, counters); the median where a run was
    repeated."""
    results, repeated = {}, set()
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
            name = name.removesuffix("/real_time").removesuffix("/manual_time")
            time = run["real_time"] * UNIT_NS[run.get("time_unit", "ns")]
            counters = {key: value for key, value in run.items()
                        if key not in NOT_COUNTERS and isinstance(value, (int, float))}
            if run.get("run_type") == "aggregate":
                if run.get("aggregate_name") == "median":
                    results[name] = (time, counters)
                    repeated.add(name)
            elif name not in repeated:
                results[name] = (time, counters)
    return results


def number(value):
    if value == 0:
        return "0"
    if abs(value) >= 100:
        return f"{value:.0f}"
    if abs(value) >= 10:
        return f"{value:.1f}"
    if abs(value) >= 1:
        return f"{value:.2f}"
    return f"{value:.3g}"


def main():
    runs = read_runs(sys.argv[1:])
    times = {name: time for name, (time, _) in runs.items()}

    def counter(name, key):
        return runs[name][1].get(key) if name in runs else None

    def ratio(numerator, denominator):
        if numerator in times and denominator in times and times[denominator] > 0:
            return times[numerator] / times[denominator]
        return None

    def counter_ratio(numerator, denominator, key):
        a, b = counter(numerator, key), counter(denominator, key)
        return a / b if a is not None and b else None

    def counter_difference(minuend, subtrahend, key):
        a, b = counter(minuend, key), counter(subtrahend, key)
        return a - b if a is not None and b is not None else None

    def milliseconds(name):
        return times[name] / 1e6 if name in times else None

    def per_entry(name, entries):
        return times[name] / entries if name in times else None

    # What one of the 1,000 widgets of a population costs over the population of none: its
    # resident memory in KB, and its time against that of another population.
    population = 1000

    def per_widget(name, empty):
        growth = counter_difference(name, empty, "rss_kb")
        return growth / population if growth is not None else None

    def population_ratio(name, other, empty):
        if name in times and other in times and empty in times and times[other] > times[empty]:
            return (times[name] - times[empty]) / (times[other] - times[empty])
        return None

    # name, measured value, goal: at least (>=) or at most (<=) a bound, in a unit ("x" for a
    # ratio)
    targets = [
        ("repaint-vs-qcalendar", ratio("QCalendarWidgetRender", "Repaint"), ">=", 50, "x"),
        # The widget against its floor, a widget that only copies one image of its size and
        # ratio at each repaint (ImageWidgetRepaint), and against Qt's calendar widget.
        ("widget-repaint-vs-floor", ratio("DateStripRepaint", "ImageWidgetRepaint"), "<=", 2.5, "x"),
        ("widget-repaint-vs-floor-at-ratio-2",
         ratio("DateStripRepaint/ratio:2", "ImageWidgetRepaint/ratio:2"), "<=", 2.5, "x"),
        ("widget-month-step-vs-floor", ratio("DateStripMonthStep", "ImageWidgetRepaint"), "<=", 12, "x"),
        ("widget-month-step-vs-floor-at-ratio-2",
         ratio("DateStripMonthStep/ratio:2", "ImageWidgetRepaint/ratio:2"), "<=", 5, "x"),
        ("widget-drag-move-vs-floor", ratio("DateStripDragMove", "ImageWidgetRepaint"), "<=", 2, "x"),
        # A page of 30 rows of a table shown through the delegate, scrolled in: two floors a row.
        ("delegate-page-paint-vs-floor", ratio("DateStripDelegatePagePaint", "ImageWidgetRepaint"), "<=", 60, "x"),
        ("widget-repaint-vs-qcalendar", ratio("QCalendarWidgetRepaint", "DateStripRepaint"), ">=", 20, "x"),
        ("widget-repaint-vs-qcalendar-at-ratio-2",
         ratio("QCalendarWidgetRepaint/ratio:2", "DateStripRepaint/ratio:2"), ">=", 10, "x"),
        # 1,000 of each in a scroll area, less the same program with none.
        ("widget-memory-per-strip", per_widget("StripPopulation", "EmptyPopulation"), "<=", 32, "KB"),
        ("widget-memory-per-strip-at-ratio-2",
         per_widget("StripPopulation/ratio:2", "EmptyPopulation/ratio:2"), "<=", 32, "KB"),
        ("widget-1000-first-paint-vs-qcalendar",
         population_ratio("StripPopulation", "CalendarPopulation", "EmptyPopulation"), "<=", 0.05, "x"),
        ("widget-1000-first-paint-vs-qcalendar-at-ratio-2",
         population_ratio("StripPopulation/ratio:2", "CalendarPopulation/ratio:2", "EmptyPopulation/ratio:2"),
         "<=", 0.05, "x"),
        ("repaint-vs-memset", ratio("Repaint", "MemsetSurface"), "<=", 10, "x"),
        ("repaint-ratio-2-vs-memset", ratio("RepaintAtRatioTwo", "MemsetSurfaceAtRatioTwo"), "<=", 10, "x"),
        ("move-vs-repaint", ratio("RubberBandMove", "Repaint"), "<=", 0.05, "x"),
        ("strtodate-vs-strptime", ratio("StrptimeTimegm", "StrToDateText"), ">=", 4, "x"),
        ("ranges-100000-off-show-vs-1", ratio("RepaintManyRangesOffShow", "RepaintOneRange"), "<=", 1.2, "x"),
        ("ranges-100000-on-show-vs-1", ratio("RepaintManyRangesOnShow", "RepaintOneRange"), "<=", 2, "x"),
        ("read-list-per-entry", per_entry("ReadWholeList", 100000), "<=", 50, "ns"),
        ("set-dates-100000", milliseconds("SetDates/100000"), "<=", 20, "ms"),
        ("ctrl-release-100000", milliseconds("CtrlRelease/100000"), "<=", 20, "ms"),
        ("add-range-100000", milliseconds("DateStripAddRange100000"), "<=", 100, "ms"),
        # Ten times the ranges: about ten times the time where the cost grows with them
        # linearly (more where they outgrow a cache), a hundred times where it is quadratic.
        ("widget-set-ranges-and-repaint-100000-vs-10000",
         ratio("DateStripSetRangesAndRepaint/100000", "DateStripSetRangesAndRepaint/10000"), "<=", 30, "x"),
        ("widget-is-selected-100000-vs-10000",
         ratio("DateStripIsSelectedMonth/100000", "DateStripIsSelectedMonth/10000"), "<=", 30, "x"),
        # The range field refuses the longest text its line edit holds at the cost of taking
        # one that reads: what it refuses for its length it does not read.
        ("range-edit-refuse-longest-vs-take", ratio("DateRangeEditRefuseLongestText", "DateRangeEditTakeText"),
         "<=", 1.25, "x"),
        ("allocations-per-paint", counter("HeadlessRepaint", "allocations"), "<=", 0, ""),
        ("allocations-per-move", counter("HeadlessBandMove", "allocations"), "<=", 0, ""),
        ("qt-move-vs-canvas-move", ratio("QtBandMove", "HeadlessBandMove"), "<=", 10, "x"),
        ("start-vs-stock-form", ratio("StartProject1", "StartStockForm"), "<=", 1.08, "x"),
        ("start-rss-above-stock-form", counter_difference("StartProject1", "StartStockForm", "peak_rss_mb"),
         "<=", 1, "MB"),
    ]
    for name, measured, sense, bound, unit in targets:
        goal = f"{sense}{bound:g}{unit}"
        if measured is None:
            print(f"target {name} none {goal} missed")
            continue
        met = measured >= bound if sense == ">=" else measured <= bound
        print(f"target {name} {number(measured)}{unit} {goal} {'met' if met else 'missed'}")

    figures = [
        # The most any widget reaches that paints its pixels from one image at each repaint.
        ("image-repaint-vs-qcalendar", ratio("QCalendarWidgetRepaint", "ImageWidgetRepaint"), "x"),
        ("image-repaint-vs-qcalendar-at-ratio-2",
         ratio("QCalendarWidgetRepaint/ratio:2", "ImageWidgetRepaint/ratio:2"), "x"),
        ("qt-paint-vs-canvas-paint", ratio("QtPaint", "HeadlessRepaint"), "x"),
        # The strip's part of ctrl-release-100000, on the headless host.
        ("strip-ctrl-release-100000", milliseconds("CtrlReleaseManyRanges"), "ms"),
        ("widget-drag-move-vs-floor-at-ratio-2", ratio("DateStripDragMove/ratio:2", "ImageWidgetRepaint/ratio:2"), "x"),
        ("delegate-page-paint-vs-floor-at-ratio-2",
         ratio("DateStripDelegatePagePaint/ratio:2", "ImageWidgetRepaint/ratio:2"), "x"),
        ("qcalendar-memory-per-widget", per_widget("CalendarPopulation", "EmptyPopulation"), "KB"),
        ("qcalendar-memory-per-widget-at-ratio-2",
         per_widget("CalendarPopulation/ratio:2", "EmptyPopulation/ratio:2"), "KB"),
        ("qt-allocations-per-paint", counter("QtPaint", "allocations"), ""),
        ("qt-allocations-per-move", counter("QtBandMove", "allocations"), ""),
        ("start-cpu-vs-stock-form", counter_ratio("StartProject1", "StartStockForm", "cpu_ms"), "x"),
        ("start-vs-qcalendar-form", ratio("StartProject1", "StartStockFormWithCalendar"), "x"),
        ("rss-vs-qcalendar-form", counter_ratio("StartProject1", "StartStockFormWithCalendar", "peak_rss_mb"), "x"),
        # The Qt faces' state: 100,000 ranges added one by one, and a month's days among them.
        ("state-add-100000-runs", milliseconds("AddRuns100000"), "ms"),
        ("state-month-days-among-100000-runs", times.get("MonthDaysAmong100000Runs"), "ns"),
    ]
    for name, measured, unit in figures:
        print(f"figure {name} {'none' if measured is None else number(measured) + unit}")


if __name__ == "__main__":
    main()
