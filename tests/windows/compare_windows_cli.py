#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs the Windows crackcheck-cli.exe under Wine beside the Linux crackcheck-cli
and requires the same bytes from both.

    compare_windows_cli.py --linux-build build --windows-build build-windows
                           [--wine /usr/lib/wine/wine64] [--count 1200] [--seed S]

What is compared, each time standard output, standard error and the exit status:
- numbers_probe from both builds: number texts read, extended values written,
  extended arithmetic, ties, doubles written for JSON;
- COUNT random members of each edition (--code 2002, 2002-strict, 2010, 2024) over
  the four load cases, four sections, both surfaces and ψ choices, every
  environment class, some --wlim, one member in forty refused by the clause
  editions, identifiers in Chinese and with commas and quotes; drawn with the
  generators of bench/make_batch_csv.py and tests/reference/compare_editions.py
  and run as one batch per system (JSON objects, then the summary CSV from
  standard input, then text reports written to a folder, whose files must have
  the same names and bytes); a folder of reports that is not empty, a batch
  file that is missing and one that is a folder, the messages included;
- a few single command lines: the report as text and as JSON, an input that is
  not a number, an unknown option, a bar suggestion, arguments with blanks,
  quotes and Chinese;
- the calculation book of 40 members as PDF (its embedded font subsets
  included) and as Word, byte for byte.
The first differences are printed with their place; the exit status is 1 then.
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "reference"))
sys.path.insert(0, os.path.join(ROOT, "bench"))
import compare_editions  # noqa: E402
import make_batch_csv  # noqa: E402

EDITIONS = ["2002", "2002-strict", "2010", "2024"]
COLUMNS = ["id"] + compare_editions.OPTION_ORDER
# A column a member does not set takes a value both programs read alike.
FILL = {"code": "2002", "environment": "1", "wlim": "", "bars1": "", "bars2": "", "bars3": "",
        "as": "35", "as-comp": "35", "b": "200", "h": "400", "bf-top": "1000", "hf-top": "100",
        "bf-bottom": "1000", "hf-bottom": "100", "mk": "90", "nk": "90", "cover": "25", "length": "1000",
        "psi": "auto", "surface": "ribbed", "section": "rectangular", "load-case": "bending",
        "concrete": "C20", "steel": "HRB335"}

COMMAND_LINES = [
    ["--json", "--bars1", "3Φ20"],
    ["--bars1", "3Φ20"],
    ["--bars1", "3Φ20", "--surface", "ribbed", "--h", "500"],
    ["--json", "--load-case", "eccentric-tension", "--bars1", "3Φ20"],
    ["--mk", "20a", "--bars1", "3Φ20"],
    ["--json", "--mk", "20a"],
    ["--bars1", "3x2"],
    ["--frobnicate", "1"],
    ["--id", "梁 KL-1 \"南\" 轴③", "--bars1", "4Φ25", "--json"],
    ["--id", "a b\\\\\"c", "--bars1", "2Φ16", "--section", "t"],
    ["--code", "2002-strict", "--section", "t", "--b", "380", "--h", "1350", "--bf-top", "800",
     "--hf-top", "200", "--as", "90", "--concrete", "C25", "--surface", "ribbed", "--bars1", "6Φ28",
     "--bars2", "2Φ28", "--bars3", "4Φ25", "--mk", "1916.7"],
    ["--code", "2010", "--load-case", "axial-tension", "--b", "200", "--h", "160", "--concrete", "C40",
     "--steel", "HRB400", "--surface", "ribbed", "--bars1", "4Φ16", "--cover", "31", "--nk", "142",
     "--fail-on-exceed"],
    ["--code", "2010", "--b", "250", "--h", "500", "--concrete", "C30", "--surface", "ribbed",
     "--mk", "150", "--suggest", "5"],
    ["--code", "2010", "--b", "250", "--h", "500", "--mk", "150", "--suggest", "3", "--json"],
    # The normal-section capacity, each load case: square roots and the
    # second-order effect in extended precision.
    ["--code", "2024", "--b", "250", "--h", "500", "--concrete", "C30", "--steel", "HRB400", "--bars1", "4Φ20",
     "--capacity", "--md", "180", "--bars-comp", "2Φ16"],
    ["--code", "2024", "--load-case", "eccentric-compression", "--b", "400", "--h", "500", "--as", "40",
     "--as-comp", "40", "--concrete", "C30", "--steel", "HRB400", "--bars1", "4Φ20", "--as-comp-area", "1256",
     "--nk", "1500", "--mk", "60", "--length", "3000", "--capacity", "--nd", "2000", "--md", "80", "--json"],
    ["--code", "2010", "--load-case", "eccentric-compression", "--b", "300", "--h", "400", "--as", "40",
     "--as-comp", "40", "--concrete", "C30", "--steel", "HRB400", "--bars1", "5Φ20", "--bars-comp", "5Φ20",
     "--nk", "300", "--mk", "150", "--length", "4500", "--capacity", "--nd", "400", "--md", "220",
     "--m1-ratio", "0.7"],
    ["--code", "2024", "--load-case", "eccentric-tension", "--b", "400", "--h", "500", "--concrete", "C30",
     "--steel", "HRB400", "--bars1", "4Φ20", "--as-comp-area", "402", "--nk", "100", "--mk", "60", "--capacity",
     "--nd", "150", "--md", "90"],
    ["--help"],
]


