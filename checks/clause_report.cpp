// SPDX-License-Identifier: MIT
// The clause editions: GB 50010-2002 clauses 8.1.2 and 8.1.3 and GB 50010-2010
// (2015 revision) clauses 7.1.2 and 7.1.4 as written. The shared input reading
// gives As, deq and h0; from there every quantity is extended precision and no
// intermediate is rounded to whole millimetres: lines print rounded values,
// the next step uses the unrounded one.
#include "checks/clause_report.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "checks/load_cases.h"
#include "design/code_edition.h"
#include "design/materials.h"
#include "design/section.h"
#include "runtime/arith.h"
#include "runtime/runtime_error.h"

namespace crackcheck {
namespace {

using LD = long double;

const std::string kSq = "N/mm²";
const std::string kMm2 = " mm²";

[[noreturn]] void Refuse(const std::string& message) { throw RunTimeError(message); }

// "（混凝土规范式 7.1.4－5）", or the clause where the code gives the formula
// without a number.
std::string Source(const char* equation, const char* clause) {
  if (*equation) return std::string("（混凝土规范式 ") + equation + "）";
  return std::string("（混凝土规范第 ") + clause + " 条）";
}

// The section as the clauses see it: web b × h, the flanges the type has, the
// overhang areas and the height of the centroid above the lower edge.
struct Section {
  SectionFlanges flanges{false, false};
  LD topOverhang = 0;     // (bf′ − b) hf′
  LD bottomOverhang = 0;  // (bf − b) hf
  LD area = 0;
  LD yc = 0;
};

Section Describe(const DesignData& d) {
  Section s;
  s.flanges = FlangesOf(d.sectionType).value_or(SectionFlanges{false, false});
  const LD web = static_cast<LD>(d.b) * d.h;
  if (s.flanges.top) s.topOverhang = static_cast<LD>(d.bfTop - static_cast<LD>(d.b)) * d.hfTop;
  if (s.flanges.bottom) s.bottomOverhang = static_cast<LD>(d.bfBottom - static_cast<LD>(d.b)) * d.hfBottom;
  s.area = web + s.topOverhang + s.bottomOverhang;
  const LD moment =
      web * (d.h / 2.0L) + s.topOverhang * (d.h - d.hfTop / 2.0L) + s.bottomOverhang * (d.hfBottom / 2.0L);
  s.yc = Div(moment, s.area);
  return s;
}

// Inputs that make no physical sense are refused before the memo changes.
void CheckInputs(const DesignData& d, const LoadCaseEntry& loadCase, const CodeEdition& edition) {
  if (d.b <= 0) Refuse(messages::kWebWidth);
  if (d.h <= 0) Refuse(messages::kHeight);
  if (d.asTens < 0 || d.asTens >= d.h) Refuse(messages::kAsRange);
  if (d.asComp < 0 || d.asComp >= d.h) Refuse(messages::kAsCompRange);
  const SectionFlanges flanges = FlangesOf(d.sectionType).value_or(SectionFlanges{false, false});
  LD depth = 0;
  if (flanges.top) {
    if (d.bfTop < d.b) Refuse(messages::kTopFlangeWidth);
    if (d.hfTop <= 0) Refuse(messages::kTopFlangeHeight);
    depth += d.hfTop;
  }
  if (flanges.bottom) {
    if (d.bfBottom < d.b) Refuse(messages::kBottomFlangeWidth);
    if (d.hfBottom <= 0) Refuse(messages::kBottomFlangeHeight);
    depth += d.hfBottom;
  }
  if (depth > d.h) Refuse(messages::kFlangeDepth);
  const bool eccentric = loadCase.id == EccentricCompression || loadCase.id == EccentricTension;
  if (eccentric && static_cast<LD>(d.asTens) + d.asComp >= d.h) Refuse(messages::kSteelDistances);
  if (loadCase.id != Bending && !(d.Nk > 0)) {
    Refuse(std::string("N") + edition.combinationSuffix + messages::kAxialForce);
  }
  if (loadCase.id == EccentricCompression && d.l0 < 0) Refuse(messages::kLength);
}

void SectionLine(Report& r) {
  const DesignData& d = r.data;
  const SectionFlanges flanges = FlangesOf(d.sectionType).value_or(SectionFlanges{false, false});
  std::string line = Format("截面尺寸 b×h ＝ %d×%d mm", {d.b, d.h});
  if (flanges.top) line += Format("，上翼缘 bf′×hf′ ＝ %d×%d mm", {d.bfTop, d.hfTop});
  if (flanges.bottom) line += Format("，下翼缘 bf×hf ＝ %d×%d mm", {d.bfBottom, d.hfBottom});
  r.Append(line);
}

std::string BarsText(const DesignData& d) {
  std::string text;
  for (int g = 0; g < 3; ++g) {
    if (d.barCount[g] == 0) continue;
    text += (text.empty() ? "" : " + ") + Format("%dΦ%d", {d.barCount[g], d.barDiameter[g]});
  }
  return text;
}

}  // namespace

Verdict RunClauseReport(const CodeEdition& edition, const LoadCaseEntry& loadCase, const FormState& state,
                        DesignData& data, FormView& view) {
  Report r(edition, data, state, view);
  DesignData& d = data;
  const EquationNumbers& eq = edition.equations;
  // Symbols of the edition's combination: Mk, Nk, σsk or Mq, Nq, σsq.
  const std::string k = r.text ? edition.combinationSuffix : "";
  const std::string M = r.text ? "M" + k : "", N = r.text ? "N" + k : "", sigma = r.text ? "σs" + k : "";
  const std::string combination = r.text ? std::string("按荷载") + edition.combinationName + "计算的" : "";
  const bool eccentric = loadCase.id == EccentricCompression || loadCase.id == EccentricTension;

  // Materials of the edition's own tables.
  if (const auto ftk = CodeConcreteFtk(state.ComboBox2)) d.ftk = *ftk;
  if (state.ComboBox3 < 0 || state.ComboBox3 >= static_cast<int>(edition.steel.size())) {
    Refuse(messages::kSteelGrade);
  }
  const SteelGrade& steel = edition.steel[state.ComboBox3];
  d.Es = steel.Es;
  const LD l0 = d.l0;
  CheckInputs(d, loadCase, edition);

  d.alphaCr = edition.AlphaCr(loadCase.id);
  d.Ate = d.rhoTe = d.sigmaSk = d.psi = d.wMax = 0;
  const LD cs = std::clamp<LD>(d.c, 20, 65);
  const Section section = Describe(d);
  const LD Mq = d.Mk * 1000000.0L;  // N·mm
  const LD Nq = d.Nk * 1000.0L;     // N
  const LD e0 = eccentric ? Div(d.Mk * 1000.0L, d.Nk) : 0;  // mm

  // (1) Basic data.
  view.ClearMemo();
  r.Append("(1).基本资料　");
  if (r.text) r.Append("裂缝宽度验算:" + d.memberId);
  if (r.text) r.Append(std::string("此构件为") + loadCase.item + "构件 构件受力特征系数 αcr ＝ %1.1f", {d.alphaCr});
  if (r.text) SectionLine(r);
  if (r.text) r.Append("截面受拉纵筋配筋为 " + BarsText(d));
  if (r.text) r.Append("受拉纵筋总面积 As ＝ %d" + kMm2, {d.As});
  if (r.text) r.Append(std::string("钢筋 ") + steel.name + "，弹性模量 Es ＝ %1.0f " + kSq, {d.Es});
  if (r.text) r.Append("受拉区纵向钢筋的等效直径 deq ＝ ∑(ni * di^2) / ∑(ni * υi * di) ＝ %1.1f mm" + Source(eq.deq, ""),
           {d.deq});
  if (r.text) r.Append(std::string(state.ComboBox5 == 0 ? "光面" : "带肋") + "钢筋的相对粘结特性系数 υ ＝ %1.1f", {d.nu});
  r.Append("最外层纵向受拉钢筋外边缘至受拉区底边的距离 c ＝ %d mm", {d.c});
  if (d.c < 20) {
    if (r.text) r.Append(std::string("当 c ＜ 20 mm 时，取 ") + edition.coverSymbol + " ＝ 20 mm");
  } else if (d.c > 65) {
    if (r.text) r.Append(std::string("当 c ＞ 65 mm 时，取 ") + edition.coverSymbol + " ＝ 65 mm");
  } else if (std::string_view(edition.coverSymbol) != "c") {
    if (r.text) r.Append(std::string(edition.coverSymbol) + " ＝ c ＝ %d mm", {d.c});
  }
  r.Append("纵向受拉钢筋合力点至截面近边的距离 as ＝ %d mm，h0 ＝ h - as ＝ %d mm", {d.asTens, d.h0});
  if (eccentric) r.Append("纵向受压或受拉较小边钢筋合力点至截面近边的距离 as′ ＝ %d mm", {d.asComp});
  if (r.text) {
    const int grade = state.ComboBox2;
    const std::string concrete = grade >= 0 && grade < 14 ? "C" + std::to_string(15 + 5 * grade) : "";
    if (r.text) r.Append("混凝土 " + concrete + "，抗拉强度标准值 ftk ＝ %1.2f " + kSq, {d.ftk});
  }
  if (loadCase.id == Bending || eccentric) {
    if (r.text) r.Append(combination + "弯矩值 " + M + " ＝ %1.2f kN·m", {d.Mk});
  }
  if (r.text && loadCase.id != Bending) r.Append(combination + "轴向力值 " + N + " ＝ %1.2f kN", {d.Nk});
  if (r.text && eccentric) r.Append("轴向力对截面重心的偏心距 e0 ＝ " + M + " / " + N + " ＝ %1.1f mm", {e0});
  if (loadCase.id == EccentricCompression) r.Append("构件计算长度 l0 ＝ %1.0f mm", {l0});
  r.Append("设计时执行的规范：");
  r.Append(edition.codeLine);
  if (r.text) {
    const auto& classes = EnvironmentClasses();
    const int item = state.ComboBoxEnvironment;
    const bool typed = state.EditWLim.find_first_not_of(' ') != std::string::npos;
    if (typed) {
      r.Append("最大裂缝宽度限值 ωlim ＝ %1.2f mm（用户指定）", {d.wLim});
    } else if (item >= 0 && item < static_cast<int>(classes.size())) {
      // The class's text goes outside the format: it may hold a '%'.
      r.Append(std::string("环境类别 ") + classes[item].item + Format("，最大裂缝宽度限值 ωlim ＝ %1.2f mm", {d.wLim}));
    }
  }
  r.Append("");
  r.Append("(2).最大裂缝宽度验算");

  const std::string crackClause = r.text ? std::string("（混凝土规范第 ") + eq.crackClause + " 条）" : "";
  auto exempt = [&](const std::string& why) {
    if (r.text) r.Append(why + "，可不验算裂缝宽度" + crackClause);
    if (r.text) view.SetStatus(" 可不验算裂缝宽度");
    return Verdict::Exempt;
  };

  // Eccentric compression with e0/h0 ≤ 0.55 needs no check.
  if (loadCase.id == EccentricCompression) {
    const LD ratio = Div(e0, d.h0);
    if (ratio <= 0.55L) return exempt(r.text ? Format("e0 / h0 ＝ %1.1f/%d ＝ %1.3f ≤ 0.55", {e0, d.h0, ratio}) : "");
    r.Append("e0 / h0 ＝ %1.1f/%d ＝ %1.3f ＞ 0.55，应验算裂缝宽度", {e0, d.h0, ratio});
  }

  // Effective tension area and ρte = As / Ate.
  r.Append("按有效受拉混凝土截面面积计算的纵向受拉钢筋配筋率 ρte，按下式计算：");
  if (r.text) r.Append("      ρte ＝ As / Ate    " + Source(eq.rhoTe, eq.crackClause));
  LD Ate;
  if (loadCase.id == AxialTension) {
    Ate = section.area;
    std::string formula = "b * h", values = Format("%d*%d", {d.b, d.h});
    if (section.flanges.top) {
      formula += " + (bf′ - b) * hf′";
      values += Format("+(%d-%d)*%d", {d.bfTop, d.b, d.hfTop});
    }
    if (section.flanges.bottom) {
      formula += " + (bf - b) * hf";
      values += Format("+(%d-%d)*%d", {d.bfBottom, d.b, d.hfBottom});
    }
    if (r.text) r.Append("      Ate ＝ " + formula + " ＝ " + values + " ＝ %1.0f" + kMm2, {Ate});
  } else if (section.flanges.bottom) {
    Ate = 0.5L * d.b * d.h + section.bottomOverhang;
    if (r.text) r.Append("      Ate ＝ 0.5 * b * h + (bf - b) * hf ＝ 0.5*%d*%d+(%d-%d)*%d ＝ %1.0f" + kMm2,
             {d.b, d.h, d.bfBottom, d.b, d.hfBottom, Ate});
  } else {
    Ate = 0.5L * d.b * d.h;
    if (r.text) r.Append("      Ate ＝ 0.5 * b * h ＝ 0.5*%d*%d ＝ %1.0f" + kMm2, {d.b, d.h, Ate});
  }
  LD rhoTe = Div(d.As, Ate);
  r.Append("ρte ＝ As / Ate ＝ %d/%1.0f ＝ %1.5f", {d.As, Ate, rhoTe});
  if (rhoTe < 0.01L) {
    rhoTe = 0.01L;
    r.Append("当 ρte ＜ 0.01 时，取 ρte ＝ 0.01");
  }
  d.Ate = StoreDouble(Ate);
  d.rhoTe = StoreDouble(rhoTe);

  // Steel stress under the edition's combination.
  if (r.text) r.Append(combination + "纵向受拉钢筋应力 " + sigma + "，按混凝土规范第 " + eq.stressClause + " 条计算：");
  LD sigmaS = 0;
  switch (loadCase.id) {
    case Bending:
      if (r.text) r.Append("受弯：" + sigma + " ＝ " + M + " / (0.87 * h0 * As)" + Source(eq.bending, eq.stressClause));
      sigmaS = Div(Mq, 0.87L * d.h0 * d.As);
      if (r.text) r.Append(sigma + " ＝ %1.0f/(0.87*%d*%d) ＝ %1.1f " + kSq, {Mq, d.h0, d.As, sigmaS});
      break;
    case AxialTension:
      if (r.text) r.Append("轴心受拉：" + sigma + " ＝ " + N + " / As" + Source(eq.axial, eq.stressClause));
      sigmaS = Div(Nq, static_cast<LD>(d.As));
      if (r.text) r.Append(sigma + " ＝ %1.0f/%d ＝ %1.1f " + kSq, {Nq, d.As, sigmaS});
      break;
    case EccentricTension: {
      const LD ysPrime = d.h - section.yc - d.asComp;
      const LD ePrime = e0 + ysPrime;
      r.Append("截面重心至截面下边缘的距离 yc ＝ %1.1f mm", {section.yc});
      r.Append("截面重心至受压区或受拉较小边纵向钢筋合力点的距离 ys′ ＝ h - yc - as′ ＝ %d-%1.1f-%d ＝ %1.1f mm",
               {d.h, section.yc, d.asComp, ysPrime});
      r.Append("轴向拉力作用点至受压区或受拉较小边纵向钢筋合力点的距离 e′ ＝ e0 + ys′ ＝ %1.1f+%1.1f ＝ %1.1f mm",
               {e0, ysPrime, ePrime});
      if (r.text) r.Append("偏心受拉：" + sigma + " ＝ " + N + " * e′ / [As * (h0 - as′)]" +
               Source(eq.eccTension, eq.stressClause));
      sigmaS = Div(Nq * ePrime, static_cast<LD>(d.As) * (d.h0 - static_cast<LD>(d.asComp)));
      if (r.text) r.Append(sigma + " ＝ %1.0f*%1.1f/[%d*(%d-%d)] ＝ %1.1f " + kSq,
               {Nq, ePrime, d.As, d.h0, d.asComp, sigmaS});
      break;
    }
    case EccentricCompression: {
      const LD slenderness = Div(l0, d.h);
      LD etaS = 1;
      if (slenderness > 14) {
        etaS = 1 + Div(slenderness * slenderness, 4000 * Div(e0, d.h0));
        if (r.text) r.Append("l0 / h ＝ %1.1f ＞ 14，ηs ＝ 1 + (l0 / h)^2 / (4000 * e0 / h0) ＝ 1+%1.1f^2/(4000*%1.1f/%d) ＝ %1.3f" +
                     Source(eq.etaS, eq.stressClause),
                 {slenderness, slenderness, e0, d.h0, etaS});
      } else {
        r.Append("l0 / h ＝ %1.1f ≤ 14，取 ηs ＝ 1.0", {slenderness});
      }
      const LD ys = section.yc - d.asTens;
      const LD e = etaS * e0 + ys;
      r.Append("截面重心至截面下边缘的距离 yc ＝ %1.1f mm", {section.yc});
      r.Append("截面重心至纵向受拉钢筋合力点的距离 ys ＝ yc - as ＝ %1.1f-%d ＝ %1.1f mm", {section.yc, d.asTens, ys});
      if (r.text) r.Append("轴向压力作用点至纵向受拉钢筋合力点的距离 e ＝ ηs * e0 + ys ＝ %1.3f*%1.1f+%1.1f ＝ %1.1f mm" +
                   Source(eq.e, eq.stressClause),
               {etaS, e0, ys, e});
      LD gammaF = 0;
      if (r.text) r.Append("受压翼缘面积与腹板有效面积的比值 γf′" + Source(eq.gammaF, eq.stressClause) + "：");
      if (section.flanges.top) {
        LD hf = d.hfTop;
        if (hf > 0.2L * d.h0) {
          hf = 0.2L * d.h0;
          r.Append("当 hf′ ＞ 0.2 * h0 时，取 hf′ ＝ 0.2*%d ＝ %1.1f mm", {d.h0, hf});
        }
        gammaF = Div((d.bfTop - static_cast<LD>(d.b)) * hf, static_cast<LD>(d.b) * d.h0);
        r.Append("γf′ ＝ (bf′ - b) * hf′ / (b * h0) ＝ (%d-%d)*%1.1f/(%d*%d) ＝ %1.3f",
                 {d.bfTop, d.b, hf, d.b, d.h0, gammaF});
      } else {
        r.Append("截面无受压翼缘，γf′ ＝ 0");
      }
      const LD q = Div(static_cast<LD>(d.h0), e);
      LD z = (0.87L - 0.12L * (1 - gammaF) * (q * q)) * d.h0;
      if (r.text) r.Append("z ＝ [0.87 - 0.12 * (1 - γf′) * (h0 / e)^2] * h0 ＝ [0.87-0.12*(1-%1.3f)*(%d/%1.1f)^2]*%d ＝ %1.1f mm" +
                   Source(eq.z, eq.stressClause),
               {gammaF, d.h0, e, d.h0, z});
      if (z > 0.87L * d.h0) {
        z = 0.87L * d.h0;
        r.Append("当 z ＞ 0.87 * h0 时，取 z ＝ 0.87*%d ＝ %1.1f mm", {d.h0, z});
      }
      d.gammaF = StoreDouble(gammaF);
      if (r.text) r.Append("偏心受压：" + sigma + " ＝ " + N + " * (e - z) / (As * z)" +
               Source(eq.eccCompression, eq.stressClause));
      sigmaS = Div(Nq * (e - z), d.As * z);
      if (r.text) r.Append(sigma + " ＝ %1.0f*(%1.1f-%1.1f)/(%d*%1.1f) ＝ %1.1f " + kSq, {Nq, e, z, d.As, z, sigmaS});
      break;
    }
  }
  d.sigmaSk = StoreDouble(sigmaS);
  if (!(sigmaS > 0)) return exempt(r.text ? sigma + " ≤ 0，纵向受拉钢筋不受拉" : "");

  // ψ = 1.1 − 0.65 ftk / (ρte σs), kept within 0.2 … 1.0; 1.0 for members
  // under directly repeated loads.
  if (r.text) r.Append("裂缝间纵向受拉钢筋应变不均匀系数 ψ，按混凝土规范式 " + std::string(eq.psi) + " 计算：");
  LD psi;
  if (state.ComboBox9 == 1) {
    psi = 1;
    r.Append("对直接承受重复荷载的构件，取 ψ ＝ 1.0");
  } else {
    psi = 1.1L - Div(0.65L * d.ftk, rhoTe * sigmaS);
    if (r.text) r.Append("ψ ＝ 1.1 - 0.65 * ftk / (ρte * " + sigma + ") ＝ 1.1-0.65*%1.2f/(%1.5f*%1.1f) ＝ %1.3f",
             {d.ftk, rhoTe, sigmaS, psi});
    if (psi < 0.2L) {
      psi = 0.2L;
      r.Append("当 ψ ＜ 0.2 时，取 ψ ＝ 0.2");
    } else if (psi > 1.0L) {
      psi = 1.0L;
      r.Append("当 ψ ＞ 1.0 时，取 ψ ＝ 1.0");
    }
  }
  d.psi = StoreDouble(psi);

  // ωmax = αcr ψ σs / Es (1.9 cs + 0.08 deq / ρte).
  if (r.text) r.Append("最大裂缝宽度 ωmax，按混凝土规范式 " + std::string(eq.wMax) + " 计算：");
  if (r.text) {
    r.Append(" ωmax ＝ αcr * ψ * " + sigma + " / Es * (1.9 * " + edition.coverSymbol + " + 0.08 * deq / ρte)");
  }
  const LD wMax = Div(static_cast<LD>(d.alphaCr) * psi * sigmaS, d.Es) * (1.9L * cs + Div(0.08L * d.deq, rhoTe));
  d.wMax = StoreDouble(wMax);
  r.Append("      ＝ %1.1f*%1.3f*%1.1f/%1.0f*(1.9*%1.0f+0.08*%1.1f/%1.5f) ＝ %1.3f mm",
           {d.alphaCr, psi, sigmaS, d.Es, cs, d.deq, rhoTe, wMax});
  const Verdict verdict = d.wMax <= d.wLim ? Verdict::Ok : Verdict::Exceeds;
  if (verdict == Verdict::Ok) {
    r.Append("ωmax ＝ %1.3f mm ≤ ωlim ＝ %1.2f mm，满足要求", {d.wMax, d.wLim});
  } else {
    r.Append("ωmax ＝ %1.3f mm ＞ ωlim ＝ %1.2f mm，不满足要求", {d.wMax, d.wLim});
  }
  if (r.text) view.SetStatus(Format(" ωmax ＝  %0.3f mm", {d.wMax}));
  return verdict;
}

}  // namespace crackcheck
