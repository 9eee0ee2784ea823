#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs crackcheck-cli --code 2002-strict|2010 --deflection --json on many random
flexural members and compares its "deflection" object with the independent
model of deflection_reference.py.

Every value (Ec, αE, ρ, ρ′, Bs, θ, B, S, f, flim) must agree to 1e-9
relative, and the verdict must be the model's; where f lies within 1e-9 of
flim either verdict is accepted. Members refused for one deflection input
must be refused with a Chinese message naming the field.

    python3 compare_deflection.py --cli build/crackcheck-cli --count 3000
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
import compare_editions as ce  # noqa: E402
import deflection_reference as dref  # noqa: E402
import edition_reference as ed  # noqa: E402

TOLERANCE = 1e-9
KEYS = ["Ec", "alphaE", "rho", "rhoPrime", "Bs", "theta", "B", "S", "f", "fLim"]
DEFLECTION_OPTIONS = ["support", "deflection-coefficient", "as-comp-area", "mq", "deflection-limit", "camber"]


def args_of(member):
    args = ce.member_to_args({k: v for k, v in member.items() if k not in dref.DEFLECTION_KEYS})
    if member.get("deflection") is True:
        args.append("--deflection")
    for key in DEFLECTION_OPTIONS:
        if key in member:
            value = member[key]
            args.append("--%s=%s" % (key, value))
    return args


class Members:
    """Random flexural members with the deflection check asked for."""

    def __init__(self, seed, features):
        self.r = random.Random(seed)
        self.gen = ce.Generator(seed + 1, features)

    def span(self, m, cantilever):
        r = self.r
        pick = r.random()
        edges = [3500, 4500] if cantilever else [7000, 9000]
        if pick < 0.08:
            return str(r.choice(edges))  # on a band's edge
        if pick < 0.5:
            return str(int(int(m["h"]) * r.uniform(6, 25)))
        return "%.1f" % r.uniform(1500, 6000 if cantilever else 13000)

    def member(self):
        r = self.r
        while True:
            # Now and then a slab or a wall in bending on its strip, bars by spacing.
            slabs = self.gen.features.get("slabs") and r.random() < 0.2
            m = self.gen.slab() if slabs else self.gen.member()
            if m["load-case"] == "bending":
                break
        m["deflection"] = True
        m["support"] = r.choice(list(dref.SUPPORTS))
        cantilever = dref.SUPPORTS[m["support"]][1]
        m["length"] = self.span(m, cantilever)
        if r.random() < 0.15:
            m["deflection-coefficient"] = "%.4f" % r.uniform(0.04, 0.2)
        area = ce.steel_area(m) if "@" not in "".join(m.get("bars%d" % g, "") for g in (1, 2, 3)) else 1000.0
        pick = r.random()
        if pick < 0.1:
            m["as-comp-area"] = str(int(round(area)))  # about ρ′ = ρ
        elif pick < 0.55:
            m["as-comp-area"] = "%.1f" % r.uniform(0, 1.6 * area)
        if m["code"] == "2002-strict" and r.random() < 0.6:
            mk = float(m["mk"])
            m["mq"] = "%.2f" % (abs(mk) * r.uniform(0.3, 1.0))
            if float(m["mq"]) > mk:
                m["mq"] = m["mk"]
        m["deflection-limit"] = r.choice(list(dref.LIMITS))
        if r.random() < 0.2:
            m["camber"] = "%.1f" % r.uniform(0, 15)
        return m

    def refused(self):
        """A member valid but for one deflection input."""
        r = self.r
        m = self.member()
        kind = r.choice(["length", "coefficient", "area", "mq", "camber"])
        if kind == "length":
            m["length"] = r.choice(["0", "-3000"])
        elif kind == "coefficient":
            m["deflection-coefficient"] = r.choice(["0", "-0.1"])
        elif kind == "area":
            m["as-comp-area"] = "-%d" % r.randint(1, 500)
        elif kind == "mq":
            m["code"] = "2002-strict"
            if m["steel"] not in ed.STEELS["2002-strict"]:
                m["steel"] = "HRB335"
            m.pop("surface", None)
            m.pop("surface-mesh", None)
            if m.get("c"):
                # 2002 measures its c to the tension bars: the concrete cover
                # to the stirrup is the 2010 editions' input.
                m["cover"] = str(int(m.pop("c")) + int(m.pop("stirrup", "0") or 0))
            if m.get("environment") not in ed.W_LIMITS["2002-strict"]:
                m["environment"] = "1"
            m["mq"] = "%.2f" % (abs(float(m["mk"])) * r.uniform(1.01, 2) + 0.01)
        else:
            m["camber"] = "-%.1f" % r.uniform(0.1, 10)
        return m


def close(got, want):
    if not isinstance(got, (int, float)) or isinstance(got, bool):
        return False
    return abs(F(got) - want) <= max(TOLERANCE * abs(want), F(1, 10**300))


def check(cli, member):
    """(command line, list of differences)."""
    want = dref.compute(member)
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
        names = want.get("deflectionNames") or [ed.REFUSAL_FIELD.get(want["reason"], "")]
        if not any(n in message for n in names):
            diffs.append(("error", "a message naming %s" % names, message))
        if got.get("deflection") is not None:
            diffs.append(("deflection", None, got.get("deflection")))
        return command, diffs
    if p.returncode not in (0,):
        diffs.append(("exit status", 0, p.returncode))
    d = got.get("deflection")
    w = want["deflection"]
    if not isinstance(d, dict):
        return command, diffs + [("deflection", "an object", d)]
    for key in KEYS:
        if not close(d.get(key), w[key]):
            diffs.append(("deflection." + key, float(w[key]), d.get(key)))
    if d.get("verdict") != w["verdict"]:
        near = abs(w["f"] - w["fLim"]) <= TOLERANCE * abs(w["fLim"])
        if not near:
            diffs.append(("deflection.verdict", w["verdict"], d.get("verdict")))
    return command, diffs


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cli", required=True)
    ap.add_argument("--count", type=int, default=3000, help="random flexural members of each edition")
    ap.add_argument("--seed", type=int, default=20150901)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--show", type=int, default=10)
    opts = ap.parse_args()

    problems = dref.self_check()
    for p in problems:
        print("deflection model self-check:", p)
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
            dref.compute(m)
        except ed.NotModelled:
            continue
        if per_code[m["code"]] < opts.count:
            per_code[m["code"]] += 1
            members.append(m)
    mismatches = 0
    verdicts = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, opts.jobs)) as pool:
        for member, (command, diffs) in zip(members, pool.map(lambda m: check(opts.cli, m), members)):
            want = dref.compute(member)
            key = (member["code"], "usage" if want["usage"] else "error" if want["error"] else
                   (want["deflection"] or {}).get("verdict"))
            verdicts[key] = verdicts.get(key, 0) + 1
            if not diffs:
                continue
            mismatches += 1
            if mismatches <= opts.show:
                print("MISMATCH:\n  %s" % command)
                for where, expected, actual in diffs:
                    print("  %s: expected %r, actual %r" % (where, expected, actual))
    print("%d flexural members (%s), %d mismatches" % (
        len(members), ", ".join("%s %d" % kv for kv in sorted(per_code.items())), mismatches))
    print("  " + ", ".join("%s %s %d" % (c, v, n) for (c, v), n in sorted(verdicts.items(), key=str)))
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
