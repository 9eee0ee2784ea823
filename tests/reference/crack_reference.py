#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A second, independent model of one compute of the crack width calculator.

Written independently of the C++ sources, so that comparing the two catches a
misreading on either side.  Every floating-point
step is evaluated exactly with Fractions and then rounded the way the x87 unit
does it: to a 64-bit significand after each operation, to IEEE double when a
value is stored into a double field.  Signed zeros are kept, because a field
such as Ate can end up as -0.0 and the command line prints it as -0.

Run it directly for a self-check against hand-checked worked members:
    python3 crack_reference.py
"""

import re
import sys
from fractions import Fraction

# ---------------------------------------------------------------------------
# Errors the program reports.

MSG_DIV_ZERO = "Floating point division by zero"
MSG_INVALID = "Invalid floating point operation"
MSG_OVERFLOW = "Floating point overflow"
MSG_INT_OVERFLOW = "Integer overflow"


class RunTimeError(Exception):
    """An error that stops the running handler; its text is what the user sees."""

    def __init__(self, message):
        super().__init__(message)
        self.message = message


# ---------------------------------------------------------------------------
# Binary floating point with exact rational arithmetic.
#
# A value is a Fraction, or NEG0 for negative zero.  Fraction(0) is +0.


class _NegZero:
    __slots__ = ()

    def __repr__(self):
        return "-0"


NEG0 = _NegZero()
POS0 = Fraction(0)


def val(x):
    """The exact value of x as a Fraction (both zeros give 0)."""
    if x is NEG0:
        return POS0
    return x if isinstance(x, Fraction) else Fraction(x)


def signbit(x):
    if x is NEG0:
        return True
    return val(x) < 0


def _zero(negative):
    return NEG0 if negative else POS0


def _floor_log2(q):
    """floor(log2(q)) for a positive Fraction q."""
    n, d = q.numerator, q.denominator
    e = n.bit_length() - d.bit_length()
    # 2^e <= n/d < 2^(e+1) is what we want; adjust by at most one.
    if e >= 0:
        if n < (d << e):
            e -= 1
    else:
        if (n << -e) < d:
            e -= 1
    return e


def _round_half_even_int(q):
    """Nearest integer to the Fraction q, ties to even."""
    fl = q.numerator // q.denominator
    rem = q - fl
    if rem > Fraction(1, 2):
        return fl + 1
    if rem < Fraction(1, 2):
        return fl
    return fl if fl % 2 == 0 else fl + 1


def _round_binary(x, precision, min_exp, overflow_at):
    """Round x to `precision` significant bits, with quanta no finer than
    2^min_exp (gradual underflow); magnitudes reaching 2^overflow_at overflow."""
    if x is NEG0:
        return NEG0
    q = val(x)
    if q == 0:
        return POS0
    a = abs(q)
    e = max(_floor_log2(a) - (precision - 1), min_exp)
    if e >= 0:
        m = _round_half_even_int(a / (1 << e))
        r = Fraction(m << e)
    else:
        m = _round_half_even_int(a * (1 << -e))
        r = Fraction(m, 1 << -e)
    if r != 0 and _floor_log2(r) >= overflow_at:
        raise RunTimeError(MSG_OVERFLOW)
    if r == 0:
        return _zero(q < 0)
    return -r if q < 0 else r


def ext(x):
    """Round to the 80-bit extended format: 64-bit significand, exponent down
    to 2^-16382 with denormals below, largest finite just under 2^16384."""
    return _round_binary(x, 64, -16445, 16384)


def dbl(x):
    """Round to IEEE double, as when a value is stored into a double field."""
    return _round_binary(x, 53, -1074, 1024)


def neg(a):
    if a is NEG0:
        return POS0
    v = val(a)
    if v == 0:
        return NEG0
    return -v


def add(a, b):
    r = val(a) + val(b)
    if r == 0:
        return _zero(signbit(a) and signbit(b) and val(a) == 0 and val(b) == 0)
    return ext(r)


def sub(a, b):
    return add(a, neg(b))


def mul(a, b):
    r = val(a) * val(b)
    if r == 0:
        return _zero(signbit(a) != signbit(b))
    return ext(r)


def div(a, b):
    vb = val(b)
    if vb == 0:
        raise RunTimeError(MSG_INVALID if val(a) == 0 else MSG_DIV_ZERO)
    r = val(a) / vb
    if r == 0:
        return _zero(signbit(a) != signbit(b))
    return ext(r)


def lt(a, b):
    return val(a) < val(b)


def gt(a, b):
    return val(a) > val(b)


def to_float(x):
    """The Python float of a value that is already a double."""
    if x is NEG0:
        return -0.0
    return float(val(x))


def const_ext(text):
    """A decimal constant of the code, held in extended precision."""
    return ext(Fraction(text))


def const_dbl(text):
    return dbl(Fraction(text))


C_0_7 = const_ext("0.7")
C_3_14 = const_ext("3.14")
C_0_25 = Fraction(1, 4)
C_0_5 = Fraction(1, 2)
C_0_87 = const_ext("0.87")
C_0_65 = const_ext("0.65")
C_1_1 = const_ext("1.1")
C_1_9 = const_ext("1.9")
C_0_08 = const_ext("0.08")
C_0_01 = const_ext("0.01")
C_0_2 = const_ext("0.2")
C_0_12 = const_ext("0.12")

# ---------------------------------------------------------------------------
# 32-bit integer fields.  Wrap-around is refused: a result out of range stops
# the computation with "Integer overflow".

INT_MIN = -(1 << 31)
INT_MAX = (1 << 31) - 1


def i32(v):
    if v < INT_MIN or v > INT_MAX:
        raise RunTimeError(MSG_INT_OVERFLOW)
    return v


def imul(a, b):
    return i32(a * b)


def iadd(a, b):
    return i32(a + b)


def isub(a, b):
    return i32(a - b)


def round_int(x):
    """Round a floating value to the nearest integer, halves to even, into a
    32-bit field."""
    return i32(_round_half_even_int(val(x)))


# ---------------------------------------------------------------------------
# Text conversions.

_INT_RE = re.compile(r"^ *[+-]?[0-9]+$")
_FLOAT_RE = re.compile(r"^ *([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?[0-9]+))? *$")


def str_to_int(text):
    if not _INT_RE.match(text):
        raise RunTimeError("'%s' is not a valid integer value" % text)
    v = int(text.strip())
    if v < INT_MIN or v > INT_MAX:
        raise RunTimeError("'%s' is not a valid integer value" % text)
    return v


def str_to_ext(text):
    """The extended value nearest to a decimal text; a text that is no number,
    or whose value lies beyond the extended range, is a conversion error."""
    bad = RunTimeError("'%s' is not a valid floating point value" % text)
    m = _FLOAT_RE.match(text)
    if not m:
        raise bad
    sign, whole, frac, exp = m.group(1), m.group(2), m.group(3), m.group(4)
    frac = frac or ""
    if not whole and not frac:
        raise bad
    digits = (whole + frac).lstrip("0")
    e10 = (int(exp) if exp else 0) - len(frac)
    negative = sign == "-"
    if not digits:
        return POS0  # "-0" is the number zero
    # Far outside the extended range the exact value is not worth forming.
    magnitude = len(digits) + e10  # value < 10^magnitude
    if magnitude > 4940:
        raise bad
    if magnitude < -4960:
        return POS0
    q = Fraction(int(digits)) * (Fraction(10) ** e10)
    try:
        r = ext(q)
    except RunTimeError:
        raise bad
    if r == 0:
        return POS0
    return -r if negative else r


def str_to_double(text):
    """Floating conversion stored into a double field."""
    return dbl(str_to_ext(text))


# ---------------------------------------------------------------------------
# The formatting routine: %d and %w.pf.

_PLACEHOLDER_RE = re.compile(r"%(\d*)\.(\d+)f|%d")


def _fixed(x, width, prec):
    v = val(x)
    a = abs(v)
    if a == 0:
        kept = 0
    else:
        # 18 significant digits, nearest, ties to even.
        # E with 10^E <= a < 10^(E+1)
        n, d = a.numerator, a.denominator
        e = len(str(n)) - len(str(d))
        if Fraction(10) ** e > a:
            e -= 1
        elif Fraction(10) ** (e + 1) <= a:
            e += 1
        shift = e - 17
        digits18 = _round_half_even_int(a / (Fraction(10) ** shift))
        if digits18 >= 10 ** 18:
            digits18 //= 10  # exactly 10^18 -> 10^17 with the exponent up
            shift += 1
        # Cut after `prec` decimals, half up on the first digit cut off.
        cut = -prec - shift
        if cut <= 0:
            kept = digits18 * 10 ** (-cut)
        else:
            kept = digits18 // 10 ** cut
            first = (digits18 // 10 ** (cut - 1)) % 10
            if first >= 5:
                kept += 1
    s = str(kept)
    if prec > 0:
        s = s.rjust(prec + 1, "0")
        s = s[:-prec] + "." + s[-prec:]
    if v < 0 and kept != 0:
        s = "-" + s
    return s.rjust(width)


def fmt(form, *args):
    out = []
    pos = 0
    it = iter(args)
    for m in _PLACEHOLDER_RE.finditer(form):
        out.append(form[pos:m.start()])
        value = next(it)
        if m.group(0) == "%d":
            assert isinstance(value, int)
            out.append(str(value))
        else:
            width = int(m.group(1)) if m.group(1) else 0
            out.append(_fixed(value, width, int(m.group(2))))
        pos = m.end()
    out.append(form[pos:])
    rest = list(it)
    assert not rest, rest
    return "".join(out)


# ---------------------------------------------------------------------------
# The window's lists.

LOAD_CASES = ["受弯", "偏心受压", "轴心受拉", "偏心受拉"]
CONCRETE = ["C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60",
            "C65", "C70", "C75", "C80"]
FTK = ["1.27", "1.54", "1.78", "2.01", "2.20", "2.40", "2.51", "2.65", "2.74", "2.85",
       "2.93", "3.00", "3.05", "3.10"]
STEEL = ["HPB235", "HRB335", "HRB400", "RRB400"]
ES = ["210000", "200000", "200000", "200000"]
SECTIONS = ["矩形梁", "Ｔ形梁", "倒Ｔ形梁", "工字形梁"]
SURFACES = ["光面钢筋", "带肋钢筋"]
NU = ["0.7", "1.0"]
PSI_CHOICES = ["自动", "1.0"]
DIAMETERS = [6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40]
BAR_ITEMS = [""] + ["%dΦ%d" % (n, d) for n in range(1, 7) for d in DIAMETERS]

AAB1 = "\ue010"  # the user-defined character after N/mm
IDEO = "\u3000"

DEFAULT_TEXTS = {
    "Edit1": "35", "Edit2": "200", "Edit3": "400", "Edit4": "1000", "Edit5": "100",
    "Edit6": "1000", "Edit7": "100", "Edit8": "90", "Edit10": "L1", "Edit11": "90",
    "Edit12": "25", "Edit13": "1000", "Edit14": "35",
}
DEFAULT_ITEMS = {
    "ComboBox1": 0, "ComboBox2": 1, "ComboBox3": 1, "ComboBox4": 0, "ComboBox5": 0,
    "ComboBox6": 0, "ComboBox7": 0, "ComboBox8": 0, "ComboBox9": 0,
}

INT_FIELDS = ["b", "h", "bfTop", "hfTop", "bfBottom", "hfBottom", "As", "asComp", "asTens",
              "h0", "c", "loadCase", "sectionType", "e0", "ePrime", "ys", "z"]
DOUBLE_FIELDS = ["Es", "ftk", "Mk", "Nk", "nu", "alphaCr", "wMax", "rhoTe", "Ate", "deq",
                 "sigmaSk", "psi", "gammaF"]


def new_data():
    d = {k: 0 for k in INT_FIELDS}
    d.update({k: POS0 for k in DOUBLE_FIELDS})
    d["barDiameter"] = [0, 0, 0]
    d["barCount"] = [0, 0, 0]
    d["memberId"] = ""
    return d


class Form:
    """The window's inputs and outputs for one compute."""

    def __init__(self, texts=None, items=None):
        self.text = dict(DEFAULT_TEXTS)
        self.text.update(texts or {})
        self.item = dict(DEFAULT_ITEMS)
        self.item.update(items or {})
        self.lines = []
        self.status = ""
        self.area_text = ""
        self.sketch = None
        self.image_width = 184

    def append(self, line):
        self.lines.append(line)


