// SPDX-License-Identifier: MIT
// A sheet as typed blocks: what each line of a check's sheet is, so that an
// output can set a heading apart, keep it with what follows, or colour a
// failing check's verdict. The established report's lines are all plain
// lines: its text stays as it has always been.
#pragma once

#include <cstdint>
#include <string>

namespace crackcheck {

enum class SheetBlockKind : int32_t {
  Line,             // a line with no role of its own: every line of the established report
  PartHeading,      // "(1).基本资料　", "(2).最大裂缝宽度验算", "(3).挠度验算"
  InputLine,        // a value of the member or the code taken as given ("截面尺寸 b×h ＝ 200×450 mm")
  FormulaLine,      // a formula or the step it opens, with its equation number or clause
  SubstitutedLine,  // the values put into a formula and its result ("σsq ＝ 70000000/(0.87×412×942) ＝ 207.3 N/mm²")
  Note,             // a clamp, a rule of the clauses or the sheet's scope ("当 ρte ＜ 0.01 时，取 ρte ＝ 0.01")
  Verdict,          // a check's verdict line that is met ("…，满足要求")
  FailingVerdict,   // a check's verdict line that is not ("…，不满足要求")
  Warning,          // a line a reviewer must not miss (σs above fyk)
};

// The clause sheets' last line, which a book states once in its 设计依据 in
// place of every member's.
inline constexpr const char* kReinforcedOnly = "本计算书适用于钢筋混凝土构件，不适用于预应力混凝土构件";

struct SheetBlock {
  SheetBlockKind kind = SheetBlockKind::Line;
  std::string text;
  // A formula line's source as the sheet cites it: its equation number
  // ("式 7.1.4－3"), or the clause of a formula without one ("第 8.5.1 条").
  std::string reference;
};

}  // namespace crackcheck