def member_ids(rng, n):
    kinds = ["KL-%d" % n, "梁-%d" % n, "轴③ 柱%d" % n, "\"KL-%d\", axis 3" % n, "B%d/2" % n]
    return rng.choice(kinds)


def refused_material(m):
    """Whether the 2024 edition refuses the member's steel or concrete."""
    try:
        compare_editions.ed.materials_of(dict(compare_editions.ed.DEFAULTS, **m), "2024", {})
    except compare_editions.ed.Usage:
        return True
    return False


def members(count, seed):
    """COUNT members of each edition, as rows of COLUMNS."""
    rng = random.Random(seed)
    gen = compare_editions.Generator(seed)
    established = random.Random(seed + 1)
    rows = []
    for edition in EDITIONS:
        made = 0
        while made < count:
            if edition == "2002" and made % 2 == 0:
                # A member of ordinary building sizes, as a batch file holds them.
                values = make_batch_csv.member(established, made + 1)
                m = dict(zip(make_batch_csv.COLUMNS, values))
                m["bars1"], m["bars2"], m["bars3"] = (b.replace("x", "Φ") if rng.random() < 0.5 else b
                                                      for b in (m["bars1"], m["bars2"], m["bars3"]))
            else:
                m = gen.refused() if made % 40 == 39 else gen.member()
                if edition == "2002":
                    if m["code"] != "2002-strict":
                        continue
                elif m["code"] != edition:
                    continue
                if edition == "2024" and refused_material(m):
                    continue  # a usage error would stop the whole batch
            m["code"] = edition
            m["id"] = member_ids(rng, len(rows) + 1)
            # A member with the concrete cover c leaves cs blank: both are refused together.
            fill = dict(FILL, cover="") if m.get("c") else FILL
            rows.append([m.get(c, fill.get(c, "")) for c in COLUMNS])
            made += 1
    return rows


def csv_field(text):
    if any(ch in text for ch in ",\"\r\n"):
        return "\"" + text.replace("\"", "\"\"") + "\""
    return text


def write_csv(path, rows):
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write(",".join(COLUMNS) + "\n")
        for row in rows:
            out.write(",".join(csv_field(v) for v in row) + "\n")


class Runner:
    def __init__(self, linux_cli, windows_cli, wine, workdir):
        self.linux_cli = linux_cli
        self.windows_cli = windows_cli
        self.wine = wine
        self.workdir = workdir
        self.env = dict(os.environ, WINEDEBUG="-all")

    def run(self, windows, args, stdin=None):
        command = ([self.wine, self.windows_cli] if windows else [self.linux_cli]) + args
        p = subprocess.run(command, input=stdin, capture_output=True, cwd=self.workdir, env=self.env,
                           timeout=600)
        return p.returncode, p.stdout, p.stderr


def around(line, at):
    """A line's text around a byte offset, as readable text."""
    start = max(0, at - 80)
    return ("…" if start else "") + line[start:at + 80].decode("utf-8", "replace") + \
        ("…" if at + 80 < len(line) else "")


