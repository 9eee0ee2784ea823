#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The PDF book as Poppler reads and draws it: its fonts, its words, its lines.

The members of book_test.py, and the deflection member of a review whose
"mm" read as "nm", are written as one book with crackcheck-cli --book; then

  fonts    pdffonts: exactly the two subsets (the Song face and the serif),
           each embedded, a subset, with a ToUnicode map, CID TrueType.
  words    pdftotext -bbox: "mm" and "ωmax" are whole words, and each "mm"
           is as wide as the serif's two m's (0.778 em each, Times metrics),
           not the half em each of an unembedded font's fixed widths.
  ink      pdftoppm draws the member pages: the ink of every "mm" that a blank
           follows lies within the box pdftotext gives it (a wider m of a
           substituted font would spill over it).
  lines    pdftotext -bbox-layout: no line starts with 、，。；：）》, none
           ends with （《, and no number breaks across two lines of a block
           (a line that ends in a digit at the block's right edge, the next
           starting with one).
  beyond   characters beyond the Basic Multilingual Plane, one the Song face
           has (𡈼) and two neither face has (𠮷, 😀, drawn as the font's box),
           read back as they were written.
  missing  a missing font file: crackcheck-cli fails naming the file and
           leaves no book behind.

A Poppler tool that is not installed fails the test (scripts/setup.sh
installs poppler-utils).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import book_test  # noqa: E402  (the members and the CSV writer of the book's own test)

EXTRA = [
    {"id": "L2", "load-case": "bending", "code": "2010", "b": "200", "h": "450", "concrete": "C25",
     "steel": "HRB400", "bars1": "3Φ20", "as": "38", "cover": "28", "mk": "70", "length": "6900",
     "deflection": "yes"},
]
# The command line's own defaults, for the rows that leave a column of EXTRA out.
FILL = {"concrete": "C20", "b": "200", "as": "35", "cover": "25", "deflection": "no"}
CLOSING = "、，。；：？！）》」』】"
OPENING = "（《「『【"
# The serif's advance of "m" (Liberation Serif keeps Times' metrics) and its
# ascent minus descent, which pdftotext takes as a word's height.
M_ADVANCE = 0.778
SERIF_HEIGHT = 0.891 + 0.216
XHTML = "{http://www.w3.org/1999/xhtml}"


def make_book(cli, work, env=None):
    csv_path = os.path.join(work, "members.csv")
    cases = [dict({k: v for k, v in FILL.items() if k != "length"}, **case) for case in book_test.CASES + EXTRA]
    book_test.write_csv(csv_path, cases)
    book = os.path.join(work, "book.pdf")
    done = subprocess.run([cli, "--batch", csv_path, "--book", book], capture_output=True, env=env)
    return done, book


def pages_of(book, first=None, last=None):
    """Each page's words: (text, xMin, yMin, xMax, yMax), by lines and blocks."""
    args = ["pdftotext", "-bbox-layout"]
    if first:
        args += ["-f", str(first), "-l", str(last)]
    # Poppler writes the document information of the head (not the words) with
    # characters beyond the Basic Multilingual Plane as lone surrogates.
    out = subprocess.run(args + [book, "-"], capture_output=True, check=True).stdout.decode(errors="replace")
    root = ET.fromstring(out.replace("<!DOCTYPE", "<!--").replace("xhtml1-transitional.dtd\">", "-->", 1))
    pages = []
    for page in root.iter(XHTML + "page"):
        blocks = []
        for block in page.iter(XHTML + "block"):
            lines = []
            for line in block.iter(XHTML + "line"):
                words = [(w.text or "", *(float(w.get(k)) for k in ("xMin", "yMin", "xMax", "yMax")))
                         for w in line.iter(XHTML + "word")]
                lines.append(words)
            blocks.append(lines)
        pages.append(blocks)
    return pages


def check_fonts(book):
    out = subprocess.run(["pdffonts", book], capture_output=True, check=True).stdout.decode().splitlines()[2:]
    assert len(out) == 2, out
    names = sorted(re.sub(r"^[A-Z]{6}\+", "", row.split()[0]) for row in out)
    assert names == ["LiberationSerif", "UMingCN"], names
    for row in out:
        assert re.search(r"CID TrueType\s+Identity-H\s+yes yes yes", row), row
        assert re.match(r"[A-Z]{6}\+", row), row


def check_words(book):
    words = [w for page in pages_of(book) for block in page for line in block for w in line]
    texts = [w[0] for w in words]
    assert texts.count("ωmax") >= 10, [t for t in texts if "max" in t]
    mm = [w for w in words if w[0] == "mm"]
    assert len(mm) >= 20, len(mm)
    for text, x0, y0, x1, y1 in mm:
        em = (y1 - y0) / SERIF_HEIGHT
        assert abs((x1 - x0) / em - 2 * M_ADVANCE) < 0.01, (text, x0, x1, em)
    # Nothing reads as the review's "nm" or a lone "nax".
    assert "nm" not in texts and "nax" not in texts


def gray_page(book, page, dpi, work):
    prefix = os.path.join(work, f"page{page}")
    subprocess.run(["pdftoppm", "-gray", "-r", str(dpi), "-f", str(page), "-l", str(page), book, prefix], check=True)
    path = [p for p in os.listdir(work) if p.startswith(f"page{page}") and p.endswith(".pgm")][0]
    with open(os.path.join(work, path), "rb") as f:
        data = f.read()
    magic, width, height, maxval, rest = re.match(rb"(P5)\s+(\d+)\s+(\d+)\s+(\d+)\s(.*)", data, re.S).groups()
    return int(width), int(height), rest


def check_ink(book, work):
    dpi = 144
    scale = dpi / 72
    pages = pages_of(book)
    checked = 0
    for number, blocks in enumerate(pages, 1):
        candidates = []
        page_words = [w for block in blocks for line in block for w in line]
        for block in blocks:
            for line in block:
                for i, w in enumerate(line):
                    # "mm" at a line's end or with a blank (at least 0.2 em) before the next word,
                    # and without a superscript (mm²) after it, which a reader may take into a
                    # line of its own.
                    if w[0] != "mm":
                        continue
                    em = (w[4] - w[2]) / SERIF_HEIGHT
                    raised = any(v[0] == "2" and 0 <= v[1] - w[3] < 0.2 * em and v[2] < w[4] and v[4] > w[2]
                                 for v in page_words)
                    if (i + 1 == len(line) or line[i + 1][1] - w[3] >= 0.2 * em) and not raised:
                        candidates.append(w)
        if not candidates:
            continue
        width, height, pixels = gray_page(book, number, dpi, work)
        for text, x0, y0, x1, y1 in candidates:
            em = (y1 - y0) / SERIF_HEIGHT
            top, bottom = int(y0 * scale), int(y1 * scale)
            left, right = int((x0 - 0.15 * em) * scale), int((x1 + 0.15 * em) * scale)
            inked = [x for x in range(left, right + 1)
                     if any(pixels[y * width + x] < 128 for y in range(top, bottom))]
            assert inked, (number, text, x0)
            # Within the box, the sidebearings and a pixel of antialiasing aside.
            assert inked[0] >= x0 * scale - 2 and inked[-1] <= x1 * scale + 2, (number, x0, x1, inked[0] / scale,
                                                                                inked[-1] / scale)
            checked += 1
    assert checked >= 10, checked


def check_lines(book):
    broken = []
    for number, blocks in enumerate(pages_of(book), 1):
        for block in blocks:
            # The contents' entries end in their page numbers, the next one starts with its own.
            lines = [line for line in block if line and ". . ." not in " ".join(w[0] for w in line)]
            texts = [" ".join(w[0] for w in line) for line in lines]
            for text in texts:
                assert text[:1] not in CLOSING, (number, text)
                assert text[-1:] not in OPENING, (number, text)
            # A line that a number runs on from reaches the block's right edge (a
            # paragraph's or a table cell's): the break came where the width ran out.
            edge = max((line[-1][3] for line in lines), default=0)
            for a, b, line in zip(texts, texts[1:], lines):
                em = (line[-1][4] - line[-1][2]) / SERIF_HEIGHT
                if re.search(r"[0-9.]$", a) and re.match(r"[0-9.]", b) and edge - line[-1][3] < 1.2 * em:
                    broken.append((number, a, b))
    assert not broken, broken


def check_beyond(cli, work):
    book = os.path.join(work, "book.pdf")
    done = subprocess.run([cli, "--bars1", "3Φ20", "--id", "𠮷梁😀", "--project", "工程𡈼", "--book", book],
                          capture_output=True)
    assert done.returncode == 0, done.stderr
    words = [w[0] for page in pages_of(book) for block in page for line in block for w in line]
    assert words.count("𠮷梁😀") >= 3 and "工程𡈼" in words, words[:60]


def check_missing(cli, work):
    fonts = os.path.join(work, "no-fonts")
    os.mkdir(fonts)
    book = os.path.join(work, "book.pdf")
    done = subprocess.run([cli, "--bars1", "3Φ20", "--book", book], capture_output=True,
                          env=dict(os.environ, CRACKCHECK_FONT_DIR=fonts))
    assert done.returncode == 1, (done.returncode, done.stderr)
    assert done.stderr.decode() == (f"crackcheck-cli: cannot write '{book}': the font file '{fonts}/uming.ttc' "
                                    "cannot be read: No such file or directory (Debian's package fonts-arphic-uming)\n"), done.stderr.decode()
    assert not os.path.exists(book)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    parser.add_argument("mode", choices=["fonts", "words", "ink", "lines", "beyond", "missing"])
    args = parser.parse_args()
    for tool in ("pdffonts", "pdftotext", "pdftoppm"):
        if shutil.which(tool) is None:
            print(f"{tool} is not installed (scripts/setup.sh installs poppler-utils)")
            return 1
    with tempfile.TemporaryDirectory() as work:
        if args.mode in ("beyond", "missing"):
            {"beyond": check_beyond, "missing": check_missing}[args.mode](args.cli, work)
            return 0
        done, book = make_book(args.cli, work)
        assert done.returncode == 1, (done.returncode, done.stderr)  # the rows that stop
        {"fonts": check_fonts, "words": check_words, "lines": check_lines}.get(
            args.mode, lambda b: check_ink(b, work))(book)
    return 0


if __name__ == "__main__":
    sys.exit(main())
