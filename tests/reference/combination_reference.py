#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""An independent model of the combinations of actions of GB 55001-2021, written
from the clauses, in exact fractions:

- 3.1.8: the characteristic combination Sk = Gk + Q1k + sum(psi_cj Qjk) and the
  quasi-permanent combination Sq = Gk + sum(psi_qi Qik);
- 3.1.7 (one leading variable action per combination), 3.1.13 (gamma_G 1.3
  unfavourable, 1.0 favourable; gamma_Q 1.5, 0 favourable) and 3.1.16 (gamma_L 0.9, 1.0, 1.1
  for 5, 50, 100 years, floor and roof live loads only): the basic combination
  Sd = gamma_G Gk + gamma_Q gamma_L1 Q1k + gamma_Q gamma_Lj psi_cj Qjk;
- psi_c, psi_q: table 4.2.2 (floors), table 4.2.8 (roofs), 4.5.7 (snow, psi_q by
  the zone), 4.6.10 (wind), 4.7.7 (temperature).

The leading action is the one whose combination is the larger in magnitude;
a variable action whose effect has the other sign to the combination is
favourable and left out of it (3.1.6, 3.1.13).
Run alone it checks the textbook problem (gk 16.2, qk 8.5 kN/m, l0 6.9 m,
residential: Mk 147.00, Mq 116.65 kN.m).
"""

from fractions import Fraction as F

# use word: (psi_c, psi_q, live load that takes gamma_L)
PSI = {
    "residential": ("0.7", "0.4", True),
    "office": ("0.7", "0.5", True),
    "assembly": ("0.7", "0.5", True),
    "shop": ("0.7", "0.5", True),
    "storage": ("0.9", "0.8", True),
    "plant": ("0.9", "0.8", True),
    "bath": ("0.7", "0.5", True),
    "stair-residential": ("0.7", "0.4", True),
    "stair": ("0.7", "0.3", True),
    "roof": ("0.7", "0", True),
    "roof-accessible": ("0.7", "0.4", True),
    "snow-1": ("0.7", "0.5", False),
    "snow-2": ("0.7", "0.2", False),
    "snow-3": ("0.7", "0", False),
    "wind": ("0.6", "0", False),
    "temperature": ("0.6", "0.4", False),
}
GAMMA_L = {"5": F("0.9"), "50": F(1), "100": F("1.1")}
GAMMA_G, GAMMA_G_FAVOURABLE, GAMMA_Q = F("1.3"), F(1), F("1.5")


def factors(use, psi_c=None, psi_q=None):
    """(psi_c, psi_q, live) of a use; a custom use takes the values typed."""
    if use == "custom":
        return F(psi_c), F(psi_q), True
    c, q, live = PSI[use]
    return F(c), F(q), live


def combine(g, q1=None, use1=None, q2=None, use2=None, life="50", psi=None, leads=None):
    """The combinations of one effect: g, q1, q2 as exact values (q None when
    absent); psi holds the typed factors of custom uses as
    {"psi-c": .., "psi-q": .., "psi-c2": .., "psi-q2": ..}. Returns a dict of
    Sk, Sq, Sd (gamma_G 1.3) and Sd_favourable (gamma_G 1.0), and "leads", the
    leading action (1 or 2) of Sk, Sd and Sd_favourable. The force of a member
    is combined with the leading actions of its moment (`leads`): one load
    arrangement gives both."""
    psi = psi or {}
    c1, p1, live1 = factors(use1, psi.get("psi-c"), psi.get("psi-q")) if use1 else (F(0), F(0), False)
    c2, p2, live2 = factors(use2, psi.get("psi-c2"), psi.get("psi-q2")) if use2 else (F(0), F(0), False)
    a = q1 if q1 is not None else F(0)
    b = q2 if q2 is not None else F(0)
    gl1 = GAMMA_L[life] if live1 else F(1)
    gl2 = GAMMA_L[life] if live2 else F(1)

    def governing(first, second, lead):
        if lead is None:
            lead = 2 if abs(second) > abs(first) else 1
        return (first if lead == 1 else second), lead

    def favourable(total):
        """3.1.6 (the most unfavourable effect) and 3.1.13 (gamma_Q = 0 where
        favourable): a variable action whose effect is of the other sign to
        the combination is left out of it."""
        return (a * total < 0, b * total < 0)

    def chosen(form, lead, left):
        # form(q1, q2, lead) with the actions left out as zero; the force of a
        # member follows the moment's choice (`lead`, `left`).
        if left is None:
            total, _ = governing(form(a, b, 1), form(a, b, 2), None)
            left = favourable(total)
        x = F(0) if left[0] else a
        y = F(0) if left[1] else b
        value, lead = governing(form(x, y, 1), form(x, y, 2), lead)
        return value, lead, left

    pick = leads or (None,) * 7
    sk, lead_k, left_k = chosen(lambda x, y, l: g + x + c2 * y if l == 1 else g + y + c1 * x, pick[0], pick[3])
    sq, _, left_q = chosen(lambda x, y, l: g + p1 * x + p2 * y, 1, pick[4])

    def basic(gamma_g, lead, left):
        return chosen(lambda x, y, l: (gamma_g * g + GAMMA_Q * gl1 * x + GAMMA_Q * gl2 * c2 * y) if l == 1
                      else (gamma_g * g + GAMMA_Q * gl2 * y + GAMMA_Q * gl1 * c1 * x), lead, left)

    sd, lead_d, left_d = basic(GAMMA_G, pick[1], pick[5])
    sd_fav, lead_f, left_f = basic(GAMMA_G_FAVOURABLE, pick[2], pick[6])
    return {"Sk": sk, "Sq": sq, "Sd": sd, "Sd_favourable": sd_fav, "gammaL": GAMMA_L[life],
            "leads": (lead_k, lead_d, lead_f, left_k, left_q, left_d, left_f)}


def self_check():
    l0 = F("6.9")
    mgk = F("16.2") * l0 * l0 / 8
    mqk = F("8.5") * l0 * l0 / 8
    assert round(float(mgk), 2) == 96.41 and round(float(mqk), 2) == 50.59
    r = combine(F("96.41"), F("50.59"), "residential")
    assert r["Sk"] == F("147.00"), r
    assert r["Sq"] == F("116.646"), r
    assert r["Sd"] == F("1.3") * F("96.41") + F("1.5") * F("50.59"), r
    # Wind accompanies with psi_c 0.6 and has no quasi-permanent part.
    r = combine(F("96.41"), F("50.59"), "residential", F(20), "wind")
    assert r["Sk"] == F("159.00") and r["Sq"] == F("116.646"), r
    # Snow by zone.
    assert [combine(F(10), F(5), z)["Sq"] for z in ("snow-1", "snow-2", "snow-3")] == [F("12.5"), F(11), F(10)]
    # gamma_L 1.1 for a floor, 1.0 for wind, at 100 years.
    assert combine(F(10), F(10), "office", life="100")["Sd"] == F("29.5")
    assert combine(F(10), F(10), "wind", life="100")["Sd"] == F(28)
    # A variable moment of the other sign is left out (gamma_Q = 0 in Sd).
    r = combine(F(100), F(-20), "residential")
    assert (r["Sk"], r["Sq"], r["Sd"]) == (F(100), F(100), F(130)), r
    print("combination_reference: self-check passed")


if __name__ == "__main__":
    self_check()
