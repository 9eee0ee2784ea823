#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The folders' layering, as "Where a change goes" in docs/development.md states it:
each folder includes only the folders below it.

    runtime/ <- design/ <- sketch/, checks/ <- book/ <- presenter/ <- app/, win/
    cli/ over checks/ and book/, never presenter/

and only app/ includes Qt, only win/ and runtime/platform_windows.cpp
include <windows.h>. Prints each include that breaks a rule with its file and
line; exit status 1 when there is one.

    layering_test.py [SOURCE_DIR]
"""
import os
import re
import sys

BELOW = {
    "runtime": set(),
    "design": {"runtime"},
    "sketch": {"runtime", "design"},
    "checks": {"runtime", "design", "sketch"},
    "book": {"runtime", "design", "sketch", "checks"},
    "presenter": {"runtime", "design", "sketch", "checks", "book"},
    "app": {"runtime", "design", "sketch", "checks", "book", "presenter"},
    "win": {"runtime", "design", "sketch", "checks", "book", "presenter"},
    "cli": {"runtime", "design", "sketch", "checks", "book"},
}
OWN = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')
QT = re.compile(r"^\s*#\s*include\s+<Q[A-Za-z]*>")
WINDOWS = re.compile(r"^\s*#\s*include\s+<windows\.h>", re.IGNORECASE)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    broken = []
    checked = 0
    for folder, allowed in BELOW.items():
        for dirpath, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                shown = os.path.relpath(path, root)
                checked += 1
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        m = OWN.match(line)
                        if m and m.group(1) != folder and m.group(1) in BELOW and m.group(1) not in allowed:
                            broken.append(f"{shown}:{number}: {folder}/ includes {m.group(1)}/: {line.strip()}")
                        if QT.match(line) and folder != "app":
                            broken.append(f"{shown}:{number}: Qt outside app/: {line.strip()}")
                        if WINDOWS.match(line) and folder != "win" and shown != os.path.join("runtime", "platform_windows.cpp"):
                            broken.append(f"{shown}:{number}: Win32 outside win/: {line.strip()}")
    for b in broken:
        print(b)
    if checked == 0:
        print(f"layering_test.py: no sources under {root}")
        return 1
    print(f"layering_test.py: {checked} files, {len(broken)} includes against the layering")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
