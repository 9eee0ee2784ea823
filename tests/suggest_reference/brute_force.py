#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Brute force of the bar suggestions, written from the rules.

For a table of members (four load cases on four section shapes, in each code
edition) every bar arrangement the three bar lists can hold is tried against
the detailing rules of GB 50010-2010 9.2.1 (2002 10.2.1) for beams and 9.3.1
(2002 10.3.1) for columns (eccentric compression), the minimum
reinforcement ratio of 8.5.1 and table 8.5.1 (2002 9.5.1), one layer and at
most two diameters, one group a diameter, with as = max(as entered, c +
dmax/2). The arrangements that meet them are computed by crackcheck-cli in
one batch; those whose crack width passes and, for the members that check
them, whose deflection and capacity pass are the passing ones. The lightest
(least As, then fewest bars) must be the first suggestion of `--suggest`,
and every suggestion must meet the rules here and be among the passing ones
with the same As and as. Slabs and walls likewise with their bars by spacing
(one diameter, or two neighbouring ones alternating) under GB 50010-2010
9.1.3 and 9.4.4 and ρmin, the lightest first, then the larger spacing.
"""
import argparse
import csv
import io
import json
import math
import subprocess
import sys

DIAMETERS = [6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40]
GROUPS = 3         # bar lists
TOTAL_MAX = 18     # bars of an arrangement, as three lists of six held


GROUP_MAX = 6      # bars in one list item


def established(code):
    return code == "2002"

# Design tensile strengths: concrete ft, GB 50010-2010 table 4.1.4-2 (2002
# table 4.1.4 is the same), C15 … C80; steel fy, table 4.2.3-1 of each code.
FT = {"C15": 0.91, "C20": 1.10, "C25": 1.27, "C30": 1.43, "C35": 1.57, "C40": 1.71, "C45": 1.80,
      "C50": 1.89, "C55": 1.96, "C60": 2.04, "C65": 2.09, "C70": 2.14, "C75": 2.18, "C80": 2.22}
FY_2002 = {"HPB235": 210, "HRB335": 300, "HRB400": 360, "RRB400": 360}
FY_2010 = {"HPB300": 270, "HRB335": 300, "HRB400": 360, "RRB400": 360, "HRB500": 435,
           "HRBF400": 360, "HRBF500": 435}


def fy_of(code, steel):
    # The established report has no design strengths of its own: the 2002 code's.
    return (FY_2010 if code == "2010" else FY_2002)[steel]


def arrangements(code):
    """Clause editions: every one or two diameters, one group each, at most 18
    bars in all (three diameters never pass the rules here). The established
    report: every set of diameters with counts that its three lists of at most
    six bars hold."""
    if established(code):
        yield from list_arrangements()
        return
    for i, d in enumerate(DIAMETERS):
        for n in range(1, TOTAL_MAX + 1):
            yield {d: n}
            for e in DIAMETERS[:i]:
                for m in range(1, TOTAL_MAX - n + 1):
                    yield {d: n, e: m}


def list_arrangements():
    def extend(start, groups_left, chosen):
        if chosen:
            yield dict(chosen)
        for i in range(start, len(DIAMETERS)):
            d = DIAMETERS[i]
            for n in range(1, groups_left * GROUP_MAX + 1):
                need = -(-n // GROUP_MAX)
                chosen.append((d, n))
                yield from extend(i + 1, groups_left - need, chosen)
                chosen.pop()
    yield from extend(0, GROUPS, [])


def list_items(bars, code):
    """The list items, largest diameter first, one a diameter; the established
    report's lists hold six bars each, a diameter of more filling them in turn."""
    items = []
    for d in sorted(bars, reverse=True):
        n = bars[d]
        most = GROUP_MAX if established(code) else n
        while n > 0:
            items.append("%dΦ%d" % (min(n, most), d))
            n -= min(n, most)
    return items + [""] * (GROUPS - len(items))


