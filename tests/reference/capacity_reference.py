#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""An independent model of the normal-section flexural capacity of a member in
bending in the clause editions, crackcheck-cli --code 2002-strict|2010|2024
--capacity --md MD.

Written from the design-code clauses, not from the C++ sources:
  GB 50010-2010 (2015 revision; the 2024 revision keeps the clauses)
    3.3.2           γ0 S ≤ R; γ0 1.1, 1.0, 0.9 for safety classes 一, 二, 三
    table 4.1.4-1   fc of the concrete grades
    table 4.2.3-1   fy and fy′ (the 2015 revision: 435 and 435 for 500 MPa bars)
    6.2.1, eq. 6.2.1-5   εcu = 0.0033 − (fcu,k − 50)·10⁻⁵ ≤ 0.0033
    6.2.6           α1 = 1.0 up to C50, 0.94 at C80; β1 = 0.8 up to C50, 0.74
                    at C80; linear between
    6.2.7, eq. 6.2.7-1   ξb = β1 / (1 + fy/(Es·εcu))
    6.2.10          M ≤ α1·fc·b·x·(h0 − x/2) + fy′·As′·(h0 − as′)      (6.2.10-1)
                    α1·fc·b·x = fy·As − fy′·As′                        (6.2.10-2)
                    x ≤ ξb·h0 (6.2.10-3), x ≥ 2as′ (6.2.10-4)
    6.2.11          flange in compression: when fy·As ≤ α1·fc·bf′·hf′ +
                    fy′·As′ (6.2.11-1) the rectangle bf′ × h; otherwise
                    M ≤ α1·fc·b·x·(h0 − x/2) + α1·fc·(bf′ − b)·hf′·(h0 − hf′/2)
                    + fy′·As′·(h0 − as′) (6.2.11-2), α1·fc·[b·x + (bf′ − b)·hf′]
                    = fy·As − fy′·As′ (6.2.11-3)
    6.2.14          x < 2as′ (with As′ counted): M ≤ fy·As·(h0 − as′)
  GB 50010-2002: the same formulas in 7.1.2 to 7.1.4, 7.2.1, 7.2.2 and 7.2.5.