# ---------------------------------------------------------------------------
# Input reading.


def read_input(f, d):
    t = f.text
    d["b"] = str_to_int(t["Edit2"])
    d["h"] = str_to_int(t["Edit3"])
    d["bfTop"] = str_to_int(t["Edit4"])
    d["hfTop"] = str_to_int(t["Edit5"])
    d["bfBottom"] = str_to_int(t["Edit6"])
    d["hfBottom"] = str_to_int(t["Edit7"])
    d["loadCase"] = f.item["ComboBox1"] + 1
    d["memberId"] = t["Edit10"]
    if 0 <= f.item["ComboBox2"] < len(FTK):
        d["ftk"] = const_dbl(FTK[f.item["ComboBox2"]])
    if 0 <= f.item["ComboBox3"] < len(ES):
        d["Es"] = const_dbl(ES[f.item["ComboBox3"]])
    d["asTens"] = str_to_int(t["Edit1"])
    d["asComp"] = str_to_int(t["Edit14"])
    d["h0"] = isub(d["h"], d["asTens"])
    d["sectionType"] = f.item["ComboBox4"] + 1
    d["c"] = str_to_int(t["Edit12"])
    d["Mk"] = str_to_double(t["Edit8"])
    d["Nk"] = str_to_double(t["Edit11"])
    if 0 <= f.item["ComboBox5"] < len(NU):
        d["nu"] = const_dbl(NU[f.item["ComboBox5"]])
    for g, box in enumerate(("ComboBox6", "ComboBox7", "ComboBox8")):
        k = f.item[box]
        if k == 0:
            d["barCount"][g] = 0
            d["barDiameter"][g] = 0
        else:
            text = BAR_ITEMS[k]
            d["barCount"][g] = str_to_int(text[0])
            d["barDiameter"][g] = str_to_int(text[2:4])
    # Steel area: the running sum is a double, each group's area extended.
    s = POS0
    for g in range(3):
        n, dia = d["barCount"][g], d["barDiameter"][g]
        x = mul(n, C_3_14)
        x = mul(x, C_0_25)
        x = mul(x, dia)
        x = mul(x, dia)
        s = dbl(add(x, s))
    d["As"] = round_int(s)
    f.area_text = str(d["As"])
    p = POS0
    q = POS0
    for g in range(3):
        n, dia = d["barCount"][g], d["barDiameter"][g]
        m = imul(imul(dia, dia), n)
        p = dbl(add(m, p))
        k = imul(n, dia)
        q = dbl(add(mul(k, d["nu"]), q))
    if val(q) != 0:
        d["deq"] = dbl(div(p, q))