def area(bars, code):
    # As = Σ ni π di²/4 in the clause editions (GB 50010-2010 7.1.2, the bars'
    # nominal areas of appendix A); the established report takes π as 3.14.
    # The ordering below needs only the sums the program prints, read from its
    # output.
    pi = 3.14 if code == "2002" else math.pi
    return sum(n * pi / 4 * d * d for d, n in bars.items())


def detailing_ok(bars, member):
    """GB 50010-2010 9.2.1: the bars a beam is built with; a column's
    (9.3.1, 2002 10.3.1) at least 12 mm, their centres on the tension face
    at most 300 mm (350 mm in GB 50010-2002)."""
    h = member["h"]
    column = member["load-case"] == "eccentric-compression"
    smallest = 12 if column else 10 if h >= 300 else 8
    if min(bars) < smallest:
        return False
    n = sum(bars.values())
    kinds = sorted(bars, reverse=True)
    if member["load-case"] == "axial-tension":
        # Bars round the section: one diameter, at least four, in pairs.
        return len(kinds) == 1 and n >= 4 and n % 2 == 0
    if bars[kinds[0]] < 2:            # two corner bars of the largest diameter
        return False
    if column:
        centres = 350 if member["code"] in ("2002", "2002-strict") else 300
        if (column_face(member) - 2 * member["cover"] - max(bars)) / (n - 1) > centres:
            return False
    if len(kinds) == 2 and DIAMETERS.index(kinds[0]) - DIAMETERS.index(kinds[1]) > 2:
        return False                  # diameters close in the list
    if n % 2 == 0 and any(c % 2 for c in bars.values()):
        return False                  # symmetric about the web's centre line
    return True


def column_face(member):
    """A column's tension face: its bottom flange where it has one."""
    return member["bf-bottom"] if member["section"] in ("inverted-t", "i") else member["b"]


def layer_ok(bars, member):
    """Bottom bars in one layer with clear spacing max(25, d) (9.2.1-3); a
    column's in one row on the tension face at least 50 mm clear (9.3.1-2)."""
    if member["load-case"] == "eccentric-compression":
        n = sum(bars.values())
        widths = sum(d * c for d, c in bars.items())
        return widths + (n - 1) * 50 <= column_face(member) - 2 * member["cover"]
    faces = 2 if member["load-case"] == "axial-tension" else 1
    n = sum(bars.values()) // faces
    widths = sum(d * c for d, c in bars.items()) // faces
    return widths + (n - 1) * max(25, max(bars)) <= member["b"] - 2 * member["cover"]


def flanges(member):
    section = member["section"]
    top = section in ("t", "i")
    bottom = section in ("inverted-t", "i")
    return top, bottom


def minimum_steel_ok(bars, member, as_used):
    """ρ ≥ ρmin, GB 50010-2010 8.5.1, table 8.5.1 with its notes 4, 5 and 6."""
    b, h = member["b"], member["h"]
    top, bottom = flanges(member)
    top_over = (member["bf-top"] - b) * member["hf-top"] if top else 0
    bottom_over = (member["bf-bottom"] - b) * member["hf-bottom"] if bottom else 0
    whole = b * h + top_over + bottom_over
    case = member["load-case"]
    As = area(bars, member["code"])
    if case == "eccentric-compression":
        # All the bars at most 5 % of the section (9.3.1-1): As, and As′ = As
        # when symmetric.
        if As * (2 if member.get("symmetric") == "yes" else 1) > 0.05 * whole:
            return False
        return As / whole >= 0.002 - 1e-12    # one side of a compressed member, whole section
    rho_min = max(0.002, 0.45 * FT[member["concrete"]] / fy_of(member["code"], member["steel"]))
    if case == "axial-tension":
        return As / 2 / whole >= rho_min       # one face of bars round the section
    large = True
    if case == "eccentric-tension":
        # Centroid above the lower edge; small eccentricity when N lies
        # between the two steel resultants.
        moment = b * h * h / 2 + top_over * (h - member["hf-top"] / 2) + bottom_over * member["hf-bottom"] / 2
        yc = moment / whole
        e0 = member["mk"] * 1000 / member["nk"]
        large = e0 > yc - as_used
    a = whole - top_over if large else whole
    return As / a >= rho_min


