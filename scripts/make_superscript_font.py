# SPDX-License-Identifier: MIT
# Builds app/resources/CrackcheckSuperscript.ttf: one glyph, DejaVu Sans's
# "twosuperior", at U+E010. The report ends the unit N/mm with that private-use
# character (the user-defined character AA B1 of code page 936) and no installed
# font maps it, so the memo lists this font among its families and shows "mm²"
# while the text keeps U+E010.
#
# Run with the Python that Debian's fontforge-nox embeds:
#   fontforge -lang=py -script scripts/make_superscript_font.py [OUTPUT.ttf]
# The script sets SOURCE_DATE_EPOCH so that the font comes out the same each time.
import os
import sys

import fontforge

# A fixed timestamp in the head table makes the output byte for byte the same
# on every run.
os.environ.setdefault("SOURCE_DATE_EPOCH", "1700000000")

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
here = os.path.dirname(os.path.abspath(sys.argv[0]))
output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    here, "..", "app", "resources", "CrackcheckSuperscript.ttf")

src = fontforge.open(SOURCE)
font = fontforge.font()
font.encoding = "UnicodeBmp"
font.em = src.em
font.ascent = src.ascent
font.descent = src.descent
# Line metrics as in DejaVu Sans, so that a line holding the glyph is no
# taller than one set in DejaVu Sans itself.
for attr in ("os2_winascent", "os2_windescent", "os2_typoascent", "os2_typodescent",
             "os2_typolinegap", "hhea_ascent", "hhea_descent", "hhea_linegap"):
    setattr(font, attr, getattr(src, attr))
for attr in ("os2_winascent_add", "os2_windescent_add", "os2_typoascent_add",
             "os2_typodescent_add", "hhea_ascent_add", "hhea_descent_add"):
    setattr(font, attr, False)

font.fontname = "CrackcheckSuperscript"
font.familyname = "Crackcheck Superscript"
font.fullname = "Crackcheck Superscript"
font.weight = "Book"
font.version = "1.0"
# The Bitstream Vera licence asks for the notices and for a new name (one
# without "Bitstream" or "Vera") on a modified font.
font.copyright = (src.copyright + " DejaVu changes are in public domain. "
                  "Reduced to the glyph twosuperior at U+E010 for crackcheck.")
font.appendSFNTName("English (US)", "License",
                    "Bitstream Vera Fonts licence with DejaVu's public-domain changes; "
                    "see DejaVu-LICENSE.txt beside this font.")

src.selection.select("twosuperior")
src.copy()
glyph = font.createChar(0xE010, "uniE010")
font.selection.select(0xE010)
font.paste()
glyph.width = src["twosuperior"].width

space = font.createChar(0x20, "space")
space.width = src["space"].width

font.generate(output)
print("wrote", os.path.normpath(output))