A section whose flange lies in the tension zone (an inverted T, an I
section's bottom flange) counts as the rectangle b × h. An over-reinforced
section (ξ > ξb) is rated at x = ξb·h0, the most its concrete gives
(textbooks' 截面复核: Mu,max = α1·fc·b·h0²·ξb·(1 − 0.5ξb) + fy′·As′·(h0 − as′)).

As, h0 and Es come from edition_reference.py's reading of the member; from
there every step is an exact Fraction.

Run it directly for a self-check against published worked examples and
hand-worked members:
    python3 capacity_reference.py
"""

import os
import sys
from fractions import Fraction as F

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import capacity_axial_reference as ax  # noqa: E402
import edition_reference as ed  # noqa: E402

GRADES = ["C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60", "C65", "C70", "C75", "C80"]
# fc, N/mm² (GB 50010-2010 table 4.1.4-1, GB 50010-2002 table 4.1.4).
FC = dict(zip(GRADES, [F(x) for x in ("7.2", "9.6", "11.9", "14.3", "16.7", "19.1", "21.1", "23.1", "25.3",
                                      "27.5", "29.7", "31.8", "33.8", "35.9")]))
# fy′, N/mm² (table 4.2.3-1 of each edition); fy is edition_reference's FY.
FY_PRIME = {"HPB235": F(210), "HPB300": F(270), "HRB335": F(300), "HRBF335": F(300), "HRB400": F(360),
            "HRBF400": F(360), "RRB400": F(360), "HRB500": F(435), "HRBF500": F(435)}
GAMMA0 = {"1": F("1.1"), "2": F(1), "3": F("0.9")}
DEFAULTS = {"safety-class": "2", "as-comp-area": "0"}
CAPACITY_KEYS = ("capacity", "md", "nd", "m1-ratio", "safety-class", "as-comp-area", "bars-comp")


def compression_bars(m):
    """As′ of --bars-comp (nΦd, nxd, or Φd@s across b: Σ n π d²/4), or None."""
    text = m.get("bars-comp", "")
    if not text:
        return None
    t = text.replace("x", "Φ").replace("φ", "Φ")
    if "@" in t:
        d, s = t.lstrip("Φ").split("@")
        return ed.nominal_area(int(m["b"]), [(0, int(d), int(s))])
    n, d = t.split("Φ")
    return ed.nominal_area(int(m["b"]), [(int(n), int(d), 0)])


def as_prime(m):
    """As′ as the check takes it: the bars, else the typed area."""
    bars = compression_bars(m)
    return bars if bars is not None else exact(m["as-comp-area"])


def exact(text):
    """A decimal field as the program stores it: the double nearest the text."""
    return F(float(text))


def block(fcuk):
    """α1, β1, εcu of a concrete of cube strength fcu,k (6.2.6, eq. 6.2.1-5)."""
    over = F(max(0, min(fcuk, 80) - 50))
    alpha1 = 1 - F("0.06") * over / 30
    beta1 = F("0.8") - F("0.06") * over / 30
    eps = min(F("0.0033"), F("0.0033") - F(fcuk - 50) / 10**5)
    return alpha1, beta1, eps


def capacity(m, crack):
    """The capacity of member `m` (command-line names, defaults filled in)
    whose crack check gave `crack`. Returns a dict of exact values."""
    b = int(m["b"])
    h0 = F(crack["h0"])
    As = F(crack["As"])
    Es = F(crack["Es"])
    a_prime = F(int(m["as-comp"]))
    As_prime = as_prime(m)
    fc = FC[m["concrete"]]
    fy = ed.FY[m["steel"]]
    fy_prime = FY_PRIME[m["steel"]]
    alpha1, beta1, eps = block(int(m["concrete"][1:]))
    xi_b = beta1 / (1 + fy / (Es * eps))
    decisions = []
    flanged = ed.has_top_flange(m["section"])
    in_web = False
    width = F(b)
    if flanged:
        bf, hf = F(int(m["bf-top"])), F(int(m["hf-top"]))
        left, right = fy * As, alpha1 * fc * bf * hf + fy_prime * As_prime
        decisions.append(("axis in flange", left, right))
        in_web = left > right
        if not in_web:
            width = bf
    if in_web:
        overhang = alpha1 * fc * (bf - b) * hf
        x = (fy * As - fy_prime * As_prime - overhang) / (alpha1 * fc * b)
    else:
        x = (fy * As - fy_prime * As_prime) / (alpha1 * fc * width)
    xi = x / h0
    decisions.append(("xi > xiB", xi, xi_b))
    over = xi > xi_b
    below = not over and As_prime > 0 and x < 2 * a_prime
    if As_prime > 0:
        decisions.append(("x < 2as'", x, 2 * a_prime))
    if below:
        Mu = fy * As * (h0 - a_prime)
    else:
        xu = xi_b * h0 if over else x
        Mu = alpha1 * fc * width * xu * (h0 - xu / 2) + fy_prime * As_prime * (h0 - a_prime)
        if in_web:
            Mu += overhang * (h0 - hf / 2)
    strip = F(b, 1000) if m.get("kind") in ed.STRIP_KINDS else F(1)
    Md = exact(m["md"]) * 10**6 * strip
    gamma_m = GAMMA0[m["safety-class"]] * Md
    decisions.append(("verdict", gamma_m, Mu))
    p = {"b": b, "h0": h0, "asComp": a_prime, "As": As, "AsPrime": As_prime, "fc": fc, "fy": fy, "fyPrime": fy_prime,
         "alpha1": alpha1, "xiB": xi_b}
    top = (F(int(m["bf-top"])), F(int(m["hf-top"]))) if flanged else (None, None)
    need = ax.requirement_bending(p, gamma_m, flanged, top[0], top[1])
    return {**need, "Mu": Mu, "x": x, "xi": xi, "xiB": xi_b, "gamma0": GAMMA0[m["safety-class"]], "Md": Md,
            "fc": fc, "fy": fy, "fyPrime": fy_prime, "alpha1": alpha1, "beta1": beta1,
            "overReinforced": over, "belowTwoAs": below, "flangeInWeb": in_web,
            "verdict": "ok" if gamma_m <= Mu else "exceeds", "decisions": decisions}


def axial_capacity(m, crack):
    """The capacity of a member under an axial force (2010, 2024), a dict of
    exact values as the program's --json names them."""
    load = m["load-case"]
    b, h = int(m["b"]), int(m["h"])
    fcuk = int(m["concrete"][1:])
    alpha1, beta1, eps = block(fcuk)
    fy, Es = ed.FY[m["steel"]], F(crack["Es"])
    p = {"b": b, "h": h, "h0": F(crack["h0"]), "as": F(int(m["as"])), "asComp": F(int(m["as-comp"])),
         "As": F(crack["As"]), "AsPrime": as_prime(m), "fc": FC[m["concrete"]], "fy": fy,
         "fyPrime": FY_PRIME[m["steel"]], "alpha1": alpha1, "beta1": beta1, "xiB": beta1 / (1 + fy / (Es * eps))}
    strip = F(b, 1000) if m.get("kind") in ed.STRIP_KINDS else F(1)
    gamma0 = GAMMA0[m["safety-class"]]
    N = exact(m["nd"]) * 1000 * strip
    M = exact(m.get("md", "0") or "0") * 10**6 * strip if load != "axial-tension" else F(0)
    out = {"gamma0": gamma0, "Nd": N, "fc": p["fc"], "fy": fy, "fyPrime": p["fyPrime"], "alpha1": alpha1,
           "beta1": beta1, "xiB": p["xiB"], "Md": M}
    if load == "eccentric-compression":
        m1 = exact(m.get("m1-ratio", "") or "1")
        c = ax.compression(p, N, M, m1, exact(m["length"]), m.get("kind") == "wall", gamma0)
        out.update(c)
        out["AsRequired"] = ax.compression_as(p, gamma0 * N, c["e"], c["ePrime"], p["AsPrime"])
        out["AsRequiredNoComp"] = ax.compression_as(p, gamma0 * N, c["e"], c["ePrime"], F(0))
        out["AsCompRequired"] = None
    else:
        axial = load == "axial-tension"
        t = ax.tension(p, N, M, axial)
        out.update(t)
        out["AsRequired"] = ax.tension_as(p, t, gamma0 * N, p["AsPrime"], axial)
        out["AsRequiredNoComp"] = ax.tension_as(p, t, gamma0 * N, F(0), axial)
        small = not axial and not t["largeEccentricity"] and t["e"] > 0
        out["AsCompRequired"] = gamma0 * N * t["e"] / (fy * (p["h0"] - p["asComp"])) if small else None
    out["decisions"] = out.get("decisions", []) + [("verdict", gamma0 * N, out["Nu"])]
    out["verdict"] = "ok" if gamma0 * N <= out["Nu"] else "exceeds"
    return out


def axial_refusal(m):
    """The first capacity input of a member under an axial force the program
    refuses: (reason, the words its message holds), or None."""
    if not m.get("nd", "").strip():
        return "no Nd", "Nd"
    if exact(m["nd"]) <= 0:
        return "Nd <= 0", "Nd"
    if m["load-case"] == "axial-tension":
        return None
    if not m.get("md", "").strip():
        return "no Md", "Md"
    if exact(m["md"]) < 0:
        return "Md < 0", "Md"
    if m["section"] != "rectangular":
        return "not rectangular", "矩形截面"
    if m["load-case"] == "eccentric-compression":
        m1 = exact(m.get("m1-ratio", "") or "1")
        if not -1 <= m1 <= 1:
            return "M1/M2 out of range", "M1/M2"
        if exact(m["length"]) / int(m["b"]) > 50:
            return "l0/b > 50", "l0 / b"
    return None


def common_refusal(m):
    """As′ negative; As′ counted with h0 − as′ ≤ 0."""
    if exact(m["as-comp-area"]) < 0:
        return "As' < 0", "As′"
    if compression_bars(m) is not None and exact(m["as-comp-area"]) > 0:
        return "bars and area", "As′"
    if as_prime(m) > 0 and int(m["as"]) + int(m["as-comp"]) >= int(m["h"]):
        return "as + as' >= h", "as + as′"
    return None


def refusal(m):
    """(reason, the words the program's message must hold) of the first
    capacity input the program refuses, or None."""
    if not m.get("md", "").strip():
        return "no Md", "Md"
    if exact(m["md"]) <= 0:
        return "Md <= 0", "Md"
    return common_refusal(m)


def compute(member):
    """The crack check of edition_reference.py with the capacity beside it:
    the crack model's answer with "capacity" (a dict, or None when the member
    is not in bending or the check was not asked for)."""
    m = dict(ed.DEFAULTS)
    m.update(DEFAULTS)
    if member.get("kind") in ed.STRIP_KINDS:
        m["b"] = "1000"
    m.update(member)
    crack = ed.compute({k: v for k, v in member.items() if k not in CAPACITY_KEYS})
    crack["capacity"] = None
    if member.get("capacity") is not True:
        return crack
    if crack["usage"]:
        return crack
    if m["load-case"] != "bending" and m["code"] == "2002-strict":
        # Input reading refuses it (GB 50010-2002 is checked in bending only).
        crack.update(usage="capacity of --load-case %s in 2002-strict" % m["load-case"])
        return crack
    if crack["error"]:
        return crack
    if m["load-case"] != "bending":
        why = axial_refusal(m) or common_refusal(m)
        if why:
            crack.update(error=True, reason=why[0], message=None, verdict=None, capacityNames=[why[1]])
            return crack
        crack["capacity"] = axial_capacity(m, crack)
        return crack
    why = refusal(m)
    if why:
        crack.update(error=True, reason=why[0], message=None, verdict=None, capacityNames=[why[1]])
        return crack
    crack["capacity"] = capacity(m, crack)
    return crack


# ---------------------------------------------------------------------------
# Self-check: members worked by hand at every branch.

_BEAM = {"code": "2024", "load-case": "bending", "b": "250", "h": "500", "as": "35", "concrete": "C30",
         "steel": "HRB400", "bars1": "4Φ20", "capacity": True, "md": "180"}

# (name, member, {quantity: value worked by hand from As, the bars' area as
# the member's reading gives it: 4Φ20 is 1257 mm² by π d²/4}).
def _fyAs(As):
    return 360 * F(As)


HAND = [
    # x = 360 As/(14.3×250); Mu = 360 As (465 − x/2): 126.58 mm, 181.78 kN·m.
    ("rectangle", _BEAM, lambda As: {"x": _fyAs(As) / F(3575), "Mu": _fyAs(As) * (465 - _fyAs(As) / F(7150))}),
    # ξb of HRB400 below C50: 0.8/(1 + 360/660) = 0.5176…; of C80 HRB500:
    # εcu = 0.003, β1 = 0.74, ξb = 0.74/(1 + 435/600).
    ("ξb C30 HRB400", _BEAM, lambda As: {"xiB": F("0.8") / (1 + F(360, 660))}),
    ("ξb C80 HRB500", dict(_BEAM, concrete="C80", steel="HRB500"),
     lambda As: {"xiB": F("0.74") / (1 + F(435, 600)), "alpha1": F("0.94")}),
    # As′ = As: x = 0 < 2as′, Mu = fy As (h0 − as′) = 360 As (465 − 35).
    ("x < 2as′", _BEAM, lambda As: {"x": F(0), "Mu": _fyAs(As) * 430, "belowTwoAs": True}),
    # x exactly 2as′ = 72 (as′ 36): fy′As′ = 360 As − 14.3×250×72; 6.2.10-1
    # then gives fy As (h0 − as′), the value of 6.2.14: the two meet.
    ("x = 2as′", dict(_BEAM, **{"as-comp": "36"}), lambda As: {"x": F(72), "Mu": _fyAs(As) * 429}),
    # Over-reinforced: 6Φ28 on 200×400, C25 HRB400: x = 360 As/(11.9×200)
    # ≈ 559 mm > ξb h0; Mu at x = ξb h0 (checked below).
    ("over-reinforced", dict(_BEAM, b="200", h="400", concrete="C25", bars1="6Φ28"),
     lambda As: {"overReinforced": True}),
    # T, axis in the flange: bf′ 600, hf′ 100; 14.3×600×100 = 858 kN ≥ 360 As;
    # x = 360 As/(14.3×600).
    ("T, axis in flange", dict(_BEAM, section="t", **{"bf-top": "600", "hf-top": "100"}),
     lambda As: {"x": _fyAs(As) / 8580, "flangeInWeb": False}),
    # T, axis in the web: bf′ 400, hf′ 60; overhang 14.3×150×60 = 128700 N;
    # x = (360 As − 128700)/(14.3×250).
    ("T, axis in web", dict(_BEAM, section="t", **{"bf-top": "400", "hf-top": "60"}),
     lambda As: {"x": (_fyAs(As) - 128700) / F(3575), "flangeInWeb": True,
                 "Mu": (_fyAs(As) - 128700) * (465 - (_fyAs(As) - 128700) / F(7150)) + F(128700) * (465 - 30)}),
    # Inverted T: the flange in tension, the rectangle b × h.
    ("inverted T", dict(_BEAM, section="inverted-t", **{"bf-bottom": "600", "hf-bottom": "100"}),
     lambda As: {"x": _fyAs(As) / F(3575)}),
    ("γ0 of class 1", dict(_BEAM, **{"safety-class": "1"}), lambda As: {"gamma0": F("1.1")}),
]

# The compression bars of the two 2as′ rows, which depend on As.
_AS_PRIME = {"x < 2as′": lambda As: F(As), "x = 2as′": lambda As: (_fyAs(As) - F("14.3") * 250 * 72) / 360}


def self_check():
    """Problems found against the hand-worked members; empty when all agree."""
    problems = []
    for name, member, worked in HAND:
        As = compute(member)["As"]
        if name in _AS_PRIME:
            member = dict(member, **{"as-comp-area": repr(float(_AS_PRIME[name](As)))})
        got = compute(member)["capacity"]
        values = worked(As)
        for key, value in values.items():
            ok = got[key] == value if isinstance(value, bool) else abs(got[key] - value) <= abs(value) * F(1, 10**12) + F(1, 10**9)
            if not ok:
                problems.append("%s: %s %s, by hand %s" % (name, key, float(got[key]), float(value)))
    over = compute(dict(_BEAM, b="200", h="400", concrete="C25", bars1="6Φ28"))["capacity"]
    h0 = 400 - 35
    if abs(over["Mu"] - F("11.9") * 200 * h0 ** 2 * over["xiB"] * (1 - over["xiB"] / 2)) > 1:
        problems.append("over-reinforced: Mu is not α1 fc b h0² ξb (1 − 0.5 ξb)")
    return problems


if __name__ == "__main__":
    found = self_check()
    for p in found:
        print(p)
    print("capacity model self-check: %s" % ("FAILED" if found else "ok"))
    sys.exit(1 if found else 0)