def as_for(bars, member):
    return max(member["as"], math.ceil(member["cover"] + max(bars) / 2))


def meets_rules(bars, member):
    if len(bars) > 2:
        return False
    if not detailing_ok(bars, member) or not layer_ok(bars, member):
        return False
    return minimum_steel_ok(bars, member, as_for(bars, member))


COLUMNS = ["code", "load-case", "section", "b", "h", "bf-top", "hf-top", "bf-bottom", "hf-bottom",
           "concrete", "steel", "surface", "mk", "nk", "cover", "length", "as"]


def run(cli, args, stdin=None):
    done = subprocess.run([cli] + args, input=stdin, capture_output=True, text=True, encoding="utf-8")
    return done


# The checks a member may have on besides the crack width, as batch columns.
CHECK_COLUMNS = ["deflection", "length", "capacity", "md", "nd", "symmetric", "as-comp"]


def member_columns(member):
    return COLUMNS + [c for c in CHECK_COLUMNS if c in member and c not in COLUMNS]


def passes(row, member):
    """The crack width ok or exempt; the deflection and the capacity ok when
    the member checks them."""
    if row["crackVerdict"] not in ("ok", "exempt"):
        return False
    if member.get("deflection") == "yes" and row["deflectionVerdict"] != "ok":
        return False
    if member.get("capacity") == "yes" and row["capacityVerdict"] != "ok":
        return False
    return True


def check_member(cli, member, shown=5):
    columns = member_columns(member)
    candidates = [bars for bars in arrangements(member["code"]) if meets_rules(bars, member)]
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(columns + ["bars1", "bars2", "bars3", "id"])
    for i, bars in enumerate(candidates):
        row = dict(member, **{"as": as_for(bars, member)})
        writer.writerow([row[c] for c in columns] + list_items(bars, member["code"]) + ["r%d" % i])
    done = run(cli, ["--batch", "-"], out.getvalue())
    summary = list(csv.DictReader(io.StringIO(done.stdout)))
    if len(summary) != len(candidates):
        return ["batch gave %d rows for %d arrangements: %s" % (len(summary), len(candidates), done.stderr)]
    passing = []
    for bars, row in zip(candidates, summary):
        if passes(row, member):
            passing.append((int(row["As"]), sum(bars.values()), list_items(bars, member["code"]), as_for(bars, member)))
    passing.sort(key=lambda p: (p[0], p[1]))

    return program_faults(cli, columns, member, shown, passing)


def program_faults(cli, columns, member, shown, passing):
    """The program's first `shown` suggestions for `member` against `passing`,
    the arrangements found here sorted lightest first: (As, order key, items,
    as). Each suggestion must be one of them, with its As and as, in order."""
    args = []
    for c in columns:
        # A check's switch is given as --deflection=yes.
        args += ["--%s=%s" % (c, member[c])] if c in ("deflection", "capacity", "symmetric") else ["--" + c, str(member[c])]
    found = run(cli, args + ["--suggest", str(shown), "--json"])
    suggestions = json.loads(found.stdout)["suggestions"]
    faults = []
    if not passing:
        if suggestions:
            faults.append("the program suggests %s; nothing passes here" % suggestions[0]["bars"])
        return faults
    if not suggestions:
        return ["nothing suggested; %s passes" % passing[0][2]]
    by_items = {tuple(p[2]): p for p in passing}
    for i, s in enumerate(suggestions):
        p = by_items.get(tuple(s["bars"]))
        if p is None:
            faults.append("suggestion %s is not an arrangement that meets every rule and passes" % s["bars"])
            continue
        if (s["As"], s["as"]) != (p[0], p[3]):
            faults.append("suggestion %s: As %d, as %d; here %d, %d" % (s["bars"], s["As"], s["as"], p[0], p[3]))
        if i < len(passing) and (p[0], p[1]) != (passing[i][0], passing[i][1]):
            faults.append("suggestion %d is %s; the lightest here are %s" % (
                i + 1, s["bars"], [q[2] for q in passing[:shown]]))
    return faults