# ---------------------------------------------------------------------------
# Section sketch.


def draw_section(f, d):
    t = f.text
    d["b"] = str_to_int(t["Edit2"])
    d["h"] = str_to_int(t["Edit3"])
    d["bfTop"] = str_to_int(t["Edit4"])
    d["hfTop"] = str_to_int(t["Edit5"])
    d["bfBottom"] = str_to_int(t["Edit6"])
    d["hfBottom"] = str_to_int(t["Edit7"])
    item = f.item["ComboBox4"]
    b, h = d["b"], d["h"]
    if item == 0:
        d["bfBottom"] = b
        d["bfTop"] = b
        extent = max(b, h)
    elif item == 1:
        d["bfBottom"] = b
        extent = max(d["bfTop"], h)
    elif item == 2:
        d["bfTop"] = b
        extent = max(d["bfBottom"], h)
    elif item == 3:
        extent = max(d["bfTop"], max(d["bfBottom"], h))
    else:
        return
    scale = dbl(div(mul(f.image_width, C_0_7), extent))

    def H(width):
        return mul(Fraction(width, 2), scale)

    def F(height):
        return mul(sub(Fraction(h, 2), height), scale)

    def lo(x):
        return round_int(sub(85, x))

    def hi(x):
        return round_int(add(85, x))

    bt, bb, hft, hfb = d["bfTop"], d["bfBottom"], d["hfTop"], d["hfBottom"]
    pts = [
        (lo(H(bt)), lo(H(h))),
        (hi(H(bt)), lo(H(h))),
        (hi(H(bt)), lo(F(hft))),
        (hi(H(b)), lo(F(hft))),
        (hi(H(b)), hi(F(hfb))),
        (hi(H(bb)), hi(F(hfb))),
        (hi(H(bb)), hi(H(h))),
        (lo(H(bb)), hi(H(h))),
        (lo(H(bb)), hi(F(hfb))),
        (lo(H(b)), hi(F(hfb))),
        (lo(H(b)), lo(F(hft))),
        (lo(H(bt)), lo(F(hft))),
        (lo(H(bt)), lo(H(h))),
    ]
    f.sketch = [list(p) for p in pts]


