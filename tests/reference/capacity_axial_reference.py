#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""An independent model of the normal-section capacity of rectangular members
under an axial force in the clause editions 2010 and 2024, crackcheck-cli
--capacity --nd ND [--md MD --m1-ratio R], and of the steel the design values
need (bending too).

Written from the design-code clauses, not from the C++ sources:
  GB 50010-2010 (2015 revision; the 2024 revision keeps the clauses)
    6.2.3   the second-order effect may be ignored when M1/M2 ≤ 0.9, the
            axial ratio N/(fc A) ≤ 0.9 and lc/i ≤ 34 − 12 M1/M2 (6.2.3)
    6.2.4   M = Cm ηns M2 (6.2.4-1); Cm = 0.7 + 0.3 M1/M2, ≥ 0.7 (6.2.4-2);
            ηns = 1 + (lc/h)² ζc / [1300 (M2/N + ea)/h0] (6.2.4-3);
            ζc = 0.5 fc A / N ≤ 1 (6.2.4-4); Cm ηns ≥ 1; a wall may take
            Cm ηns = 1.0 (the program does)
    6.2.5   ea = max(20 mm, h/30)
    6.2.8   σs = fy (ξ − β1)/(ξb − β1), −fy′ ≤ σs ≤ fy (6.2.8-3)
    6.2.15  N ≤ 0.9 φ (fc A + fy′ As′), φ of table 6.2.15 by l0/b, A less
            As′ when ρ′ > 3 %; As′ here every longitudinal bar
    6.2.17  N ≤ α1 fc b x + fy′ As′ − σs As (6.2.17-1);
            N e ≤ α1 fc b x (h0 − x/2) + fy′ As′ (h0 − as′) (6.2.17-2);
            e = ei + h/2 − a (6.2.17-3), ei = e0 + ea (6.2.17-4);
            σs = fy for ξ ≤ ξb (large eccentricity), 6.2.8 otherwise;
            x < 2as′: 6.2.14 with M replaced by N e′s;
            small eccentricity with N > fc b h: N e′ ≤ fc b h (h0′ − h/2) +
            fy′ As (h0′ − as) (6.2.17-5), e′ = h/2 − as′ − (e0 − ea) (6.2.17-6)
    6.2.22  N ≤ fy As, As every longitudinal bar
    6.2.23  small eccentricity (N between As and As′): N e ≤ fy As′ (h0 − as′)
            (6.2.23-1), N e′ ≤ fy As (h0′ − as) (6.2.23-2); large: N ≤ fy As −
            fy′ As′ − α1 fc b x (6.2.23-3), N e ≤ α1 fc b x (h0 − x/2) + fy′
            As′ (h0 − as′) (6.2.23-4), x ≤ ξb h0, x < 2as′ by 6.2.23-2
