#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs several commands in turn, RUNS times each, interleaved (A B A B ...),
and prints for each the median, minimum and maximum of the wall time from
process start to exit, of the CPU time (user + system) and the peak resident
set size (getrusage of the child). The commands' output is discarded.

usage: time_runs.py [--runs N] [--warmup N] [--items N] [--ok CODES] [--json FILE] NAME=COMMAND ...
A COMMAND is split on blanks; prefix it with "taskset -c 0" to pin it.
"""
import argparse
import json
import os
import shlex
import statistics
import subprocess
import sys
import time


def run_once(argv):
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    return proc.returncode, wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=30)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--json", help="also write every sample to this file")
    parser.add_argument("--items", type=int, help="items each run handles: also print items per second")
    parser.add_argument("--ok", default="0", help="comma-separated exit codes taken as success")
    parser.add_argument("commands", nargs="+", metavar="NAME=COMMAND")
    args = parser.parse_args()
    ok = {int(c) for c in args.ok.split(",")}

    commands = []
    for entry in args.commands:
        name, _, command = entry.partition("=")
        commands.append((name, shlex.split(command)))

    for _ in range(args.warmup):
        for _, argv in commands:
            run_once(argv)

    samples = {name: [] for name, _ in commands}
    for _ in range(args.runs):
        for name, argv in commands:
            code, wall, cpu, rss = run_once(argv)
            if code not in ok:
                sys.exit(f"time_runs.py: {name} exited with {code}")
            samples[name].append({"wall_ms": wall * 1e3, "cpu_ms": cpu * 1e3, "maxrss_kib": rss})

    print(f"{args.runs} interleaved runs each, {args.warmup} warm-up rounds")
    print(f"{'name':<16}{'wall median':>12}{'wall min':>10}{'wall max':>10}{'cpu median':>12}{'cpu min':>10}"
          f"{'maxrss KiB':>12}")
    for name, _ in commands:
        rows = samples[name]
        wall = [r["wall_ms"] for r in rows]
        cpu = [r["cpu_ms"] for r in rows]
        rss = [r["maxrss_kib"] for r in rows]
        print(f"{name:<16}{statistics.median(wall):>10.1f}ms{min(wall):>8.1f}ms{max(wall):>8.1f}ms"
              f"{statistics.median(cpu):>10.1f}ms{min(cpu):>8.1f}ms{int(statistics.median(rss)):>12}")
    if args.items:
        for name, _ in commands:
            wall = statistics.median(r["wall_ms"] for r in samples[name]) / 1e3
            cpu = statistics.median(r["cpu_ms"] for r in samples[name]) / 1e3
            print(f"{name}: {args.items / wall:,.0f} items/s by wall median, {args.items / cpu:,.0f} by CPU median")
    if len(commands) >= 2:
        base = commands[-1][0]
        for name, _ in commands[:-1]:
            for key in ("wall_ms", "cpu_ms", "maxrss_kib"):
                a = statistics.median(r[key] for r in samples[name])
                b = statistics.median(r[key] for r in samples[base])
                print(f"ratio {name}/{base} {key.split('_')[0]} median: {a / b:.3f}")
            # Paired ratios: each run of A against the run of B right after it.
            paired = [r["wall_ms"] / s["wall_ms"] for r, s in zip(samples[name], samples[base])]
            print(f"ratio {name}/{base} wall, median of paired ratios: {statistics.median(paired):.3f}")
    if args.json:
        with open(args.json, "w") as out:
            json.dump(samples, out, indent=1)


if __name__ == "__main__":
    main()