def members():
    base = {"b": 300, "h": 600, "bf-top": 700, "hf-top": 120, "bf-bottom": 500, "hf-bottom": 150,
            "concrete": "C30", "surface": "ribbed", "mk": 120, "nk": 200, "cover": 28, "length": 9000, "as": 30}
    for code, steel in (("2002", "HRB335"), ("2002-strict", "HRB400"), ("2010", "HRB400")):
        for case in ("bending", "eccentric-compression", "axial-tension", "eccentric-tension"):
            for section in ("rectangular", "t", "inverted-t", "i"):
                yield dict(base, code=code, steel=steel, **{"load-case": case, "section": section})
    # Small members: ρmin decides (small moment), h < 300 allows Φ8, a narrow web.
    yield dict(base, code="2010", steel="HRB400", b=200, h=500, mk=8, **{"load-case": "bending", "section": "rectangular"})
    yield dict(base, code="2002", steel="HPB235", b=200, h=250, mk=12, **{"load-case": "bending", "section": "t"})
    yield dict(base, code="2002-strict", steel="HRB335", b=180, h=450, mk=80, **{"load-case": "bending", "section": "rectangular"})
    yield dict(base, code="2010", steel="HRB500", b=250, h=500, mk=10, nk=400, **{"load-case": "eccentric-tension", "section": "i"})
    # The deflection and the capacity decide: a beam whose crack width alone
    # passes with less steel than its span or its design moment needs.
    checks = dict(base, code="2024", steel="HRB400", b=250, h=500, mk=120, cover=25, **{"as": 35, "load-case": "bending"})
    yield dict(checks, section="rectangular", deflection="yes", length=6000, capacity="yes", md=200)
    yield dict(checks, section="rectangular", deflection="yes", length=6600)
    yield dict(checks, section="t", capacity="yes", md=260)
    yield dict(checks, code="2002-strict", section="rectangular", mk=90, deflection="yes", length=7000)
    yield dict(checks, code="2010", section="inverted-t", capacity="yes", md=180, deflection="yes", length=5800)
    # Columns: a 600 mm face, the 2002 code's 350 mm centres and 2010's 300 mm.
    column = dict(base, b=600, h=600, mk=260, nk=500, cover=30, **{"as": 40, "load-case": "eccentric-compression",
                                                                     "section": "rectangular"})
    yield dict(column, code="2010", steel="HRB400")
    yield dict(column, code="2002-strict", steel="HRB335")
    yield dict(column, code="2002", steel="HRB335", b=800, mk=400)
    # A column whose capacity decides (γ0 N against Nu), with and without
    # symmetric bars.
    yield dict(column, code="2024", steel="HRB400", b=400, mk=200, nk=600, length=4000, capacity="yes", md=300,
               nd=1200, **{"as-comp": 40})
    yield dict(column, code="2024", steel="HRB400", b=400, mk=200, nk=600, length=4000, capacity="yes", md=300,
               nd=1500, symmetric="yes", **{"as-comp": 40})


# Slabs and walls: bars by spacing on the strip, from the rules.
# The spacings of drawing practice (the handbooks' tables of bar areas per
# metre width list more, from 70 to 300 mm).
SPACINGS = [100, 120, 125, 130, 140, 150, 160, 180, 200, 220, 250, 300]


def strip_arrangements():
    """Every arrangement by spacing: one diameter at a spacing, or two
    neighbouring diameters of the list alternating at it (each at twice it).
    As (d, s) pairs, the larger diameter first, with the spacing between
    neighbouring bars."""
    for s in SPACINGS:
        for i, d in enumerate(DIAMETERS):
            yield [(d, s)], s
            if i + 1 < len(DIAMETERS):
                yield [(DIAMETERS[i + 1], 2 * s), (d, 2 * s)], s


