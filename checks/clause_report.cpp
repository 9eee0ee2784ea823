// SPDX-License-Identifier: MIT
// The crack width sheet of the clause editions: GB 50010-2002 clauses 8.1.2
// and 8.1.3 and GB 50010-2010 (2015 revision) clauses 7.1.2 and 7.1.4 as
// written, with the minimum reinforcement of 8.5.1 (2002 9.5.1) before it;
// the input refusals are in clause_inputs.cpp, the deflection that follows
// in deflection_sheet.cpp. The shared input reading
// gives As, deq and h0; from there every quantity is extended precision and no
// intermediate is rounded to whole millimetres: lines print rounded values,
// the next step uses the unrounded one.
#include "checks/clause_report.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "checks/bar_layers.h"
#include "checks/clause_formulas.h"
#include "checks/combination.h"
#include "checks/clause_sheet.h"
#include "checks/load_cases.h"
#include "checks/minimum_steel.h"
#include "design/code_edition.h"
#include "design/form_items.h"
#include "design/read_input.h"
#include "design/section.h"
#include "runtime/arith.h"
#include "runtime/runtime_error.h"

namespace crackcheck {
namespace {

using LD = long double;
using clause_sheet::ByCombination;
using clause_sheet::DeflectionStep;
using clause_sheet::kMostVerdictDigits;
using clause_sheet::Sheet;
using clause_sheet::Source;
using clause_sheet::Table;

bool HasSpacingGroup(const DesignData& d) {
  return d.barSpacing[0] > 0 || d.barSpacing[1] > 0 || d.barSpacing[2] > 0;
}

// "/m" after the unit of a slab's or a wall's actions, which are per metre
// of width.
std::string PerMetre(const DesignData& d) { return clause::Strip(d.kind) ? "/m" : ""; }

// "/m" after the steel area of a one-metre strip; the steel of a wider or
// narrower strip is its own.
std::string SteelPerMetre(const DesignData& d) { return clause::Strip(d.kind) && d.b == 1000 ? "/m" : ""; }

// The nominal area of one bar as the bar line writes it, π d² / 4 to one
// decimal as GB 50010-2010 table A.0.1 gives it ("113.1", "50.3").
std::string BarAreaText(int32_t diameter) { return FormatFixed(BarArea(diameter), 1, 1); }

// "受拉钢筋 Φ12@150，As ＝ 1000/150 × 113 ＝ 754 mm²/m": the groups, then As
// as the sum of each group's ni × the area of one bar, ni = b/s for a spacing
// group (GB 50010-2010 7.1.2: ni the number of bars of diameter di).
std::string SpacingBarsLine(const DesignData& d) {
  std::string groups, terms;
  for (int g = 0; g < 3; ++g) {
    if (d.barSpacing[g] > 0) {
      groups += (groups.empty() ? "" : " + ") + BarSpacingText(d.barDiameter[g], d.barSpacing[g]);
      terms += (terms.empty() ? "" : " + ") + Format("%d/%d × ", {d.b, d.barSpacing[g]}) + BarAreaText(d.barDiameter[g]);
    } else if (d.barCount[g] > 0) {
      groups += (groups.empty() ? "" : " + ") + BarGroupText(d.barCount[g], d.barDiameter[g]);
      terms += (terms.empty() ? "" : " + ") + Format("%d × ", {d.barCount[g]}) + BarAreaText(d.barDiameter[g]);
    }
  }
  return "受拉钢筋 " + groups + "，As ＝ " + terms + Format(" ＝ %1.0f mm²", {d.steelArea}) + SteelPerMetre(d);
}

// A length of the bar layout: whole millimetres, or one decimal where the
// clear spacing 1.5 d leaves a half.
std::string Mm(double mm) { return FormatFixed(mm, 1, mm == static_cast<long long>(mm) ? 0 : 1); }

// A beam's bars that one row does not take (GB 50010-2010 9.2.1): the row's
// need and the width b − 2c, the two layers and their as beside the as the
// sheet computes with, which stays the one given (it may hold a detailing
// the layout does not know); a warning when the layers' as exceeds it, or
// when two layers do not take the bars either.
void LayerLines(Sheet& s) {
  DesignData& d = s.d;
  if (d.kind != MemberKind::Beam) return;
  const BarLayout layout = LayOutTensionBars(d);
  if (layout.rows == 1 && d.coverC && layout.as > d.asTens) {
    // The cover typed to the stirrup puts the bars' centre lower than the
    // as the sheet computes with: h0 would be taken too large.
    const std::string warning = "受拉钢筋一排布置，按 cs 与钢筋直径，合力点至截面近边的距离 as ＝ " +
                                FormatFixed(layout.as, 1, 1) + " mm，大于计算所取 as ＝ " +
                                std::to_string(d.asTens) + " mm，h0 偏大，应复核";
    s.crack.warnings.push_back(warning);
    s.r.Append(warning);
    s.r.Mark(SheetBlockKind::Warning);
    return;
  }
  if (layout.rows < 2) return;
  const std::string clause = std::string("（混凝土规范第 ") + s.edition.sources.barSpacingClause + " 条）";
  const std::string need = "钢筋一排放不下：需 " + Mm(layout.oneRowWidth) + " mm，可用 " + Mm(layout.available) + " mm";
  if (!layout.fits) {
    const std::string warning = s.r.Named(need + "，两排也放不下，应调整配筋或截面" + clause);
    s.crack.warnings.push_back(warning);
    s.r.Append(warning);
    s.r.Mark(SheetBlockKind::Warning);
    return;
  }
  s.r.Append(need + "，按两排布置，as ＝ " + FormatFixed(layout.as, 1, 1) + " mm" + clause);
  s.r.Mark(SheetBlockKind::Note);
  if (layout.as > d.asTens) {
    const std::string warning = "按两排布置的 as ＝ " + FormatFixed(layout.as, 1, 1) + " mm 大于计算所取 as ＝ " +
                                std::to_string(d.asTens) + " mm，h0 偏大，应复核";
    s.crack.warnings.push_back(warning);
    s.r.Append(warning);
    s.r.Mark(SheetBlockKind::Warning);
  }
}

void MemberLines(Sheet& s) {
  Report& r = s.r;
  const LinesOfKind given(r, SheetBlockKind::InputLine);
  const DesignData& d = s.d;
  const SourceTables& t = s.edition.sources;
  OpeningLines(r, s.loadCase.item);
  r.Mark(SheetBlockKind::PartHeading, 2);  // "(1).基本资料　", before the member and αcr
  r.Append([&] { return "αcr 按混凝土规范表 " + std::string(t.alphaCr) + " 取用"; });
  r.Append([&] {
    std::string line = "构件类型：" + MemberTypeItems()[static_cast<size_t>(d.memberType)];
    if (d.surfaceMesh) line += std::string("，按混凝土规范第 ") + t.meshClause + " 条配置表层钢筋网片";
    return line;
  });
  const std::string strip = d.kind == MemberKind::Wall ? "墙带" : "板带";
  if (!clause::Strip(d.kind)) {
    r.Append([&] { return "构件形式：" + MemberWord(static_cast<int>(d.kind), d.loadCase); });
  } else if (d.b == 1000) {
    r.Append([&] { return "构件形式：" + MemberKindItems()[static_cast<size_t>(d.kind)] + "，取 1 m 宽" + strip + "计算"; });
    r.Mark(SheetBlockKind::Note);
  } else {
    r.Append([&] {
      return "构件形式：" + MemberKindItems()[static_cast<size_t>(d.kind)] +
             Format("，取 b ＝ %d mm 宽" + strip + "计算，每米宽的内力乘以 b / 1000 ＝ %1.3f",
                    {d.b, clause::StripWidthInMetres(d.b)});
    });
    r.Mark(SheetBlockKind::Note);
  }
  if (!d.position.empty()) r.Append([&] { return "验算截面位置：" + d.position; });
  r.Append([&] {
    std::string line = Format("截面尺寸 b×h ＝ %d×%d mm", {d.b, d.h});
    if (s.section.flanges.top) line += Format("，上翼缘 bf′×hf′ ＝ %d×%d mm", {d.bfTop, d.hfTop});
    if (s.section.flanges.bottom) line += Format("，下翼缘 bf×hf ＝ %d×%d mm", {d.bfBottom, d.hfBottom});
    return line;
  });
  if (HasSpacingGroup(d)) {
    r.Append([&] { return SpacingBarsLine(d); });
  } else {
    r.Append([&] { return "截面受拉纵筋配筋为 " + BarGroupsText(d.barCount, d.barDiameter); });
    r.Append([&] { return Format("受拉纵筋总面积 As ＝ %1.0f mm²", {d.steelArea}) + SteelPerMetre(d); });
    LayerLines(s);
  }
  r.Append([&] {
    return Format(std::string("钢筋 ") + s.steel.name + "，弹性模量 Es ＝ %1.0f N/mm²", {d.Es}) + Table(t.es);
  });
  if (s.characteristic) {
    r.Append([&] {
      return Format("钢筋屈服强度标准值 fyk ＝ %1.0f N/mm²", {s.characteristic->fyk}) + Table(t.fyk);
    });
  }
  r.Append([&] {
    return Format(std::string(d.plainBars ? "光圆" : "带肋") + "钢筋的相对粘结特性系数 νi ＝ %1.1f", {d.nu}) +
           Table(t.nu);
  });
  r.Append([&] {
    return Format("受拉区纵向钢筋的等效直径 deq ＝ Σni di² / Σni νi di ＝ %1.1f mm", {d.deq}) +
           Source(s.eq.deq, "");
  });
}

// cs from the concrete cover c of 8.2.1, which is measured to the outermost
// bar: a beam's stirrup, or a slab's or a wall's distribution bar where it
// lies outside the tension bars; without one cs is c.
void ConcreteCoverLines(Sheet& s) {
  Report& r = s.r;
  const DesignData& d = s.d;
  const std::string clause = std::string("（混凝土规范第 ") + s.edition.sources.cover + " 条）";
  r.Append([&] { return Format("混凝土保护层厚度 c ＝ %d mm", {*d.coverC}) + clause; });
  if (d.stirrup == 0) {
    r.Append([&] { return Format("cs ＝ c ＝ %d mm（纵向受拉钢筋为最外层钢筋）", {d.c}); });
    return;
  }
  const std::string bar = clause::Strip(d.kind) ? "分布钢筋" : "箍筋";
  r.Append([&] { return Format(bar + "直径 dv ＝ %d mm", {d.stirrup}); });
  r.Append([&] {
    return Format("cs ＝ c + dv ＝ %d + %d ＝ %d mm（最外层纵向受拉钢筋外边缘至受拉区底边的距离）",
                  {*d.coverC, d.stirrup, d.c});
  });
}

// The cover as the edition names it: in GB 50010-2010 cs, to the outermost
// tension bar (the concrete cover c of 8.2.1 is to the stirrups), in
// GB 50010-2002 c; then the clamps that keep it within 20 … 65 mm.
void CoverLines(Sheet& s) {
  Report& r = s.r;
  const LinesOfKind given(r, SheetBlockKind::InputLine);
  const DesignData& d = s.d;
  const std::string symbol = s.edition.coverSymbol;
  if (symbol == "c") {
    r.Append("最外层纵向受拉钢筋外边缘至受拉区底边的距离 c ＝ %d mm", {d.c});
  } else if (d.coverC) {
    ConcreteCoverLines(s);
  } else {
    r.Append([&] { return Format(symbol + " ＝ %d mm（最外层纵向受拉钢筋外边缘至受拉区底边的距离）", {d.c}); });
  }
  if (s.cs > d.c) {
    r.Append([&] { return "当 " + symbol + " ＜ 20 mm 时，取 " + symbol + " ＝ 20 mm"; });
    r.Mark(SheetBlockKind::Note);
  } else if (s.cs < d.c) {
    r.Append([&] { return "当 " + symbol + " ＞ 65 mm 时，取 " + symbol + " ＝ 65 mm"; });
    r.Mark(SheetBlockKind::Note);
  }
}

void MaterialAndLoadLines(Sheet& s) {
  Report& r = s.r;
  const LinesOfKind given(r, SheetBlockKind::InputLine);
  const DesignData& d = s.d;
  r.Append("纵向受拉钢筋合力点至截面近边的距离 as ＝ %d mm，h0 ＝ h - as ＝ %d mm", {d.asTens, d.h0});
  if (s.eccentric) r.Append("纵向受压或受拉较小边钢筋合力点至截面近边的距离 as′ ＝ %d mm", {d.asComp});
  r.Append([&] {
    return Format(std::string("混凝土 ") + d.concreteGrade + "，抗拉强度标准值 ftk ＝ %1.2f N/mm²", {d.ftk}) +
           Table(s.edition.sources.ftk);
  });
  CombinationLines(r);
  if (s.loadCase.id == Bending || s.eccentric) {
    r.Append([&] { return Format(ByCombination(s.edition) + "弯矩值 " + s.Moment() + " ＝ %1.2f kN·m", {d.Mk}) + PerMetre(d); });
  }
  if (s.loadCase.id != Bending) {
    r.Append([&] { return Format(ByCombination(s.edition) + "轴向力值 " + s.Force() + " ＝ %1.2f kN", {d.Nk}) + PerMetre(d); });
  }
  if (s.eccentric) {
    r.Append([&] {
      return Format("轴向力对截面重心的偏心距 e0 ＝ " + s.Moment() + " / " + s.Force() + " ＝ %1.1f mm", {s.e0});
    });
  }
  if (s.loadCase.id == EccentricCompression) r.Append("构件计算长度 l0 ＝ %1.0f mm", {s.l0});
}

// The environment class, the crack control grade and ωlim with its source.
void CodeAndLimitLines(Sheet& s) {
  Report& r = s.r;
  const LinesOfKind given(r, SheetBlockKind::InputLine);
  const DesignData& d = s.d;
  const SourceTables& t = s.edition.sources;
  const double wLim = s.crack.wLim;
  CodeLines(r);
  // A superseded edition says so under its title; the code in force names
  // the general codes whose articles the sheet applies, and the combination.
  const CodeEdition& e = s.edition;
  if (*e.superseded) r.Append([&] { return std::string("注：该版本") + e.superseded; });
  for (const GeneralCode& general : e.generalCodes) r.Append([&] { return general.SheetLine(); });
  if (!e.generalCodes.empty()) {
    r.Append([&] { return std::string("荷载组合：") + e.combinationName + "（正常使用极限状态）"; });
  }
  // The class's text goes outside the format: it may hold a '%'.
  if (d.environment) {
    r.Append([&] { return std::string("环境类别 ") + d.environment->item + "，按混凝土规范表 " + t.environment; });
  }
  if (d.typedLimit.entered) {
    r.Append("裂缝控制等级为三级，最大裂缝宽度限值 ωlim ＝ %1.2f mm（用户指定）", {wLim});
  } else if (d.environment) {
    const EnvironmentClass& c = *d.environment;
    const std::string limit = "裂缝控制等级为三级，" + Format("ωlim ＝ %1.2f mm", {wLim});
    if (c.classOne && MemberTypeLimit(d.memberType)) {
      r.Append([&] { return limit + "（混凝土规范" + t.memberNote + "）"; });
    } else if (c.flexuralOnly && s.loadCase.id != Bending) {
      r.Append([&] { return limit + "（非受弯构件不取括号内数值），见混凝土规范" + t.dryNote; });
    } else if (c.flexuralOnly) {
      r.Append([&] { return limit + "（混凝土规范" + t.dryNote + "）"; });
    } else {
      r.Append([&] { return limit + Table(t.wLim); });
    }
  }
  CheckHeading(r);
  r.Mark(SheetBlockKind::PartHeading);
}

// The sheet's last line.
void ScopeLine(Report& r) {
  r.Append(kReinforcedOnly);
  r.Mark(SheetBlockKind::Note);
}

// ft and fy of ρmin with their tables (2010 tables 4.1.4-2 and 4.2.3-1,
// 2002 tables 4.1.4 and 4.2.3-1; the 2024 edition keeps the numbers).
void StrengthLine(Sheet& s) {
  const DesignData& d = s.d;
  const std::string ft = Table(s.edition.sources.ft);
  const std::string fy = Table(s.edition.capacityClauses.fyTable);
  s.r.Append([&] {
    return Format("混凝土轴心抗拉强度设计值 ft ＝ %1.2f N/mm²", {d.ft}) + ft +
           Format("，钢筋抗拉强度设计值 fy ＝ %1.0f N/mm²", {d.fy}) + fy;
  });
  s.r.Mark(SheetBlockKind::InputLine);
}

// ρ = As/A against ρmin (2010 8.5.1 and table 8.5.1, 2002 9.5.1 and table
// 9.5.1); stores the check's result, which the member's conclusion takes in
// beside the crack width's.
void MinimumSteelStep(Sheet& s) {
  Report& r = s.r;
  DesignData& d = s.d;
  const MinimumSteel m = MinimumSteelOf(d, s.loadCase.id);
  const auto percent = [](long double fraction) { return FormatFixed(fraction * 100, 1, 3) + "%"; };
  // A note's fixed value prints as the code writes it when it governs.
  const auto rhoMin = [&] {
    if (m.rule != MinimumSteelRule::OneSide && m.rhoMin == m.floor) return FormatFixed(m.floor * 100, 1, 2) + "%";
    return percent(m.rhoMin);
  };
  const std::string table = s.eq.minSteelClause;
  const SourceTables& t = s.edition.sources;
  const std::string general = *t.generalMinSteel ? std::string(t.generalMinSteel) + "，" : "";
  r.Append([&] { return "纵向受力钢筋最小配筋百分率（" + general + "混凝土规范第 " + table + " 条及表 " + table + "）："; });
  r.MarkFormula("", s.eq.minSteelClause);
  const std::string noteSource = std::string("（") + t.slabNoteSource + "）";
  if (m.rule == MinimumSteelRule::GroundSlab) {
    r.Append([&] { return std::string("卧置于地基上的板，受拉钢筋 ρmin ＝ 0.15%（混凝土规范第 ") + t.groundSlab + " 条）"; });
    r.Mark(SheetBlockKind::Note);
  } else if (m.rule == MinimumSteelRule::Slab) {
    StrengthLine(s);
    r.Append([&] { return t.slabNote + noteSource; });
    r.Mark(SheetBlockKind::Note);
    r.Append([&] {
      return "ρmin ＝ max(0.15%, 45 × ft / fy %) ＝ max(0.15%, 45×" + FormatFixed(d.ft, 1, 2) + "/" +
             FormatFixed(d.fy, 1, 0) + "%) ＝ " + rhoMin();
    });
  } else if (m.fromStrengths) {
    StrengthLine(s);
    r.Append([&] {
      return "一侧受拉钢筋 ρmin ＝ max(0.20%, 45 × ft / fy %) ＝ max(0.20%, 45×" + FormatFixed(d.ft, 1, 2) + "/" +
             FormatFixed(d.fy, 1, 0) + "%) ＝ " + percent(m.rhoMin);
    });
  } else {
    r.Append([] { return std::string("受压构件一侧纵向钢筋 ρmin ＝ 0.20%"); });
    r.Mark(SheetBlockKind::Note);
  }
  r.Append([&] {
    if (m.areaRule == MinimumSteelArea::LessCompressionFlange && s.section.flanges.top) {
      return Format("A 按全截面面积扣除受压翼缘面积 (bf′ - b) × hf′ 计算，A ＝ %1.0f mm²", {m.area});
    }
    return Format("A 按全截面面积计算，A ＝ %1.0f mm²", {m.area});
  });
  if (m.halfOfAs) {
    r.Append("轴心受拉构件的钢筋沿截面周边布置，一侧受拉钢筋取 0.5 × As");
    r.Mark(SheetBlockKind::Note);
  }
  r.Append([&] {
    const std::string values = m.halfOfAs ? Format("ρ ＝ 0.5 × As / A ＝ 0.5×%1.0f/%1.0f ＝ ", {d.steelArea, m.area})
                                          : Format("ρ ＝ As / A ＝ %1.0f/%1.0f ＝ ", {d.steelArea, m.area});
    if (m.Met()) return values + percent(m.rho) + " ≥ ρmin ＝ " + rhoMin() + "，满足最小配筋率要求";
    return values + percent(m.rho) + " ＜ ρmin ＝ " + rhoMin() + "，不满足最小配筋率要求";
  });
  r.MarkVerdict(m.Met());
  d.minimumSteel = MinimumSteelResult{StoreDouble(m.rho), StoreDouble(m.rhoMin), m.rule, s.eq.minSteelClause,
                                      m.Met() ? Verdict::Ok : Verdict::Exceeds};
}

// No crack width check is needed: the reason, the clause, and the status.
// `source` is the clause as cited after 混凝土规范 ("第 7.1.2 条注 3").
template <class Why>
Verdict Exempt(Sheet& s, const std::string& source, Why&& why) {
  s.r.Append([&] { return why() + "，可不验算裂缝宽度（混凝土规范" + source + "）"; });
  s.r.Mark(SheetBlockKind::Verdict);
  if (ChecksCapacity(s.d, s.edition)) clause_sheet::CapacityStep(s);
  ScopeLine(s.r);
  if (s.r.text) s.r.view.SetStatus(" 可不验算裂缝宽度");
  return Verdict::Exempt;
}

// Ate and ρte; returns ρte as ψ and ωmax take it.
LD RhoTeStep(Sheet& s) {
  Report& r = s.r;
  DesignData& d = s.d;
  const clause::Section& sec = s.section;
  RhoTeHeading(r);
  r.MarkFormula(s.eq.rhoTe, s.eq.crackClause);
  r.Append([&] { return "      ρte ＝ As / Ate    " + Source(s.eq.rhoTe, s.eq.crackClause); });
  r.MarkFormula(s.eq.rhoTe, s.eq.crackClause);
  const LD Ate = clause::Ate(s.loadCase.id, sec);
  r.Append([&] {
    if (s.loadCase.id == AxialTension) {
      std::string formula = "b × h", values = Format("%d×%d", {sec.b, sec.h});
      if (sec.flanges.top) {
        formula += " + (bf′ - b) × hf′";
        values += Format("+(%d-%d)×%d", {sec.bfTop, sec.b, sec.hfTop});
      }
      if (sec.flanges.bottom) {
        formula += " + (bf - b) × hf";
        values += Format("+(%d-%d)×%d", {sec.bfBottom, sec.b, sec.hfBottom});
      }
      return "      Ate ＝ " + formula + " ＝ " + values + Format(" ＝ %1.0f mm²", {Ate});
    }
    if (sec.flanges.bottom) {
      return Format("      Ate ＝ 0.5 × b × h + (bf - b) × hf ＝ 0.5×%d×%d+(%d-%d)×%d ＝ %1.0f mm²",
                    {sec.b, sec.h, sec.bfBottom, sec.b, sec.hfBottom, Ate});
    }
    return Format("      Ate ＝ 0.5 × b × h ＝ 0.5×%d×%d ＝ %1.0f mm²", {sec.b, sec.h, Ate});
  });
  const LD rhoTe = clause::RhoTe(d.steelArea, Ate);
  r.Append("ρte ＝ As / Ate ＝ %1.0f/%1.0f ＝ %1.5f", {d.steelArea, Ate, rhoTe});
  const LD used = clause::RhoTeUsed(rhoTe);
  if (used > rhoTe) {
    r.Append("当 ρte ＜ 0.01 时，取 ρte ＝ 0.01");
    r.Mark(SheetBlockKind::Note);
  }
  d.Ate = StoreDouble(Ate);
  d.rhoTe = StoreDouble(used);
  return used;
}

LD BendingStress(Sheet& s) {
  const DesignData& d = s.d;
  s.r.Append([&] {
    return "受弯：" + s.Stress() + " ＝ " + s.Moment() + " / (0.87 × h0 × As)" + s.StressSource(s.eq.bending);
  });
  s.r.MarkFormula(s.eq.bending, s.eq.stressClause);
  const LD sigmaS = clause::SigmaSBending(s.M, d.h0, d.steelArea);
  s.r.Append([&] { return Format(s.Stress() + " ＝ %1.0f/(0.87×%d×%1.0f) ＝ %1.1f N/mm²", {s.M, d.h0, d.steelArea, sigmaS}); });
  return sigmaS;
}

LD AxialTensionStress(Sheet& s) {
  const DesignData& d = s.d;
  s.r.Append([&] { return "轴心受拉：" + s.Stress() + " ＝ " + s.Force() + " / As" + s.StressSource(s.eq.axial); });
  s.r.MarkFormula(s.eq.axial, s.eq.stressClause);
  const LD sigmaS = clause::SigmaSAxialTension(s.N, d.steelArea);
  s.r.Append([&] { return Format(s.Stress() + " ＝ %1.0f/%1.0f ＝ %1.1f N/mm²", {s.N, d.steelArea, sigmaS}); });
  return sigmaS;
}

LD EccentricTensionStress(Sheet& s) {
  Report& r = s.r;
  const DesignData& d = s.d;
  const LD yc = clause::CentroidHeight(s.section);
  const LD ysPrime = clause::YsPrime(d.h, yc, d.asComp);
  const LD ePrime = clause::EPrime(s.e0, ysPrime);
  r.Append("截面重心至截面下边缘的距离 yc ＝ %1.1f mm", {yc});
  r.Append("截面重心至受压区或受拉较小边纵向钢筋合力点的距离 ys′ ＝ h - yc - as′ ＝ %d-%1.1f-%d ＝ %1.1f mm",
           {d.h, yc, d.asComp, ysPrime});
  r.Append("轴向拉力作用点至受压区或受拉较小边纵向钢筋合力点的距离 e′ ＝ e0 + ys′ ＝ %1.1f+%1.1f ＝ %1.1f mm",
           {s.e0, ysPrime, ePrime});
  r.Append([&] {
    return "偏心受拉：" + s.Stress() + " ＝ " + s.Force() + " × e′ / [As × (h0 - as′)]" +
           s.StressSource(s.eq.eccTension);
  });
  r.MarkFormula(s.eq.eccTension, s.eq.stressClause);
  const LD sigmaS = clause::SigmaSEccentricTension(s.N, ePrime, d.steelArea, d.h0, d.asComp);
  r.Append([&] {
    return Format(s.Stress() + " ＝ %1.0f×%1.1f/[%1.0f×(%d-%d)] ＝ %1.1f N/mm²",
                  {s.N, ePrime, d.steelArea, d.h0, d.asComp, sigmaS});
  });
  return sigmaS;
}

// e = ηs e0 + ys with its ηs and yc lines.
LD CompressionEccentricity(Sheet& s) {
  Report& r = s.r;
  const DesignData& d = s.d;
  const LD slenderness = clause::Slenderness(s.l0, d.h);
  LD etaS = 1;
  if (clause::EtaSApplies(slenderness)) {
    etaS = clause::EtaS(slenderness, s.e0, d.h0);
    r.Append([&] {
      return Format(
                 "l0 / h ＝ %1.1f ＞ 14，ηs ＝ 1 + (l0 / h)² / (4000 × e0 / h0) ＝ 1+%1.1f²/(4000×%1.1f/%d) ＝ %1.3f",
                 {slenderness, slenderness, s.e0, d.h0, etaS}) +
             s.StressSource(s.eq.etaS);
    });
  } else {
    r.Append("l0 / h ＝ %1.1f ≤ 14，取 ηs ＝ 1.0", {slenderness});
    r.Mark(SheetBlockKind::Note);
  }
  const LD yc = clause::CentroidHeight(s.section);
  const LD ys = clause::Ys(yc, d.asTens);
  const LD e = clause::E(etaS, s.e0, ys);
  s.crack.steps.etaS = StoreDouble(etaS);
  s.crack.steps.e = StoreDouble(e);
  r.Append("截面重心至截面下边缘的距离 yc ＝ %1.1f mm", {yc});
  r.Append("截面重心至纵向受拉钢筋合力点的距离 ys ＝ yc - as ＝ %1.1f-%d ＝ %1.1f mm", {yc, d.asTens, ys});
  r.Append([&] {
    return Format("轴向压力作用点至纵向受拉钢筋合力点的距离 e ＝ ηs × e0 + ys ＝ %1.3f×%1.1f+%1.1f ＝ %1.1f mm",
                  {etaS, s.e0, ys, e}) +
           s.StressSource(s.eq.e);
  });
  return e;
}

// γf′ with its hf′ limit, then z with its cap; stores γf′.
LD LeverArmStep(Sheet& s, LD e) {
  Report& r = s.r;
  DesignData& d = s.d;
  LD gammaF = 0;
  r.Append([&] { return "受压翼缘面积与腹板有效面积的比值 γf′" + s.StressSource(s.eq.gammaF) + "："; });
  r.MarkFormula(s.eq.gammaF, s.eq.stressClause);
  if (s.section.flanges.top) {
    const LD hf = clause::FlangeHeightUsed(d.hfTop, d.h0);
    if (hf < d.hfTop) {
      r.Append("当 hf′ ＞ 0.2 h0 时，取 hf′ ＝ 0.2×%d ＝ %1.1f mm", {d.h0, hf});
      r.Mark(SheetBlockKind::Note);
    }
    gammaF = clause::GammaF(d.bfTop, d.b, hf, d.h0);
    r.Append("γf′ ＝ (bf′ - b) × hf′ / (b × h0) ＝ (%d-%d)×%1.1f/(%d×%d) ＝ %1.3f",
             {d.bfTop, d.b, hf, d.b, d.h0, gammaF});
  } else {
    r.Append("截面无受压翼缘，γf′ ＝ 0");
    r.Mark(SheetBlockKind::Note);
  }
  const LD z = clause::LeverArm(gammaF, d.h0, e);
  r.Append([&] {
    return Format(
               "z ＝ [0.87 - 0.12 × (1 - γf′) × (h0 / e)²] × h0 ＝ [0.87-0.12×(1-%1.3f)×(%d/%1.1f)²]×%d ＝ %1.1f mm",
               {gammaF, d.h0, e, d.h0, z}) +
           s.StressSource(s.eq.z);
  });
  const LD used = clause::LeverArmUsed(z, d.h0);
  if (used < z) {
    r.Append("当 z ＞ 0.87 h0 时，取 z ＝ 0.87×%d ＝ %1.1f mm", {d.h0, used});
    r.Mark(SheetBlockKind::Note);
  }
  d.gammaF = StoreDouble(gammaF);
  s.crack.steps.z = StoreDouble(used);
  return used;
}

LD EccentricCompressionStress(Sheet& s) {
  const DesignData& d = s.d;
  const LD e = CompressionEccentricity(s);
  const LD z = LeverArmStep(s, e);
  s.r.Append([&] {
    return "偏心受压：" + s.Stress() + " ＝ " + s.Force() + " × (e - z) / (As × z)" +
           s.StressSource(s.eq.eccCompression);
  });
  s.r.MarkFormula(s.eq.eccCompression, s.eq.stressClause);
  const LD sigmaS = clause::SigmaSEccentricCompression(s.N, e, z, d.steelArea);
  s.r.Append([&] {
    return Format(s.Stress() + " ＝ %1.0f×(%1.1f-%1.1f)/(%1.0f×%1.1f) ＝ %1.1f N/mm²", {s.N, e, z, d.steelArea, z, sigmaS});
  });
  return sigmaS;
}

// σs under the edition's combination; stores it.
LD StressStep(Sheet& s) {
  s.r.Append([&] {
    return ByCombination(s.edition) + "纵向受拉钢筋应力 " + s.Stress() + "，按混凝土规范第 " + s.eq.stressClause +
           " 条计算：";
  });
  s.r.MarkFormula("", s.eq.stressClause);
  LD sigmaS = 0;
  switch (s.loadCase.id) {
    case Bending: sigmaS = BendingStress(s); break;
    case AxialTension: sigmaS = AxialTensionStress(s); break;
    case EccentricTension: sigmaS = EccentricTensionStress(s); break;
    case EccentricCompression: sigmaS = EccentricCompressionStress(s); break;
  }
  s.d.sigmaSk = StoreDouble(sigmaS);
  // A stress above the characteristic yield strength means the member fails
  // its strength check; the crack width is still computed as the clause says.
  if (s.characteristic && sigmaS > s.characteristic->fyk) {
    const std::string warning = Format(s.Stress() + " ＝ %1.1f N/mm² ＞ fyk ＝ %1.0f N/mm²，钢筋应力已超过其强度标准值，应复核承载力",
                                       {sigmaS, s.characteristic->fyk});
    s.crack.warnings.push_back(warning);
    s.r.Append(warning);
    s.r.Mark(SheetBlockKind::Warning);
  }
  return sigmaS;
}

// ψ, or 1.0 for members under directly repeated loads; stores it.
LD PsiStep(Sheet& s, LD rhoTe, LD sigmaS) {
  Report& r = s.r;
  DesignData& d = s.d;
  r.Append([&] { return "裂缝间纵向受拉钢筋应变不均匀系数 ψ，按混凝土规范式 " + std::string(s.eq.psi) + " 计算："; });
  r.MarkFormula(s.eq.psi, s.eq.crackClause);
  LD psi;
  if (d.psiChoice == PsiChoice::One) {
    psi = 1;
    r.Append("对直接承受重复荷载的构件，取 ψ ＝ 1.0");
    r.Mark(SheetBlockKind::Note);
  } else {
    const LD computed = clause::Psi(d.ftk, rhoTe, sigmaS);
    r.Append([&] {
      return Format("ψ ＝ 1.1 - 0.65 × ftk / (ρte × " + s.Stress() + ") ＝ 1.1-0.65×%1.2f/(%1.5f×%1.1f) ＝ %1.3f",
                    {d.ftk, rhoTe, sigmaS, computed});
    });
    psi = clause::PsiUsed(computed);
    if (psi > computed) {
      r.Append("当 ψ ＜ 0.2 时，取 ψ ＝ 0.2");
      r.Mark(SheetBlockKind::Note);
    } else if (psi < computed) {
      r.Append("当 ψ ＞ 1.0 时，取 ψ ＝ 1.0");
      r.Mark(SheetBlockKind::Note);
    }
  }
  d.psi = StoreDouble(psi);
  return psi;
}

// ωmax, the factors of the crack clause's notes, and the verdict against
// ωlim; stores ωmax as compared.
Verdict WMaxStep(Sheet& s, LD rhoTe, LD sigmaS, LD psi) {
  Report& r = s.r;
  DesignData& d = s.d;
  const SourceTables& t = s.edition.sources;
  r.Append([&] { return "最大裂缝宽度 ωmax，按混凝土规范式 " + std::string(s.eq.wMax) + " 计算："; });
  r.MarkFormula(s.eq.wMax, s.eq.crackClause);
  r.Append([&] {
    return " ωmax ＝ αcr × ψ × " + s.Stress() + " / Es × (1.9 × " + s.edition.coverSymbol + " + 0.08 × deq / ρte)";
  });
  r.MarkFormula(s.eq.wMax, s.eq.crackClause);
  LD wMax = clause::WMax(d.alphaCr, psi, sigmaS, d.Es, s.cs, d.deq, rhoTe);
  r.Append("      ＝ %1.1f×%1.3f×%1.1f/%1.0f×(1.9×%1.0f+0.08×%1.1f/%1.5f) ＝ %1.3f mm",
           {d.alphaCr, psi, sigmaS, d.Es, s.cs, d.deq, rhoTe, wMax});
  if (d.memberType == MemberType::Crane) {
    const LD factored = wMax * static_cast<LD>(s.edition.craneFactor);
    r.Append([&] {
      return Format("承受吊车荷载但不需作疲劳验算的受弯构件，ωmax ＝ %1.2f×%1.3f ＝ %1.3f mm",
                    {s.edition.craneFactor, wMax, factored}) +
             "（混凝土规范" + t.craneNote + "）";
    });
    wMax = factored;
  }
  if (d.surfaceMesh) {
    const LD factored = wMax * static_cast<LD>(s.edition.meshFactor);
    r.Append([&] {
      return Format("配置表层钢筋网片的梁，ωmax ＝ %1.1f×%1.3f ＝ %1.3f mm", {s.edition.meshFactor, wMax, factored}) +
             "（混凝土规范" + t.meshNote + "）";
    });
    wMax = factored;
  }
  d.wMax = StoreDouble(wMax);
  const double wLim = s.crack.wLim;
  const Verdict verdict = VerdictOf(d.wMax, wLim);
  r.Append([&] {
    const int limitDigits = LimitDigits(wLim);
    const std::string shown = "ωmax ＝ " + FormatFixed(d.wMax, 1, VerdictDigits(d.wMax, wLim, limitDigits)) +
                              " mm" + (verdict == Verdict::Ok ? " ≤ " : " ＞ ") + "ωlim ＝ " +
                              FormatFixed(wLim, 1, limitDigits) + " mm";
    const std::string source = *t.checkEquation ? std::string("（混凝土规范式 ") + t.checkEquation + "）"
                                                : std::string("（混凝土规范第 ") + t.checkClause + " 条）";
    return shown + (verdict == Verdict::Ok ? "，满足要求" : "，不满足要求") + source;
  });
  r.MarkVerdict(verdict == Verdict::Ok);
  WMaxStatus(r);
  return verdict;
}

}  // namespace

int LimitDigits(double wLim) {
  int digits = 2;
  while (digits < 6 && std::strtod(FormatFixed(wLim, 1, digits).c_str(), nullptr) != wLim) ++digits;
  return digits;
}

int VerdictDigits(double wMax, double wLim, int limitDigits) {
  const double limit = std::strtod(FormatFixed(wLim, 1, limitDigits).c_str(), nullptr);
  int digits = 3;
  while (digits < kMostVerdictDigits && wMax != wLim &&
         std::strtod(FormatFixed(wMax, 1, digits).c_str(), nullptr) == limit) {
    ++digits;
  }
  return digits;
}

Verdict RunClauseReport(const CodeEdition& edition, const LoadCaseEntry& loadCase, DesignData& data,
                        FormView& view) {
  Report r(edition, data, view);
  DesignData& d = data;
  clause_sheet::CheckInputs(d, loadCase, edition);
  const SteelGrade& steel = *d.steel;

  d.alphaCr = edition.AlphaCr(loadCase.id);
  d.Ate = d.rhoTe = d.sigmaSk = d.psi = d.wMax = 0;
  Sheet s(r, loadCase, steel);
  s.crack.steps.cs = StoreDouble(s.cs);
  if (s.eccentric) s.crack.steps.e0 = StoreDouble(s.e0);

  MemberLines(s);
  CoverLines(s);
  MaterialAndLoadLines(s);
  CodeAndLimitLines(s);
  // Part (2) on: the values put into each formula, unless marked otherwise.
  const LinesOfKind steps(r, SheetBlockKind::SubstitutedLine);
  MinimumSteelStep(s);

  if (loadCase.id == EccentricCompression) {
    const LD ratio = clause::E0OverH0(s.e0, d.h0);
    if (clause::ExemptEccentricCompression(ratio)) {
      return Exempt(s, s.eq.exemptNote, [&] { return Format("e0 / h0 ＝ %1.1f/%d ＝ %1.3f ≤ 0.55", {s.e0, d.h0, ratio}); });
    }
    r.Append("e0 / h0 ＝ %1.1f/%d ＝ %1.3f ＞ 0.55，应验算裂缝宽度", {s.e0, d.h0, ratio});
  }
  const LD rhoTe = RhoTeStep(s);
  const LD sigmaS = StressStep(s);
  if (!(sigmaS > 0)) return Exempt(s, std::string("第 ") + s.eq.crackClause + " 条", [&] { return s.Stress() + " ≤ 0，纵向受拉钢筋不受拉"; });
  const LD psi = PsiStep(s, rhoTe, sigmaS);
  const Verdict verdict = WMaxStep(s, rhoTe, sigmaS, psi);
  if (ChecksDeflection(d, edition)) DeflectionStep(s, psi);
  if (ChecksCapacity(d, edition)) clause_sheet::CapacityStep(s);
  ScopeLine(r);
  return verdict;
}

bool ChecksCapacity(const DesignData& d, const CodeEdition& edition) {
  return d.capacityInputs.check && edition.capacity && (d.loadCase == Bending || edition.axialCapacity);
}

bool ChecksDeflection(const DesignData& d, const CodeEdition& edition) {
  return d.deflectionInputs.check && d.loadCase == Bending && edition.deflection;
}

}  // namespace crackcheck
