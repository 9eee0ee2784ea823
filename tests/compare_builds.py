#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs two crackcheck-cli binaries, an old and a new build, on the same members
and requires the same bytes from both.

    python3 tests/compare_builds.py OLD NEW [--count 3000] [--book-count 300]
        [--jobs 6] [--seed S] [--allow KIND[:REGEX]] ... [--allow-file FILE]
        [--show N] [--show-allowed] [--keep DIR] [--list-kinds]

e.g. python3 tests/compare_builds.py /work/baseline/crackcheck-cli build/crackcheck-cli

What is run, by both binaries, each time standard output, standard error and
the exit status, and every file they write:
- the golden members (the established report's and the clause editions' rows
  of the golden tests, the models' named rows in tests/reference, the edge
  members of the established comparison) and the README's command lines;
- COUNT random members of each edition (--code 2002, 2002-strict, 2010): the
  established edition drawn by tests/reference/compare.py (odd number texts
  included) and bench/make_batch_csv.py, the clause editions by
  tests/reference/compare_editions.py (beams, slabs and walls, one member in
  forty refused) and, one member in five, a flexural member with its
  deflection checked (tests/reference/compare_deflection.py);
- each member alone: the report as text (the established report or the clause
  sheet), --json with --fail-on-exceed, and for one member in ten the text in
  GBK, its member file (--save-member -) and --suggest 3;
- each edition's members as one batch (the members the old binary does not
  refuse as a usage error): the summary, the summary with --bom, the JSON
  objects, the report files of --report-dir in UTF-8 and in GBK, the
  suggestion columns of --suggest 1 (on the first 100 rows);
- the calculation book of the first BOOK_COUNT members of each edition, as
  Word (every part of the container, byte for byte) and as PDF (the bytes, and
  the text of every page by pdftotext when the bytes differ).