def strip_rules_ok(groups, spacing, member):
    """GB 50010-2010 9.1.3 (slabs: spacing ≤ 200 mm for h ≤ 150 mm, else ≤ 1.5 h
    and ≤ 250 mm), 9.4.4 (walls: distributed bars ≥ 8 mm, spacing ≤ 300 mm),
    slab bars ≥ 8 mm as drawn; ρ = As/(b h) ≥ ρmin of 8.5.1 as for beams
    (one side: the whole section for bending and large eccentricities; 0.2 %
    of it for a compressed member)."""
    h = member["h"]
    if any(d < 8 for d, _ in groups):
        return False
    if member["kind"] == "slab":
        limit = 200 if h <= 150 else min(1.5 * h, 250)
    else:
        limit = 300
    if spacing > limit:
        return False
    b = member.get("b", 1000)
    As = strip_area(groups, b)
    whole = b * h
    if member["load-case"] == "eccentric-compression":
        return As / whole >= 0.002 - 1e-12
    rho_min = max(0.002, 0.45 * FT[member["concrete"]] / fy_of(member["code"], member["steel"]))
    return As / whole >= rho_min


def strip_area(groups, b):
    # Slabs and walls by spacing are the clause editions': π, not rounded.
    return sum(b / s * math.pi / 4 * d * d for d, s in groups)


def strip_items(groups):
    items = ["Φ%d@%d" % (d, s) for d, s in groups]
    return items + [""] * (GROUPS - len(items))


STRIP_COLUMNS = ["code", "kind", "load-case", "h", "concrete", "steel", "mk", "nk", "cover", "length", "as",
                 "environment"]


def strip_as_for(groups, member):
    return max(member["as"], math.ceil(member["cover"] + max(d for d, _ in groups) / 2))


def check_strip_member(cli, member, shown=8):
    candidates = [(g, s) for g, s in strip_arrangements() if strip_rules_ok(g, s, member)]
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(STRIP_COLUMNS + ["bars1", "bars2", "bars3", "id"])
    for i, (groups, _) in enumerate(candidates):
        row = dict(member, **{"as": strip_as_for(groups, member)})
        writer.writerow([row[c] for c in STRIP_COLUMNS] + strip_items(groups) + ["r%d" % i])
    done = run(cli, ["--batch", "-"], out.getvalue())
    summary = list(csv.DictReader(io.StringIO(done.stdout)))
    if len(summary) != len(candidates):
        return ["batch gave %d rows for %d arrangements: %s" % (len(summary), len(candidates), done.stderr)]
    passing = []
    for (groups, spacing), row in zip(candidates, summary):
        if passes(row, member):
            passing.append((int(row["As"]), -spacing, strip_items(groups), strip_as_for(groups, member)))
    passing.sort(key=lambda p: (p[0], p[1]))

    return program_faults(cli, STRIP_COLUMNS, member, shown, passing)


def strip_members():
    base = {"concrete": "C30", "steel": "HRB400", "nk": 100, "cover": 20, "length": 3600, "as": 25,
            "environment": "1", "load-case": "bending"}
    yield dict(base, code="2010", kind="slab", h=100, mk=13.239, cover=15, **{"as": 20})
    yield dict(base, code="2010", kind="slab", h=120, mk=6)       # ρmin decides
    yield dict(base, code="2010", kind="slab", h=150, mk=30, environment="2a")
    yield dict(base, code="2002-strict", kind="slab", h=180, mk=45, steel="HRB335")
    yield dict(base, code="2010", kind="slab", h=250, mk=120, concrete="C35")
    yield dict(base, code="2010", kind="wall", h=300, mk=110, cover=30, environment="2b", **{"as": 40})
    yield dict(base, code="2002-strict", kind="wall", h=250, mk=35, nk=70, **{"load-case": "eccentric-tension"})
    yield dict(base, code="2010", kind="wall", h=400, mk=180, nk=150, **{"load-case": "eccentric-compression"})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli", required=True)
    options = parser.parse_args()
    failed = 0
    count = 0
    for member in members():
        count += 1
        for fault in check_member(options.cli, member):
            failed += 1
            print("%s %s %s: %s" % (member["code"], member["load-case"], member["section"], fault))
    for member in strip_members():
        count += 1
        for fault in check_strip_member(options.cli, member):
            failed += 1
            print("%s %s %s h %d: %s" % (member["code"], member["kind"], member["load-case"], member["h"], fault))
    print("%d members, %d faults" % (count, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
