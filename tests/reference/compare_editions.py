#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs crackcheck-cli --code 2002-strict|2010 --json on many random members and
compares every value the independent model in edition_reference.py gives
(As, deq, νi, Es, ftk, αcr, h0, cs, e0, Ate, ρte, ηs, e, γf′, z, σs, ψ, ωmax),
ωlim, the verdict, the refusals with their words, the usage errors and, where
the program gives "warnings", the one for a steel stress above fyk.

    compare_editions.py --cli path/to/crackcheck-cli [--count N] [--slabs N] [--seed S] [--jobs J]

The members are drawn with a fixed seed over both editions, the four load
cases, the four sections, the steel grades with and without --surface, both
ψ choices, each edition's environment classes, the member types, the surface
mesh and an occasional --wlim, plus the model's named rows (worked examples,
the l0/h = 14 and e0/h0 = 0.55 boundaries, νi, the classes, the member types,
exempt, refused and accepted members), and with --slabs slabs and walls on
their strips with bars by spacing; each mismatch is printed with the
row's name and the command line that reproduces it.  Values must agree to
1e-9 relative.  Where the model's exact value lies within 1e-9 of a threshold
(e0/h0 = 0.55, σs = 0, ωmax = ωlim) but not on it, the member is reported as
near a threshold and either side is accepted.

Behaviours the program does not have yet (told by probes: νi from the grade,
the classes of each edition, --member-type) are left out of the random
members and their named rows are listed as skipped.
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

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import edition_reference as ed  # noqa: E402

TOLERANCE = 1e-9
NEAR = F(1, 10**9)

DIAMETERS = [6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40]

# Each value the model gives and where the command line's JSON holds it:
# (model key, JSON object, JSON key). Compared whenever the model has the value.
VALUES = [
    ("AsShown", "data", "As"), ("deq", "data", "deq"), ("nu", "data", "nu"), ("Es", "data", "Es"),
    ("ftk", "data", "ftk"), ("alphaCr", "data", "alphaCr"), ("h0", "data", "h0"),
    ("cs", "clauseSteps", "cs"), ("e0", "clauseSteps", "e0"), ("Ate", "data", "Ate"),
    ("rhoTe", "data", "rhoTe"), ("etaS", "clauseSteps", "etaS"), ("e", "clauseSteps", "e"),
    ("gammaF", "data", "gammaF"), ("z", "clauseSteps", "z"), ("sigmaSk", "data", "sigmaSk"),
    ("psi", "data", "psi"), ("wMax", "data", "wMax"), ("rho", "data", "rho"), ("rhoMin", "data", "rhoMin"),
]

# Option order on the command line: the options every program with the two
# clause editions reads (other scripts make batch columns of them), then
# those of the member types.
OPTION_ORDER = ["code", "environment", "wlim", "load-case", "concrete", "steel", "section", "surface",
                "psi", "bars1", "bars2", "bars3", "as", "as-comp", "b", "h", "bf-top", "hf-top",
                "bf-bottom", "hf-bottom", "mk", "nk", "cover", "c", "stirrup", "length"]
MEMBER_TYPE_OPTIONS = ["member-type", "surface-mesh", "kind"]

# The spacings slabs and walls are drawn with, mm: the usual ones and, now and
# then, any spacing from 70 to 320.
SPACINGS = [100, 110, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200, 220, 250, 300]


def member_to_args(member):
    args = ["--json"]
    for key in OPTION_ORDER + MEMBER_TYPE_OPTIONS:
        if key in member:
            value = member[key]
            if value is True:
                args.append("--" + key)  # a flag
            elif value is False:
                pass
            elif value.startswith("-"):
                args.append("--%s=%s" % (key, value))  # not read as an option
            else:
                args += ["--" + key, value]
    return args


def command_line(member):
    return "crackcheck-cli " + " ".join(shlex.quote(a) for a in member_to_args(member))


def steel_area(member):
    area = 0.0
    for g in (1, 2, 3):
        text = member.get("bars%d" % g, "").replace("x", "Φ")
        if text:
            n, d = text.split("Φ")
            area += int(n) * 3.14 * 0.25 * int(d) ** 2
    return area


