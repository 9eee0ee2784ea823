#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a batch CSV for crackcheck-cli --batch: ROWS members (100000) drawn
with a fixed seed over all four load cases and all four section shapes, with
sizes, grades, bars and loads of ordinary building members. The loads are
chosen from a target steel stress of 120 to 300 N/mm2, so most rows give a
crack width of a few tenths of a millimetre, as real members do.

usage: make_batch_csv.py [--rows N] [--seed S] OUT.csv
"""
import argparse
import random

LOAD_CASES = ["bending", "eccentric-compression", "axial-tension", "eccentric-tension"]
SECTIONS = ["rectangular", "t", "inverted-t", "i"]
CONCRETE = ["C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60", "C65", "C70", "C75", "C80"]
CONCRETE_WEIGHTS = [1, 6, 10, 12, 8, 5, 2, 2, 1, 1, 1, 1, 1, 1]
STEEL = ["HPB235", "HRB335", "HRB400", "RRB400"]
STEEL_WEIGHTS = [1, 5, 6, 1]
DIAMETERS = [6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40]
MAIN_DIAMETERS = [12, 14, 16, 18, 20, 22, 25, 28, 32]

COLUMNS = ["id", "load-case", "concrete", "steel", "section", "surface", "bars1", "bars2", "bars3", "psi",
           "as", "as-comp", "b", "h", "bf-top", "hf-top", "bf-bottom", "hf-bottom", "mk", "nk", "cover",
           "length"]


def bar_area(count, diameter):
    return count * 3.141592653589793 * diameter * diameter / 4.0


def member(rng, row):
    load = rng.randrange(4)
    section = rng.randrange(4)
    b = rng.choice(range(200, 451, 50))
    h = rng.choice(range(400, 1001, 50)) if load in (0, 1) else rng.choice(range(200, 601, 50))
    bf_top, hf_top = rng.choice(range(500, 1601, 100)), rng.choice(range(80, 161, 10))
    bf_bottom, hf_bottom = rng.choice(range(400, 1201, 100)), rng.choice(range(100, 201, 10))
    cover = rng.choice([20, 25, 30, 35])
    a_s = cover + rng.choice([10, 13, 15, 20, 25])
    a_s_comp = cover + rng.choice([10, 13, 15])

    n1, d1 = rng.randint(2, 6), rng.choice(MAIN_DIAMETERS)
    bars = [f"{n1}x{d1}"]
    area = bar_area(n1, d1)
    for share in (0.45, 0.15):
        if rng.random() < share:
            n, d = rng.randint(1, 4), rng.choice(DIAMETERS[2:])
            bars.append(f"{n}x{d}")
            area += bar_area(n, d)
        else:
            bars.append("")
    bars += [""] * (3 - len(bars))

    h0 = h - a_s
    sigma = rng.uniform(120.0, 300.0)  # target steel stress, N/mm2
    if load == 0:  # bending: sigma = M / (0.87 h0 As)
        mk, nk = sigma * 0.87 * h0 * area / 1e6, rng.choice([0, 90])
    elif load == 2:  # axial tension: sigma = N / As
        mk, nk = rng.choice([0, 90]), sigma * area / 1e3
    elif load == 3:  # eccentric tension, small to large eccentricity
        nk = sigma * area / 1e3 * rng.uniform(0.5, 0.9)
        mk = nk * rng.uniform(0.05, 0.6) * h / 1e3
    else:  # eccentric compression, e0/h0 above 0.55
        e0 = h0 * rng.uniform(0.6, 2.5)
        nk = sigma * area * rng.uniform(0.9, 2.0) / 1e3
        mk = nk * e0 / 1e3
    return [
        f"KL-{row:06d}", LOAD_CASES[load],
        rng.choices(CONCRETE, CONCRETE_WEIGHTS)[0], rng.choices(STEEL, STEEL_WEIGHTS)[0],
        SECTIONS[section], "ribbed" if rng.random() < 0.85 else "plain",
        bars[0], bars[1], bars[2], "auto" if rng.random() < 0.9 else "1.0",
        str(a_s), str(a_s_comp), str(b), str(h), str(bf_top), str(hf_top), str(bf_bottom), str(hf_bottom),
        f"{mk:.1f}", f"{nk:.1f}", str(cover), str(rng.choice(range(3000, 9001, 300))),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--rows", type=int, default=100000)
    parser.add_argument("--seed", type=int, default=20240611)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    with open(args.out, "w", encoding="utf-8", newline="") as out:
        out.write(",".join(COLUMNS) + "\n")
        for row in range(1, args.rows + 1):
            out.write(",".join(member(rng, row)) + "\n")


if __name__ == "__main__":
    main()