def first_difference(a, b):
    """The line number and the two lines, around their first differing byte,
    where two outputs first differ."""
    la, lb = a.split(b"\n"), b.split(b"\n")
    for i, (x, y) in enumerate(zip(la, lb)):
        if x != y:
            at = next((k for k, (p, q) in enumerate(zip(x, y)) if p != q), min(len(x), len(y)))
            return i + 1, around(x, at), around(y, at)
    shorter = min(len(la), len(lb))
    return shorter + 1, "<end>" if len(la) == shorter else around(la[shorter], 0), \
        "<end>" if len(lb) == shorter else around(lb[shorter], 0)


def compare(name, linux, windows, problems):
    """Appends a description of each difference between two (rc, out, err)."""
    same = True
    for what, x, y in (("exit status", linux[0], windows[0]), ("stdout", linux[1], windows[1]),
                       ("stderr", linux[2], windows[2])):
        if x == y:
            continue
        same = False
        if what == "exit status":
            problems.append("%s: exit status %s on Linux, %s on Windows" % (name, x, y))
        else:
            line, lx, ly = first_difference(x, y)
            problems.append("%s: %s differs at line %d:\n  Linux:   %s\n  Windows: %s" % (name, what, line, lx, ly))
    return same


def folder_files(path):
    out = {}
    for name in sorted(os.listdir(path)):
        with open(os.path.join(path, name), "rb") as f:
            out[name] = f.read()
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--linux-build", required=True)
    ap.add_argument("--windows-build", required=True)
    ap.add_argument("--wine", default=shutil.which("wine64") or "/usr/lib/wine/wine64")
    ap.add_argument("--count", type=int, default=1200, help="random members of each edition")
    ap.add_argument("--seed", type=int, default=20140714)
    ap.add_argument("--probe-count", type=int, default=100000)
    opts = ap.parse_args()

    linux_build = os.path.abspath(opts.linux_build)
    windows_build = os.path.abspath(opts.windows_build)
    workdir = os.path.join(windows_build, "compare")
    shutil.rmtree(workdir, ignore_errors=True)
    os.makedirs(workdir)
    # One wineserver for all the runs: otherwise each start-up waits for a new one.
    wineserver = os.path.join(os.path.dirname(opts.wine), "wineserver")
    if not os.path.exists(wineserver):
        wineserver = shutil.which("wineserver") or "wineserver"
    prefix = os.environ.get("WINEPREFIX")
    if prefix:
        os.makedirs(prefix, exist_ok=True)  # the server needs the folder; Wine fills it
    try:
        subprocess.run([wineserver, "-p"], check=False, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        # The first program of a Wine session starts its services; started here
        # with no pipe of ours, they cannot hold a later run's output open.
        subprocess.run([opts.wine, os.path.join(windows_build, "crackcheck-cli.exe"), "--help"],
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=dict(os.environ, WINEDEBUG="-all"), timeout=300)
    except OSError:
        pass  # each run then starts its own
    try:
        return compare_all(opts, linux_build, windows_build, workdir)
    finally:
        subprocess.run([wineserver, "-k"], check=False, capture_output=True)


def compare_all(opts, linux_build, windows_build, workdir):
    runner = Runner(os.path.join(linux_build, "crackcheck-cli"), os.path.join(windows_build, "crackcheck-cli.exe"),
                    opts.wine, workdir)
    problems = []
    checks = 0
    started = time.monotonic()

    # The numbers underneath.
    probe = [str(opts.probe_count), str(opts.seed)]
    linux = subprocess.run([os.path.join(linux_build, "tests", "numbers_probe")] + probe, capture_output=True)
    windows = subprocess.run([opts.wine, os.path.join(windows_build, "tests", "numbers_probe.exe")] + probe,
                             capture_output=True, env=runner.env)
    compare("numbers_probe", (linux.returncode, linux.stdout, linux.stderr),
            (windows.returncode, windows.stdout, windows.stderr), problems)
    checks += 1
    lines = linux.stdout.count(b"\n")
    print("numbers_probe: %d lines of conversions and arithmetic" % lines)

    # Random members of every edition, one batch per system.
    rows = members(opts.count, opts.seed)
    write_csv(os.path.join(workdir, "members.csv"), rows)
    linux = runner.run(False, ["--batch", "members.csv", "--json"])
    windows = runner.run(True, ["--batch", "members.csv", "--json"])
    compare("--batch members.csv --json", linux, windows, problems)
    checks += 1
    objects = linux[1].count(b"\n")
    if objects != len(rows):
        problems.append("--batch members.csv --json: %d objects for %d members" % (objects, len(rows)))
    errors = linux[1].count(b'"error":"')
    exceeds = linux[1].count(b'"verdict":"exceeds"')
    print("batch: %d members (%d of each edition: %s), %d stopped by an error, %d exceed ωlim"
          % (len(rows), opts.count, ", ".join(EDITIONS), errors, exceeds))

    with open(os.path.join(workdir, "members.csv"), "rb") as f:
        csv = f.read()
    compare("--batch - (summary from standard input)", runner.run(False, ["--batch", "-"], csv),
            runner.run(True, ["--batch", "-"], csv), problems)
    checks += 1

    # Reports written to a folder: the same names and the same bytes.
    few = rows[:150]
    write_csv(os.path.join(workdir, "构件 表.csv"), few)
    linux = runner.run(False, ["--batch", "构件 表.csv", "--report-dir", "报告-linux"])
    windows = runner.run(True, ["--batch", "构件 表.csv", "--report-dir", "报告-windows"])
    compare("--batch '构件 表.csv' --report-dir 报告", linux, windows, problems)
    checks += 1
    lf = folder_files(os.path.join(workdir, "报告-linux"))
    wf = folder_files(os.path.join(workdir, "报告-windows"))
    if sorted(lf) != sorted(wf):
        only_l = sorted(set(lf) - set(wf))[:5]
        only_w = sorted(set(wf) - set(lf))[:5]
        problems.append("report names differ: only Linux %r, only Windows %r" % (only_l, only_w))
    else:
        for name in lf:
            if lf[name] != wf[name]:
                line, x, y = first_difference(lf[name], wf[name])
                problems.append("report %s differs at line %d:\n  Linux:   %s\n  Windows: %s" % (name, line, x, y))
                break
    print("reports: %d files, %d bytes" % (len(lf), sum(len(v) for v in lf.values())))

    # The calculation book of 40 of them as PDF and as Word: the same fonts cut
    # to the same subsets, the same pages, the same bytes.
    for suffix in ("pdf", "docx"):
        books = {}
        for windows in (False, True):
            name = "计算书-%s.%s" % ("windows" if windows else "linux", suffix)
            write_csv(os.path.join(workdir, "book.csv"), rows[:40])
            result = runner.run(windows, ["--batch", "book.csv", "--date", "2025-05-20", "--book", name])
            path = os.path.join(workdir, name)
            books[windows] = (result, open(path, "rb").read() if os.path.exists(path) else b"")
        compare("--batch book.csv --book 计算书." + suffix, books[False][0], books[True][0], problems)
        checks += 1
        if books[False][1] != books[True][1]:
            problems.append("the book's %s differs (%d bytes on Linux, %d on Windows)"
                            % (suffix, len(books[False][1]), len(books[True][1])))
        print("book.%s: %d bytes" % (suffix, len(books[False][1])))

    # Failures named alike: a report folder that is not empty, a batch file
    # that is missing, a folder given as the batch file.
    for args in (["--batch", "构件 表.csv", "--report-dir", "报告-linux"], ["--batch", "无此文件.csv"],
                 ["--batch", "报告-linux"]):
        compare("crackcheck-cli " + " ".join(args), runner.run(False, args), runner.run(True, args), problems)
        checks += 1

    # The bar suggestion column on a few rows (each row searches every arrangement).
    compare("--batch '构件 表.csv' --suggest 1", runner.run(False, ["--batch", "构件 表.csv", "--suggest", "1"]),
            runner.run(True, ["--batch", "构件 表.csv", "--suggest", "1"]), problems)
    checks += 1

    for args in COMMAND_LINES:
        compare("crackcheck-cli " + " ".join(args), runner.run(False, args), runner.run(True, args), problems)
        checks += 1

    seconds = time.monotonic() - started
    for p in problems[:10]:
        print(p)
    if problems:
        print("FAILED: %d of %d comparisons differ (%.0f s)" % (len(problems), checks, seconds))
        return 1
    print("Windows and Linux command lines: %d comparisons byte-identical (%.0f s)" % (checks, seconds))
    return 0


if __name__ == "__main__":
    sys.exit(main())
