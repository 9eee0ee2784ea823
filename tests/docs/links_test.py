#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every link of the README and of docs/*.md leads somewhere: a file of the
tree (a picture, another document) and, after a "#", a heading of it, named
as GitHub names headings (lower case, punctuation dropped, blanks as "-", a
repeated heading numbered "-1", "-2" …). Links to other sites are left alone.

    links_test.py SOURCE_ROOT
"""
import glob
import os
import re
import sys

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
FENCE = re.compile(r"^\s*```")


def prose(text):
    """The lines outside fenced blocks, with the code spans blanked."""
    lines, fenced = [], False
    for line in text.split("\n"):
        if FENCE.match(line):
            fenced = not fenced
            continue
        lines.append("" if fenced or line.startswith("    ") else re.sub(r"`[^`]*`", "", line))
    return lines


def anchors(path):
    found, seen = set(), {}
    with open(path, encoding="utf-8") as f:
        for line in prose(f.read()):
            m = re.match(r"^#+\s+(.*?)\s*$", line)
            if not m:
                continue
            slug = re.sub(r"[^\w\- ]", "", m.group(1).lower()).replace(" ", "-")
            n = seen.get(slug, 0)
            seen[slug] = n + 1
            found.add(slug if n == 0 else f"{slug}-{n}")
    return found


def main():
    root = sys.argv[1]
    documents = [os.path.join(root, "README.md")] + sorted(glob.glob(os.path.join(root, "docs", "*.md")))
    failures = checked = 0
    for document in documents:
        with open(document, encoding="utf-8") as f:
            lines = prose(f.read())
        for number, line in enumerate(lines, 1):
            for target in LINK.findall(line):
                if re.match(r"^[a-z]+:", target):
                    continue
                checked += 1
                name, _, anchor = target.partition("#")
                path = os.path.normpath(os.path.join(os.path.dirname(document), name)) if name else document
                where = f"{os.path.relpath(document, root)}:{number}: ({target})"
                if not os.path.exists(path):
                    print(f"{where}: no file {os.path.relpath(path, root)}")
                    failures += 1
                elif anchor and (not path.endswith(".md") or anchor not in anchors(path)):
                    print(f"{where}: no heading #{anchor} in {os.path.relpath(path, root)}")
                    failures += 1
    print(f"{checked} links, {failures} leading nowhere")
    return 1 if failures or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
