// SPDX-License-Identifier: MIT
// How the book sets a sheet line's symbols: the subscripts of αcr, σsq, ρte,
// ftk, h0, Es, deq, cs, Bs, flim, ωmax, ωlim, Mq, Mk … lowered and smaller,
// the superscripts of mm², 10⁻⁹ raised and smaller. The rules live here
// alone; the Word writer sets the runs with w:vertAlign, the page layout (the
// PDF, the printers) with a smaller size on a shifted baseline. The text of
// the sheet is unchanged: the report, --json and the window show it as it is.
#pragma once

#include <string>
#include <vector>

namespace crackcheck {

enum class Script { Normal, Sub, Super };

struct TypesetRun {
  std::u32string text;  // the characters as the sheet has them (a superscript's as digits and signs)
  Script script = Script::Normal;
  bool operator==(const TypesetRun& other) const { return text == other.text && script == other.script; }
};

// The line cut into runs. With `symbols` (a clause sheet's typed lines) a
// symbol of the clauses — a letter followed by its subscript letters or
// digits, standing apart from other letters and digits — has its subscript
// lowered, and the superscript digits and minus (² ⁻⁹, the user character
// U+E010) are raised; without it (the established report's plain lines) only
// the superscript two is.
std::vector<TypesetRun> TypesetRuns(const std::u32string& line, bool symbols);

// The runs as one string for the page layout: a subscript character c as
// U+F0000 + c, a superscript one as U+100000 + c (the two private-use planes;
// characters of the Basic Multilingual Plane only, others stay on the
// baseline). ScriptOf and BaseOf read a character of it back.
std::u32string Tagged(const std::vector<TypesetRun>& runs);
Script ScriptOf(char32_t c);
char32_t BaseOf(char32_t c);

}  // namespace crackcheck
