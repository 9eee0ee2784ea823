#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs crackcheck-cli --code 2002-strict|2010|2024 --capacity --md MD [--nd ND]
--json on many random members (in bending; in 2010 and 2024 half of them under
an axial force) and compares its "capacity" object with the independent models
of capacity_reference.py and capacity_axial_reference.py.

Every value (Mu, x, ξ, ξb, γ0, Md, fc, fy, fy′, α1, β1) must agree to 1e-9
relative and every branch (over-reinforced, x < 2as′, the neutral axis in the
web) and the verdict must be the model's; where a decision lies within 1e-9 of
its limit either side is accepted. Members refused for one capacity input
must be refused with a Chinese message naming the field.

    python3 compare_capacity.py --cli build/crackcheck-cli --count 3000
"""

import argparse
import concurrent.futures
import json
import os
import random
import shlex
import subprocess
import sys
from fractions import Fraction as F

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import capacity_reference as cref  # noqa: E402
import compare_editions as ce  # noqa: E402
import edition_reference as ed  # noqa: E402

TOLERANCE = 1e-9
KEYS = ["Mu", "x", "xi", "xiB", "gamma0", "Md", "fc", "fy", "fyPrime", "alpha1", "beta1"]
BRANCHES = ["overReinforced", "belowTwoAs", "flangeInWeb", "verdict"]
# The steel the design values need: a number, or null where no As suffices.
REQUIRED = ["AsRequired", "AsRequiredNoComp", "AsCompRequired"]
# Members under an axial force.
COMPRESSION_KEYS = ["Nu", "Nd", "gamma0", "e0", "e", "ea", "ei", "Cm", "zetaC", "etaNs", "CmEtaNs", "sigmaS", "phi",
                    "NuAxial", "NuFar", "fc", "fy", "fyPrime", "xiB"]
COMPRESSION_BRANCHES = ["largeEccentricity", "belowTwoAs", "secondOrder", "verdict"]
TENSION_KEYS = ["Nu", "Nd", "gamma0", "fy"]
ECCENTRIC_TENSION_KEYS = ["e0", "e", "x", "xi"]
TENSION_BRANCHES = ["largeEccentricity", "belowTwoAs", "overReinforced", "verdict"]


def args_of(member):
    args = ce.member_to_args({k: v for k, v in member.items() if k not in cref.CAPACITY_KEYS})
    if member.get("capacity") is True:
        args.append("--capacity")
    for key in ("md", "nd", "m1-ratio", "safety-class", "as-comp-area", "bars-comp"):
        if key in member:
            args.append("--%s=%s" % (key, member[key]))
    return args


class Members:
    """Random members in bending with the capacity asked for, Md about Mu."""

    def __init__(self, seed, features):
        self.r = random.Random(seed)
        self.gen = ce.Generator(seed + 1, features)

    def compression_bars(self):
        """--bars-comp: nΦd (or nxd), Φd@s now and then."""
        r = self.r
        d = r.choice([12, 14, 16, 18, 20, 22, 25])
        if r.random() < 0.2:
            return "Φ%d@%d" % (d, r.choice([100, 150, 200]))
        return "%d%s%d" % (r.randint(1, 8), r.choice(["Φ", "x"]), d)

    def axial(self):
        """A member under an axial force, Nd about its Nu."""
        r = self.r
        while True:
            m = self.gen.member()
            if m["load-case"] != "bending" and (m["code"] != "2002-strict" or r.random() < 0.03):
                break
        m["capacity"] = True
        if m["load-case"] != "axial-tension" and r.random() < 0.95:
            m["section"] = "rectangular"
        m["safety-class"] = r.choice(["1", "2", "3"])
        if r.random() < 0.6:
            area = ce.steel_area(m) if "@" not in "".join(m.get("bars%d" % g, "") for g in (1, 2, 3)) else 1000.0
            m["as-comp-area"] = "%.1f" % r.uniform(0, 1.5 * area)
        elif r.random() < 0.5:
            m["bars-comp"] = self.compression_bars()
        if m["load-case"] == "eccentric-compression":
            if r.random() < 0.5:
                m["m1-ratio"] = "%.2f" % r.uniform(-1, 1)
            m["length"] = str(int(int(m.get("b", "200")) * r.uniform(2, 40)))
        h0 = int(m.get("h", "400")) - int(m.get("as", "35"))
        # e0 = 0 now and then: ei = ea, where σs reaches −fy′ and x passes h.
        e0 = r.choice([0, r.uniform(0, 0.05), r.uniform(0, 0.3), r.uniform(0.3, 3), r.uniform(0.3, 3)]) * h0
        m["nd"] = "100"
        if m["load-case"] != "axial-tension":
            m["md"] = "%.3f" % (100 * e0 / 1000)
        try:
            want = cref.compute(m)
        except (ed.NotModelled, cref.ax.NotModelled):
            return m
        c = want.get("capacity")
        if c is not None and c["Nu"] > 0:
            strip = float(want.get("b", 1000)) / 1000 if m.get("kind") in ed.STRIP_KINDS else 1.0
            nd = max(0.01, float(c["Nu"]) / 1000 / float(c["gamma0"]) / strip * r.uniform(0.8, 1.2))
            m["nd"] = "%.2f" % nd
            if m["load-case"] != "axial-tension":
                m["md"] = "%.3f" % (nd * e0 / 1000)
        return m

    def member(self):
        r = self.r
        if r.random() < 0.5:
            return self.axial()
        while True:
            slabs = self.gen.features.get("slabs") and r.random() < 0.2
            m = self.gen.slab() if slabs else self.gen.member()
            if m["load-case"] == "bending":
                break
        m["capacity"] = True
        if ed.has_top_flange(m.get("section", "rectangular")) and r.random() < 0.6:
            # A narrow, thin flange: the neutral axis in the web now and then.
            m["bf-top"] = str(int(m.get("b", "200")) + r.randint(0, 400))
            m["hf-top"] = str(r.randint(40, 120))
        m["safety-class"] = r.choice(["1", "2", "3"])
        pick = r.random()
        area = ce.steel_area(m) if "@" not in "".join(m.get("bars%d" % g, "") for g in (1, 2, 3)) else 1000.0
        if pick < 0.25:
            m["as-comp-area"] = "%.1f" % r.uniform(0, 1.2 * area)  # x < 2as′ now and then
        elif pick < 0.3:
            m["as-comp-area"] = str(int(round(area)))  # x ≤ 0
        elif pick < 0.45:
            m["bars-comp"] = self.compression_bars()
        m["md"] = "1"
        try:
            want = cref.compute(m)
        except ed.NotModelled:
            return m
        c = want.get("capacity")
        if c is not None:
            mu = float(c["Mu"]) / 1.0e6 / float(c["gamma0"])
            strip = float(want.get("b", 1000)) / 1000 if m.get("kind") in ed.STRIP_KINDS else 1.0
            m["md"] = "%.2f" % max(0.01, mu / strip * r.uniform(0.8, 1.2))
        return m

    def refused(self):
        """A member valid but for one capacity input."""
        r = self.r
        m = self.member()
        kind = r.choice(["missing", "md", "area"])
        force = m["load-case"] != "bending"
        if kind == "missing":
            m.pop("nd" if force and r.random() < 0.5 else "md", None)
        elif kind == "md":
            if force:
                m["nd"] = r.choice(["0", "-10"])
            else:
                m["md"] = r.choice(["0", "-10"])
        elif r.random() < 0.7:
            m["as-comp-area"] = "-%d" % r.randint(1, 500)
        else:
            m["bars-comp"] = self.compression_bars()
            m["as-comp-area"] = str(r.randint(1, 500))
        return m


def close(got, want):
    if not isinstance(got, (int, float)) or isinstance(got, bool):
        return False
    return abs(F(got) - want) <= max(TOLERANCE * abs(want), F(1, 10**300))


def borderline(want):
    return any(abs(a - b) <= TOLERANCE * max(abs(a), abs(b)) for _, a, b in want["decisions"])


def check(cli, member):
    """(command line, list of differences)."""
    want = cref.compute(member)
    args = args_of(member)
    command = "crackcheck-cli " + " ".join(shlex.quote(a) for a in args)
    p = subprocess.run([cli] + args, capture_output=True, timeout=60)
    out = p.stdout.decode("utf-8", "replace")
    if want["usage"]:
        return command, [] if p.returncode == 2 else [("exit status", 2, p.returncode)]
    try:
        got = json.loads(out)
    except ValueError:
        return command, [("output", "JSON", out[:200] + p.stderr.decode("utf-8", "replace")[:200])]
    diffs = []
    if want["error"]:
        message = got.get("error") or ""
        if p.returncode != 1:
            diffs.append(("exit status", 1, p.returncode))
        if not ce.chinese(message):
            diffs.append(("error", "a message in Chinese (%s)" % want["reason"], message))
        names = want.get("capacityNames") or [ed.REFUSAL_FIELD.get(want["reason"], "")]
        if not any(n in message for n in names):
            diffs.append(("error", "a message naming %s" % names, message))
        if got.get("capacity") is not None:
            diffs.append(("capacity", None, got.get("capacity")))
        return command, diffs
    c = got.get("capacity")
    w = want["capacity"]
    if not isinstance(c, dict):
        return command, diffs + [("capacity", "an object", c)]
    if borderline(w):
        return command, diffs
    load = member["load-case"]
    if load == "bending":
        keys, branches = KEYS, BRANCHES
    elif load == "eccentric-compression":
        keys, branches = COMPRESSION_KEYS + ([] if w["belowTwoAs"] else ["x", "xi"]), COMPRESSION_BRANCHES
    elif load == "axial-tension":
        keys, branches = TENSION_KEYS, ["verdict"]
    else:
        keys, branches = TENSION_KEYS + ECCENTRIC_TENSION_KEYS, TENSION_BRANCHES
    for key in keys:
        if not close(c.get(key), w[key]):
            diffs.append(("capacity." + key, float(w[key]), c.get(key)))
    for key in branches:
        if c.get(key) != w[key]:
            diffs.append(("capacity." + key, w[key], c.get(key)))
    for key in REQUIRED:
        if w[key] is None:
            if c.get(key) is not None:
                diffs.append(("capacity." + key, None, c.get(key)))
        elif not close(c.get(key), w[key]):
            diffs.append(("capacity." + key, float(w[key]), c.get(key)))
    if got.get("checks", {}).get("capacity") != w["verdict"]:
        diffs.append(("checks.capacity", w["verdict"], got.get("checks", {}).get("capacity")))
    return command, diffs


def branch_of(want):
    c = want["capacity"]
    if c is None:
        return "usage" if want["usage"] else "error" if want["error"] else "none"
    if "largeEccentricity" in c or "phi" in c:
        if "phi" in c:
            name = "compression %s%s%s%s%s" % ("large" if c["largeEccentricity"] else "small",
                                                " 2as'" if c["belowTwoAs"] else "", " eta" if c["secondOrder"] else "",
                                                " -fy'" if c["atCompressionYield"] else "",
                                                " x=h" if c["beyondH"] else "")
        else:
            name = "tension %s%s%s" % ("large" if c["largeEccentricity"] else "small", " 2as'" if c["belowTwoAs"] else "",
                                       " over" if c["overReinforced"] else "")
        return name + " " + c["verdict"]
    if "phi" not in c and "e0" not in c and "Nd" in c:
        return "axial tension " + c["verdict"]
    name = "over" if c["overReinforced"] else "2as'" if c["belowTwoAs"] else "web" if c["flangeInWeb"] else "rect"
    return name + " " + c["verdict"]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cli", required=True)
    ap.add_argument("--count", type=int, default=3000, help="random members of each edition")
    ap.add_argument("--seed", type=int, default=20240801)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--show", type=int, default=10)
    opts = ap.parse_args()

    problems = cref.self_check()
    for p in problems:
        print("capacity model self-check:", p)
    if problems:
        return 1
    probed = ce.probe(opts.cli)
    if isinstance(probed, str):
        print(probed)
        return 1
    features, _ = probed
    gen = Members(opts.seed, features)
    members = []
    per_code = {code: 0 for code in ed.CODES}
    i = 0
    while min(per_code.values()) < opts.count:
        m = gen.refused() if i % 25 == 24 else gen.member()
        i += 1
        try:
            cref.compute(m)
        except (ed.NotModelled, cref.ax.NotModelled):
            continue
        if per_code[m["code"]] < opts.count:
            per_code[m["code"]] += 1
            members.append(m)
    mismatches = 0
    branches = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, opts.jobs)) as pool:
        for member, (command, diffs) in zip(members, pool.map(lambda m: check(opts.cli, m), members)):
            key = (member["code"], branch_of(cref.compute(member)))
            branches[key] = branches.get(key, 0) + 1
            if not diffs:
                continue
            mismatches += 1
            if mismatches <= opts.show:
                print("MISMATCH:\n  %s" % command)
                for where, expected, actual in diffs:
                    print("  %s: expected %r, actual %r" % (where, expected, actual))
    print("%d members with the capacity checked (%s), %d mismatches" % (
        len(members), ", ".join("%s %d" % kv for kv in sorted(per_code.items())), mismatches))
    print("  " + ", ".join("%s %s %d" % (c, v, n) for (c, v), n in sorted(branches.items(), key=str)))
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