# ---------------------------------------------------------------------------
# The common report procedure.

SIZE_LINES = {
    1: ("截面尺寸为 b×h =%d×%d mm", ("b", "h")),
    2: ('截面尺寸为 b×h×bf"×hf"=%d×%d×%d×%d mm  ', ("b", "h", "bfTop", "hfTop")),
    3: ("截面尺寸为 b×h×bf×hf=%d×%d×%d×%d mm ", ("b", "h", "bfBottom", "hfBottom")),
    4: ('截面尺寸为 b×h×bf"×hf"×bf×hf= %d×%d×%d×%d×%d×%d mm ',
        ("b", "h", "bfTop", "hfTop", "bfBottom", "hfBottom")),
}

WMAX_LINE = "      ＝ %s*%%1.3f*%%4.0f*(1.9*%%d+0.08*%%3.1f/%%1.4f)/%%10.0f ＝ %%0.3fmm"


class Case:
    alpha = "2.1"
    kind_line = ""

    def load_lines(self, f, d):
        pass

    def ate_lines(self, f, d):
        pass

    def stress_preamble(self, f, d):
        pass

    def stress_lines(self, f, d):
        pass


def report(case, f, d):
    d["alphaCr"] = const_dbl(case.alpha)
    f.lines = []
    f.append("(1).基本资料" + IDEO)
    f.append("裂缝宽度验算:" + d["memberId"])
    f.append(case.kind_line)
    st = d["sectionType"]
    if st in SIZE_LINES:
        form, names = SIZE_LINES[st]
        f.append(fmt(form, *[d[n] for n in names]))
    f.append("截面受拉纵筋配筋为")
    bc, bd = d["barCount"], d["barDiameter"]
    f.append(fmt("第一种:%dΦ%d;  第二种:%dΦ%d;  第三种:%dΦ%d;",
                 bc[0], bd[0], bc[1], bd[1], bc[2], bd[2]))
    f.append(fmt("受拉纵筋总面积 As = %d mm", d["As"]))
    f.append(fmt("钢筋弹性模量为 Es = %10.0f N/mm", d["Es"]))
    f.append(fmt("受拉区纵向钢筋的等效直径 deq ＝ ∑(ni * di^2) / ∑(ni * υ * di) ＝ %2.1f mm", d["deq"]))
    f.append(fmt("光面钢筋的相对粘结特性系数 υ ＝ %1.1f", d["nu"]))
    f.append(fmt("最外层纵向受拉钢筋外边缘至受拉区底边的距离 c ＝ %dmm ", d["c"]))
    f.append(fmt(" 纵向受拉钢筋合力点至截面近边的距离 as ＝%dmm    ho ＝ %dmm ", d["asTens"], d["h0"]))
    f.append(fmt("混凝土抗拉强度标准值 ftk ＝ %2.2fN/mm" + AAB1, d["ftk"]))
    case.load_lines(f, d)
    f.append("设计时执行的规范：")
    f.append("《混凝土结构设计规范》（GB 50010－2002），以下简称 混凝土规范")
    f.append("")
    f.append("(2).最大裂缝宽度验算")
    f.append("按有效受拉混凝土截面面积计算的纵向受拉钢筋配筋率 ρte，按下式计算：")
    f.append("      ρte ＝ As / Ate    （混凝土规范 8.1.2－4）" + IDEO + " " * 13)
    case.ate_lines(f, d)
    d["rhoTe"] = dbl(div(d["As"], d["Ate"]))
    f.append(fmt("ρte ＝ As / Ate ＝ %d/%10.0f ＝ %2.5f" + IDEO, d["As"], d["Ate"], d["rhoTe"]))
    if lt(d["rhoTe"], C_0_01):
        d["rhoTe"] = dbl(C_0_01)
        f.append("在最大裂缝宽度计算中，当 ρte ＜ 0.01 时，取 ρte ＝ 0.01")
    case.stress_preamble(f, d)
    f.append("按荷载效应的标准组合计算的纵向受拉钢筋的等效应力 σsk，按下列公式计算：")
    case.stress_lines(f, d)
    f.append("裂缝间纵向受拉钢筋应变不均匀系数 ψ，按混凝土规范式 8.1.2－2 计算：")
    if f.item["ComboBox9"] == 0:
        a = mul(C_0_65, d["ftk"])
        dd = mul(d["rhoTe"], d["sigmaSk"])
        q = div(a, dd)
        d["psi"] = dbl(sub(C_1_1, q))
        f.append(fmt("ψ ＝ 1.1 - 0.65 * ftk / (ρte * σsk) ＝ 1.1-0.65*%3.2f/(%1.3f*%4.0f) ＝ %1.3f",
                     d["ftk"], d["rhoTe"], d["sigmaSk"], d["psi"]))
        f.append("最大裂缝宽度 ωmax，按混凝土规范式 8.1.2－1 计算")
    if f.item["ComboBox9"] == 1:
        f.append("ψ ＝ 1.0")
        d["psi"] = Fraction(1)
    if lt(d["psi"], C_0_2):
        d["psi"] = dbl(C_0_2)
        f.append("因为 ψ < 0.2 所以取  ψ = 0.2")
    f.append(" ωmax ＝ αcr * ψ * σsk * (1.9 * c + 0.08 * deq / ρte ) / Es")
    t = mul(d["alphaCr"], d["psi"])
    t = mul(t, d["sigmaSk"])
    u = mul(C_1_9, d["c"])
    v = div(mul(C_0_08, d["deq"]), d["rhoTe"])
    d["wMax"] = dbl(div(mul(t, add(u, v)), d["Es"]))
    f.append(fmt(WMAX_LINE % case.alpha, d["psi"], d["sigmaSk"], d["c"], d["deq"], d["rhoTe"],
                 d["Es"], d["wMax"]))
    f.status = fmt(" ωmax ＝  %0.3f mm", d["wMax"])


