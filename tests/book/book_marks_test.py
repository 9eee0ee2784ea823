#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a reader of the calculation book finds it by: the red of a member that
fails, the bookmarks and the contents' page numbers, read from the files
crackcheck-cli --book writes.

    book_marks_test.py --cli build/crackcheck-cli

One batch of members is written as a Word and as a PDF book: L1 exceeds ωlim,
L2 passes, L3 is refused by the clauses' physical checks (h −400: 输入不合理),
L4 stops (h "40a") and has no section, and 40 passing members after them, so
that the contents take more than one page.

  docx  the summary rows of L1, L3 and L4 in red, every run of them, L2's in
        black; the conclusion under L1's and L3's sheets in red, L2's not.
  pdf   red on the summary's page and on the pages of L1's and L3's
        conclusions, none on a page whose conclusions all pass;
        the outline: each item's /Count the number of its visible
        descendants, the outline's /Count every visible item (ISO 32000-1
        tables 152 and 153; all items open), the titles the contents' entries
        in order, each destination the page that shows its heading; the
        contents' page numbers the pages that show their headings (pdftotext).

The container is read with Python's zipfile and the PDF's objects and streams
with re and zlib; pdftotext (poppler-utils) reads each page's text.
"""
import argparse
import csv
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile
import zlib

RED = "C62828"
MEMBERS = [
    {"id": "L1", "mk": "90", "h": "400"},    # ωmax 0.438 > 0.30: exceeds
    {"id": "L2", "mk": "50", "h": "400"},    # 0.215: ok
    {"id": "L3", "mk": "90", "h": "-400"},   # invalid: h must be more than 0
    {"id": "L4", "mk": "90", "h": "40a"},    # stops: not an integer
] + [{"id": "P%d" % n, "mk": "40", "h": "400"} for n in range(1, 41)]
FAILING = {"L1", "L3", "L4"}


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def write_book(cli, work, suffix):
    path = os.path.join(work, "members.csv")
    with open(path, "w", encoding="utf-8", newline="") as f:
        w = csv.writer(f)
        w.writerow(["id", "bars1", "mk", "h"])
        for m in MEMBERS:
            w.writerow([m["id"], "3Φ20", m["mk"], m["h"]])
    book = os.path.join(work, "book." + suffix)
    p = subprocess.run([cli, "--batch", path, "--book", book, "--date", "2027-01-01", "--project", "某办公楼"],
                       capture_output=True)
    if p.returncode != 1 or not os.path.exists(book):  # 1: L4's compute stopped
        fail("--book %s: exit status %d, %s" % (book, p.returncode, p.stderr.decode("utf-8", "replace")))
    return book


# Word.

def runs_text(xml):
    return "".join(re.findall(r"<w:t[^>]*>([^<]*)</w:t>", xml))


def check_docx(cli, work):
    with zipfile.ZipFile(write_book(cli, work, "docx")) as z:
        document = z.read("word/document.xml").decode("utf-8")
    problems = []
    # The summary: the table whose rows start with the members' identifiers.
    rows = {}
    for row in re.findall(r"<w:tr>.*?</w:tr>", document, re.S):
        cells = re.findall(r"<w:tc>.*?</w:tc>", row, re.S)
        if cells:
            # The first cell is the identifier, a line break and the member's word.
            rows.setdefault(runs_text(cells[0])[:-1], row)
    for m in MEMBERS[:4]:
        row = rows.get(m["id"])
        if row is None:
            problems.append("no summary row for %s" % m["id"])
            continue
        runs = re.findall(r"<w:r>.*?</w:r>", row, re.S)
        red = [RED in r for r in runs]
        if m["id"] in FAILING and not (red and all(red)):
            problems.append("summary row %s: %d of %d runs in red, all expected" % (m["id"], sum(red), len(red)))
        if m["id"] not in FAILING and any(red):
            problems.append("summary row %s: in red, but it passes" % m["id"])
    # The conclusions under the sheets, in member order: L1, L2, L3 (L4 has no section).
    verdicts = [p for p in re.findall(r"<w:p>.*?</w:p>", document, re.S) if 'w:val="Verdict"' in p]
    if len(verdicts) < 3:
        problems.append("%d conclusions under the sheets, at least 3 expected" % len(verdicts))
    else:
        for member, paragraph in zip(("L1", "L2", "L3"), verdicts):
            if (RED in paragraph) != (member in FAILING):
                problems.append("conclusion of %s %s red: %s" % (member, "not in" if member in FAILING else "in",
                                                                runs_text(paragraph)))
    return problems


# PDF.

def pdf_objects(data):
    return {int(n): body for n, body in re.findall(rb"(\d+) 0 obj\s*(.*?)\s*endobj", data, re.S)}


def ref(body, key):
    m = re.search(rb"/" + key + rb" (\d+) 0 R", body)
    return int(m.group(1)) if m else None


def count_of(body):
    m = re.search(rb"/Count (-?\d+)", body)
    return int(m.group(1)) if m else None


def title_of(body):
    m = re.search(rb"/Title <([0-9A-Fa-f]*)>", body)
    raw = bytes.fromhex(m.group(1).decode()) if m else b""
    return raw[2:].decode("utf-16-be") if raw.startswith(b"\xfe\xff") else raw.decode("utf-16-be")


def stream_of(body):
    m = re.search(rb"stream\r?\n(.*)\r?\nendstream", body, re.S)
    if not m:
        return b""
    return zlib.decompress(m.group(1)) if b"/FlateDecode" in body else m.group(1)


def page_texts(path):
    pages = subprocess.run(["pdftotext", "-layout", "-enc", "UTF-8", path, "-"], capture_output=True,
                           check=True).stdout.decode("utf-8").split("\f")
    return pages[:-1] if pages and not pages[-1].strip() else pages


def page_of_heading(pages, heading, contents_pages):
    """The first page, not a contents page, with a line that starts with the heading."""
    for i, text in enumerate(pages):
        if i + 1 in contents_pages:
            continue
        if any(line.strip() == heading for line in text.split("\n")):
            return i + 1
    return None


def has_red(content):
    for r, g, b in re.findall(rb"(-?[\d.]+) (-?[\d.]+) (-?[\d.]+) rg", content):
        if float(r) - max(float(g), float(b)) > 0.3:
            return True
    return False


def outline_items(objects, first):
    """[(object number, body, [children])] of a chain of outline items."""
    items, at, seen = [], first, set()
    while at is not None and at not in seen:
        seen.add(at)
        body = objects[at]
        child = ref(body, b"First")
        items.append((at, body, outline_items(objects, child) if child else []))
        at = ref(body, b"Next")
    return items


def visible(items):
    """The items shown, all levels, of open items (a positive or absent /Count)."""
    n = 0
    for _, body, children in items:
        n += 1
        if (count_of(body) or 0) > 0:
            n += visible(children)
    return n


def check_pdf(cli, work):
    path = write_book(cli, work, "pdf")
    with open(path, "rb") as f:
        data = f.read()
    objects = pdf_objects(data)
    catalog = next(n for n, b in objects.items() if b"/Type /Catalog" in b)
    tree = objects[ref(objects[catalog], b"Pages")]
    page_numbers = [int(n) for n in re.findall(rb"(\d+) 0 R", re.search(rb"/Kids \[(.*?)\]", tree, re.S).group(1))]
    pages = page_texts(path)
    problems = []
    if len(pages) != len(page_numbers):
        problems.append("pdftotext reads %d pages, the page tree has %d" % (len(pages), len(page_numbers)))

    # The contents: "heading ..... N" lines on the pages that say 目录 and the ones after, up to 1 设计依据.
    entries, contents_pages = [], set()
    for i, text in enumerate(pages):
        lines = [l.strip() for l in text.split("\n")]
        # 目录 heads the first contents page; a page after one that holds
        # entries and no heading of its own continues it.
        follows = bool(contents_pages) and i == max(contents_pages)
        if "目录" in lines or (follows and any(re.search(r"(?:\.\s*){3,}\d+$", l) for l in lines) and
                              "1 设计依据" not in lines):
            contents_pages.add(i + 1)
            for line in lines:
                m = re.match(r"^(.*?)\s*(?:\.\s*){3,}(\d+)$", line)  # the leader's dots, spaced or not
                if m:
                    entries.append((m.group(1).strip(), int(m.group(2))))
    expected_headings = ["1 设计依据", "2 计算结果汇总", "3 构件计算"] + \
        ["3.%d 梁 %s" % (k + 1, m["id"]) for k, m in enumerate(x for x in MEMBERS if x["id"] != "L4")]
    if [e[0] for e in entries] != expected_headings:
        problems.append("contents entries %r, expected %r" % ([e[0] for e in entries][:8], expected_headings[:8]))
    if len(contents_pages) < 2:
        problems.append("the contents take %d page, the book is meant to need two" % len(contents_pages))
    shown = {}
    for heading, number in entries:
        shown[heading] = page_of_heading(pages, heading, contents_pages)
        if shown[heading] != number:
            problems.append("contents: %s on page %s, shown on page %s" % (heading, number, shown[heading]))

    # The outline.
    outlines = objects[ref(objects[catalog], b"Outlines")]
    top = outline_items(objects, ref(outlines, b"First"))
    flat = []
    for item in top:
        flat.append(item)
        flat += item[2]
    if [title_of(b) for _, b, _ in flat] != expected_headings:
        problems.append("outline titles %r" % [title_of(b) for _, b, _ in flat][:8])
    if count_of(outlines) != visible(top):
        problems.append("the outline's /Count %s, %d items are visible" % (count_of(outlines), visible(top)))
    for _, body, children in flat:
        if children and count_of(body) != visible(children):
            problems.append("%s: /Count %s, %d visible below it" % (title_of(body), count_of(body), visible(children)))
        dest = re.search(rb"/Dest \[(\d+) 0 R", body)
        page = page_numbers.index(int(dest.group(1))) + 1 if dest and int(dest.group(1)) in page_numbers else None
        heading = title_of(body)
        if heading in shown and page != shown[heading]:
            problems.append("bookmark %s goes to page %s, the heading is on page %s" % (heading, page, shown[heading]))

    # Red where a member fails: the summary's page, and the page of each
    # conclusion ("结论：", the sheet's last line, after the member's
    # heading); none on a page whose conclusions all pass.
    red = [has_red(stream_of(objects[ref(objects[n], b"Contents")])) for n in page_numbers]
    summary = shown.get("2 计算结果汇总")
    if summary is None or not red[summary - 1]:
        problems.append("the summary's page %s has no red" % summary)
    conclusions = {}  # page: the members whose conclusion it shows
    member = None
    for i, text in enumerate(pages):
        for line in (l.strip() for l in text.split("\n")):
            m = re.match(r"^3\.\d+ 梁 (\S+)$", line)
            if m:
                member = m.group(1)
            elif line.startswith("结论：") and member is not None:
                conclusions.setdefault(i + 1, []).append(member)
    for page, members in sorted(conclusions.items()):
        failing = [m for m in members if m in FAILING]
        if failing and not red[page - 1]:
            problems.append("page %d: the conclusion of %s is not in red" % (page, ", ".join(failing)))
        if not failing and page != summary and red[page - 1]:
            problems.append("page %d: red, but its conclusions (%s) pass" % (page, ", ".join(members)))
    if sum(len(m) for m in conclusions.values()) != len(MEMBERS) - 1:
        problems.append("%d conclusions found, %d members have a section" % (
            sum(len(m) for m in conclusions.values()), len(MEMBERS) - 1))
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cli", required=True)
    opts = ap.parse_args()
    if not shutil.which("pdftotext"):
        fail("pdftotext is not installed (Debian's poppler-utils; scripts/setup.sh installs it)")
    work = tempfile.mkdtemp(prefix="crackcheck-book-marks-")
    try:
        problems = [("docx", p) for p in check_docx(opts.cli, work)] + [("pdf", p) for p in check_pdf(opts.cli, work)]
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for where, p in problems:
        print("%s: %s" % (where, p))
    if problems:
        fail("%d problems" % len(problems))
    print("book marks, outline and contents: as the pages show them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
