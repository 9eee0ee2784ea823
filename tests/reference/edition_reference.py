#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""An independent model of the clause editions of the crack width check,
crackcheck-cli --code 2002-strict, --code 2010 and --code 2024.

Written from the design-code clauses, not from the C++ sources, so that
comparing the two catches a misreading on either side:
  GB 50010-2002 8.1.2 (eq. 8.1.2-1 to 8.1.2-4) and 8.1.3 (eq. 8.1.3-1 to 8.1.3-6),
  GB 50010-2010 7.1.2 (eq. 7.1.2-1 to 7.1.2-4) and 7.1.4 (eq. 7.1.4-1 to 7.1.4-7).
The two editions differ in the member coefficient αcr of bending and
eccentric compression (2.1 in 2002, 1.9 in 2010), the steel grades, the
environment classes and the surface mesh factor, which only 2010 has.

Further sources, each cited where it is used:
  GB 50010-2010 table 7.1.2-1 (αcr), table 7.1.2-2 (νi: 0.7 for plain round
  bars, 1.0 for ribbed bars), the notes of 7.1.2 (0.85 for flexural members
  under crane loads that need no fatigue check; 0.7 for beams with a surface
  mesh per 9.2.15; no check for e0/h0 ≤ 0.55), table 3.4.5 and its notes
  (0.40 mm in a dry climate for flexural members; in class 一 0.20 mm for
  roof trusses, supporting trusses and crane beams that need a fatigue check,
  0.30 mm for roof beams and supporting beams), eq. 7.1.1-3 (ωmax ≤ ωlim);
  GB 50010-2002 table 3.4.1 (classes 一, 二a, 二b, 三, 四, 五), table 3.3.4 and
  its notes (the same limits), the notes of 8.1.2 (0.85 for crane loads, no
  surface mesh factor);
  the minimum reinforcement ratio of the tension steel: GB 50010-2010 8.5.1,
  table 8.5.1 and its notes 2 (slabs with 400 and 500 MPa bars: 0.15 % in
  place of 0.20 %) and 5 (the area less the compression flange), 8.5.2 (slabs
  resting on the ground: 0.15 %), GB 50010-2002 9.5.1 and table 9.5.1;
  GB/T 50010-2010 (2024 edition): 4.2.1 (HRB335 no longer listed), 4.1.2 (C25
  at least for reinforced concrete, C30 with 500 MPa bars), 8.5.1 after GB
  55008-2021 4.4.6; its crack width clauses are those of 2015.

The equivalent diameter is read the way the program reads it (the running
sums stored as doubles), by the input reading of crack_reference.py; the
steel area is As = Σ ni π di²/4 (GB 50010-2010 7.1.2 and appendix A, the
bars' nominal areas), π to 36 digits, not rounded (As to whole mm² is only
what the program shows).  From there on every step is exact
rational arithmetic (Fractions): the model carries no rounding of its own, so
a difference from the program beyond a few units in the last place is a
reading error on one side.

Run it directly for a self-check against published worked examples and
hand-derived members:
    python3 edition_reference.py
"""

import math
import os
import sys
from fractions import Fraction as F

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import crack_reference as ref  # noqa: E402

CODES = ["2002-strict", "2010", "2024"]
LOAD_CASES = ["bending", "eccentric-compression", "axial-tension", "eccentric-tension"]
SECTIONS = ["rectangular", "t", "inverted-t", "i"]
SURFACES = ["plain", "ribbed"]
# The environment classes of each edition, with ωlim in mm of reinforced
# members: GB 50010-2010 table 3.4.5 (一, 二a, 二b, 三a, 三b); GB 50010-2002
# table 3.4.1 has 一, 二a, 二b, 三 (and 四, 五, outside this program) with the
# limits of its table 3.3.4. "1-dry" is 一类 with an annual mean relative
# humidity below 60 %: 0.40 mm for flexural members only.
W_LIMITS = {
    "2010": {"1": F("0.30"), "1-dry": F("0.40"), "2a": F("0.20"), "2b": F("0.20"), "3a": F("0.20"),
             "3b": F("0.20")},
    "2002-strict": {"1": F("0.30"), "1-dry": F("0.40"), "2a": F("0.20"), "2b": F("0.20"), "3": F("0.20")},
}
# GB/T 50010-2010 (2024 edition) revised 26 articles, none of them in 3.4.5,
# 3.5.2, 7.1 or 7.2: its classes, limits, αcr and formulas are the 2015
# edition's.
W_LIMITS["2024"] = dict(W_LIMITS["2010"])
ENVIRONMENTS = {code: list(limits) for code, limits in W_LIMITS.items()}
CLASS_ONE = ("1", "1-dry")

# Member types: the factor on ωmax and the limit in class 一 that the notes
# give them (None: the class's own limit).
#   crane          flexural members under crane loads needing no fatigue
#                  check: ωmax × 0.85 (2010 7.1.2 note 1; 2002 8.1.2 note 1)
#   crane-fatigue  crane beams that need a fatigue check: 0.20 mm in class 一
#   truss          roof trusses and supporting trusses: 0.20 mm in class 一
#   roof-beam      roof beams and supporting beams: 0.30 mm in class 一, the
#                  dry-climate 0.40 not taken (2010 table 3.4.5 note 2;
#                  2002 table 3.3.4 notes)
MEMBER_TYPES = {
    "general": (F(1), None),
    "crane": (F("0.85"), None),
    "crane-fatigue": (F(1), F("0.20")),
    "truss": (F(1), F("0.20")),
    "roof-beam": (F(1), F("0.30")),
}
# A beam with a surface reinforcement mesh per GB 50010-2010 9.2.15: ωmax × 0.7
# (2010 7.1.2 note 2). GB 50010-2002 has no such factor.
SURFACE_MESH_FACTOR = F("0.7")
SURFACE_MESH_CODES = ("2010", "2024")

# What the program under comparison already does, told by probes; the model
# of a behaviour it does not have yet stays out of the comparison. Without
# nuFromGrade the bond coefficient follows --surface as given; without
# classesPerEdition both editions take the six classes of 2010.
FEATURES = {"nuFromGrade": True, "memberTypes": True, "classesPerEdition": True}

# Characteristic tensile strength ftk, N/mm² (both editions).
FTK = dict(zip(["C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60", "C65", "C70",
                "C75", "C80"],
               [F(t) for t in ("1.27", "1.54", "1.78", "2.01", "2.20", "2.39", "2.51", "2.64",
                               "2.74", "2.85", "2.93", "2.99", "3.05", "3.11")]))

STEELS = {
    "2002-strict": ["HPB235", "HRB335", "HRB400", "RRB400"],
    "2010": ["HPB300", "HRB335", "HRB400", "RRB400", "HRB500", "HRBF400", "HRBF500"],
    # 4.2.1 of the 2024 edition no longer lists the 335 MPa bars.
    "2024": ["HPB300", "HRB400", "RRB400", "HRB500", "HRBF400", "HRBF500"],
}
REMOVED_2024 = ("HRB335", "HRBF335")
# 4.1.2 of the 2024 edition (GB 55008-2021 the same): reinforced concrete C25
# at least, C30 at least with bars of 500 MPa and above.
LOWEST_2024, LOWEST_500_2024 = 25, 30

# Design strengths for ρmin: ft of the concrete (2010 table 4.1.4-2, 2002
# table 4.1.4, the same values) and fy of the steel (table 4.2.3-1 of each
# edition; the 2024 edition keeps 270, 360 and 435 for the grades it lists).
FT = dict(zip(["C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60", "C65", "C70",
               "C75", "C80"],
              [F(t) for t in ("0.91", "1.10", "1.27", "1.43", "1.57", "1.71", "1.80", "1.89", "1.96",
                              "2.04", "2.09", "2.14", "2.18", "2.22")]))
FY = {"HPB235": F(210), "HPB300": F(270), "HRB335": F(300), "HRBF335": F(300), "HRB400": F(360),
      "HRBF400": F(360), "RRB400": F(360), "HRB500": F(435), "HRBF500": F(435)}


# The characteristic yield strength fyk, N/mm² (2010 table 4.2.2-1, 2002
# table 4.2.2-1): a steel stress above it is warned of, the verdict unchanged.
FYK = {"HPB235": F(235), "HPB300": F(300), "HRB335": F(335), "HRBF335": F(335), "HRB400": F(400),
       "HRBF400": F(400), "RRB400": F(400), "HRB500": F(500), "HRBF500": F(500)}


def steel_es(steel):
    """Es, N/mm²: plain round bars 2.1×10⁵, the others 2.0×10⁵."""
    return F(210000) if steel in ("HPB235", "HPB300") else F(200000)


# Member coefficient αcr.
ALPHA_CR = {
    "2002-strict": {"bending": F("2.1"), "eccentric-compression": F("2.1"),
                    "eccentric-tension": F("2.4"), "axial-tension": F("2.7")},
    "2010": {"bending": F("1.9"), "eccentric-compression": F("1.9"),
             "eccentric-tension": F("2.4"), "axial-tension": F("2.7")},
}
ALPHA_CR["2024"] = dict(ALPHA_CR["2010"])



def plain_grade(steel):
    """HPB grades are plain round bars (光圆); HRB, HRBF and RRB are ribbed (带肋)."""
    return steel.startswith("HPB")


def grade_surface(steel):
    return "plain" if plain_grade(steel) else "ribbed"


# νi, the relative bond coefficient (2010 table 7.1.2-2; 2002 table 8.1.2-2).
NU = {"plain": F("0.7"), "ribbed": F(1)}
NU_TEXT = {"plain": "0.7", "ribbed": "1.0"}  # νi as the program stores it, a double

ECCENTRIC = ("eccentric-compression", "eccentric-tension")

# The command line's defaults, for options a member leaves out.
DEFAULTS = {
    "code": "2010", "environment": "1", "length": "1000",
    "load-case": "bending", "concrete": "C20", "steel": "HRB335", "section": "rectangular",
    "psi": "auto", "bars1": "", "bars2": "", "bars3": "",
    "as": "35", "as-comp": "35", "b": "200", "h": "400", "bf-top": "1000", "hf-top": "100",
    "bf-bottom": "1000", "hf-bottom": "100", "mk": "90", "nk": "90", "cover": "25",
    "kind": "beam",
}

# A slab or a wall is checked on a strip of width b with its moment and axial
# force given per metre: the strip carries them times b/1000 (one metre: 1).
STRIP_KINDS = ("slab", "wall", "ground-slab")
# Slabs: the slabs' note of the ρmin table (2010 table 8.5.1 note 2, GB
# 55008-2021 4.4.6) reads them in bending; a slab resting on the ground
# (8.5.2) takes 0.15 %.
SLAB_KINDS = ("slab", "ground-slab")
# The bars whose slabs take 0.15 %: 400 and 500 MPa in GB 50010-2010 (table
# 8.5.1 note 2); 500 MPa only after GB 55008-2021 4.4.6 (item 2: slabs in
# bending other than cantilevers and slabs on columns), which the 2024
# edition's 8.5.1 follows.
SLAB_NOTE_FYK = {"2010": (400, 500), "2024": (500,)}


class Refused(Exception):
    """An input the program refuses (it reports an error and no verdict)."""


class Usage(Exception):
    """A command line the program refuses as a usage error (exit status 2)."""


class NotModelled(Exception):
    """A member outside what this model covers; the comparison never draws one."""


def has_top_flange(section):
    return section in ("t", "i")


def has_bottom_flange(section):
    return section in ("inverted-t", "i")


def bar_item(text):
    """The window's list index of a bar group given as "", nΦd or nxd."""
    text = text.replace("x", "Φ").replace("X", "Φ")
    return ref.BAR_ITEMS.index(text)