# ---------------------------------------------------------------------------
# Bending.


class Bending(Case):
    alpha = "2.1"
    kind_line = "此构件为受弯构件 构件受力特征系数 αcr ＝ 2.1"

    def load_lines(self, f, d):
        f.append(fmt("按荷载效应的标准组合计算的弯距值 Mk ＝ %10.2fkN·m", d["Mk"]))

    def ate_lines(self, f, d):
        st, b, h = d["sectionType"], d["b"], d["h"]
        if st in (1, 2):
            d["Ate"] = dbl(mul(mul(b, C_0_5), h))
            f.append(fmt("      Ate ＝ 0.5 * b * h ＝ 0.5*%d*%d ＝ %10.0fmm", b, h, d["Ate"]))
        elif st in (3, 4):
            flange = imul(isub(d["bfBottom"], b), d["hfBottom"])
            d["Ate"] = dbl(add(mul(mul(b, C_0_5), h), flange))
            f.append(fmt("      Ate ＝ 0.5 * b * h + (bf - b) * hf ＝ 0.5*%d*%d+(%d-%d)*%d ＝ %10.0f",
                         b, h, d["bfBottom"], b, d["hfBottom"], d["Ate"]))

    def stress_lines(self, f, d):
        f.append("受弯：σsk ＝ Mk / (0.87 * ho * As) ")
        m = mul(d["Mk"], 1000000)
        d["sigmaSk"] = dbl(div(m, mul(mul(d["h0"], C_0_87), d["As"])))
        f.append(fmt("σsk ＝ %10.0f/(0.87*%d*%d) ＝ %4.0fN/mm" + AAB1, m, d["h0"], d["As"], d["sigmaSk"]))


# ---------------------------------------------------------------------------
# Axial tension.


class AxialTension(Case):
    alpha = "2.7"
    kind_line = "此构件为轴心受拉构件 构件受力特征系数 αcr ＝ 2.7"

    def load_lines(self, f, d):
        f.append(fmt("按荷载效应的标准组合计算的轴向力值 Nk ＝ %10.2fkN·m", d["Nk"]))

    def ate_lines(self, f, d):
        st, b, h = d["sectionType"], d["b"], d["h"]
        top = lambda: imul(isub(d["bfTop"], b), d["hfTop"])
        bottom = lambda: imul(isub(d["bfBottom"], b), d["hfBottom"])
        if st == 1:
            d["Ate"] = dbl(imul(b, h))
        if st == 2:
            d["Ate"] = dbl(iadd(imul(b, h), top()))
        if st == 3:
            d["Ate"] = dbl(iadd(imul(b, h), bottom()))
        if st == 4:
            d["Ate"] = dbl(iadd(iadd(imul(b, h), top()), bottom()))

    def stress_lines(self, f, d):
        f.append("轴心受拉：σsk ＝ Nk / As  ")
        n = mul(d["Nk"], 1000)
        d["sigmaSk"] = dbl(div(n, d["As"]))
        f.append(fmt("σsk ＝ %10.0f/%d ＝ %4.0fN/mm" + AAB1, n, d["As"], d["sigmaSk"]))


# ---------------------------------------------------------------------------
# Eccentric members: load lines, effective area and centroid distance.


YS_TITLE = "截面重心到受压区或受拉较小边纵向钢筋合力点的距离 ys＇"


def _half_area(d):
    return mul(mul(d["b"], C_0_5), d["h"])


def _ys_from(d, n, dd):
    """ys = h - 0.5*N/D - as', rounded."""
    x = div(mul(C_0_5, n), dd)
    return round_int(sub(sub(d["h"], x), d["asComp"]))


