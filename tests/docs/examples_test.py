#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The documents' examples still run and print what they quote.

Every ```console block of the README and of docs/*.md holds commands, each a
line that starts with "$ " (and the lines after it that a trailing "\\"
continues), each followed by what it prints: its standard output and standard
error as a terminal shows them. A line "…" alone stands for lines left out
(any number, none included). Each document's commands run in order with bash
(pipefail set) in an empty folder of their own, so that a file one command
writes is there for the next, with crackcheck-cli of the build first on the
PATH; each must exit with status 0 and print exactly the lines quoted.

    examples_test.py --cli build/crackcheck-cli SOURCE_ROOT
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

DOCUMENTS = ["README.md", "docs/guide.md", "docs/reference.md", "docs/development.md"]
ELLIPSIS = "…"


def examples(text):
    """(line number, command, expected lines) of each console block's commands."""
    found, block, lines = [], None, text.split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if block is None:
            block = [] if line.strip() == "```console" else None
            continue
        if line.strip() == "```":
            block = None
            continue
        if line.startswith("$ "):
            number, command = i, line[2:]
            while command.endswith("\\") and i < len(lines):
                command += "\n" + lines[i]
                i += 1
            found.append((number, command, []))
        elif found and block is not None:
            found[-1][2].append(line)
    return found


def matches(expected, actual):
    """Whether the lines match, "…" standing for any run of lines."""
    if not expected:
        return not actual
    if expected[0] == ELLIPSIS:
        return any(matches(expected[1:], actual[k:]) for k in range(len(actual) + 1))
    return bool(actual) and expected[0] == actual[0] and matches(expected[1:], actual[1:])


def run_document(path, name, cli_folder):
    with open(path, encoding="utf-8") as f:
        found = examples(f.read())
    failures = 0
    env = dict(os.environ, LC_ALL="C.UTF-8", PATH=cli_folder + os.pathsep + os.environ.get("PATH", ""))
    env.pop("CRACKCHECK_FONT_DIR", None)
    with tempfile.TemporaryDirectory(prefix="crackcheck-examples-") as folder:
        for number, command, expected in found:
            p = subprocess.run(["bash", "-o", "pipefail", "-c", command], cwd=folder, env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
            actual = p.stdout.decode("utf-8", errors="replace").split("\n")
            if actual and actual[-1] == "":
                actual.pop()
            while expected and expected[-1] == "":
                expected = expected[:-1]
            if p.returncode == 0 and matches(expected, actual):
                continue
            failures += 1
            print(f"{name}:{number}: $ {command}")
            print(f"  exit status {p.returncode}; quoted:")
            print("\n".join("    " + line for line in expected))
            print("  printed:")
            print("\n".join("    " + line for line in actual))
    print(f"{name}: {len(found)} examples, {failures} failing")
    return len(found), failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cli", required=True, help="the crackcheck-cli to run")
    parser.add_argument("root", help="the source tree")
    args = parser.parse_args()
    cli_folder = os.path.dirname(os.path.abspath(args.cli))
    total = failing = 0
    for name in DOCUMENTS:
        count, failures = run_document(os.path.join(args.root, name), name, cli_folder)
        total += count
        failing += failures
    if total == 0:
        print("no console examples found: the documents or this script lost their form")
        return 1
    return 1 if failing else 0


if __name__ == "__main__":
    sys.exit(main())