Each difference has a kind (--list-kinds prints them) and is shown with the
command line that repeats it. --allow KIND accepts every difference of the
kind; --allow KIND:REGEX accepts a difference when each change (a text line or
an XML tag, as "-old" or "+new"; a JSON value as "path: old -> new"; a
summary's column as "header: column C added" or a cell as "row N C: old ->
new") matches REGEX (Python re.search). --allow-file reads one --allow value per
line (# starts a comment). Accepted differences are counted apart and listed
with --show-allowed. The exit status is 0 when every difference is accepted,
1 otherwise, 2 for a usage error.
"""

import argparse
import concurrent.futures
import csv
import difflib
import io
import json
import os
import random
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

sys.dont_write_bytecode = True  # keep the source tree clean
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(HERE, "reference"))
sys.path.insert(0, os.path.join(ROOT, "bench"))
import compare as established_gen  # noqa: E402
import compare_deflection  # noqa: E402
import compare_editions  # noqa: E402
import deflection_reference  # noqa: E402
import edition_reference  # noqa: E402
import make_batch_csv  # noqa: E402

EDITIONS = ["2002", "2002-strict", "2010"]

KINDS = {
    "text": "a member's report on standard output (established report or clause sheet), its stderr and status",
    "json": "a member's --json --fail-on-exceed object, stderr and status",
    "gbk": "a member's report with --encoding gbk",
    "member-file": "a member's --save-member - file",
    "suggest": "a member's --suggest 3 table, and the batch's --suggest 1 columns",
    "summary": "the batch summary CSV (and with --bom), stderr and status",
    "batch-json": "the batch's --json objects",
    "report-files": "the report files of --batch --report-dir (names and bytes)",
    "report-files-gbk": "the report files of --batch --report-dir --encoding gbk",
    "book-docx": "the Word book: part names and the bytes of every part",
    "book-pdf": "the PDF book's bytes",
    "book-pdf-text": "the PDF book's text, page by page (pdftotext), compared when the bytes differ",
    "readme": "the README's command lines, run in order in one folder, and the files they leave",
    "misc": "--help, --version, usage errors and odd command lines",
    "new-input": "a member the old binary refuses as a usage error and the new one computes (its other outputs "
                 "are not compared)",
}

BOOK_SIGN = [("project", "某办公楼"), ("part", "主体结构"), ("stage", "施工图设计"), ("designer", "张三"),
             ("checker", "李四"), ("reviewer", "王五"), ("date", "2027-01-01")]


# Members: lists of (option, value) pairs; the value True is a flag.

def args_of(member):
    args = []
    for key, value in member:
        if value is True:
            args.append("--" + key)
        elif value is False:
            continue
        elif value == "" or value.startswith("-"):
            args.append("--%s=%s" % (key, value))  # not read as an option
        else:
            args += ["--" + key, value]
    return args


def pairs_of_args(args):
    """(option, value) pairs of a command line made by compare.py."""
    out, i = [], 0
    while i < len(args):
        a = args[i]
        i += 1
        if a == "--json":
            continue
        if "=" in a:
            k, v = a[2:].split("=", 1)
        else:
            k, v = a[2:], args[i]
            i += 1
        out.append((k, v))
    return out


def pairs_of_dict(member, order):
    keys = [k for k in order if k in member] + sorted(k for k in member if k not in order)
    return [(k, member[k]) for k in keys if member[k] is not False]


DICT_ORDER = (["id"] + compare_editions.OPTION_ORDER + compare_editions.MEMBER_TYPE_OPTIONS +
              ["deflection"] + compare_deflection.DEFLECTION_OPTIONS)


def member_id(rng, n):
    return rng.choice(["KL-%d" % n, "梁-%d" % n, "轴③ 柱%d" % n, "\"KL-%d\", axis 3" % n, "B%d/2" % n,
                       "板 B-%d" % n])


def random_members(count, seed):
    """COUNT members of each edition, as {edition: [(name, pairs)]}."""
    rng = random.Random(seed)
    old_style = established_gen.Generator(seed)
    batch_style = random.Random(seed + 1)
    gen = compare_editions.Generator(seed + 2, dict(edition_reference.FEATURES, slabs=True))
    deflection = compare_deflection.Members(seed + 3, dict(edition_reference.FEATURES, slabs=True))
    out = {e: [] for e in EDITIONS}
    for n in range(count):
        if n % 2 == 0:
            pairs = pairs_of_args(established_gen.member_to_args(*old_style.member()))
        else:
            values = make_batch_csv.member(batch_style, n + 1)
            pairs = [(k, v) for k, v in zip(make_batch_csv.COLUMNS, values) if k != "id"]
            pairs.append(("id", member_id(rng, n + 1)))
        out["2002"].append(("2002 random %d" % (n + 1), [("code", "2002")] + pairs))
    for edition in EDITIONS[1:]:
        made = 0
        while made < count:
            pick = made % 5
            if made % 40 == 39:
                m = gen.refused()
            elif pick == 1:
                m = deflection.refused() if made % 80 == 41 else deflection.member()
            elif pick == 3:
                m = gen.slab()
            else:
                m = gen.member()
            if m["code"] != edition:
                continue
            m["id"] = member_id(rng, made + 1)
            made += 1
            out[edition].append(("%s random %d" % (edition, made), pairs_of_dict(m, DICT_ORDER)))
    return out


def clause_golden_members():
    """The rows of the clause editions' golden test, read from its source."""
    with open(os.path.join(HERE, "core", "clause_golden_test.cpp"), encoding="utf-8") as f:
        source = f.read()
    table = source[source.index("kMembers[] = {"):source.index("const char* const kEditions")]
    rows = []
    for name, body in re.findall(r'\{"(\w+)",\s*(?://[^\n]*\n\s*)?\{((?:\{"[^"]*", "[^"]*"\},?\s*)+)\}\}', table):
        rows.append((name, re.findall(r'\{"([^"]*)", "([^"]*)"\}', body)))
    return rows


# The established report's golden rows (tests/core/report_test.cpp) as options.
ESTABLISHED_GOLDEN = [
    ("bending_rect", [("h", "500"), ("surface", "ribbed"), ("bars1", "3Φ20")]),
    ("axial_tension_rect", [("load-case", "axial-tension"), ("bars1", "3Φ20")]),
    ("eccentric_tension_rect", [("load-case", "eccentric-tension"), ("bars1", "3Φ20")]),
    ("eccentric_compression_rect", [("load-case", "eccentric-compression"), ("bars1", "3Φ20")]),
    ("eccentric_compression_tbeam", [("load-case", "eccentric-compression"), ("section", "t"), ("h", "498"),
                                     ("hf-top", "120"), ("bars1", "3Φ20")]),
]


def golden_members():
    rows = [("golden 2002 " + n, [("code", "2002")] + p) for n, p in ESTABLISHED_GOLDEN]
    for name, pairs in clause_golden_members():
        for edition in EDITIONS[1:]:
            rows.append(("golden %s %s" % (edition, name), [("code", edition)] + pairs))
    named, _ = compare_editions.named_members(dict(edition_reference.FEATURES, slabs=True))
    rows += [("named " + n, pairs_of_dict(m, DICT_ORDER)) for n, m in named]
    rows += [("deflection worked " + n, pairs_of_dict(m, DICT_ORDER))
             for n, m, _, _ in deflection_reference.WORKED]
    for i, member in enumerate(established_gen.edge_members()):
        rows.append(("established edge %d" % (i + 1), pairs_of_args(established_gen.member_to_args(*member))))
    return rows


# The documents whose example command lines are compared, in this order.
DOCUMENTS = ["README.md", "docs/guide.md", "docs/reference.md", "docs/development.md"]


def readme_command_lines():
    """The documents' example command lines of crackcheck-cli, without pipes: the
    indented ones and the `$ ` lines of console blocks (cut before a pipe)."""
    lines = []
    for name in DOCUMENTS:
        with open(os.path.join(ROOT, name), encoding="utf-8") as f:
            lines += f.read().split("\n")
    commands, i = [], 0
    while i < len(lines):
        line = lines[i]
        i += 1
        console = line.startswith("$ crackcheck-cli ")
        if console:
            line = "    " + line[2:]
        if not line.startswith("    crackcheck-cli "):
            continue
        text = line.strip()
        while text.split("#")[0].rstrip().endswith("\\") and i < len(lines):
            text = text.split("#")[0].rstrip()[:-1] + " " + lines[i].strip()
            i += 1
        if console:
            # Without the pipe, redirection or next command that picks its lines
            # out: its whole output is compared.
            text = re.split(r"\s*[|>;]", text)[0]
        text = re.sub(r"\s+#.*$", "", text)
        if any(c in text for c in "|<>"):
            continue
        commands.append(shlex.split(text)[1:])
    return commands


MISC_COMMAND_LINES = [
    ["--help"], ["--version"], ["--json"], [], ["--bars1", "3x2"], ["--frobnicate", "1"], ["--json=1"],
    ["--mk", "20a", "--bars1", "3Φ20"], ["--batch", ""], ["--code", "2003", "--bars1", "3Φ20"],
    ["--id", "梁 KL-1 \"南\" 轴③", "--bars1", "4Φ25", "--json"],
    ["--code", "2002", "--deflection", "--bars1", "3Φ20"],
    ["--code", "2010", "--b", "250", "--h", "500", "--concrete", "C30", "--mk", "150", "--suggest", "5"],
    ["--code", "2010", "--kind", "slab", "--h", "120", "--mk", "8", "--suggest", "4"],
    ["--code", "2010", "--kind", "wall", "--h", "300", "--mk", "60", "--suggest", "4", "--json"],
    ["--code", "2002-strict", "--h", "600", "--mk", "150", "--suggest", "3", "--all-arrangements"],
    ["--bars1", "3Φ20", "--encoding", "gbk", "--id", "梁😀"],
]


# Running.

class Runner:
    def __init__(self, old, new, work):
        self.bins = {"old": old, "new": new}
        self.work = work

    def run(self, which, args, cwd=None, stdin=None):
        p = subprocess.run([self.bins[which]] + args, input=stdin, capture_output=True, cwd=cwd or self.work,
                           timeout=1800)
        return p.returncode, p.stdout, p.stderr


def command_text(args):
    return "crackcheck-cli " + " ".join(shlex.quote(a) for a in args)


def text_lines(data):
    return data.decode("utf-8", "replace").split("\n")


def changed_lines(old, new):
    """The changed lines of two lists of lines, "-old" and "+new", in order.
    Long ones (a book's XML) go to diff(1), whose time does not grow with the
    square of the length as difflib's does."""
    if len(old) + len(new) > 4000:
        return diff_lines(old, new)
    out = []
    for tag, i1, i2, j1, j2 in difflib.SequenceMatcher(None, old, new, autojunk=False).get_opcodes():
        if tag != "equal":
            out += ["-" + x for x in old[i1:i2]] + ["+" + y for y in new[j1:j2]]
    return out


def diff_lines(old, new):
    with tempfile.TemporaryDirectory(prefix="compare-builds-diff-") as work:
        paths = []
        for name, lines in (("old", old), ("new", new)):
            paths.append(os.path.join(work, name))
            with open(paths[-1], "w", encoding="utf-8", errors="replace") as f:
                f.write("\n".join(lines) + "\n")
        text = subprocess.run(["diff", "--", paths[0], paths[1]], capture_output=True).stdout
    out = []
    for line in text.decode("utf-8", "replace").split("\n"):
        if line.startswith("< "):
            out.append("-" + line[2:])
        elif line.startswith("> "):
            out.append("+" + line[2:])
    return out


def flatten(value, path, out):
    if isinstance(value, dict):
        for k, v in value.items():
            flatten(v, "%s.%s" % (path, k) if path else k, out)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            flatten(v, "%s[%d]" % (path, i), out)
        if not value:
            out[path] = []
    else:
        out[path] = value
    return out


def json_changes(old, new):
    """The changed values of two texts of JSON lines, "path: old -> new"."""
    ol, nl = old.decode("utf-8", "replace").splitlines(), new.decode("utf-8", "replace").splitlines()
    if len(ol) != len(nl):
        return changed_lines(ol, nl)
    out = []
    for row, (a, b) in enumerate(zip(ol, nl)):
        if a == b:
            continue
        try:
            fa, fb = flatten(json.loads(a), "", {}), flatten(json.loads(b), "", {})
        except ValueError:
            out += ["-" + a, "+" + b]
            continue
        prefix = "row %d " % (row + 1) if len(ol) > 1 else ""
        for key in list(fa) + [k for k in fb if k not in fa]:
            if fa.get(key, "<absent>") != fb.get(key, "<absent>") or (key in fa) != (key in fb):
                out.append("%s%s: %s -> %s" % (prefix, key, json.dumps(fa.get(key, "<absent>"), ensure_ascii=False),
                                                json.dumps(fb.get(key, "<absent>"), ensure_ascii=False)))
        if not out:  # the same values in another order or spelling
            out += ["-" + a, "+" + b]
    return out


def is_json(data):
    return data.lstrip().startswith(b"{")


def is_summary(data):
    return data.lstrip(b"\xef\xbb\xbf").startswith(b"id,")


def csv_changes(old, new):
    """The changes of two summaries by column: "header: ..." for columns
    added, removed or moved, then "row N column: old -> new"."""
    def table(data):
        rows = list(csv.reader(io.StringIO(data.decode("utf-8", "replace").lstrip("\ufeff"))))
        return (rows[0], rows[1:]) if rows else ([], [])
    (oh, orows), (nh, nrows) = table(old), table(new)
    out = []
    if oh != nh:
        out += ["header: column %s added" % c for c in nh if c not in oh]
        out += ["header: column %s removed" % c for c in oh if c not in nh]
        if [c for c in oh if c in nh] != [c for c in nh if c in oh]:
            out.append("header: the columns' order changed")
    bom = b"\xef\xbb\xbf"
    if old.startswith(bom) != new.startswith(bom):
        out.append("byte-order mark: %s -> %s" % (old.startswith(bom), new.startswith(bom)))
    if len(orows) != len(nrows):
        out.append("rows: %d -> %d" % (len(orows), len(nrows)))
    for i, (a, b) in enumerate(zip(orows, nrows)):
        da, db = dict(zip(oh, a)), dict(zip(nh, b))
        for c in [c for c in oh if c in nh]:
            if da.get(c) != db.get(c):
                out.append("row %d %s: %s -> %s" % (i + 1, c, da.get(c), db.get(c)))
        for c in nh:
            if c not in oh and db.get(c, "") != "":
                out.append("row %d %s (new column): %s" % (i + 1, c, db.get(c)))
    if not out:  # the same cells, written otherwise (quotes, line ends)
        out = changed_lines(text_lines(old), text_lines(new))
    return out


def output_changes(old, new, as_json=False):
    """What differs between two standard outputs: JSON by value, a summary by
    column, other text by line."""
    if as_json or (is_json(old) and is_json(new)):
        return json_changes(old, new)
    if is_summary(old) and is_summary(new):
        return csv_changes(old, new)
    return changed_lines(text_lines(old), text_lines(new))


def xml_lines(data):
    return data.decode("utf-8", "replace").replace("><", ">\n<").split("\n")


class Result:
    def __init__(self, allow):
        self.allow = allow  # {kind: [regex or None]}
        self.compared = {k: 0 for k in KINDS}
        self.differ = {k: [] for k in KINDS}
        self.allowed = {k: [] for k in KINDS}

    def accepted(self, kind, changes):
        rules = self.allow.get(kind, [])
        if None in rules:
            return True
        return bool(rules) and bool(changes) and all(any(r.search(c) for r in rules) for c in changes)

    def add(self, kind, item, command, changes):
        """Counts one comparison; CHANGES lists what differs (empty: the same)."""
        self.compared[kind] += 1
        if not changes:
            return
        (self.allowed if self.accepted(kind, changes) else self.differ)[kind].append((item, command, changes))

    def outputs(self, kind, item, args, old, new, as_json=False):
        changes = []
        if old[0] != new[0]:
            changes.append("exit status: %s -> %s" % (old[0], new[0]))
        if old[1] != new[1]:
            changes += output_changes(old[1], new[1], as_json)
        if old[2] != new[2]:
            changes += ["stderr " + c for c in changed_lines(text_lines(old[2]), text_lines(new[2]))]
        self.add(kind, item, command_text(args), changes)


def folder_files(path):
    out = {}
    for dirpath, _, names in os.walk(path):
        for name in names:
            full = os.path.join(dirpath, name)
            with open(full, "rb") as f:
                out[os.path.relpath(full, path)] = f.read()
    return out


def compare_files(result, kind, item, command, old_files, new_files, lines=text_lines):
    changes = ["file only in the old run: " + n for n in sorted(set(old_files) - set(new_files))]
    changes += ["file only in the new run: " + n for n in sorted(set(new_files) - set(old_files))]
    result.add(kind, item, command, changes)
    for name in sorted(set(old_files) & set(new_files)):
        a, b = old_files[name], new_files[name]
        result.add(kind, "%s: %s" % (item, name), command,
                   [] if a == b else ["%s %s" % (name, c) for c in changed_lines(lines(a), lines(b))] or
                   ["%s: the bytes differ" % name])


# The comparisons.

def singles(runner, result, members, jobs):
    """Each member alone: text, JSON, and for one in ten GBK, its member file and
    --suggest 3. Returns the names of the members either binary refuses as a
    usage error (exit status 2), which would stop a whole batch."""
    def one(index_member):
        index, (name, member) = index_member
        args = args_of(member)
        runs = [("text", args, False), ("json", args + ["--json", "--fail-on-exceed"], True)]
        if index % 10 == 0:
            runs += [("gbk", args + ["--encoding", "gbk"], False), ("member-file", args + ["--save-member", "-"], False),
                     ("suggest", args + ["--suggest", "3"], False)]
        got = []
        for kind, a, as_json in runs:
            got.append((kind, a, as_json, runner.run("old", a), runner.run("new", a)))
        return name, got

    usage = set()
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for name, got in pool.map(one, enumerate(members)):
            _, a, _, old, new = got[0]
            if 2 in (old[0], new[0]):
                usage.add(name)
            if old[0] == 2 and new[0] != 2:
                # An input the old binary does not know: one entry, by its message.
                result.add("new-input", name, command_text(a), ["old: " + first_line(old[2])])
                continue
            for kind, a, as_json, old, new in got:
                result.outputs(kind, name, a, old, new, as_json)
    return usage


def first_line(data):
    return data.decode("utf-8", "replace").split("\n")[0]


def csv_field(text):
    if any(ch in text for ch in ",\"\r\n") or text != text.strip():
        return "\"" + text.replace("\"", "\"\"") + "\""
    return text


def write_csv(path, members, defaults):
    columns = []
    for _, member in members:
        for key, _ in member:
            if key not in columns:
                columns.append(key)
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write(",".join(columns) + "\n")
        for _, member in members:
            given = dict(member)
            row = []
            for c in columns:
                if c in given:
                    value = given[c]
                    row.append("yes" if value is True else value)
                elif c == "b" and given.get("kind") in ("slab", "wall"):
                    row.append("1000")  # the strip's width, as alone
                elif c == "surface" and given.get("code", "2002") != "2002":
                    # The clause editions take the surface from the grade when
                    # it is left out, which a column cannot say.
                    row.append(edition_reference.grade_surface(given.get("steel", defaults.get("steel"))))
                else:
                    row.append(defaults.get(c, ""))
            out.write(",".join(csv_field(v) for v in row) + "\n")


def batches(runner, result, edition, members, defaults, book_count):
    base = os.path.join(runner.work, edition)
    os.makedirs(base)
    csv = os.path.join(base, "members.csv")
    write_csv(csv, members, defaults)
    few = os.path.join(base, "few.csv")
    write_csv(few, members[:100], defaults)
    book = os.path.join(base, "book.csv")
    write_csv(book, members[:book_count], defaults)
    item = "%s batch (%d rows)" % (edition, len(members))
    for kind, args, as_json in (("summary", ["--batch", csv], False), ("summary", ["--batch", csv, "--bom"], False),
                                ("batch-json", ["--batch", csv, "--json"], True),
                                ("suggest", ["--batch", few, "--suggest", "1"], False)):
        result.outputs(kind, item, args, runner.run("old", args), runner.run("new", args), as_json)
    with open(csv, "rb") as f:
        data = f.read()
    args = ["--batch", "-"]
    result.outputs("summary", item + " from standard input", args, runner.run("old", args, stdin=data),
                   runner.run("new", args, stdin=data))

    for kind, extra in (("report-files", []), ("report-files-gbk", ["--encoding", "gbk"])):
        files = {}
        for which in ("old", "new"):
            folder = os.path.join(base, "%s-%s" % (kind, which))
            args = ["--batch", csv, "--report-dir", folder] + extra
            got = runner.run(which, args)
            files[which] = (got, folder_files(folder) if os.path.isdir(folder) else {})
        shown = ["--batch", csv, "--report-dir", "DIR"] + extra
        result.outputs(kind, item, shown, files["old"][0], files["new"][0])
        compare_files(result, kind, item, command_text(shown), files["old"][1], files["new"][1])

    sign = [a for k, v in BOOK_SIGN for a in ("--" + k, v)]
    for suffix in ("docx", "pdf"):
        got = {}
        for which in ("old", "new"):
            path = os.path.join(base, "book-%s.%s" % (which, suffix))
            args = ["--batch", book, "--book", path] + sign
            got[which] = (runner.run(which, args), path)
        shown = ["--batch", book, "--book", "BOOK." + suffix] + sign
        bitem = "%s book of %d members" % (edition, min(book_count, len(members)))
        result.outputs("summary", bitem, shown, got["old"][0], got["new"][0])
        compare_book(result, suffix, bitem, command_text(shown), got["old"][1], got["new"][1])


def docx_parts(path):
    if not os.path.exists(path):
        return {}
    with zipfile.ZipFile(path) as z:
        return {i.filename: z.read(i.filename) for i in z.infolist()}


def pdf_pages(path):
    """The text of each page by pdftotext, or None without it."""
    if not shutil.which("pdftotext") or not os.path.exists(path):
        return None
    text = subprocess.run(["pdftotext", "-layout", "-enc", "UTF-8", path, "-"], capture_output=True).stdout
    return {"page %d" % (i + 1): page for i, page in enumerate(text.split(b"\f"))}


def compare_book(result, suffix, item, command, old, new):
    if suffix == "docx":
        names = (list(docx_parts(old)), list(docx_parts(new)))
        result.add("book-docx", item + " part order", command,
                   [] if names[0] == names[1] else changed_lines(names[0], names[1]))
        compare_files(result, "book-docx", item, command, docx_parts(old), docx_parts(new), xml_lines)
        return
    a = open(old, "rb").read() if os.path.exists(old) else b""
    b = open(new, "rb").read() if os.path.exists(new) else b""
    result.add("book-pdf", item, command, [] if a == b else ["the bytes differ (%d -> %d bytes)" % (len(a), len(b))])
    if a != b:
        if not shutil.which("pdftotext"):
            result.add("book-pdf-text", item, command, ["pdftotext is not installed: the text is not compared"])
        elif not a or not b:
            result.add("book-pdf-text", item, command, ["no book from the %s binary" % ("old" if not a else "new")])
        else:
            compare_files(result, "book-pdf-text", item, command, pdf_pages(old), pdf_pages(new))


def readme(runner, result):
    """The README's command lines in order, each binary in a folder of its own."""
    folders = {w: os.path.join(runner.work, "readme-" + w) for w in ("old", "new")}
    for f in folders.values():
        os.makedirs(f)
    for i, args in enumerate(readme_command_lines()):
        result.outputs("readme", "README line %d" % (i + 1), args, runner.run("old", args, cwd=folders["old"]),
                       runner.run("new", args, cwd=folders["new"]))
    compare_files(result, "readme", "README's files", "(the README's command lines)",
                  folder_files(folders["old"]), folder_files(folders["new"]))


def shape(change):
    """A change with its numbers as #, to count changes of one kind together."""
    return re.sub(r"-?\d+(\.\d+)?(e-?\d+)?", "#", change)[:200]


def tally(result, opts):
    """The commonest shapes of change of each kind, by the items they occur in."""
    import collections
    for title, table in (("differs", result.differ), ("accepted", result.allowed)):
        for kind in KINDS:
            counts = collections.Counter()
            for _, _, changes in table[kind]:
                counts.update(set(shape(c) for c in changes))
            for change, n in counts.most_common(opts.tally):
                print("TALLY %s [%s] %d× %s" % (title, kind, n, change))


def report(result, opts, seconds):
    failed = False
    for kind in KINDS:
        n, bad, ok = result.compared[kind], result.differ[kind], result.allowed[kind]
        print("%-17s %6d compared, %5d differ%s" % (kind, n, len(bad), ", %d accepted" % len(ok) if ok else ""))
        failed = failed or bool(bad)
    for title, table, show in (("DIFFERS", result.differ, True), ("ACCEPTED", result.allowed, opts.show_allowed)):
        if not show:
            continue
        for kind in KINDS:
            for item, command, changes in table[kind][:opts.show]:
                print("%s [%s] %s\n  %s" % (title, kind, item, command))
                for c in changes[:opts.lines]:
                    print("    " + c[:400])
                if len(changes) > opts.lines:
                    print("    … %d more changes" % (len(changes) - opts.lines))
            if len(table[kind]) > opts.show:
                print("%s [%s]: %d more" % (title, kind, len(table[kind]) - opts.show))
    print("%s (%.0f s)" % ("FAILED: the builds differ" if failed else "the builds agree" +
                           (" but for the accepted differences" if any(result.allowed.values()) else ""), seconds))
    return 1 if failed else 0


def parse_allow(values):
    allow = {}
    for value in values:
        kind, _, regex = value.partition(":")
        if kind not in KINDS:
            raise SystemExit("--allow %s: unknown kind '%s' (--list-kinds lists them)" % (value, kind))
        allow.setdefault(kind, []).append(re.compile(regex) if regex else None)
    return allow


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("old", nargs="?", help="the old crackcheck-cli")
    ap.add_argument("new", nargs="?", help="the new crackcheck-cli")
    ap.add_argument("--count", type=int, default=3000, help="random members of each edition")
    ap.add_argument("--book-count", type=int, default=300, help="members of each edition in the books")
    ap.add_argument("--editions", default=",".join(EDITIONS), help="the editions of the random members and batches")
    ap.add_argument("--seed", type=int, default=20270103)
    ap.add_argument("--jobs", type=int, default=6, help="command lines run at the same time")
    ap.add_argument("--allow", action="append", default=[], metavar="KIND[:REGEX]")
    ap.add_argument("--allow-file", action="append", default=[])
    ap.add_argument("--show", type=int, default=5, help="differences shown of each kind")
    ap.add_argument("--lines", type=int, default=12, help="changes shown of each difference")
    ap.add_argument("--show-allowed", action="store_true", help="also show the accepted differences")
    ap.add_argument("--tally", type=int, default=0, metavar="N",
                    help="also the N commonest changes of each kind, numbers as #, by how many items show them")
    ap.add_argument("--keep", help="run in this folder (new or empty) and keep it")
    ap.add_argument("--list-kinds", action="store_true")
    opts = ap.parse_args()
    if opts.list_kinds:
        for kind, what in KINDS.items():
            print("%-17s %s" % (kind, what))
        return 0
    if not opts.old or not opts.new:
        ap.error("give the old and the new crackcheck-cli")
    allow_values = list(opts.allow)
    for path in opts.allow_file:
        with open(path, encoding="utf-8") as f:
            allow_values += [l.strip() for l in f if l.strip() and not l.lstrip().startswith("#")]
    result = Result(parse_allow(allow_values))
    old, new = os.path.abspath(opts.old), os.path.abspath(opts.new)
    for b in (old, new):
        if not os.access(b, os.X_OK):
            ap.error("'%s' is not a program" % b)
    if opts.keep:
        os.makedirs(opts.keep, exist_ok=True)
        if os.listdir(opts.keep):
            ap.error("--keep %s: the folder is not empty" % opts.keep)
        work = os.path.abspath(opts.keep)
    else:
        work = tempfile.mkdtemp(prefix="compare-builds-")
    started = time.monotonic()
    try:
        runner = Runner(old, new, work)
        member_file = runner.run("old", ["--save-member", "-"])[1]
        defaults = {k: v for k, v in json.loads(member_file).items() if isinstance(v, str)}

        for args in MISC_COMMAND_LINES:
            result.outputs("misc", command_text(args), args, runner.run("old", args), runner.run("new", args))
        readme(runner, result)
        goldens = golden_members()
        golden_usage = singles(runner, result, goldens, opts.jobs)
        print("%d golden members, %d README command lines (%.0f s)" % (
            len(goldens), len(readme_command_lines()), time.monotonic() - started))
        by_edition = random_members(opts.count, opts.seed)
        for edition in opts.editions.split(","):
            if edition not in by_edition:
                ap.error("--editions: '%s' is not one of %s" % (edition, ", ".join(EDITIONS)))
            members = by_edition[edition]
            usage = singles(runner, result, members, opts.jobs)
            batch = [m for m in goldens if dict(m[1]).get("code", "2002") == edition and m[0] not in golden_usage]
            batch += [m for m in members if m[0] not in usage]
            batches(runner, result, edition, batch, defaults, opts.book_count)
            print("%s: %d members alone, %d in its batch (%.0f s)" % (edition, len(members), len(batch),
                                                                       time.monotonic() - started))
        if opts.tally:
            tally(result, opts)
        return report(result, opts, time.monotonic() - started)
    finally:
        if not opts.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