A check at a given eccentricity solves the two equilibrium equations for x
and Nu (the textbooks' 截面复核). An x beyond h is taken as h, Nu then the
lesser of 6.2.17-1 and 6.2.17-2; an eccentric-tension x beyond ξb h0 is taken
as ξb h0 with Nu from 6.2.23-4. The steel needed (截面设计) takes x from the
moments about As with the compression bars given, then As from the forces.

Every step is an exact Fraction but the square roots, taken to 60 digits.
"""

import decimal
import os
import sys
from fractions import Fraction as F

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

decimal.getcontext().prec = 60

# φ of table 6.2.15 by l0/b.
PHI_TABLE = [(8, "1.0"), (10, "0.98"), (12, "0.95"), (14, "0.92"), (16, "0.87"), (18, "0.81"), (20, "0.75"),
             (22, "0.70"), (24, "0.65"), (26, "0.60"), (28, "0.56"), (30, "0.52"), (32, "0.48"), (34, "0.44"),
             (36, "0.40"), (38, "0.36"), (40, "0.32"), (42, "0.29"), (44, "0.26"), (46, "0.23"), (48, "0.21"),
             (50, "0.19")]


class NotModelled(Exception):
    """A member the model leaves out (no real root: no such member is built)."""


def sqrt(q):
    if q < 0:
        raise NotModelled("negative radicand")
    d = decimal.Decimal(q.numerator) / decimal.Decimal(q.denominator)
    return F(d.sqrt())


def phi(ratio):
    if ratio <= 8:
        return F(1)
    for (r0, p0), (r1, p1) in zip(PHI_TABLE, PHI_TABLE[1:]):
        if ratio <= r1:
            return F(p0) + (F(p1) - F(p0)) * (ratio - r0) / (r1 - r0)
    raise NotModelled("l0/b above 50")


def second_order(p, N, M2, m1, l0, wall):
    """(M, details) by 6.2.3 and 6.2.4."""
    b, h, h0, fc = p["b"], p["h"], p["h0"], p["fc"]
    A = F(b * h)
    ratio = N / (fc * A)
    limit = 34 - 12 * m1
    # lc / i ≤ limit with i = h/√12: 12 lc² ≤ limit² h² (limit > 0 always: m1 ≤ 1).
    slender_ok = 12 * l0 * l0 <= limit * limit * h * h
    # M1/M2 is compared as typed (the double of "0.9" is at the limit).
    ignored = m1 <= F(0.9) and ratio <= F("0.9") and slender_ok
    ea = max(F(20), F(h, 30))
    out = {"axialRatio": ratio, "secondOrder": not ignored, "ea": ea, "Cm": F(1), "zetaC": F(1), "etaNs": F(1),
           "CmEtaNs": F(1)}
    out["decisions"] = [("M1/M2 <= 0.9", m1, F(0.9)), ("N/(fc A) <= 0.9", ratio, F("0.9")),
                        ("12 lc^2 <= limit^2 h^2", 12 * l0 * l0, limit * limit * h * h)]
    if not ignored and not wall:
        cm = max(F("0.7"), F("0.7") + F("0.3") * m1)
        zeta = min(F(1), F(1, 2) * fc * A / N)
        eta = 1 + (l0 / h) ** 2 * zeta / (1300 * (M2 / N + ea) / h0)
        out.update(Cm=cm, zetaC=zeta, etaNs=eta, CmEtaNs=max(F(1), cm * eta))
        out["decisions"].append(("Cm etaNs >= 1", cm * eta, F(1)))
    out["M"] = out["CmEtaNs"] * M2
    return out


def larger_root(a, b, c):
    return (-b + sqrt(b * b - 4 * a * c)) / (2 * a)


def compression(p, N, M2, m1, l0, wall, gamma0):
    """Eccentric compression at N, M2 (N and N·mm)."""
    b, h, h0, a, ac = p["b"], p["h"], p["h0"], p["as"], p["asComp"]
    As, Asp, fc, fy, fyp, a1, b1, xib = (p[k] for k in ("As", "AsPrime", "fc", "fy", "fyPrime", "alpha1", "beta1",
                                                        "xiB"))
    out = second_order(p, N, M2, m1, l0, wall)
    e0 = out["M"] / N
    ei = e0 + out["ea"]
    e = ei + F(h, 2) - a
    ep = ei - F(h, 2) + ac  # N to the compression bars
    k = a1 * fc * b
    # Large eccentricity, σs = fy: α1 fc b x (e − h0 + x/2) = fy As e − fy′ As′ e′.
    x = (h0 - e) + sqrt((h0 - e) ** 2 + 2 * (fy * As * e - fyp * Asp * ep) / k)
    decisions = out.pop("decisions") + [("xi <= xiB", x / h0, xib)]
    large = x <= xib * h0
    below = at_yield = beyond = False
    if large:
        sigma = fy
        below = Asp > 0 and x < 2 * ac and ep > 0
        if Asp > 0:
            decisions.append(("x >= 2as'", x, F(2 * ac)))
        Nu = fy * As * (h0 - ac) / ep if below else k * x + fyp * Asp - fy * As
    else:
        # σs = fy (x/h0 − β1)/(ξb − β1) in the same moment equation.
        slope = fy / ((xib - b1) * h0)
        x = larger_root(k / 2, k * (e - h0) - slope * As * e, fyp * Asp * ep + fy * As * e * b1 / (xib - b1))
        sigma = fy * (x / h0 - b1) / (xib - b1)
        decisions.append(("sigmaS >= -fy'", sigma, -fyp))
        if sigma < -fyp:
            at_yield = True
            sigma = -fyp
            x = larger_root(k / 2, k * (e - h0), fyp * Asp * ep + fyp * As * e)
        decisions.append(("x <= h", x, F(h)))
        if x > h:
            beyond = True
            x = F(h)
            sigma = max(-fyp, fy * (x / h0 - b1) / (xib - b1))
            Nu = min(k * h + fyp * Asp - sigma * As, (k * h * (h0 - F(h, 2)) + fyp * Asp * (h0 - ac)) / e)
        else:
            Nu = k * x + fyp * Asp - sigma * As
    far = not large and gamma0 * N > fc * b * h
    nu_far = None
    if far:
        decisions.append(("gamma0 N > fc b h", gamma0 * N, fc * b * h))
        e_far = F(h, 2) - ac - (e0 - out["ea"])
        h0_far = h - ac
        if e_far > 0:
            nu_far = (fc * b * h * (h0_far - F(h, 2)) + fyp * As * (h0_far - a)) / e_far
    ratio = l0 / b
    ph = phi(ratio)
    total = As + Asp
    area = F(b * h)
    if total / area > F(3, 100):
        area -= total
    nu_axial = F(9, 10) * ph * (fc * area + fyp * total)
    least = min([Nu, nu_axial] + ([nu_far] if nu_far is not None else []))
    out.update(e0=e0, ei=ei, e=e, ePrime=ep, x=x, xi=x / h0, largeEccentricity=large, belowTwoAs=below,
               sigmaS=sigma, NuSection=Nu, NuFar=nu_far if nu_far is not None else F(0), phi=ph, NuAxial=nu_axial,
               Nu=least, atCompressionYield=at_yield, beyondH=beyond, decisions=decisions)
    return out


def compression_as(p, N, e, ep, Asp):
    """As for N at e with As′ given; None where no As suffices."""
    b, h, h0, ac = p["b"], p["h"], p["h0"], p["asComp"]
    fc, fy, fyp, a1, b1, xib = (p[k] for k in ("fc", "fy", "fyPrime", "alpha1", "beta1", "xiB"))
    k = a1 * fc * b
    rad = h0 * h0 - 2 * (N * e - fyp * Asp * (h0 - ac)) / k
    if rad < 0:
        return None
    x = h0 - sqrt(rad)
    if x <= xib * h0:
        if Asp > 0 and x < 2 * ac:
            return N * ep / (fy * (h0 - ac)) if ep > 0 else F(0)
        return max(F(0), (k * x + fyp * Asp - N) / fy)
    if x > h:
        return None
    sigma = max(-fyp, fy * (x / h0 - b1) / (xib - b1))
    rest = k * x + fyp * Asp - N
    if sigma > 0:
        return rest / sigma if rest >= 0 else None
    if sigma < 0:
        return rest / sigma if rest <= 0 else F(0)
    return F(0) if rest >= 0 else None


def tension(p, N, M, axial):
    b, h, h0, a, ac = p["b"], p["h"], p["h0"], p["as"], p["asComp"]
    As, Asp, fc, fy, fyp, a1, xib = (p[k] for k in ("As", "AsPrime", "fc", "fy", "fyPrime", "alpha1", "xiB"))
    if axial:
        return {"Nu": fy * (As + Asp), "decisions": []}
    e0 = M / N
    h0p = h - ac
    large = e0 > F(h, 2) - a
    decisions = [("e0 > h/2 - as", e0, F(h, 2) - a)]
    out = {"e0": e0, "largeEccentricity": large, "h0Prime": h0p}
    if not large:
        e = F(h, 2) - e0 - a
        ep = e0 + F(h, 2) - ac
        nu_far = fy * As * (h0p - a) / ep
        Nu = min(fy * Asp * (h0 - ac) / e, nu_far) if e > 0 else nu_far
        out.update(e=e, ePrime=ep, Nu=Nu, x=F(0), xi=F(0), overReinforced=False, belowTwoAs=False,
                   decisions=decisions)
        return out
    e = e0 - F(h, 2) + a
    ep = e0 + F(h, 2) - ac
    k = a1 * fc * b
    # α1 fc b x (h0 + e − x/2) = fy As e − fy′ As′ (e + h0 − as′), the smaller root.
    x = (h0 + e) - sqrt((h0 + e) ** 2 - 2 * (fy * As * e - fyp * Asp * (e + h0 - ac)) / k)
    over = x / h0 > xib
    decisions.append(("xi > xiB", x / h0, xib))
    below = not over and Asp > 0 and x < 2 * ac
    if Asp > 0:
        decisions.append(("x < 2as'", x, F(2 * ac)))
    if below:
        Nu = fy * As * (h0p - a) / ep
    elif over:
        xu = xib * h0
        Nu = (k * xu * (h0 - xu / 2) + fyp * Asp * (h0 - ac)) / e
    else:
        Nu = fy * As - fyp * Asp - k * x
    out.update(e=e, ePrime=ep, x=x, xi=x / h0, overReinforced=over, belowTwoAs=below, Nu=Nu, decisions=decisions)
    return out


def tension_as(p, t, N, Asp, axial):
    h, h0, a, ac = p["h"], p["h0"], p["as"], p["asComp"]
    fc, fy, fyp, a1, xib = (p[k] for k in ("fc", "fy", "fyPrime", "alpha1", "xiB"))
    if axial:
        return max(F(0), N / fy - Asp)
    if not t["largeEccentricity"]:
        return N * t["ePrime"] / (fy * (h - ac - a))
    k = a1 * fc * p["b"]
    rad = h0 * h0 - 2 * (N * t["e"] - fyp * Asp * (h0 - ac)) / k
    if rad < 0:
        return None
    x = h0 - sqrt(rad)
    if x > xib * h0:
        return None
    if Asp > 0 and x < 2 * ac:
        return N * t["ePrime"] / (fy * (h - ac - a))
    return (N + k * x + fyp * Asp) / fy


def bending_as(p, M, Asp, section, bf, hf):
    """As for M in bending with As′ given; None where x would pass ξb h0."""
    b, h0, ac = p["b"], p["h0"], p["asComp"]
    fc, fy, fyp, a1, xib = (p[k] for k in ("fc", "fy", "fyPrime", "alpha1", "xiB"))
    bars = fyp * Asp * (h0 - ac)
    width, over_force, over_moment = F(b), F(0), F(0)
    if section:
        if M <= a1 * fc * bf * hf * (h0 - hf / 2) + bars:
            width = F(bf)
        else:
            over_force = a1 * fc * (bf - b) * hf
            over_moment = over_force * (h0 - hf / 2)
    rad = h0 * h0 - 2 * (M - bars - over_moment) / (a1 * fc * width)
    if rad < 0:
        return None
    x = h0 - sqrt(rad)
    if x > xib * h0:
        return None
    if Asp > 0 and x < 2 * ac:
        return M / (fy * (h0 - ac))
    return (a1 * fc * width * x + over_force + fyp * Asp) / fy


def bending_as_prime(p, M, section, bf, hf):
    """The compression bars of a doubly reinforced design at x = ξb h0."""
    b, h0, ac = p["b"], p["h0"], p["asComp"]
    fc, fyp, a1, xib = (p[k] for k in ("fc", "fyPrime", "alpha1", "xiB"))
    x = xib * h0
    concrete = a1 * fc * b * x * (h0 - x / 2)
    if section:
        concrete += a1 * fc * (bf - b) * hf * (h0 - hf / 2)
    return max(F(0), (M - concrete) / (fyp * (h0 - ac)))


def requirement_bending(p, M, section, bf, hf):
    out = {"AsRequired": bending_as(p, M, p["AsPrime"], section, bf, hf),
           "AsRequiredNoComp": bending_as(p, M, F(0), section, bf, hf), "AsCompRequired": None}
    if out["AsRequiredNoComp"] is None and p["h0"] > p["asComp"]:
        out["AsCompRequired"] = bending_as_prime(p, M, section, bf, hf)
    return out


# ---------------------------------------------------------------------------
# Self-check: members worked by hand.

def _rect(**more):
    p = {"b": 400, "h": 500, "h0": F(460), "as": F(40), "asComp": F(40), "As": F(1256), "AsPrime": F(1256),
         "fc": F("14.3"), "fy": F(360), "fyPrime": F(360), "alpha1": F(1), "beta1": F("0.8"),
         "xiB": F("0.8") / (1 + F(360, 660))}
    p.update(more)
    return p


def self_check():
    problems = []

    def near(name, got, want, tol=F(1, 10**9)):
        if abs(got - want) > tol * max(1, abs(want)):
            problems.append("%s: %s, by hand %s" % (name, float(got), float(want)))

    # Axial force only, l0 short: e0 = 0, ei = ea = 20, e = 230; ηns skipped
    # (M1/M2 = 1 > 0.9 asks for it, but M2 = 0: ηns = 1 + (3000/500)² ζc /
    # (1300×20/460) with ζc = 0.5×14.3×200000/3000000 = 0.4767).
    c = compression(_rect(), F(3000000), F(0), F(1), F(3000), False, F(1))
    near("zetaC", c["zetaC"], F("0.5") * F("14.3") * 200000 / 3000000)
    near("etaNs", c["etaNs"], 1 + 36 * c["zetaC"] / (F(1300 * 20) / 460))
    near("e", c["e"], F(20) + 250 - 40)
    # l0/i small and M1/M2 ≤ 0.9: ηns = 1 exactly (6.2.3).
    c = compression(_rect(), F(500000), F(150000000), F("0.5"), F(2000), False, F(1))
    if c["secondOrder"] or c["CmEtaNs"] != 1:
        problems.append("6.2.3: the second-order effect not ignored at lc/i = 13.9, M1/M2 0.5")
    near("e0", c["e0"], F(300))
    # Large eccentricity: e = 300 + 20 + 250 − 40 = 530, e′ = 320 − 250 + 40 =
    # 110; x = (460 − 530) + √(70² + 2 (360×1256×530 − 360×1256×110)/5720).
    x = -70 + sqrt(F(70 ** 2) + 2 * (F(360 * 1256) * 420) / F(5720))
    near("x large", c["x"], x)
    if not c["largeEccentricity"]:
        problems.append("N 500 kN, e0 300: not large eccentricity")
    near("Nu large", c["NuSection"], F(5720) * x)
    # N 1000 kN, e0 100: x with σs = fy is 418.6 mm > ξb h0 = 238.1 mm, small.
    c = compression(_rect(), F(1000000), F(100000000), F("0.5"), F(2000), False, F(1))
    if c["largeEccentricity"]:
        problems.append("N 1000 kN, e0 100: not small eccentricity")
    # Axial: l0/b = 5 ≤ 8, φ = 1: 0.9 (14.3×200000 + 360×2512).
    near("NuAxial", c["NuAxial"], F(9, 10) * (F("14.3") * 200000 + 360 * 2512))
    near("phi 15", phi(F(15)), F("0.895"))
    # Axial tension: fy (As + As′).
    near("axial tension", tension(_rect(), F(100000), F(0), True)["Nu"], F(360) * 2512)
    # Small eccentric tension, e0 = 50: e = 250 − 50 − 40 = 160, e′ = 340.
    t = tension(_rect(), F(100000), F(5000000), False)
    near("tension small", t["Nu"], min(F(360 * 1256 * 420, 160), F(360 * 1256 * 420, 260)))
    # 32336.cn 小偏心受拉: N 225 kN, e0 100, h 300, a = a′ = 35, fy 300: As =
    # N e′/(fy (h0 − a′)) = 225000×215/(300×230) = 701 mm², As′ = 48.9 mm².
    p = _rect(h=300, h0=F(265), **{"as": F(35), "asComp": F(35), "fy": F(300), "fyPrime": F(300)})
    t = tension(p, F(225000), F(22500000), False)
    near("701 mm²", tension_as(p, t, F(225000), F(0), False), F(225000 * 215, 300 * 230))
    return problems


if __name__ == "__main__":
    found = self_check()
    for line in found:
        print(line)
    print("capacity axial model self-check: %s" % ("FAILED" if found else "ok"))
    sys.exit(1 if found else 0)