def bar_spacing(text):
    """(diameter, spacing) of a bar group given by its spacing, "Φ12@150",
    "φ12@150" or "12@150"; None for a counted group."""
    if "@" not in text:
        return None
    diameter, spacing = text.lstrip("Φφ").split("@")
    return int(diameter), int(spacing)


def spacing_steel(b, groups, nu):
    """As and deq of bar groups of which at least one is given by its spacing:
    ni = b/s bars of that group across the width b, not rounded (GB 50010-2010
    7.1.2, ni the number of bars of diameter di), each bar 3.14/4·d² as the
    program takes π; the products and running sums as the program forms and
    stores them (extended precision, each sum stored as a double), As rounded
    half to even, deq = Σ ni di² / Σ ni νi di (eq. 7.1.2-3)."""
    total = ref.POS0
    p = ref.POS0
    q = ref.POS0
    for count, d, spacing in groups:
        n = ref.div(b, spacing) if spacing else count
        x = ref.mul(ref.mul(ref.mul(ref.mul(n, ref.C_3_14), ref.C_0_25), d), d)
        total = ref.dbl(ref.add(x, total))
        p = ref.dbl(ref.add(ref.mul(ref.mul(n, d), d), p))
        q = ref.dbl(ref.add(ref.mul(ref.mul(n, d), nu), q))
    return ref.round_int(total), ref.val(ref.dbl(ref.div(p, q))) if ref.val(q) != 0 else F(0)


# π to 36 digits: far past the 19 of the program's long double.
PI = F("3.14159265358979323846264338327950288")


def nominal_area(b, groups):
    """As = Σ ni π di²/4 of (count, diameter, spacing) groups, ni = b/s for a
    group by its spacing; exact, not rounded."""
    total = F(0)
    for count, d, spacing in groups:
        n = F(b, spacing) if spacing else F(count)
        total += n * PI * d * d / 4
    return total


def round_half_even(x):
    """x to the nearest integer, a half to the even one (Python's round)."""
    return round(x)


def layer_warnings(m, s, code):
    """The warnings of a beam's counted bars laid across its web by GB
    50010-2010 9.2.1 (2002: 10.2.1): clear spacings of at least max(25, d)
    at the bottom (max(30, 1.5 d) at the top) and max(25, d) between
    layers, d the largest bar, within b − 2c. One row when it takes the bars;
    else the lower row as full as it goes with two bars or more above, row 1
    at c + d1/2, row 2 at c + dmax + max(25, dmax) + d2/2 from the tension
    edge; as their area-weighted resultant. The sheet computes with the as
    given, and warns when the layers' as exceeds it or when two rows do not
    take the bars."""
    if m["kind"] != "beam" or m["load-case"] == "axial-tension":
        return []
    bars = []
    for g in range(3):
        text = m["bars%d" % (g + 1)].replace("x", "Φ").replace("X", "Φ")
        if not text:
            continue
        if bar_spacing(text):
            return []
        n, dia = text.split("Φ")
        bars += [int(dia)] * int(n)
    if not bars:
        return []
    bars.sort(reverse=True)
    top = m.get("deflection") and m.get("support", "").startswith("cantilever")
    dmax, c = bars[0], max(s["c"], 0)
    clear = max(F(30), F(3, 2) * dmax) if top else max(F(25), F(dmax))
    available = s["b"] - 2 * c

    def width(row):
        return sum(row) + (len(row) - 1) * clear if row else 0

    need = width(bars)
    if need <= available:
        # One row at c + dmax/2: with the concrete cover c typed (8.2.1, c =
        # cs − the stirrup) the row's centre is known, and an as below it
        # takes h0 too large.
        one_row = c + F(bars[0], 2)
        if m.get("c") and one_row > s["as"]:
            return ["受拉钢筋一排布置，合力点至截面近边的距离 as ＝ %s mm（c ＋ 箍筋直径 ＋ d/2），大于计算所取 as ＝ %d mm，"
                    "h0 偏大，应复核" % (one_decimal(one_row), s["as"])]
        return []
    lower = 0
    while lower < len(bars) and width(bars[:lower + 1]) <= available:
        lower += 1
    if len(bars) - lower < 2 and lower > 2:
        lower = len(bars) - 2
    clause = "10.2.1" if code == "2002-strict" else "9.2.1"
    name = "混凝土标准" if code == "2024" else "混凝土规范"
    text = "钢筋一排放不下：需 %s mm，可用 %s mm" % (mm(need), mm(available))
    if lower < 1 or width(bars[lower:]) > available:
        return [text + "，两排也放不下，应调整配筋或截面（%s第 %s 条）" % (name, clause)]
    lower = max(lower, 1)
    y1 = c + F(bars[0], 2)
    y2 = c + dmax + max(F(25), F(dmax)) + F(bars[lower], 2)
    area = lambda d: PI * d * d / 4  # noqa: E731
    total = sum(area(d) for d in bars)
    a_s = (sum(area(d) * y1 for d in bars[:lower]) + sum(area(d) * y2 for d in bars[lower:])) / total
    if a_s > s["as"]:
        return ["按两排布置的 as ＝ %s mm 大于计算所取 as ＝ %d mm，h0 偏大，应复核" % (one_decimal(a_s), s["as"])]
    return []