class Eccentric(Case):
    def load_lines(self, f, d):
        f.append(fmt("按荷载效应的标准组合计算的轴向力值 Nk ＝ %10.2fkN·m", d["Nk"]))
        f.append(fmt("按荷载效应的标准组合计算的弯矩值 Mk ＝ %10.2fkN·m", d["Mk"]))
        d["e0"] = round_int(div(mul(d["Mk"], 1000), d["Nk"]))
        f.append(fmt("轴向力对截面重心的偏心距为 eo = %d ", d["e0"]))

    def ate_lines(self, f, d):
        st = d["sectionType"]
        b, h, asc = d["b"], d["h"], d["asComp"]
        bt, ht, bb, hb = d["bfTop"], d["hfTop"], d["bfBottom"], d["hfBottom"]
        if st == 1:
            d["Ate"] = dbl(_half_area(d))
            f.append(fmt("      Ate ＝0.5* b * h ＝ 0.5*%d*%d ＝ %10.0fmm", b, h, d["Ate"]))
            hh = imul(h, h)
            bh = imul(b, h)
            x = div(mul(mul(C_0_5, b), hh), bh)
            d["ys"] = round_int(sub(sub(h, x), asc))
            f.append(YS_TITLE)
            f.append(" ys ＝ h - 0.5 * b * h ^ 2 / (b * h) - as＇ =" + IDEO)
            f.append(fmt("    ＝ %d - 0.5 * %d * %d ^ 2 / (%d * %d) - %d = %d mm",
                         h, b, h, b, h, asc, d["ys"]))
        if st == 2:
            n = iadd(imul(imul(b, h), h), imul(imul(isub(bt, b), isub(imul(2, h), ht)), ht))
            dd = iadd(imul(bt, ht), imul(b, isub(h, ht)))
            d["ys"] = _ys_from(d, n, dd)
            d["Ate"] = dbl(add(_half_area(d), imul(isub(bt, b), ht)))
            f.append(fmt('      Ate ＝0.5* b * h + (bf" - b) * hf" ＝ 0.5*%d*%d+(%d-%d)*%d ＝ %10.0f',
                         b, h, bt, b, ht, d["Ate"]))
            f.append(YS_TITLE)
            f.append(" ys ＝h - 0.5 * [b * h ^ 2 + (bf＇ - b) * (2 * h - hf＇) * hf＇] ")
            f.append("       / [bf＇ * hf＇ + b * (h - hf＇)] - as＇" + IDEO)
            f.append(fmt("    ＝%d - 0.5 * [%d * %d ^ 2 + (%d - %d) * (2 * %d - %d) * %d] ",
                         h, b, h, bt, b, h, ht, ht))
            f.append(fmt("       / [%d＇ * %d＇ + %d * (%d - %d＇)] - %d＇= %d" + IDEO + "mm",
                         bt, ht, b, h, ht, asc, d["ys"]))
        if st == 3:
            d["Ate"] = dbl(add(_half_area(d), imul(isub(bb, b), hb)))
            n = iadd(imul(imul(b, h), h), imul(imul(isub(bb, b), hb), hb))
            dd = iadd(imul(b, isub(h, hb)), imul(bb, hb))
            d["ys"] = _ys_from(d, n, dd)
            f.append(YS_TITLE)
            f.append("ys ＝ h - 0.5*[b * h^2 + (bf - b) * hf^2] / [b*(h - hf) + bf * hf] - as＇")
            f.append(fmt(IDEO + " ＝ %d - 0.5*[%d * %d^2 + (%d - %d) * %d^2] / [%d*(%d - %d) + %d * %d]"
                         " - %d = %d mm", h, b, h, bb, b, hb, b, h, hb, bb, hb, asc, d["ys"]))
            f.append(fmt("      Ate ＝ 0.5* b * h + (bf - b) * hf ＝ 0.5*%d*%d+(%d-%d)*%d ＝ %10.0f",
                         b, h, bb, b, hb, d["Ate"]))
        if st == 4:
            n = iadd(iadd(imul(imul(b, h), h), imul(imul(isub(bb, b), hb), hb)),
                     imul(imul(isub(bt, b), isub(imul(2, h), ht)), ht))
            dd = iadd(iadd(imul(bt, ht), imul(b, isub(isub(h, hb), ht))), imul(bb, hb))
            d["ys"] = _ys_from(d, n, dd)
            bottom = imul(isub(bb, b), hb)
            top = imul(isub(bt, b), ht)
            d["Ate"] = dbl(add(add(_half_area(d), bottom), top))
            f.append(fmt('      Ate ＝0.5* b * h + (bf - b) * hf + (bf" - b) * hf" ＝ 0.5*%d*%d+(%d-%d)*%d'
                         ' +(%d-%d)*%d＝ %10.0f', b, h, bb, b, hb, bt, b, ht, d["Ate"]))
            f.append(YS_TITLE)
            f.append("ys = h - 0.5 * [b * h ^ 2 + (bf - b) * hf ^ 2 + (bf＇ - b) * (2 * h- hf＇) * hf＇]")
            f.append("   = [bf＇ * hf＇ + b * (h - hf - Hf＇) + bf * hf] - as＇")
            f.append(fmt("   =%d - 0.5 * [%d * %d ^ 2 + (%d - %d) * %d ^ 2 + (%d - %d) * (2 * %d- %d) * %d]",
                         h, b, h, bb, b, hb, bt, b, h, ht, ht))
            f.append(fmt("   =[%d * %d + %d * (%d- %d- %d) + %d * %d] - %d = %d mm＇",
                         bt, ht, b, h, hb, ht, bb, hb, asc, d["ys"]))

    def e_prime(self, f, d):
        d["ePrime"] = iadd(d["e0"], d["ys"])
        f.append(fmt("轴向拉力作用点至受压区或受拉较小边纵向钢筋合力点的距离 e＇= ys + eo = %d", d["ePrime"]))


class EccentricTension(Eccentric):
    alpha = "2.4"
    kind_line = "此构件为偏心受拉构件 构件受力特征系数 αcr ＝ 2.4"

    def stress_preamble(self, f, d):
        self.e_prime(f, d)

    def stress_lines(self, f, d):
        f.append("偏心受拉：σsk ＝ Nk * e＇ / [As * (ho - as＇)]")
        n = mul(d["Nk"], 1000)
        num = mul(n, d["ePrime"])
        den = imul(isub(d["h0"], d["asComp"]), d["As"])
        d["sigmaSk"] = dbl(div(num, den))
        f.append(fmt("σsk ＝ %10.0f * %d / [ %d * ( %d - %d )] ＝ %4.0fN/mm" + AAB1,
                     n, d["ePrime"], d["As"], d["h0"], d["asComp"], d["sigmaSk"]))