# The classes both editions have, in every program.
COMMON_CLASSES = [c for c in ed.ENVIRONMENTS["2010"] if c in ed.ENVIRONMENTS["2002-strict"]]


class Generator:
    """Random members. With the features of the program under comparison it
    draws every behaviour the program has, usage errors included; without
    (for scripts that compare two programs with each other) it draws members
    any program with the two clause editions reads alike: --surface always
    the grade's, the classes both editions have, no member types."""

    def __init__(self, seed, features=None):
        self.r = random.Random(seed)
        self.portable = features is None
        self.features = dict(ed.FEATURES, nuFromGrade=False, memberTypes=False,
                             classesPerEdition=False) if features is None else features

    def decimals(self, x, lo=1, hi=3):
        return "%.*f" % (self.r.randint(lo, hi), x)

    def bars(self, m):
        """One to three bar groups giving a ρte of about 0.004 to 0.05, so that
        most members stay clear of the 0.01 floor and Ate shows in ωmax."""
        r = self.r
        b, h = int(m["b"]), int(m["h"])
        section = m["section"]
        flange_top = (int(m["bf-top"]) - b) * int(m["hf-top"]) if ed.has_top_flange(section) else 0
        flange_bottom = (int(m["bf-bottom"]) - b) * int(m["hf-bottom"]) if ed.has_bottom_flange(section) else 0
        if m["load-case"] == "axial-tension":
            ate = b * h + flange_top + flange_bottom
        else:
            ate = 0.5 * b * h + flange_bottom
        groups = r.choice([1, 1, 2, 2, 3])
        counts = [r.randint(1, 6) for _ in range(groups)]
        ideal = (ate * r.uniform(0.004, 0.05) / sum(counts) / 0.785) ** 0.5
        slots = r.sample([1, 2, 3], groups) if r.random() < 0.2 else [1, 2, 3][:groups]
        out = {}
        for g, n in zip(slots, counts):
            d = min(DIAMETERS, key=lambda x: abs(x - ideal * r.uniform(0.8, 1.25)))
            out["bars%d" % g] = ("%dx%d" if r.random() < 0.2 else "%dΦ%d") % (n, d)
        return out

    def geometry(self, m):
        r = self.r
        section = m["section"]
        b = r.randint(150, 1000)
        h = r.randint(200, 1500)
        m["b"], m["h"] = str(b), str(h)
        m["as"] = str(r.randint(25, 90))
        m["as-comp"] = str(r.randint(25, 90))
        for top, have in (("top", ed.has_top_flange(section)), ("bottom", ed.has_bottom_flange(section))):
            if have:
                wide = b if r.random() < 0.05 else b + r.randint(1, 1500)
                m["bf-" + top] = str(wide)
                m["hf-" + top] = str(r.randint(40, min(300, h // 2)))
            elif r.random() < 0.5:
                # A flange the section does not have: any value, even one the
                # program would refuse for a flange it has.
                m["bf-" + top] = str(r.choice([0, b - 1, r.randint(-100, 3000)]))
                m["hf-" + top] = str(r.choice([0, -1, h + 1, r.randint(-100, 2000)]))
        h0 = h - int(m["as"])
        if ed.has_top_flange(section):
            x = r.random()
            if x < 0.15:
                # An upper flange at its 0.2*h0 limit.
                m["hf-top"] = str(min(h // 2, max(1, round(0.2 * h0) + r.randint(-1, 1))))
            elif x < 0.3:
                # A wide, deep upper flange: γf' above 1 lifts z to its cap.
                m["bf-top"] = str(int(b * r.uniform(5, 9)))
                m["hf-top"] = str(min(h // 2, round(0.2 * h0) + r.randint(0, 40)))

    def surface(self, m):
        """--surface: left out (the grade decides), the grade's own or, now and
        then, one that contradicts it (a usage error); any of the two when
        the program reads it as given."""
        r = self.r
        if self.portable:
            m["surface"] = ed.grade_surface(m["steel"])
            return
        if not self.features["nuFromGrade"]:
            m["surface"] = r.choice(ed.SURFACES)
            return
        x = r.random()
        if x < 0.3:
            m["surface"] = ed.grade_surface(m["steel"])
        elif x < 0.33:
            m["surface"] = "ribbed" if ed.plain_grade(m["steel"]) else "plain"

    def environment(self, m):
        r = self.r
        f = self.features
        classes = ed.ENVIRONMENTS[m["code"]] if f["classesPerEdition"] else ed.ENVIRONMENTS["2010"]
        if self.portable:
            classes = COMMON_CLASSES
        if r.random() < 0.9:
            m["environment"] = r.choice(classes)
            if f["classesPerEdition"] and r.random() < 0.01:
                # A class of the other edition: a usage error.
                other = set(ed.ENVIRONMENTS["2010"]) ^ set(ed.ENVIRONMENTS["2002-strict"])
                m["environment"] = r.choice(sorted(c for c in other if c not in classes))

    def member_type(self, m):
        """A member type now and then; crane loads and the surface mesh on
        beams (flexural members), the mesh also refused in 2002 now and then."""
        r = self.r
        if not self.features["memberTypes"]:
            return
        bending = m["load-case"] == "bending"
        if r.random() < 0.35:
            # Crane loads mostly on flexural members; on others they are refused.
            kinds = ["general", "crane-fatigue", "truss", "roof-beam"] + (["crane"] * 2 if bending else [])
            m["member-type"] = r.choice(kinds)
            if not bending and r.random() < 0.03:
                m["member-type"] = "crane"
        if m.get("member-type") != "crane":
            if (m["code"] in ed.SURFACE_MESH_CODES and r.random() < (0.15 if bending else 0.01)) or r.random() < 0.01:
                m["surface-mesh"] = True

    def member(self):
        r = self.r
        code = r.choice(ed.CODES)
        m = {
            "code": code,
            "load-case": r.choice(ed.LOAD_CASES),
            "concrete": r.choice(sorted(ed.FTK)),
            "steel": r.choice(ed.STEELS[code]),
            "section": r.choice(ed.SECTIONS),
        }
        if code == "2024" and r.random() < 0.02:
            m["steel"] = r.choice(ed.REMOVED_2024[:1])  # refused by 4.2.1
        m["psi"] = "1.0" if r.random() < 0.25 else "auto"
        self.surface(m)
        self.environment(m)
        self.member_type(m)
        if r.random() < 0.1:
            m["wlim"] = "%.2f" % r.uniform(0.1, 0.45)
        self.geometry(m)
        m.update(self.bars(m))
        m["cover"] = str(r.randint(10, 80))
        self.concrete_cover(m, code, stirrup_needed=True)
        h = int(m["h"])
        if r.random() < 0.1:
            m["length"] = str(14 * h)
        else:
            m["length"] = str(int(h * r.uniform(4, 28)))
        self.loads(m)
        return m

    def concrete_cover(self, m, code, stirrup_needed):
        """Now and then, in 2010 and 2024, the concrete cover c of 8.2.1 and
        the stirrup (a strip's distribution bar, which may be left out) in
        place of cs, drawn so that c + the diameter is near the cs drawn."""
        r = self.r
        if code not in ("2010", "2024") or r.random() >= 0.2:
            return
        cs = int(m.pop("cover"))
        stirrup = r.choice([6, 8, 10, 12]) if stirrup_needed or r.random() < 0.6 else None
        m["c"] = str(max(cs - (stirrup or 0), 5))
        if stirrup is not None:
            m["stirrup"] = str(stirrup)

    def loads(self, m):
        """Loads aimed at an ωmax of 0.03 to 0.65 mm.  σs is proportional to
        the load for a fixed e0, so the model's answer for a unit load gives
        ρte and deq, and the stress for the aimed ωmax follows from
        ωmax = αcr·ψ·σs/Es·(1.9·cs + 0.08·deq/ρte) with ψ inside its bounds."""
        r = self.r
        load = m["load-case"]
        h0 = int(m["h"]) - int(m["as"])
        e0 = None
        if load == "bending":
            m["nk"] = str(r.randint(0, 500))  # not used
            unit = dict(m, mk="1")
        elif load == "axial-tension":
            m["mk"] = str(r.randint(-50, 500))  # not used
            unit = dict(m, nk="1")
        else:
            if load == "eccentric-tension":
                e0 = r.uniform(0.005, 3) * h0
                if r.random() < 0.03:
                    e0 = -e0  # a moment of the other sign: refused
            else:
                e0 = r.uniform(0.35, 4) * h0
            unit = dict(m, nk="1", mk=repr(e0 / 1000))
        u = ed.compute(unit, self.features)
        if u["usage"] or u["error"] or u.get("sigmaSk") is None or u["sigmaSk"] <= 0:
            scale = r.uniform(10, 3000)
        else:
            scale = self.stress_for(r.uniform(0.03, 0.65), m, u) / float(u["sigmaSk"])
        if load == "bending":
            if r.random() < 0.03:
                scale = -scale  # a moment of the other sign: refused
            m["mk"] = self.decimals(scale)
        elif load == "axial-tension":
            m["nk"] = self.decimals(scale)
        else:
            m["nk"] = self.decimals(scale, 1, 2)
            m["mk"] = self.decimals(float(m["nk"]) * e0 / 1000)

    @staticmethod
    def stress_for(w, m, u):
        rho = float(u["rhoTe"])
        cs = min(max(int(u["cs"]), 20), 65)  # the model's, from cs or from c and the stirrup
        k = float(ed.ALPHA_CR[m["code"]][m["load-case"]] / ed.steel_es(m["steel"])
                  * (F("1.9") * cs + F("0.08") * u["deq"] / u["rhoTe"]))
        if m["psi"] == "1.0":
            return w / k
        c = 0.65 * float(ed.FTK[m["concrete"]]) / rho
        for psi in (1.0, 0.2):
            s = w / (psi * k)
            if (1.1 - c / s >= 1.0) if psi == 1.0 else (1.1 - c / s <= 0.2):
                return s
        return (w / k + c) / 1.1

    def slab(self):
        """A slab or a wall on its strip: bars by spacing (one or two groups,
        now and then a counted group beside them), b left to its one-metre
        default or given, bending for slabs; bending, eccentric compression
        or eccentric tension for walls (basement and tank walls)."""
        r = self.r
        code = r.choice(ed.CODES)
        kind = r.choice(["slab", "slab", "wall", "ground-slab"])
        load = "bending" if kind in ed.SLAB_KINDS else r.choice(["bending", "bending", "eccentric-compression",
                                                           "eccentric-tension"])
        steel = r.choice(ed.STEELS[code])
        m = {
            "code": code, "kind": kind, "load-case": load, "concrete": r.choice(sorted(ed.FTK)),
            "steel": steel, "section": "rectangular", "psi": "1.0" if r.random() < 0.1 else "auto",
            "surface": ed.grade_surface(steel),
        }
        self.environment(m)
        if self.features["memberTypes"] and r.random() < 0.02:
            # The mesh and the crane factor are for beams: on a strip, usage errors.
            if code in ed.SURFACE_MESH_CODES and r.random() < 0.5:
                m["surface-mesh"] = True
            else:
                m["member-type"] = "crane"
        h = {"slab": r.randint(80, 250), "ground-slab": r.randint(200, 1200)}.get(kind, r.randint(150, 600))
        m["h"] = str(h)
        b = 1000
        if r.random() < 0.15:
            b = r.choice([500, 750, 1200, 1500, r.randint(300, 2000)])
            m["b"] = str(b)
        cover = r.randint(10, 50)
        m["cover"] = str(cover)
        m["as"] = str(cover + r.randint(4, 16))
        self.concrete_cover(m, code, stirrup_needed=False)
        m["as-comp"] = str(r.randint(15, 60))
        m["length"] = str(int(h * r.uniform(4, 28)))
        groups = r.choice([1, 1, 1, 2, 2, 3])
        slots = r.sample([1, 2, 3], groups)
        for i, g in enumerate(slots):
            d = r.choice([6, 8, 8, 10, 10, 12, 12, 14, 16, 18, 20, 22, 25])
            if i > 0 and r.random() < 0.2:
                m["bars%d" % g] = "%dΦ%d" % (r.randint(1, 6), d)  # a counted group beside
                continue
            spacing = r.choice(SPACINGS) if r.random() < 0.85 else r.randint(70, 320)
            form = r.choice(["Φ%d@%d", "Φ%d@%d", "%d@%d", "φ%d@%d"])
            m["bars%d" % g] = form % (d, spacing)
        if not any(m.get("bars%d" % g, "").count("@") for g in (1, 2, 3)):
            m["bars1"] = "Φ12@150"
        self.loads(m)
        return m

    def refused(self):
        """A member valid but for one field the program refuses."""
        r = self.r
        while True:
            m = self.member()
            h, b = int(m["h"]), int(m["b"])
            section, load = m["section"], m["load-case"]
            kinds = ["b", "h", "as", "as-comp"]
            if ed.has_top_flange(section):
                kinds += ["bf-top", "hf-top", "heights"]
            if ed.has_bottom_flange(section):
                kinds += ["bf-bottom", "hf-bottom", "heights"]
            if load in ed.ECCENTRIC:
                kinds.append("as+as'")
            if load != "bending":
                kinds.append("nk")
            if load == "eccentric-compression":
                kinds.append("length")
            if load != "axial-tension":
                kinds.append("mk")
            kind = r.choice(kinds)
            if kind in ("b", "h"):
                m[kind] = str(r.choice([0, -r.randint(1, 500)]))
            elif kind in ("as", "as-comp"):
                m[kind] = str(r.choice([-1, h, h + r.randint(1, 100)]))
            elif kind.startswith("bf"):
                m[kind] = str(b - r.randint(1, 100))
            elif kind.startswith("hf"):
                m[kind] = str(r.choice([0, -r.randint(1, 50)]))
            elif kind == "heights":
                if ed.has_top_flange(section) and ed.has_bottom_flange(section):
                    m["hf-top"] = str(h // 2 + 1)
                    m["hf-bottom"] = str(h - h // 2)
                elif ed.has_top_flange(section):
                    m["hf-top"] = str(h + 1)
                else:
                    m["hf-bottom"] = str(h + 1)
            elif kind == "as+as'":
                m["as"] = str(h // 2)
                m["as-comp"] = str(h - h // 2 + r.randint(0, 5))
            elif kind == "nk":
                m["nk"] = r.choice(["0", "-0", "-%.1f" % r.uniform(1, 500)])
            elif kind == "mk":
                m["mk"] = r.choice(["-0.01", "-%.2f" % r.uniform(1, 500)] +
                                   (["0"] if load != "eccentric-compression" else []))
            else:
                m["length"] = "-%d" % r.randint(1, 5000)
            if ed.compute(m, self.features)["error"]:
                return m


def named_members(features):
    """The model's named rows: worked examples, hand-derived members, the
    boundaries, νi, the classes and the member types, exempt, refused and
    accepted members; in both editions where a row names none. Returns
    ([(name, member)], [names skipped for a behaviour the program lacks])."""
    rows = [(n, m) for n, m, _, _ in ed.WORKED] + [(n, m) for n, m, _ in ed.HAND]
    rows += [(n, m) for n, m, _ in ed.EXEMPT]
    for table in (ed.REFUSED, ed.ACCEPTED):
        rows += list(table)
    skipped = []
    for name, m, _, needs in ed.NAMED:
        if needs and not features[needs]:
            skipped.append(name)
        else:
            rows.append((name, m))
    out = []
    for name, m in rows:
        if "code" in m:
            out.append((name, m))
        else:
            out += [("%s [%s]" % (name, code), dict(m, code=code)) for code in ed.CODES]
    return out, skipped


def near_threshold(want):
    """The first decision the model took within 1e-9 of its threshold, or None."""
    for name, value, threshold, scale in want["decisions"]:
        gap = abs(value - threshold)
        if gap != 0 and gap <= NEAR * abs(scale):
            return name
    return None


def run_cli(cli, args):
    p = subprocess.run([cli] + args, capture_output=True, timeout=60)
    return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")


def close(got, want, rel):
    """got (a JSON number) equals the exact want to rel relative; a want of 0
    must be 0 within 1e-300."""
    if not isinstance(got, (int, float)) or isinstance(got, bool):
        return False
    return abs(got - want) <= max(rel * abs(want), 1e-300)


def chinese(text):
    return any("\u4e00" <= ch <= "\u9fff" for ch in text)


def usage_differences(want, rc, out, err):
    """A usage error: exit status 2, nothing on standard output, a message
    naming each word the model says it names."""
    diffs = []
    if rc != 2:
        diffs.append(("exit status", "2 (usage: %s)" % want["usage"], rc))
        return diffs
    if out:
        diffs.append(("stdout", "", out[:200]))
    # Where several options are wrong, a message naming any one of them.
    if not any(all(word in err for word in names) for names in want["names"]):
        diffs.append(("stderr", "a message naming %s" % " or ".join(repr(n) for n in want["names"]),
                      err.strip()[:300]))
    return diffs


def differences(want, rc, got, steps_known, spread):
    """What differs between the model's answer and the command line's, as a
    list of (place, expected, actual); `spread` gets the relative difference
    of each value compared."""
    diffs = []
    expected_rc = 1 if want["error"] else 0
    if rc != expected_rc:
        diffs.append(("exit status", expected_rc, rc))
    for key in ("code", "verdict", "error", "wLim", "data"):
        if key not in got:
            diffs.append((key, "present", "<missing>"))
    if diffs and rc not in (0, 1):
        return diffs
    if want["error"] != (got.get("error") is not None):
        diffs.append(("error", want["reason"] if want["error"] else None, got.get("error")))
        return diffs
    if got.get("code") != want["code"]:
        diffs.append(("code", want["code"], got.get("code")))
    if want["error"]:
        message = got.get("error") or ""
        if got.get("verdict") is not None:
            diffs.append(("verdict", None, got.get("verdict")))
        # Every refusal of the clause editions is in Chinese; the sign
        # refusals in the words the model knows (all of them, or their start).
        if not chinese(message):
            diffs.append(("error", "a message in Chinese (%s)" % want["reason"], message))
        if ed.REFUSAL_FIELD[want["reason"]] not in message:
            diffs.append(("error", "a message naming %s (%s)" % (ed.REFUSAL_FIELD[want["reason"]], want["reason"]),
                          message))
        expected = want["message"]
        if expected is not None:
            whole = expected.endswith("的钢筋")
            if (message != expected) if whole else not message.startswith(expected):
                diffs.append(("error", expected + ("" if whole else "…"), message))
        return diffs
    if not close(got.get("wLim"), float(want["wLim"]), 1e-12):
        diffs.append(("wLim", float(want["wLim"]), got.get("wLim")))
    # The member's verdict is the worst of its checks'; the crack width's own
    # stands beside it.
    if got.get("verdict") != want["verdict"]:
        diffs.append(("verdict", want["verdict"], got.get("verdict")))
    checks = got.get("checks")
    if isinstance(checks, dict):
        if checks.get("crackWidth") != want["crackVerdict"]:
            diffs.append(("checks.crackWidth", want["crackVerdict"], checks.get("crackWidth")))
        if "minimumSteel" in want and checks.get("minimumSteel") != want["minimumSteel"]:
            diffs.append(("checks.minimumSteel", want["minimumSteel"], checks.get("minimumSteel")))
    # The bar layout's warnings first (GB 50010-2010 9.2.1), word for word;
    # then one warning when σs exceeds fyk of the grade, none otherwise.
    layered = want.get("layerWarnings", [])
    if "warnings" in got and isinstance(got.get("warnings"), list):
        if got["warnings"][:len(layered)] != layered:
            diffs.append(("warnings", layered, got["warnings"]))
    if "warnings" in got and "overFyk" in want:
        warnings = got.get("warnings")
        if isinstance(warnings, list):
            warnings = warnings[len(layered):]
        wanted = 1 if want["overFyk"] else 0
        if not isinstance(warnings, list) or len(warnings) != wanted or (wanted and "fyk" not in warnings[0]):
            diffs.append(("warnings", "%d warning(s) on σs > fyk" % wanted, warnings))
    places = {"data": got.get("data") or {}, "clauseSteps": got.get("clauseSteps") or {}}
    for key, where, name in VALUES:
        if key not in want or (where == "clauseSteps" and not steps_known):
            continue
        value = places[where].get(name)
        exact = want[key]
        if isinstance(value, (int, float)) and not isinstance(value, bool) and exact != 0:
            rel = float(abs(F(value) - exact) / abs(exact))
            spread[key] = max(spread.get(key, 0.0), rel)
        if not close(value, float(exact), TOLERANCE):
            diffs.append(("%s.%s" % (where, name), float(want[key]), value))
    return diffs


def expected_names(member, want):
    """For each usage error the model finds, the words its message must name:
    the grade and the surface, the class, or the flag."""
    return [usage_names(member, reason) for reason in want["usages"]]


def usage_names(member, reason):
    m = dict(ed.DEFAULTS, **member)
    if reason.startswith("--surface-mesh"):
        return ["surface-mesh"]
    if reason.startswith("--member-type"):
        return ["member-type"]
    if reason.startswith("--surface"):
        return [m["steel"], m["surface"]]
    if reason.startswith("class"):
        return [m["environment"]]
    if reason.startswith("steel"):  # the 2024 edition's refusals name the grade and the article
        return [m["steel"], "4.2.1"]
    if reason.startswith("concrete"):
        return [m["concrete"], reason.split()[3], "4.1.2"]
    return []


def check_member(cli, member, features, steps_known):
    """(model answer, command line, list of differences, near-threshold
    decision, relative difference of each value compared)."""
    want = ed.compute(member, features)
    args = member_to_args(member)
    command = command_line(member)
    try:
        rc, out, err = run_cli(cli, args)
    except subprocess.TimeoutExpired:
        return want, command, [("output", "an answer", "no answer in 60 s")], None, {}
    if want["usage"]:
        want["names"] = expected_names(member, want)
        return want, command, usage_differences(want, rc, out, err), None, {}
    try:
        got = json.loads(out)
        if not isinstance(got, dict):
            raise ValueError("not an object")
    except ValueError as e:
        return want, command, [("output", "one JSON object", "%s (exit %d): %s %s" % (
            e, rc, out.strip()[:200], err.strip()[:200]))], None, {}
    spread = {}
    diffs = differences(want, rc, got, steps_known, spread)
    return want, command, diffs, near_threshold(want) if diffs else None, spread


def probe(cli):
    """(features, JSON has clauseSteps) of the command line, or a string
    saying why it cannot be compared."""
    try:
        rc, out, err = run_cli(cli, ["--json", "--code", "2010", "--bars1", "3Φ20"])
    except OSError as e:
        return "cannot run %s: %s" % (cli, e.strerror or e)
    if rc == 2:
        if "--code" in err:
            return "crackcheck-cli does not know --code (%s)" % err.strip().splitlines()[0]
        return "crackcheck-cli refused --code 2010: %s" % err.strip()
    try:
        got = json.loads(out)
    except ValueError:
        return "crackcheck-cli --json gave no JSON: %s" % out[:200]
    rc2, _, err2 = run_cli(cli, ["--json", "--code", "2002-strict", "--environment", "1-dry",
                                 "--wlim", "0.3", "--length", "1000", "--bars1", "3Φ20"])
    if rc2 == 2:
        return "crackcheck-cli refused --environment, --wlim or --length: %s" % err2.strip()
    features = {
        # HRB335 without --surface: ribbed by the grade, νi 1.0.
        "nuFromGrade": (got.get("data") or {}).get("nu") == 1.0,
        "memberTypes": run_cli(cli, ["--json", "--code", "2010", "--member-type", "crane",
                                     "--bars1", "3Φ20"])[0] != 2,
        "classesPerEdition": run_cli(cli, ["--json", "--code", "2002-strict", "--environment", "3",
                                           "--bars1", "3Φ20"])[0] != 2,
        "slabs": run_cli(cli, ["--json", "--code", "2010", "--kind", "slab", "--bars1", "Φ12@150"])[0] != 2,
    }
    return features, "clauseSteps" in got


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--cli", required=True, help="path of crackcheck-cli")
    ap.add_argument("--count", type=int, default=3000, help="random members of each edition")
    ap.add_argument("--slabs", type=int, default=0,
                    help="random slabs and walls with bars by spacing, besides the --count members")
    ap.add_argument("--seed", type=int, default=20100701)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1,
                    help="command lines run at the same time")
    ap.add_argument("--show", type=int, default=10, help="mismatches printed in full")
    opts = ap.parse_args()

    problems = ed.self_check()
    for p in problems:
        print("edition model self-check:", p)
    if problems:
        return 1
    probed = probe(opts.cli)
    if isinstance(probed, str):
        print(probed)
        print("FAILED: no comparison run")
        return 1
    features, steps_known = probed
    print("behaviours of the program: %s; intermediate steps in --json: %s" % (
        ", ".join("%s %s" % (k, "yes" if v else "no") for k, v in sorted(features.items())),
        "yes" if steps_known else "no"))

    gen = Generator(opts.seed, features)
    named, skipped = named_members(features)
    members = list(named)
    # --count members of each edition, one in 40 refused for one field.
    per_code = {code: 0 for code in ed.CODES}
    i = 0
    while min(per_code.values()) < opts.count:
        while True:
            try:
                m = gen.refused() if i % 40 == 39 else gen.member()
                ed.compute(m, features)
                break
            except ed.NotModelled:
                continue
        i += 1
        if per_code[m["code"]] < opts.count:
            per_code[m["code"]] += 1
            members.append(("random %d" % i, m))

    if opts.slabs and not features.get("slabs"):
        print("FAILED: the program knows no --kind slab with bars by spacing")
        return 1
    slabs = 0
    while slabs < opts.slabs:
        try:
            m = gen.slab()
            ed.compute(m, features)
        except ed.NotModelled:
            continue
        slabs += 1
        members.append(("slab or wall %d" % slabs, m))

    mismatches = near = 0
    places = {}
    verdicts = {}
    largest = {}  # the largest relative difference of each compared value
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, opts.jobs)) as pool:
        results = pool.map(lambda nm: check_member(opts.cli, nm[1], features, steps_known), members)
        for (name, member), (want, command, diffs, threshold, spread) in zip(members, results):
            for key, rel in spread.items():
                largest[key] = max(largest.get(key, 0.0), rel)
            verdict = "usage" if want["usage"] else "error" if want["error"] else want["verdict"]
            key = (member["code"], member.get("load-case", "bending"), verdict)
            verdicts[key] = verdicts.get(key, 0) + 1
            if not diffs:
                continue
            near_places = ("verdict", "data.wMax", "warnings", "checks.crackWidth", "checks.minimumSteel")
            if threshold and all(d[0] in near_places for d in diffs):
                near += 1
                print("near a threshold (%s), either side accepted: %s\n  %s\n  %s" % (
                    threshold, name, command, "; ".join("%s expected %r, got %r" % d for d in diffs)))
                continue
            mismatches += 1
            for d in diffs:
                places[d[0]] = places.get(d[0], 0) + 1
            if mismatches <= opts.show:
                print("MISMATCH: %s\n  %s" % (name, command))
                for where, expected, actual in diffs:
                    print("  %s: expected %r, actual %r" % (where, expected, actual))
    print("%d members (%s random; %d slabs and walls; %d named rows), %d mismatches, %d near a threshold" % (
        len(members), ", ".join("%s %d" % kv for kv in sorted(per_code.items())), slabs, len(named),
        mismatches, near))
    by_code = {}
    for (code, load, verdict), n in sorted(verdicts.items()):
        by_code.setdefault(code, []).append("%s %s %d" % (load, verdict, n))
    for code, parts in sorted(by_code.items()):
        print("  %s: %s" % (code, ", ".join(parts)))
    print("largest relative difference: %s" % ", ".join(
        "%s %.2g" % (key, largest[key]) for key, _, _ in VALUES if key in largest))
    for name in skipped:
        print("skipped (the program lacks the behaviour): %s" % name)
    if places:
        print("differences by place: %s" % ", ".join("%s %d" % kv for kv in sorted(places.items())))
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