def one_decimal(x):
    """x to one decimal as the sheets print it, a half away from zero."""
    tenths = math.floor(x * 10 + F(1, 2))
    return "%d.%d" % (tenths // 10, tenths % 10)


def mm(x):
    """A length of the layout: whole mm, or one decimal for a half."""
    return "%d" % x if x == int(x) else one_decimal(x)


def read_shared(m, surface):
    """As, deq and the plain numbers, read as the program reads them; deq with
    the νi of `surface`.

    The loads are the doubles the program stores (Mk kN·m, Nk kN); the other
    fields are integers, in mm."""
    texts = {"Edit1": m["as"], "Edit14": m["as-comp"], "Edit2": m["b"], "Edit3": m["h"],
             "Edit4": m["bf-top"], "Edit5": m["hf-top"], "Edit6": m["bf-bottom"],
             "Edit7": m["hf-bottom"], "Edit8": m["mk"], "Edit11": m["nk"], "Edit12": m["cover"]}
    if m.get("c"):
        # GB 50010-2010 8.2.1 measures the concrete cover c to the outermost
        # bar, the stirrup (a strip's distribution bar outside the tension
        # bars); cs of 7.1.2 is to the outermost tension bar: c + its diameter.
        texts["Edit12"] = str(int(m["c"]) + int(m.get("stirrup") or 0))
    items = {"ComboBox5": SURFACES.index(surface)}
    spaced = [bar_spacing(m["bars%d" % (g + 1)]) for g in range(3)]
    for g in range(3):
        items["ComboBox%d" % (6 + g)] = 0 if spaced[g] else bar_item(m["bars%d" % (g + 1)])
    form = ref.Form(texts, items)
    d = ref.new_data()
    ref.read_input(form, d)
    groups = []
    for g in range(3):
        text = m["bars%d" % (g + 1)].replace("x", "Φ").replace("X", "Φ")
        if spaced[g]:
            groups.append((0, spaced[g][0], spaced[g][1]))
        elif text:
            n, dia = text.split("Φ")
            groups.append((int(n), int(dia), 0))
    if any(spaced):
        _, deq = spacing_steel(d["b"], groups, ref.const_dbl(NU_TEXT[surface]))
        d["deq"] = deq
    area = nominal_area(d["b"], groups)
    return {
        "b": d["b"], "h": d["h"], "bfTop": d["bfTop"], "hfTop": d["hfTop"],
        "bfBottom": d["bfBottom"], "hfBottom": d["hfBottom"], "as": d["asTens"],
        "asComp": d["asComp"], "h0": d["h0"], "c": d["c"], "As": area, "AsShown": round_half_even(area),
        "deq": ref.val(d["deq"]), "Mk": ref.val(d["Mk"]), "Nk": ref.val(d["Nk"]),
    }


def centroid_height(section, b, h, bf_top, hf_top, bf_bottom, hf_bottom):
    """yc: height of the centroid of the whole section above its lower edge.
    The web is b×h; a flange adds its overhang (bf − b)·hf."""
    area = F(b * h)
    moment = F(b * h) * F(h, 2)
    if has_top_flange(section):
        a = F((bf_top - b) * hf_top)
        area += a
        moment += a * (h - F(hf_top, 2))
    if has_bottom_flange(section):
        a = F((bf_bottom - b) * hf_bottom)
        area += a
        moment += a * F(hf_bottom, 2)
    return moment / area


# The sign refusals, in the program's words: the moment and force symbols of
# the edition's combination (Mk, Nk in 2002; Mq, Nq in 2010).
MOMENT_SYMBOL = {"2002-strict": "Mk", "2010": "Mq", "2024": "Mq"}
FORCE_SYMBOL = {"2002-strict": "Nk", "2010": "Nq", "2024": "Nq"}
NEGATIVE_MOMENT = " 不能为负：请按受拉钢筋一侧取弯矩的绝对值，并输入该侧的钢筋"
MUST_BE_POSITIVE = " 必须大于 0"


def refusal(m, s, length, code):
    """(reason, message) of the first check the member fails, or None.

    reason names the check; message is the program's message where the model
    knows its words exactly (a negative moment) or its start (a zero moment,
    N <= 0), else None.  The checks follow the order of the physical input
    checks: section, steel distances, flanges, actions, length."""
    section, load = m["section"], m["load-case"]
    b, h, a, ac = s["b"], s["h"], s["as"], s["asComp"]
    if b <= 0:
        return "b <= 0", None
    if h <= 0:
        return "h <= 0", None
    if a < 0 or a >= h:
        return "as outside 0 <= as < h", None
    if ac < 0 or ac >= h:
        return "as' outside 0 <= as' < h", None
    heights = 0
    if has_top_flange(section):
        if s["bfTop"] < b:
            return "upper flange narrower than the web", None
        if s["hfTop"] <= 0:
            return "upper flange of no height", None
        heights += s["hfTop"]
    if has_bottom_flange(section):
        if s["bfBottom"] < b:
            return "lower flange narrower than the web", None
        if s["hfBottom"] <= 0:
            return "lower flange of no height", None
        heights += s["hfBottom"]
    if heights > h:
        return "flanges higher than the section", None
    if load in ECCENTRIC and a + ac >= h:
        return "as + as' >= h", None
    # The moment is taken on the side of the entered bars: a negative one puts
    # the other face in tension. Axial tension does not read it; eccentric
    # compression with M = 0 has e0 = 0 and is exempt.
    moment, force = MOMENT_SYMBOL[code], FORCE_SYMBOL[code]
    if load != "axial-tension" and s["Mk"] < 0:
        return "M < 0", moment + NEGATIVE_MOMENT
    if load in ("bending", "eccentric-tension") and s["Mk"] <= 0:
        return "M <= 0", moment + MUST_BE_POSITIVE
    if load != "bending" and s["Nk"] <= 0:
        return "N <= 0", force + MUST_BE_POSITIVE
    if load == "eccentric-compression" and length < 0:
        return "l0 < 0", None
    # The notes' factors are for flexural members: 0.85 of crane loads (2010
    # 7.1.2 note 1, 2002 8.1.2 note 1) and 0.7 of a beam's surface mesh (2010
    # 7.1.2 note 2).
    if load != "bending" and (m.get("member-type") == "crane" or m.get("surface-mesh") is True):
        return "factor of a flexural member", None
    return None


# The field each refusal names in its message.
REFUSAL_FIELD = {
    "b <= 0": "b", "h <= 0": "h", "as outside 0 <= as < h": "as", "as' outside 0 <= as' < h": "as′",
    "upper flange narrower than the web": "bf′", "upper flange of no height": "hf′",
    "lower flange narrower than the web": "bf", "lower flange of no height": "hf",
    "flanges higher than the section": "h", "as + as' >= h": "as′", "M < 0": "M", "M <= 0": "M",
    "N <= 0": "N", "l0 < 0": "l0", "factor of a flexural member": "",
}


def materials_of(m, code, features):
    """The materials the 2024 edition refuses: a usage error naming the grade,
    the lowest grade where there is one, and the article."""
    if code != "2024":
        return
    if m["steel"] in REMOVED_2024:
        raise Usage("steel %s removed by 4.2.1" % m["steel"])
    grade = int(m["concrete"][1:])
    if grade < LOWEST_2024:
        raise Usage("concrete %s below C%d by 4.1.2" % (m["concrete"], LOWEST_2024))
    if FYK[m["steel"]] >= 500 and grade < LOWEST_500_2024:
        raise Usage("concrete %s below C%d with %s by 4.1.2" % (m["concrete"], LOWEST_500_2024, m["steel"]))


def minimum_steel(m, s, code, yc, e0):
    """(ρ, ρmin, decisions) of the tension steel, GB 50010-2010 8.5.1 with its
    table and notes (2002 9.5.1), 8.5.2, and GB 55008-2021 4.4.6.

    A is the whole section, less the compression flange's overhangs for
    flexural members and large eccentric tension (table note 5); the bars of
    an axial tension member stand round the section, one side holds half of
    As. One side of a compressed member: 0.20 %. The tension side: the larger
    of 0.20 % and 45 ft/fy %, the slabs' 0.15 % in place of 0.20 % for a slab
    in bending with 400 or 500 MPa bars (2010; 500 MPa only in 2024, after GB
    55008-2021 4.4.6), 0.15 % for a slab on the ground (2010 and 2024); GB
    50010-2002 has neither."""
    load, section, kind = m["load-case"], m["section"], m["kind"]
    b, h, a = s["b"], s["h"], s["as"]
    gross = F(b * h)
    overhang = 0
    if has_top_flange(section):
        overhang = (s["bfTop"] - b) * s["hfTop"]
        gross += overhang
    if has_bottom_flange(section):
        gross += (s["bfBottom"] - b) * s["hfBottom"]
    decisions = []
    large = load == "bending"
    if load == "eccentric-tension":
        large = e0 > yc - a  # beyond the tension steel's resultant
        decisions.append(("large eccentric tension", e0, yc - a, max(abs(e0), abs(yc - a), 1)))
    area = gross - (overhang if large else 0)
    steel = F(s["As"], 2) if load == "axial-tension" else F(s["As"])
    rho = steel / area
    ratio = F(45) * FT[m["concrete"]] / FY[m["steel"]] / 100
    clause_2010 = code in ("2010", "2024")
    if load == "eccentric-compression":
        rho_min = F(2, 1000)
    elif kind == "ground-slab" and clause_2010:
        rho_min = F(15, 10000)
    elif kind in SLAB_KINDS and load == "bending" and FYK[m["steel"]] in SLAB_NOTE_FYK.get(code, ()):
        rho_min = max(F(15, 10000), ratio)
    else:
        rho_min = max(F(2, 1000), ratio)
    return rho, rho_min, decisions


def surface_of(m, code, features):
    """The bar surface deq and νi take. In the clause editions it follows the
    grade; a --surface that contradicts the grade is a usage error."""
    given = m.get("surface")
    if not features["nuFromGrade"]:
        return given or "plain"
    derived = grade_surface(m["steel"])
    if given is not None and given != derived:
        raise Usage("--surface %s contradicts %s (%s bars)" % (given, m["steel"], derived))
    return derived


def limit_of(m, code, features):
    """ωlim in mm: a typed limit, else the class's limit for the member type
    and load case (GB 50010-2010 table 3.4.5 and its notes 1 and 2)."""
    env = m["environment"]
    classes = W_LIMITS[code] if features["classesPerEdition"] else W_LIMITS["2010"]
    if env not in classes:
        raise Usage("class %s is not one of %s's: %s" % (env, code, ", ".join(classes)))
    member_type = m.get("member-type", "general")
    if m.get("wlim") is not None:
        return F(m["wlim"])
    _, class_one_limit = MEMBER_TYPES[member_type]
    if class_one_limit is not None and env in CLASS_ONE:
        return class_one_limit
    # The dry-climate 0.40 mm is for flexural members only (table 3.4.5 note 1);
    # other members keep the 0.30 mm of 一类.
    if env == "1-dry" and m["load-case"] != "bending":
        return classes["1"]
    return classes[env]


def width_factor(m, code, features):
    """The product of the notes' factors on ωmax: 0.85 for crane loads, 0.7 for
    a surface mesh."""
    member_type = m.get("member-type", "general")
    mesh = m.get("surface-mesh", False)
    if not features["memberTypes"]:
        if member_type != "general" or mesh:
            raise NotModelled("member types")
        return F(1)
    if member_type not in MEMBER_TYPES:
        raise Usage("member type %r" % member_type)
    if mesh and code not in SURFACE_MESH_CODES:
        raise Usage("--surface-mesh in %s" % code)
    # Note 2 of 2010 7.1.2 takes the mesh of 9.2.15, which is for beams whose
    # concrete cover exceeds 50 mm; note 1's crane loads are carried by
    # beams. Slabs, walls and thinner covers are usage errors.
    if mesh and m.get("kind", "beam") != "beam":
        raise Usage("--surface-mesh on a %s" % m["kind"])
    cover = m["c"] if m.get("c") else m["cover"]  # 9.2.15's concrete cover
    if mesh and int(cover) <= 50:
        raise Usage("--surface-mesh with a cover of %s mm" % cover)
    if member_type == "crane" and m.get("kind", "beam") != "beam":
        raise Usage("--member-type crane on a %s" % m["kind"])
    # Both notes speak of flexural members (beams): on another member the
    # factor has no clause, and the member is refused (refusal() says so).
    # The model does not guess what the program makes of both together.
    if member_type == "crane" and mesh:
        raise NotModelled("crane loads and a surface mesh together")
    factor, _ = MEMBER_TYPES[member_type]
    return factor * (SURFACE_MESH_FACTOR if mesh else F(1))


def crack_width_check(member, features=None):
    """The crack width check of one member, as compute() describes it, with
    "verdict" its own; "minimumSteel" ("ok" or "exceeds") and ρ, ρmin beside
    it once the member is not refused.

    One member: a dict of command-line option names (without dashes) to
    their texts ("surface-mesh": True for the flag); options left out take the
    command line's defaults. `features` says which behaviours the program
    under comparison has (FEATURES by default: all of them).

    Returns a dict: code, usage (the reason of a usage error, exit status 2,
    or None), error (True when the program refuses the member), reason (why),
    message (the refusal's words or their start, where the model knows them),
    verdict ("ok", "exceeds", "exempt" or None), wLim, and the exact values
    (Fractions) As, deq, nu, Es, ftk, alphaCr, h0, cs, e0, Ate, rhoTe, etaS,
    e, gammaF, z, sigmaSk, psi, factor, wMax as far as the member gets;
    "decisions" lists each discontinuous decision as (name, value, threshold,
    scale) so that a comparison can tell a genuine difference from a value
    that sits on a threshold."""
    features = dict(FEATURES, **(features or {}))
    m = dict(DEFAULTS)
    if member.get("kind") in STRIP_KINDS:
        m["b"] = "1000"  # the one-metre strip, unless b is given
    if member.get("code") == "2024":
        # The edition starts with C30 and the second grade of its list.
        m.update(concrete="C30", steel=STEELS["2024"][1])
    m.update(member)
    code = m["code"]
    if code not in CODES:
        raise NotModelled("code %r" % code)
    if m["steel"] not in STEELS[code] and not (code == "2024" and m["steel"] in REMOVED_2024):
        raise NotModelled("steel %s in %s" % (m["steel"], code))
    out = {"code": code, "usage": None, "error": False, "reason": None, "message": None, "verdict": None,
           "decisions": []}
    # Each option refused on its own; the program names one of them.
    usages = []
    for step in (materials_of, surface_of, limit_of, width_factor):
        try:
            step(m, code, features)
        except Usage as e:
            usages.append(str(e))
    if usages:
        out.update(usage=usages[0], usages=usages)
        return out
    surface = surface_of(m, code, features)
    w_lim = limit_of(m, code, features)
    factor = width_factor(m, code, features)
    out["wLim"] = w_lim

    s = read_shared(m, surface)
    length = int(m["length"])
    why = refusal(m, s, length, code)
    if why:
        out.update(error=True, reason=why[0], message=why[1])
        return out
    if s["As"] == 0:
        raise NotModelled("no tension steel")

    load, section = m["load-case"], m["section"]
    b, h, h0, a, ac = s["b"], s["h"], s["h0"], s["as"], s["asComp"]
    As = s["As"]
    strip = F(b, 1000) if m["kind"] in STRIP_KINDS else F(1)
    M = s["Mk"] * 10**6 * strip  # N·mm
    N = s["Nk"] * 10**3 * strip  # N
    # The cover ωmax takes, kept within 20 … 65 mm (2002 8.1.2 c, 2010 7.1.2 cs).
    cs = min(max(F(s["c"]), 20), 65)
    out["layerWarnings"] = layer_warnings(m, s, code)
    out.update(As=As, AsShown=s["AsShown"], deq=s["deq"], h0=h0, nu=NU[surface], Es=steel_es(m["steel"]), ftk=FTK[m["concrete"]],
               alphaCr=ALPHA_CR[code][load], cs=cs)

    yc = centroid_height(section, b, h, s["bfTop"], s["hfTop"], s["bfBottom"], s["hfBottom"])
    e0 = None
    if load in ECCENTRIC:
        e0 = s["Mk"] * 1000 / s["Nk"]  # mm, from kN·m and kN
        out["e0"] = e0
    rho, rho_min, decisions = minimum_steel(m, s, code, yc, e0)
    out.update(rho=rho, rhoMin=rho_min, minimumSteel="ok" if rho >= rho_min else "exceeds")
    out["decisions"].extend(decisions)
    out["decisions"].append(("rho >= rhoMin", rho, rho_min, rho_min))
    if load == "eccentric-compression":
        # Small eccentricity: no crack width check (2010 7.1.2 note 3, 2002
        # 8.1.2 note 2: e0/h0 ≤ 0.55).
        out["decisions"].append(("e0/h0 > 0.55", e0 / h0, F("0.55"), F("0.55")))
        if e0 / h0 <= F("0.55"):
            out["verdict"] = "exempt"
            return out

    # Effective tension area Ate: the whole section in axial tension, else the
    # lower half of the web plus a lower flange (an upper flange never counts).
    if load == "axial-tension":
        ate = F(b * h)
        if has_top_flange(section):
            ate += (s["bfTop"] - b) * s["hfTop"]
        if has_bottom_flange(section):
            ate += (s["bfBottom"] - b) * s["hfBottom"]
    else:
        ate = F(1, 2) * b * h
        if has_bottom_flange(section):
            ate += (s["bfBottom"] - b) * s["hfBottom"]
    rho = F(As) / ate
    rho_te = max(rho, F(1, 100))  # ρte is floored at 0.01
    out.update(Ate=ate, rhoTe=rho_te)


    # Steel stress σs under the edition's combination.
    if load == "bending":
        sigma = M / (F("0.87") * h0 * As)
        out["decisions"].append(("sigmaS > 0", M, F(0), abs(M)))
    elif load == "axial-tension":
        sigma = N / As
    elif load == "eccentric-tension":
        ys_top = h - yc - ac  # centroid to the less tensioned steel
        e_prime = e0 + ys_top
        sigma = N * e_prime / (As * (h0 - ac))
        out["decisions"].append(("sigmaS > 0", e_prime, F(0), max(abs(e0), ys_top)))
    else:
        # ηs only for l0/h > 14 (2010 7.1.4, 2002 8.1.3).
        ratio = F(length, h)
        if ratio > 14:
            eta = 1 + ratio**2 / (4000 * e0 / h0)
        else:
            eta = F(1)
        out["etaS"] = eta
        ys = yc - a  # centroid to the tension steel
        e = eta * e0 + ys
        if has_top_flange(section):
            hf = min(F(s["hfTop"]), F("0.2") * h0)  # hf' taken <= 0.2 h0 for γf' only
            gamma = (s["bfTop"] - b) * hf / (F(b) * h0)
        else:
            gamma = F(0)
        z = (F("0.87") - F("0.12") * (1 - gamma) * (F(h0) / e)**2) * h0
        z = min(z, F("0.87") * h0)
        out.update(gammaF=gamma, e=e, z=z)
        sigma = N * (e - z) / (As * z)
        out["decisions"].append(("sigmaS > 0", e - z, F(0), e))
    out["sigmaSk"] = sigma
    out["overFyk"] = sigma > FYK[m["steel"]]
    out["decisions"].append(("sigmaS > fyk", sigma, FYK[m["steel"]], FYK[m["steel"]]))
    if sigma <= 0:
        out["verdict"] = "exempt"
        return out

    if m["psi"] == "1.0":
        psi = F(1)
    else:
        psi = F("1.1") - F("0.65") * FTK[m["concrete"]] / (rho_te * sigma)
        psi = min(max(psi, F("0.2")), F(1))
    out["psi"] = psi

    # 2010 eq. 7.1.2-1 / 2002 eq. 8.1.2-1, then the notes' factors.
    w = (ALPHA_CR[code][load] * psi * sigma / steel_es(m["steel"])
         * (F("1.9") * cs + F("0.08") * s["deq"] / rho_te)) * factor
    out.update(factor=factor, wMax=w)
    out["decisions"].append(("wMax <= wLim", w, w_lim, w_lim))
    out["verdict"] = "ok" if w <= w_lim else "exceeds"  # 2010 eq. 7.1.1-3
    return out


def compute(member, features=None):
    """One member as crack_width_check() computes it, with "verdict" the
    member's: the worst of the crack width's ("crackVerdict") and the
    minimum reinforcement's, so a member below ρmin exceeds whatever its
    crack width says."""
    out = crack_width_check(member, features)
    out["crackVerdict"] = out["verdict"]
    if out["verdict"] is not None and out.get("minimumSteel") == "exceeds":
        out["verdict"] = "exceeds"
    return out


# ---------------------------------------------------------------------------
# Self-check: published worked examples, then members worked by hand.

# Published worked examples, compared with the digits the book prints.
WORKED = [
    # T beam, flange in compression; the upper flange stays out of Ate.
    ("2002-strict T beam", {
        "code": "2002-strict", "load-case": "bending", "section": "t", "b": "380", "h": "1350",
        "bf-top": "800", "hf-top": "200", "as": "90", "concrete": "C25", "steel": "HRB335",
        "surface": "ribbed", "bars1": "6Φ28", "bars2": "2Φ28", "bars3": "4Φ25", "cover": "25",
        "mk": "1916.7"}, 3, ["0.318"]),
    ("2010 axial tension", {
        "code": "2010", "load-case": "axial-tension", "b": "200", "h": "160", "concrete": "C40",
        "steel": "HRB400", "surface": "ribbed", "bars1": "4Φ16", "cover": "31", "nk": "142"},
     3, ["0.196", "0.197"]),
    # Slab: cover 15 -> cs 20, ρte 0.0042 -> 0.01, ψ -> 0.2.
    ("2010 slab", {
        "code": "2010", "load-case": "bending", "b": "1000", "h": "120", "as": "24",
        "concrete": "C25", "steel": "HRB400", "surface": "ribbed", "bars1": "5Φ8", "cover": "15",
        "mk": "0.834"}, 4, ["0.0077"]),
]

_ECC_A = {"code": "2010", "load-case": "eccentric-compression", "b": "300", "h": "500", "as": "40",
          "as-comp": "40", "concrete": "C30", "steel": "HRB400", "surface": "ribbed", "bars1": "4Φ20",
          "cover": "30", "nk": "500", "mk": "200"}
_ECC_T = {"code": "2002-strict", "load-case": "eccentric-compression", "section": "t", "b": "200",
          "h": "600", "as": "40", "as-comp": "40", "concrete": "C30", "steel": "HRB335",
          "surface": "ribbed", "bars1": "4Φ22", "cover": "30", "nk": "400", "mk": "320",
          "length": "6000"}

# Members worked by hand (plain floating point, outside this model), to 1e-9.
HAND = [
    # l0/h = 15 > 14: ηs = 1 + 15²/(4000·400/460) = 1.0646875, e = ηs·400 + 210.
    ("ηs at l0/h = 15", dict(_ECC_A, length="7500"),
     {"etaS": 1.0646875, "e": 635.875, "z": 371.3124147712639, "sigmaSk": 283.4974102755401,
      "psi": 0.8249499568433514, "wMax": 0.33880523847347616, "verdict": "exceeds"}),
    # l0/h = 14 exactly: ηs = 1.
    ("ηs at l0/h = 14", dict(_ECC_A, length="7000"),
     {"etaS": 1.0, "e": 610.0, "z": 368.80972856758933, "sigmaSk": 260.20615069749465,
      "wMax": 0.3016894169946948, "verdict": "exceeds"}),
    # The dry-climate limit 0.40 is for flexural members: this one keeps 0.30.
    ("ηs at l0/h = 14, dry climate", dict(_ECC_A, length="7000", environment="1-dry"),
     {"wMax": 0.3016894169946948, "wLim": 0.3, "verdict": "exceeds"}),
    # γf' = 1400·100/(200·560) = 1.25 lifts z above 0.87·h0 = 487.2: capped.
    ("z cap", dict(_ECC_T, **{"bf-top": "1600", "hf-top": "100"}),
     {"gammaF": 1.25, "e": 1194.6153846153848, "z": 487.2, "sigmaSk": 381.97239506843897,
      "psi": 0.9650311795920143, "wMax": 0.4894175033939837}),
    # hf' 150 > 0.2·560 = 112: γf' = 600·112/(200·560) = 0.6; yc keeps hf' 150.
    ("hf' limit", dict(_ECC_T, **{"bf-top": "800", "hf-top": "150"}),
     {"gammaF": 0.6, "e": 1156.4285714285716, "z": 480.89670413988307,
      "sigmaSk": 369.5377391620539, "wMax": 0.4712568014341492}),
    # Inverted T in eccentric tension: yc 202.2156, e' = 100 + 500 - yc - 40;
    # Ate = 62500 + 350·120, ρte 0.00973 -> 0.01.
    ("eccentric tension, inverted T", {
        "code": "2010", "load-case": "eccentric-tension", "section": "inverted-t", "b": "250",
        "h": "500", "as": "40", "as-comp": "40", "bf-bottom": "600", "hf-bottom": "120",
        "bf-top": "10", "hf-top": "0", "concrete": "C35", "steel": "HRB400", "surface": "ribbed",
        "bars1": "4Φ18", "cover": "25", "nk": "300", "mk": "30", "environment": "2a"},
     {"Ate": 104500.0, "rhoTe": 0.01, "sigmaSk": 251.0721374642447, "psi": 0.5304425754117591,
      "wMax": 0.30604614908211775, "wLim": 0.2, "verdict": "exceeds"}),
    # I section in axial tension: Ate is the whole area 100000 + 200·100 + 100·80;
    # plain HPB235, Es 2.1e5, deq 22/0.7, cover 70 -> cs 65.
    ("axial tension, I", {
        "code": "2002-strict", "load-case": "axial-tension", "section": "i", "b": "200",
        "h": "500", "bf-top": "400", "hf-top": "100", "bf-bottom": "300", "hf-bottom": "80",
        "concrete": "C30", "steel": "HPB235", "surface": "plain", "bars1": "6Φ22", "cover": "70",
        "nk": "450", "wlim": "0.5"},
     {"As": 2281, "Ate": 128000.0, "sigmaSk": 197.29951622962233, "psi": 0.7283733333333334,
      "wMax": 0.4889002744112973, "wLim": 0.5, "verdict": "ok"}),
    ("axial tension, I, ψ 1.0", {
        "code": "2002-strict", "load-case": "axial-tension", "section": "i", "b": "200",
        "h": "500", "bf-top": "400", "hf-top": "100", "bf-bottom": "300", "hf-bottom": "80",
        "concrete": "C30", "steel": "HPB235", "surface": "plain", "bars1": "6Φ22", "cover": "70",
        "nk": "450", "psi": "1.0"},
     {"psi": 1.0, "wMax": 0.6712220945457879, "verdict": "exceeds"}),
]

# Members that need no check (verdict "exempt") and their neighbours.
EXEMPT = [
    ("e0/h0 = 0.54", dict(_ECC_A, mk="124.2"), "exempt"),
    ("e0/h0 = 0.55 exactly", dict(_ECC_A, mk="126.5"), "exempt"),
    ("e0/h0 = 0.56", dict(_ECC_A, mk="128.8"), "ok"),
    ("M 0 in compression: e0 = 0", dict(_ECC_A, mk="0"), "exempt"),
    ("bending, Mk 0.01", {"load-case": "bending", "bars1": "3Φ20", "mk": "0.01"}, "ok"),
    ("eccentric tension, e0 0.1 mm", {"load-case": "eccentric-tension", "bars1": "3Φ20", "mk": "0.01",
                                      "nk": "100"}, "ok"),
]

_OK = {"load-case": "eccentric-compression", "bars1": "3Φ20", "mk": "90", "nk": "90"}

# Inputs the program refuses; each member is valid but for the one field.
REFUSED = [
    ("b 0", dict(_OK, b="0")),
    ("h -400", dict(_OK, h="-400")),
    ("as -1", dict(_OK, **{"as": "-1"})),
    ("as = h", dict(_OK, **{"as": "400"})),
    ("as' = h", dict(_OK, **{"as-comp": "400", "load-case": "bending"})),
    ("T, bf' < b", dict(_OK, section="t", **{"bf-top": "199"})),
    ("T, hf' 0", dict(_OK, section="t", **{"hf-top": "0"})),
    ("inverted T, bf < b", dict(_OK, section="inverted-t", **{"bf-bottom": "150"})),
    ("I, hf -5", dict(_OK, section="i", **{"hf-bottom": "-5"})),
    ("I, hf + hf' > h", dict(_OK, section="i", **{"hf-top": "201", "hf-bottom": "200"})),
    ("T, hf' > h", dict(_OK, section="t", **{"hf-top": "401"})),
    ("eccentric, as + as' = h", dict(_OK, **{"as": "200", "as-comp": "200"})),
    ("eccentric tension, as + as' = h",
     dict(_OK, **{"as": "200", "as-comp": "200", "load-case": "eccentric-tension"})),
    ("axial tension, N 0", dict(_OK, nk="0", **{"load-case": "axial-tension"})),
    ("eccentric tension, N < 0", dict(_OK, nk="-1", **{"load-case": "eccentric-tension"})),
    ("eccentric compression, N 0", dict(_OK, nk="0")),
    ("eccentric compression, l0 < 0", dict(_OK, length="-1")),
    ("eccentric compression, M < 0", dict(_OK, mk="-200", nk="300")),
    ("eccentric compression, M -0.01", dict(_OK, mk="-0.01")),
    ("bending, M < 0", dict(_OK, mk="-80", **{"load-case": "bending"})),
    ("bending, M 0", dict(_OK, mk="0", **{"load-case": "bending"})),
    ("eccentric tension, M < 0", dict(_OK, mk="-10", nk="100", **{"load-case": "eccentric-tension"})),
    ("eccentric tension, M 0", dict(_OK, mk="0", nk="100", **{"load-case": "eccentric-tension"})),
]

# Members that look odd but are not refused.
ACCEPTED = [
    ("flanges summing to h", dict(_OK, section="i", **{"hf-top": "200", "hf-bottom": "200"})),
    ("rectangular ignores the flange fields",
     dict(_OK, section="rectangular", **{"bf-top": "0", "hf-top": "-1", "bf-bottom": "1"})),
    ("T ignores the lower flange", dict(_OK, section="t", **{"bf-bottom": "0", "hf-bottom": "0"})),
    ("inverted T ignores the upper flange", dict(_OK, section="inverted-t", **{"hf-top": "900"})),
    ("bending with as + as' = h", dict(_OK, **{"load-case": "bending", "as": "200", "as-comp": "200"})),
    ("bending with N 0", dict(_OK, nk="0", **{"load-case": "bending"})),
    ("axial tension with l0 < 0", dict(_OK, length="-1", **{"load-case": "axial-tension"})),
    ("axial tension with M < 0", dict(_OK, mk="-80", **{"load-case": "axial-tension"})),
]


# The boundaries where a ">" turned ">=" changes the answer: l0/h = 14 (ηs
# applies above it only) and e0/h0 = 0.55 (no check at or below it), each
# just below, at and just above, in both editions. The wanted values are the
# model's decisions, written out: ηs exactly 1 up to 14, the verdict exempt up
# to 0.55.
_BOUND = dict(_ECC_A, code="2010")
BOUNDARIES = []
for _code in CODES:
    BOUNDARIES += [
        ("%s l0/h = 13.9986 (6999/500): ηs = 1" % _code, dict(_BOUND, code=_code, length="6999"),
         {"etaS": F(1)}),
        ("%s l0/h = 14 (7000/500): ηs = 1" % _code, dict(_BOUND, code=_code, length="7000"),
         {"etaS": F(1)}),
        ("%s l0/h = 14.002 (7001/500): ηs > 1" % _code, dict(_BOUND, code=_code, length="7001"),
         {"etaS": 1 + F(7001, 500) ** 2 / (4000 * F(400) / 460)}),
        ("%s e0/h0 = 0.5498 (252.9/460): exempt" % _code, dict(_BOUND, code=_code, mk="126.45"),
         {"verdict": "exempt"}),
        ("%s e0/h0 = 0.55 (253/460): exempt" % _code, dict(_BOUND, code=_code, mk="126.5"),
         {"verdict": "exempt"}),
        ("%s e0/h0 = 0.5502 (253.1/460): checked" % _code, dict(_BOUND, code=_code, mk="126.55"),
         {"verdict": "ok", "etaS": F(1)}),
    ]

# νi follows the grade in the clause editions (2010 table 7.1.2-2: 0.7 for
# plain round bars, HPB; 1.0 for ribbed bars, HRB, HRBF, RRB); a --surface
# that contradicts the grade is a usage error. The default member is HRB335.
# The 2010 width of the default member with 3Φ20, ribbed HRB335, is the
# 0.316 mm the review worked out (0.396 mm when read as plain).
BOND = [
    ("2010 HRB335, no --surface: ribbed, νi 1.0", {"code": "2010", "bars1": "3Φ20"},
     {"nu": F(1), "wMax3": "0.316"}),
    ("2010 HPB300, no --surface: plain, νi 0.7", {"code": "2010", "steel": "HPB300", "bars1": "3Φ20"},
     {"nu": F("0.7"), "Es": F(210000)}),
    ("2010 HRB400 --surface ribbed: as the grade", {"code": "2010", "steel": "HRB400", "surface": "ribbed",
                                                    "bars1": "3Φ20"}, {"nu": F(1)}),
    ("2002-strict HPB235 --surface plain: as the grade", {"code": "2002-strict", "steel": "HPB235",
                                                          "surface": "plain", "bars1": "3Φ20"},
     {"nu": F("0.7")}),
    ("2010 HPB300 --surface ribbed: usage error", {"code": "2010", "steel": "HPB300", "surface": "ribbed",
                                                   "bars1": "3Φ20"}, {"usage": ("HPB300", "ribbed")}),
    ("2010 HRBF500 --surface plain: usage error", {"code": "2010", "steel": "HRBF500", "surface": "plain",
                                                   "bars1": "3Φ20"}, {"usage": ("HRBF500", "plain")}),
    ("2002-strict RRB400 --surface plain: usage error", {"code": "2002-strict", "steel": "RRB400",
                                                         "surface": "plain", "bars1": "3Φ20"},
     {"usage": ("RRB400", "plain")}),
]

# The classes of each edition and their limits; 0.40 mm of a dry climate only
# for flexural members.
_AXIAL = {"load-case": "axial-tension", "bars1": "3Φ20", "nk": "100"}
CLASSES = [
    ("2002-strict class 3: 0.20 mm", {"code": "2002-strict", "environment": "3", "bars1": "3Φ20"},
     {"wLim": F("0.20")}),
    ("2002-strict class 3a: usage error", {"code": "2002-strict", "environment": "3a", "bars1": "3Φ20"},
     {"usage": ("3a",)}),
    ("2002-strict class 3b: usage error", {"code": "2002-strict", "environment": "3b", "bars1": "3Φ20"},
     {"usage": ("3b",)}),
    ("2010 class 3: usage error", {"code": "2010", "environment": "3", "bars1": "3Φ20"}, {"usage": ("3",)}),
    ("2010 class 3b: 0.20 mm", {"code": "2010", "environment": "3b", "bars1": "3Φ20"}, {"wLim": F("0.20")}),
    ("2010 1-dry bending: 0.40 mm", {"code": "2010", "environment": "1-dry", "bars1": "3Φ20"},
     {"wLim": F("0.40")}),
    ("2010 1-dry axial tension: 0.30 mm", dict(_AXIAL, code="2010", environment="1-dry"), {"wLim": F("0.30")}),
    ("2002-strict 1-dry eccentric tension: 0.30 mm",
     {"code": "2002-strict", "environment": "1-dry", "load-case": "eccentric-tension", "bars1": "3Φ20",
      "mk": "10", "nk": "100"}, {"wLim": F("0.30")}),
]

# Member types and the surface mesh: the factors of the clause's notes and the
# limits of table 3.4.5's notes. The general member gives the unfactored
# width each factor is taken of.
_BEAM = {"code": "2010", "bars1": "3Φ20", "mk": "60"}
MEMBER_ROWS = [
    ("2010 crane: ωmax × 0.85", dict(_BEAM, **{"member-type": "crane"}), {"factor": F("0.85")}),
    ("2002-strict crane: ωmax × 0.85", dict(_BEAM, code="2002-strict", **{"member-type": "crane"}),
     {"factor": F("0.85")}),
    # The mesh of 9.2.15 is for beams whose cover exceeds 50 mm.
    ("2010 surface mesh, cover 60: ωmax × 0.7", dict(_BEAM, cover="60", **{"as": "70", "surface-mesh": True}),
     {"factor": F("0.7")}),
    ("2010 surface mesh, cover 51: ωmax × 0.7", dict(_BEAM, cover="51", **{"as": "70", "surface-mesh": True}),
     {"factor": F("0.7")}),
    ("2010 surface mesh, cover 50: usage error", dict(_BEAM, cover="50", **{"as": "70", "surface-mesh": True}),
     {"usage": ("surface-mesh",)}),
    ("2010 surface mesh on a wall: usage error",
     {"code": "2010", "kind": "wall", "bars1": "Φ12@150", "h": "300", "mk": "40", "cover": "60",
      "surface-mesh": True}, {"usage": ("surface-mesh",)}),
    ("2010 crane on a slab: usage error",
     {"code": "2010", "kind": "slab", "bars1": "Φ8@150", "h": "120", "mk": "5", "member-type": "crane"},
     {"usage": ("member-type",)}),
    ("2002-strict surface mesh: usage error", dict(_BEAM, code="2002-strict", **{"surface-mesh": True}),
     {"usage": ("surface-mesh",)}),
    ("2010 crane-fatigue class 1: 0.20 mm", dict(_BEAM, **{"member-type": "crane-fatigue"}),
     {"wLim": F("0.20"), "factor": F(1)}),
    ("2010 truss class 1-dry axial tension: 0.20 mm",
     dict(_AXIAL, code="2010", environment="1-dry", **{"member-type": "truss"}), {"wLim": F("0.20")}),
    ("2002-strict truss class 1: 0.20 mm", dict(_AXIAL, code="2002-strict", **{"member-type": "truss"}),
     {"wLim": F("0.20")}),
    ("2010 roof-beam class 1-dry: 0.30 mm, not 0.40",
     dict(_BEAM, environment="1-dry", **{"member-type": "roof-beam"}), {"wLim": F("0.30")}),
    ("2010 roof-beam class 2a: 0.20 mm", dict(_BEAM, environment="2a", **{"member-type": "roof-beam"}),
     {"wLim": F("0.20")}),
    ("2010 crane class 1-dry: 0.40 mm", dict(_BEAM, environment="1-dry", **{"member-type": "crane"}),
     {"wLim": F("0.40")}),
    ("2010 general: ωmax as computed", dict(_BEAM, **{"member-type": "general"}), {"factor": F(1)}),
    ("2010 crane on axial tension: refused", dict(_AXIAL, code="2010", **{"member-type": "crane"}),
     {"error": True}),
    ("2010 surface mesh on eccentric tension: refused",
     {"code": "2010", "load-case": "eccentric-tension", "bars1": "3Φ20", "mk": "10", "nk": "100", "cover": "60",
      "surface-mesh": True}, {"error": True}),
]



def _needs_grade(member, wanted):
    """A row the grade decides: no --surface, or one that contradicts it."""
    return "nuFromGrade" if "usage" in wanted or "surface" not in member else None


def _needs_classes(member, wanted):
    """A row of a class only 2002 has, or of a class its edition refuses."""
    return "classesPerEdition" if "usage" in wanted or member.get("environment") == "3" else None


# The 2024 edition: its refusals (usage errors), its own starting materials,
# and ρmin by the codes in force beside the 2015 and 2002 editions' rules,
# worked by hand. The review's slab: Φ8@250 on a 1000 × 120 strip, As = 4 × 50.27 = 201.
_SLAB = {"kind": "slab", "h": "120", "concrete": "C30", "steel": "HRB500", "bars1": "Φ8@250", "mk": "3",
         "cover": "15", "as": "19"}
EDITION_2024 = [
    ("2024 HRB335: refused by 4.2.1", {"code": "2024", "steel": "HRB335", "bars1": "3Φ20"}, {"usage": ()}),
    ("2024 C20: refused by 4.1.2", {"code": "2024", "concrete": "C20", "bars1": "3Φ20"}, {"usage": ()}),
    ("2024 C25 with HRB500: refused by 4.1.2", {"code": "2024", "concrete": "C25", "steel": "HRB500",
                                                "bars1": "3Φ20"}, {"usage": ()}),
    ("2024 C25 with HRB400: at the lowest grade, 45×1.27/360 = 0.159 % < 0.20 %",
     {"code": "2024", "concrete": "C25", "steel": "HRB400", "bars1": "3Φ20"}, {"rhoMin": F(2, 1000)}),
    ("2024 C30 with HRBF500: at the lowest grade of 500 MPa bars",
     {"code": "2024", "concrete": "C30", "steel": "HRBF500", "bars1": "3Φ20"}, {"rhoMin": F(2, 1000)}),
    ("2024 defaults: C30 and HRB400", {"code": "2024", "bars1": "3Φ20"},
     {"ftk": F("2.01"), "Es": F(200000), "nu": F(1)}),
    ("2024 beam HPB300 C30: 45×1.43/270 = 0.238 %", {"code": "2024", "steel": "HPB300", "bars1": "3Φ20"},
     {"rhoMin": F(45) * F("1.43") / 270 / 100}),
    ("2024 review slab HRB500: 0.15 %", dict(_SLAB, code="2024"),
     {"rho": 4 * PI * 8 * 8 / 4 / 120000, "rhoMin": F(15, 10000)}),
    ("2010 review slab HRB500: its own note 2, 0.15 %", dict(_SLAB, code="2010"),
     {"rho": 4 * PI * 8 * 8 / 4 / 120000, "rhoMin": F(15, 10000)}),
    ("2002-strict slab HRB400: table 9.5.1, 0.20 %", dict(_SLAB, code="2002-strict", steel="HRB400"),
     {"rhoMin": F(2, 1000)}),
    ("2010 slab HRB400: note 2, 45×1.43/360 = 0.179 %", dict(_SLAB, code="2010", steel="HRB400"),
     {"rhoMin": F(45) * F("1.43") / 360 / 100}),
    ("2024 slab HRB400: GB 55008 4.4.6 lowers 500 MPa bars only, 0.20 %", dict(_SLAB, code="2024", steel="HRB400"),
     {"rhoMin": F(2, 1000)}),
    ("2024 slab HPB300: not the note's, 0.238 %", dict(_SLAB, code="2024", steel="HPB300"),
     {"rhoMin": F(45) * F("1.43") / 270 / 100}),
    ("2024 ground slab: 0.15 %", dict(_SLAB, code="2024", kind="ground-slab", steel="HRB400"),
     {"rhoMin": F(15, 10000)}),
    ("2010 ground slab HRB335: 0.15 %", dict(_SLAB, code="2010", kind="ground-slab", steel="HRB335"),
     {"rhoMin": F(15, 10000)}),
    ("2002-strict ground slab: table 9.5.1", dict(_SLAB, code="2002-strict", kind="ground-slab", steel="HRB400"),
     {"rhoMin": F(2, 1000)}),
    ("2024 wall HRB500 C30: the note is for slabs, 0.20 %", dict(_SLAB, code="2024", kind="wall"),
     {"rhoMin": F(2, 1000)}),
]

# Every named table row the comparison runs, with the behaviour it needs
# (None: any program with the two clause editions).
NAMED = ([(n, m, w, None) for n, m, w in BOUNDARIES] +
         [(n, m, w, _needs_grade(m, w)) for n, m, w in BOND] +
         [(n, m, w, _needs_classes(m, w)) for n, m, w in CLASSES] +
         [(n, m, w, "memberTypes") for n, m, w in MEMBER_ROWS] +
         [(n, m, w, None) for n, m, w in EDITION_2024])


def self_check():
    failures = []

    def expect(what, actual, wanted):
        if actual != wanted:
            failures.append("%s: got %r, wanted %r" % (what, actual, wanted))

    def close(what, actual, wanted, rel=1e-9):
        if actual is None or abs(float(actual) - wanted) > rel * abs(wanted):
            failures.append("%s: got %r, wanted %r" % (what, None if actual is None else float(actual),
                                                       wanted))

    for name, member, digits, printed in WORKED:
        r = compute(member)
        text = "%.*f" % (digits, r["wMax"])
        if text not in printed:
            failures.append("%s: ωmax %s, the book prints %s" % (name, text, " or ".join(printed)))
    r = compute(WORKED[0][1])
    expect("T beam As", r["AsShown"], 6890)  # 8 × 615.75 + 4 × 490.87 = 6889.5

    for name, member, wanted in HAND:
        r = compute(member)
        for key, value in wanted.items():
            if key == "verdict":
                expect("%s: %s" % (name, key), r.get(key), value)
            elif key == "As":
                expect("%s: %s" % (name, key), r.get("AsShown"), value)
            else:
                close("%s: %s" % (name, key), r.get(key), value)

    for name, member, verdict in EXEMPT:
        r = compute(member)
        expect("%s: verdict" % name, (r["error"], r["verdict"]), (False, verdict))
    for name, member in REFUSED:
        r = compute(member)
        expect("%s: refused" % name, (r["error"], r["verdict"]), (True, None))
    for name, member in ACCEPTED:
        r = compute(member)
        expect("%s: accepted" % name, (r["error"], r["reason"]), (False, None))

    # ωlim of each environment class, and --wlim over it.
    for env, limit in [("1", "0.3"), ("1-dry", "0.4"), ("2a", "0.2"), ("2b", "0.2"), ("3a", "0.2"),
                       ("3b", "0.2")]:
        expect("ωlim of %s" % env, compute({"environment": env, "bars1": "3Φ20"})["wLim"], F(limit))
    expect("roof-beam under --wlim", compute({"environment": "1", "wlim": "0.25", "bars1": "3Φ20",
                                              "member-type": "roof-beam"})["wLim"], F("0.25"))

    # The named rows: each wanted value, the usage errors, and a factored
    # width that is the general member's times the factor.
    for name, member, wanted, _ in NAMED:
        r = compute(member)
        for key, value in wanted.items():
            if key == "usage":
                expect("%s: usage error" % name, r["usage"] is not None, True)
            elif key == "wMax3":
                expect("%s: ωmax" % name, "%.3f" % r["wMax"], value)
            else:
                expect("%s: %s" % (name, key), r.get(key), value)
        if r.get("factor", 1) != 1:
            plain = dict(member, **{"member-type": "general"})
            plain.pop("surface-mesh", None)
            expect("%s: ωmax" % name, r["wMax"], compute(plain)["wMax"] * r["factor"])
    # The 2024 edition's crack widths are the 2015 edition's on every member
    # both accept: the revision left 7.1 as it was.
    for name, member, _, _ in NAMED:
        if member.get("code") != "2010" or member.get("steel", "HRB335") in REMOVED_2024:
            continue
        if int(member.get("concrete", "C20")[1:]) < 30:
            continue
        a, b = compute(member), compute(dict(member, code="2024"))
        expect("%s: 2024 ωmax as 2015" % name, b.get("wMax"), a.get("wMax"))
    # The sign refusals in the edition's words.
    for code in CODES:
        m = MOMENT_SYMBOL[code]
        expect("%s M < 0 message" % code, compute(dict(_OK, code=code, mk="-80"))["message"], m + NEGATIVE_MOMENT)
        expect("%s bending M = 0 message" % code,
               compute(dict(_OK, code=code, mk="0", **{"load-case": "bending"}))["message"], m + MUST_BE_POSITIVE)
    # The same member in the old reading (νi from --surface) keeps 0.396 mm:
    # what the review found before the grade decided.
    old = compute({"code": "2010", "bars1": "3Φ20"}, {"nuFromGrade": False})
    expect("2010 HRB335 read as plain", "%.3f" % old["wMax"], "0.396")
    expect("--wlim", compute({"environment": "1-dry", "wlim": "0.15", "bars1": "3Φ20"})["wLim"],
           F("0.15"))
    return failures


if __name__ == "__main__":
    problems = self_check()
    for p in problems:
        print("self-check:", p)
    print("self-check: %s" % ("FAILED" if problems else "ok"))
    sys.exit(1 if problems else 0)