class EccentricCompression(Eccentric):
    alpha = "2.1"
    kind_line = "此构件为偏心受压构件 构件受力特征系数 αcr ＝ 2.1"

    def stress_preamble(self, f, d):
        self.e_prime(f, d)
        f.append("受压翼缘面积与腹板有效面积的比值 γf")
        st = d["sectionType"]
        if st in (2, 4):
            limit = mul(C_0_2, d["h0"])
            if gt(d["hfTop"], limit):
                d["hfTop"] = round_int(limit)
                f.append(fmt("当 hf’ ＞ 0.2 * ho 时，取 hf’ ＝ 0.2 * %d ＝ %dmm", d["h0"], d["hfTop"]))
            num = imul(isub(d["bfTop"], d["b"]), d["hfTop"])
            den = imul(d["b"], d["h0"])
            d["gammaF"] = dbl(div(num, den))
            f.append(fmt("γf’ ＝ (bf’ - b) * hf’ / (b * ho) ＝ (%d-%d)*%d/(%d*%d) ＝ %1.2f" + IDEO,
                         d["bfTop"], d["b"], d["hfTop"], d["b"], d["h0"], d["gammaF"]))
        else:
            d["gammaF"] = POS0
        f.append("纵向受拉钢筋合力点至截面受压区合力点的距离 z，按混凝土规范式 8.1.3－5计算：" + IDEO)
        f.append("z ＝ [0.87 - 0.12 * (1 - γf’) * (ho / e) ^ 2] * ho’")
        dd = isub(d["h"], d["asComp"])
        q = div(d["h0"], d["ePrime"])
        s = mul(q, q)
        t = mul(sub(1, d["gammaF"]), C_0_12)
        d["z"] = round_int(mul(sub(C_0_87, mul(s, t)), dd))
        f.append(fmt("  ＝ [0.87-0.12*(1-%1.2f)*(%d/%d)^2]*%d ＝ %dmm" + IDEO,
                     d["gammaF"], d["h0"], d["ePrime"], dd, d["z"]))

    def stress_lines(self, f, d):
        n = mul(d["Nk"], 1000)
        num = mul(n, isub(d["ePrime"], d["z"]))
        den = imul(d["As"], d["z"])
        d["sigmaSk"] = dbl(div(num, den))
        f.append(fmt("偏心受压：σsk ＝ Nk * (e - z) / (As * z) ＝ %10.0f*(%d-%d)/%d/%d ＝ %6.0fN/mm" + AAB1,
                     n, d["ePrime"], d["z"], d["As"], d["z"], d["sigmaSk"]))


CHECKS = {1: Bending, 2: EccentricCompression, 3: AxialTension, 4: EccentricTension}


# ---------------------------------------------------------------------------
# One compute, as the command line reports it.


def compute(texts=None, items=None):
    """Runs one compute on a fresh window.  Returns a dict shaped like the
    command line's JSON object; doubles are Python floats."""
    f = Form(texts, items)
    d = new_data()
    error = None
    try:
        read_input(f, d)
        draw_section(f, d)
        if d["As"] != 0:
            case = CHECKS.get(d["loadCase"])
            if case is not None:
                report(case(), f, d)
    except RunTimeError as e:
        error = e.message
    data = {}
    for k, v in d.items():
        if k in DOUBLE_FIELDS:
            data[k] = to_float(v)
        elif isinstance(v, list):
            data[k] = list(v)
        else:
            data[k] = v
    return {"lines": f.lines, "status": f.status, "areaText": f.area_text, "error": error,
            "sketch": f.sketch, "data": data}


# ---------------------------------------------------------------------------
# Self-check against hand-checked worked members.


def _bars(*texts):
    items = {}
    for box, text in zip(("ComboBox6", "ComboBox7", "ComboBox8"), texts):
        items[box] = BAR_ITEMS.index(text)
    return items


