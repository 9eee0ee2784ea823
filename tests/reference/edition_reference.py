#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""An independent model of the two code editions of the crack width check,
crackcheck-cli --code 2002-strict and --code 2010.

Written from the design-code clauses, not from the C++ sources, so that
comparing the two catches a misreading on either side:
  GB 50010-2002 8.1.2 (eq. 8.1.2-1 to 8.1.2-4) and 8.1.3 (eq. 8.1.3-1 to 8.1.3-6),
  GB 50010-2010 7.1.2 (eq. 7.1.2-1 to 7.1.2-4) and 7.1.4 (eq. 7.1.4-1 to 7.1.4-7).
The two editions differ in the member coefficient αcr of bending and
eccentric compression (2.1 in 2002, 1.9 in 2010), the steel grades and the
limit ωlim of the environment classes.

The steel area and the equivalent diameter are read the way the program
reads them (π taken as 3.14, the running sums stored as doubles), by the
input reading of crack_reference.py.  From there on every step is exact
rational arithmetic (Fractions): the model carries no rounding of its own, so
a difference from the program beyond a few units in the last place is a
reading error on one side.

Run it directly for a self-check against published worked examples and
hand-derived members:
    python3 edition_reference.py
"""

import os
import sys
from fractions import Fraction as F

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import crack_reference as ref  # noqa: E402

CODES = ["2002-strict", "2010"]
LOAD_CASES = ["bending", "eccentric-compression", "axial-tension", "eccentric-tension"]
SECTIONS = ["rectangular", "t", "inverted-t", "i"]
SURFACES = ["plain", "ribbed"]
ENVIRONMENTS = ["1", "1-dry", "2a", "2b", "3a", "3b"]

# Characteristic tensile strength ftk, N/mm² (both editions).
FTK = dict(zip(["C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60", "C65", "C70",
                "C75", "C80"],
               [F(t) for t in ("1.27", "1.54", "1.78", "2.01", "2.20", "2.39", "2.51", "2.64",
                               "2.74", "2.85", "2.93", "2.99", "3.05", "3.11")]))

STEELS = {
    "2002-strict": ["HPB235", "HRB335", "HRB400", "RRB400"],
    "2010": ["HPB300", "HRB335", "HRB400", "RRB400", "HRB500", "HRBF400", "HRBF500"],
}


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

# Crack width limit ωlim, mm, of the environment class.
W_LIM = {"1": F("0.30"), "1-dry": F("0.40"), "2a": F("0.20"), "2b": F("0.20"), "3a": F("0.20"),
         "3b": F("0.20")}

ECCENTRIC = ("eccentric-compression", "eccentric-tension")

# The command line's defaults, for options a member leaves out.
DEFAULTS = {
    "code": "2010", "environment": "1", "length": "1000",
    "load-case": "bending", "concrete": "C20", "steel": "HRB335", "section": "rectangular",
    "surface": "plain", "psi": "auto", "bars1": "", "bars2": "", "bars3": "",
    "as": "35", "as-comp": "35", "b": "200", "h": "400", "bf-top": "1000", "hf-top": "100",
    "bf-bottom": "1000", "hf-bottom": "100", "mk": "90", "nk": "90", "cover": "25",
}


class Refused(Exception):
    """An input the program refuses (it reports an error and no verdict)."""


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


def read_shared(m):
    """As, deq and the plain numbers, read as the program reads them.

    The loads are the doubles the program stores (Mk kN·m, Nk kN); the other
    fields are integers, in mm."""
    texts = {"Edit1": m["as"], "Edit14": m["as-comp"], "Edit2": m["b"], "Edit3": m["h"],
             "Edit4": m["bf-top"], "Edit5": m["hf-top"], "Edit6": m["bf-bottom"],
             "Edit7": m["hf-bottom"], "Edit8": m["mk"], "Edit11": m["nk"], "Edit12": m["cover"]}
    items = {"ComboBox5": SURFACES.index(m["surface"])}
    for g in range(3):
        items["ComboBox%d" % (6 + g)] = bar_item(m["bars%d" % (g + 1)])
    form = ref.Form(texts, items)
    d = ref.new_data()
    ref.read_input(form, d)
    return {
        "b": d["b"], "h": d["h"], "bfTop": d["bfTop"], "hfTop": d["hfTop"],
        "bfBottom": d["bfBottom"], "hfBottom": d["hfBottom"], "as": d["asTens"],
        "asComp": d["asComp"], "h0": d["h0"], "c": d["c"], "As": d["As"],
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


def refusal(m, s, length):
    """The reason the program refuses the member, or None."""
    section, load = m["section"], m["load-case"]
    b, h, a, ac = s["b"], s["h"], s["as"], s["asComp"]
    if b <= 0:
        return "b <= 0"
    if h <= 0:
        return "h <= 0"
    if a < 0 or a >= h:
        return "as outside 0 <= as < h"
    if ac < 0 or ac >= h:
        return "as' outside 0 <= as' < h"
    heights = 0
    if has_top_flange(section):
        if s["bfTop"] < b or s["hfTop"] <= 0:
            return "upper flange narrower than the web or of no height"
        heights += s["hfTop"]
    if has_bottom_flange(section):
        if s["bfBottom"] < b or s["hfBottom"] <= 0:
            return "lower flange narrower than the web or of no height"
        heights += s["hfBottom"]
    if heights > h:
        return "flanges higher than the section"
    if load in ECCENTRIC and a + ac >= h:
        return "as + as' >= h"
    # The moment is taken on the side of the entered bars: a negative one puts
    # the other face in tension. Axial tension does not read it; eccentric
    # compression with M = 0 has e0 = 0 and is exempt.
    if load != "axial-tension" and s["Mk"] < 0:
        return "M < 0"
    if load in ("bending", "eccentric-tension") and s["Mk"] <= 0:
        return "M <= 0"
    if load != "bending" and s["Nk"] <= 0:
        return "N <= 0"
    if load == "eccentric-compression" and length < 0:
        return "l0 < 0"
    return None


def compute(member):
    """One member: a dict of command-line option names (without dashes) to
    their texts; options left out take the command line's defaults.

    Returns a dict: code, error (True when the program refuses the member),
    reason (why), verdict ("ok", "exceeds", "exempt" or None), wLim, and the
    exact values (Fractions) As, deq, h0, Ate, rhoTe, sigmaSk, psi, wMax as
    far as the member gets; "decisions" lists each discontinuous decision as
    (name, value, threshold, scale) so that a comparison can tell a genuine
    difference from a value that sits on a threshold."""
    m = dict(DEFAULTS)
    m.update(member)
    code = m["code"]
    if code not in CODES:
        raise NotModelled("code %r" % code)
    if m["steel"] not in STEELS[code]:
        raise NotModelled("steel %s in %s" % (m["steel"], code))
    out = {"code": code, "error": False, "reason": None, "verdict": None, "decisions": []}
    w_lim = F(m["wlim"]) if m.get("wlim") is not None else W_LIM[m["environment"]]
    # The 0.40 mm of a dry climate's 一类 is for flexural members only
    # (GB 50010-2010 table 3.4.5, note 1); other members keep 0.30 mm.
    if m.get("wlim") is None and m["environment"] == "1-dry" and m["load-case"] != "bending":
        w_lim = W_LIM["1"]
    out["wLim"] = w_lim

    s = read_shared(m)
    length = int(m["length"])
    why = refusal(m, s, length)
    if why:
        out.update(error=True, reason=why)
        return out
    if s["As"] == 0:
        raise NotModelled("no tension steel")

    load, section = m["load-case"], m["section"]
    b, h, h0, a, ac = s["b"], s["h"], s["h0"], s["as"], s["asComp"]
    As = s["As"]
    M = s["Mk"] * 10**6  # N·mm
    N = s["Nk"] * 10**3  # N
    out.update(As=As, deq=s["deq"], h0=h0)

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

    yc = centroid_height(section, b, h, s["bfTop"], s["hfTop"], s["bfBottom"], s["hfBottom"])
    if load in ECCENTRIC:
        e0 = s["Mk"] * 1000 / s["Nk"]  # mm, from kN·m and kN
        out["e0"] = e0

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
        # Small eccentricity: no crack check needed (e0/h0 <= 0.55).
        out["decisions"].append(("e0/h0 > 0.55", e0 / h0, F("0.55"), F("0.55")))
        if e0 / h0 <= F("0.55"):
            out["verdict"] = "exempt"
            return out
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
    if sigma <= 0:
        out["verdict"] = "exempt"
        return out

    if m["psi"] == "1.0":
        psi = F(1)
    else:
        psi = F("1.1") - F("0.65") * FTK[m["concrete"]] / (rho_te * sigma)
        psi = min(max(psi, F("0.2")), F(1))
    out["psi"] = psi

    cs = min(max(s["c"], 20), 65)  # cover clamped to 20..65 mm
    w = (ALPHA_CR[code][load] * psi * sigma / steel_es(m["steel"])
         * (F("1.9") * cs + F("0.08") * s["deq"] / rho_te))
    out["wMax"] = w
    out["decisions"].append(("wMax <= wLim", w, w_lim, w_lim))
    out["verdict"] = "ok" if w <= w_lim else "exceeds"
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
     {"etaS": 1.0646875, "e": 635.875, "z": 371.3124147712639, "sigmaSk": 283.64120427814277,
      "psi": 0.8249499568433514, "wMax": 0.33908475265168747, "verdict": "exceeds"}),
    # l0/h = 14 exactly: ηs = 1.
    ("ηs at l0/h = 14", dict(_ECC_A, length="7000"),
     {"etaS": 1.0, "e": 610.0, "z": 368.80972856758933, "sigmaSk": 260.3381310350726,
      "wMax": 0.30193831063590965, "verdict": "exceeds"}),
    # The dry-climate limit 0.40 is for flexural members: this one keeps 0.30.
    ("ηs at l0/h = 14, dry climate", dict(_ECC_A, length="7000", environment="1-dry"),
     {"wMax": 0.30193831063590965, "wLim": 0.3, "verdict": "exceeds"}),
    # γf' = 1400·100/(200·560) = 1.25 lifts z above 0.87·h0 = 487.2: capped.
    ("z cap", dict(_ECC_T, **{"bf-top": "1600", "hf-top": "100"}),
     {"gammaF": 1.25, "e": 1194.6153846153848, "z": 487.2, "sigmaSk": 382.10579499145746,
      "psi": 0.9650311795920143, "wMax": 0.4896823362707297}),
    # hf' 150 > 0.2·560 = 112: γf' = 600·112/(200·560) = 0.6; yc keeps hf' 150.
    ("hf' limit", dict(_ECC_T, **{"bf-top": "800", "hf-top": "150"}),
     {"gammaF": 0.6, "e": 1156.4285714285716, "z": 480.89670413988307,
      "sigmaSk": 369.66679640962764, "wMax": 0.47151180721866753}),
    # Inverted T in eccentric tension: yc 202.2156, e' = 100 + 500 - yc - 40;
    # Ate = 62500 + 350·120, ρte 0.00973 -> 0.01.
    ("eccentric tension, inverted T", {
        "code": "2010", "load-case": "eccentric-tension", "section": "inverted-t", "b": "250",
        "h": "500", "as": "40", "as-comp": "40", "bf-bottom": "600", "hf-bottom": "120",
        "bf-top": "10", "hf-top": "0", "concrete": "C35", "steel": "HRB400", "surface": "ribbed",
        "bars1": "4Φ18", "cover": "25", "nk": "300", "mk": "30", "environment": "2a"},
     {"Ate": 104500.0, "rhoTe": 0.01, "sigmaSk": 251.28840506933875, "psi": 0.5309327564853555,
      "wMax": 0.3065928303342745, "wLim": 0.2, "verdict": "exceeds"}),
    # I section in axial tension: Ate is the whole area 100000 + 200·100 + 100·80;
    # plain HPB235, Es 2.1e5, deq 22/0.7, cover 70 -> cs 65.
    ("axial tension, I", {
        "code": "2002-strict", "load-case": "axial-tension", "section": "i", "b": "200",
        "h": "500", "bf-top": "400", "hf-top": "100", "bf-bottom": "300", "hf-bottom": "80",
        "concrete": "C30", "steel": "HPB235", "surface": "plain", "bars1": "6Φ22", "cover": "70",
        "nk": "450", "wlim": "0.5"},
     {"As": 2280, "Ate": 128000.0, "sigmaSk": 197.3684210526316, "psi": 0.7283733333333334,
      "wMax": 0.48916210091017037, "wLim": 0.5, "verdict": "ok"}),
    ("axial tension, I, ψ 1.0", {
        "code": "2002-strict", "load-case": "axial-tension", "section": "i", "b": "200",
        "h": "500", "bf-top": "400", "hf-top": "100", "bf-bottom": "300", "hf-bottom": "80",
        "concrete": "C30", "steel": "HPB235", "surface": "plain", "bars1": "6Φ22", "cover": "70",
        "nk": "450", "psi": "1.0"},
     {"psi": 1.0, "wMax": 0.6715815619876762, "verdict": "exceeds"}),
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
    expect("T beam As", r["As"], 6886)

    for name, member, wanted in HAND:
        r = compute(member)
        for key, value in wanted.items():
            if key == "verdict" or key == "As":
                expect("%s: %s" % (name, key), r.get(key), value)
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
    expect("--wlim", compute({"environment": "1-dry", "wlim": "0.15", "bars1": "3Φ20"})["wLim"],
           F("0.15"))
    return failures


if __name__ == "__main__":
    problems = self_check()
    for p in problems:
        print("self-check:", p)
    print("self-check: %s" % ("FAILED" if problems else "ok"))
    sys.exit(1 if problems else 0)