def self_check():
    failures = []

    def expect(what, actual, wanted):
        if actual != wanted:
            failures.append("%s: got %r, wanted %r" % (what, actual, wanted))

    # Steel areas, at and next to halves.
    for bars, area in [(("1Φ10",), 78), (("3Φ10",), 236), (("5Φ10",), 392), (("4Φ25",), 1962),
                       (("2Φ18", "3Φ22"), 1648), (("1Φ14", "1Φ28", "5Φ8"), 1021),
                       (("5Φ8", "1Φ14", "1Φ28"), 1020), (("1Φ16", "1Φ10", "1Φ12"), 393),
                       (("6Φ40", "6Φ40", "6Φ40"), 22608), (("2Φ20", "2Φ16"), 1030),
                       (("3Φ20",), 942)]:
        r = compute(items=_bars(*bars))
        expect("As of %s" % (bars,), r["data"]["As"], area)
    r = compute(items=_bars("2Φ20", "2Φ16"))
    expect("deq 2Φ20+2Φ16", r["data"]["deq"], 1312 / 50.4)
    r = compute(items=_bars("3Φ20"))
    expect("deq 3Φ20 plain", r["data"]["deq"], 1200 / 42)
    expect("first report line", r["lines"][0], "(1).基本资料　")
    r = compute(items=_bars("", "", ""))
    expect("empty bars area text", r["areaText"], "0")
    expect("empty bars memo", r["lines"], [])

    # Bending worked case.
    base = {"Edit2": "200", "Edit3": "500", "Edit1": "35", "Edit12": "25", "Edit8": "90"}
    ribbed = dict(_bars("3Φ20"), ComboBox5=1)
    r = compute(base, ribbed)
    expect("bending status", r["status"], " ωmax ＝  0.287 mm")
    expect("bending Ate line", r["lines"][20], "      Ate ＝ 0.5 * b * h ＝ 0.5*200*500 ＝      50000mm")
    expect("bending stress line", r["lines"][24], "σsk ＝   90000000/(0.87*465*942) ＝  236N/mm" + AAB1)
    expect("bending psi", fmt("%1.3f", dbl(Fraction(r["data"]["psi"]))), "0.875")
    r = compute(base, dict(ribbed, ComboBox9=1))
    expect("bending psi 1.0 status", r["status"], " ωmax ＝  0.328 mm")
    # rho_te exactly 0.01: h 314, h0 279, As 314 (1Φ20 = 314).
    r = compute(dict(base, Edit3="314"), dict(_bars("1Φ20"), ComboBox5=1))
    expect("rhoTe 0.01 line", r["lines"][21], "ρte ＝ As / Ate ＝ 314/     31400 ＝ 0.01000　")
    expect("no floor line", r["lines"][22].startswith("在最大"), False)
    expect("rhoTe 0.01 status", r["status"], " ωmax ＝  2.612 mm")
    # Inverted T area.
    r = compute(dict(base, Edit6="400", Edit7="100"), dict(ribbed, ComboBox4=2))
    expect("inverted T Ate", r["data"]["Ate"], 70000.0)

    # Axial tension.
    for sec, area in [(0, 80000.0), (1, 160000.0), (2, 160000.0), (3, 240000.0)]:
        r = compute(None, dict(_bars("3Φ20"), ComboBox1=2, ComboBox4=sec))
        expect("axial Ate %d" % sec, r["data"]["Ate"], area)
    expect("axial stress line", [l for l in r["lines"] if l.startswith("σsk")],
           ["σsk ＝      90000/942 ＝   96N/mm" + AAB1])

    # Centroid distances.
    for sec, area, ys in [(0, 40000.0, 165), (1, 120000.0, 90), (2, 120000.0, 240), (3, 200000.0, 165)]:
        r = compute(None, dict(_bars("3Φ20"), ComboBox1=3, ComboBox4=sec))
        expect("eccentric Ate %d" % sec, r["data"]["Ate"], area)
        expect("eccentric ys %d" % sec, r["data"]["ys"], ys)
    for h, ys in [("401", 166), ("403", 166)]:
        r = compute({"Edit3": h}, dict(_bars("3Φ20"), ComboBox1=3))
        expect("ys with h %s" % h, r["data"]["ys"], ys)
    r = compute(None, dict(_bars("3Φ20"), ComboBox1=3))
    expect("eccentric tension e0", r["data"]["e0"], 1000)
    expect("eccentric tension e'", r["data"]["ePrime"], 1165)
    expect("eccentric tension stress", fmt("%4.0f", dbl(Fraction(r["data"]["sigmaSk"]))), " 337")
    for mk, nk, e0 in [("1", "16", 62), ("3", "16", 188), ("10", "90", 111), ("1", "400", 2),
                       ("3", "400", 8)]:
        r = compute({"Edit8": mk, "Edit11": nk}, dict(_bars("3Φ20"), ComboBox1=3))
        expect("e0 %s/%s" % (mk, nk), r["data"]["e0"], e0)

    # Eccentric compression worked values.
    r = compute(None, dict(_bars("3Φ20"), ComboBox1=1))
    expect("compression z", r["data"]["z"], 313)
    expect("compression sigma", fmt("%1.2f", dbl(Fraction(r["data"]["sigmaSk"]))), "260.07")
    sig_line = [l for l in r["lines"] if l.startswith("偏心受压")][0]
    expect("compression sigma line", sig_line,
           "偏心受压：σsk ＝ Nk * (e - z) / (As * z) ＝      90000*(1165-313)/942/313 ＝    260N/mm" + AAB1)
    # Flange height limit.
    r = compute({"Edit3": "500", "Edit1": "37", "Edit5": "120"}, dict(_bars("3Φ20"), ComboBox1=1, ComboBox4=1))
    expect("limited hfTop", r["data"]["hfTop"], 93)
    expect("limit line", [l for l in r["lines"] if l.startswith("当 hf")],
           ["当 hf’ ＞ 0.2 * ho 时，取 hf’ ＝ 0.2 * 463 ＝ 93mm"])
    expect("gammaF", fmt("%1.2f", dbl(Fraction(r["data"]["gammaF"]))), "0.80")
    r = compute({"Edit3": "500", "Edit5": "93"}, dict(_bars("3Φ20"), ComboBox1=1, ComboBox4=1))
    expect("hfTop at the limit", [l for l in r["lines"] if l.startswith("当 hf")], [])

    # Sketch.
    r = compute(None, _bars("3Φ20"))
    expect("rectangle sketch", r["sketch"], [[53, 21], [117, 21], [117, 53], [117, 53], [117, 117],
                                             [117, 117], [117, 149], [53, 149], [53, 117], [53, 117],
                                             [53, 53], [53, 53], [53, 21]])
    r = compute({"Edit3": "500", "Edit4": "400", "Edit6": "300", "Edit7": "120"}, dict(_bars("3Φ20"), ComboBox4=3))
    expect("I sketch", r["sketch"], [[33, 21], [137, 21], [137, 46], [111, 46], [111, 118], [124, 118],
                                     [124, 149], [46, 149], [46, 118], [59, 118], [59, 46], [33, 46], [33, 21]])

    # Formatting.
    expect("%4.0f of 2.5", fmt("%4.0f", Fraction(5, 2)), "   3")
    expect("%1.2f of 0.125", fmt("%1.2f", Fraction(1, 8)), "0.13")
    expect("%0.3f of tiny negative", fmt("%0.3f", Fraction(-1, 10000)), "0.000")

    # Failures.
    r = compute({"Edit1": "35mm"}, _bars("3Φ20"))
    expect("integer conversion error", r["error"], "'35mm' is not a valid integer value")
    r = compute({"Edit8": "1e400"}, _bars("3Φ20"))
    expect("double overflow", r["error"], MSG_OVERFLOW)
    r = compute({"Edit8": "1e5000"}, _bars("3Φ20"))
    expect("beyond extended", r["error"], "'1e5000' is not a valid floating point value")
    r = compute({"Edit11": "0"}, dict(_bars("3Φ20"), ComboBox1=1))
    expect("Nk 0", (r["error"], r["lines"][-1]), (MSG_DIV_ZERO, "按荷载效应的标准组合计算的弯矩值 Mk ＝      90.00kN·m"))
    r = compute({"Edit11": "0", "Edit8": "0"}, dict(_bars("3Φ20"), ComboBox1=1))
    expect("Nk and Mk 0", r["error"], MSG_INVALID)
    return failures


if __name__ == "__main__":
    problems = self_check()
    for p in problems:
        print("self-check:", p)
    print("self-check: %s" % ("FAILED" if problems else "ok"))
    sys.exit(1 if problems else 0)
