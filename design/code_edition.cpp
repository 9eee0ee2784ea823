// SPDX-License-Identifier: MIT
#include "design/code_edition.h"

#include "design/materials.h"
#include "runtime/format.h"

namespace crackcheck {

const std::vector<CodeEdition>& CodeEditions() {
  static const EquationNumbers k2002 = {"8.1.2－1", "8.1.2－2", "8.1.2－3", "8.1.2－4", "8.1.3－1",
                                        "8.1.3－2", "8.1.3－3", "8.1.3－4", "8.1.3－5", "",
                                        "",         "",         "8.1.2",    "8.1.3"};
  static const EquationNumbers k2010 = {"7.1.2－1", "7.1.2－2", "7.1.2－3", "7.1.2－4", "7.1.4－1",
                                        "7.1.4－2", "7.1.4－3", "7.1.4－4", "7.1.4－5", "7.1.4－6",
                                        "7.1.4－7", "7.1.4－8", "7.1.2",    "7.1.4"};
  static const char* const kTitle2002 = "《混凝土结构设计规范》（GB 50010－2002），以下简称 混凝土规范";
  // αcr by load case: bending, eccentric compression, axial tension, eccentric tension.
  static const std::vector<CodeEdition> editions = {
      {"2002", "GB 50010-2002 原报告", true, kTitle2002, {2.1, 2.1, 2.7, 2.4}, "k", "标准组合", Steel2002(),
       "c", "弯矩值MK", "轴力值NK", k2002},
      {"2002-strict", "GB 50010-2002 按条文", false, kTitle2002, {2.1, 2.1, 2.7, 2.4}, "k", "标准组合",
       Steel2002(), "c", "弯矩值MK", "轴力值NK", k2002},
      {"2010", "GB 50010-2010（2015年版）", false,
       "《混凝土结构设计规范》（GB 50010－2010）（2015年版），以下简称 混凝土规范", {1.9, 1.9, 2.7, 2.4}, "q",
       "准永久组合", Steel2010(), "cs", "弯矩值Mq", "轴力值Nq", k2010},
  };
  return editions;
}

const CodeEdition& EditionAt(int item) {
  const auto& editions = CodeEditions();
  if (item < 0 || item >= static_cast<int>(editions.size())) return editions.front();
  return editions[item];
}

std::vector<std::string> SteelItemsOf(const CodeEdition& edition) {
  std::vector<std::string> items;
  for (const SteelGrade& grade : edition.steel) items.push_back(grade.name);
  return items;
}

const std::vector<EnvironmentClass>& EnvironmentClasses() {
  static const std::vector<EnvironmentClass> classes = {
      {"1", "一类", 0.30, false, 0.30},
      {"1-dry", "一类（湿度＜60%的受弯构件）", 0.40, true, 0.30},
      {"2a", "二a类", 0.20, false, 0.20},
      {"2b", "二b类", 0.20, false, 0.20},
      {"3a", "三a类", 0.20, false, 0.20},
      {"3b", "三b类", 0.20, false, 0.20},
  };
  return classes;
}

VerdictLook LookOf(Verdict verdict, double wLim) {
  const std::string limit = " ωlim＝" + FormatFixed(wLim, 1, 2) + " mm";
  switch (verdict) {
    case Verdict::Ok: return {"满足要求" + limit, 0x1E7B34};
    case Verdict::Exceeds: return {"不满足要求" + limit, 0xC62828};
    case Verdict::Exempt: return {"可不验算裂缝宽度", 0x6E6E6E};
    case Verdict::None: break;
  }
  return {"", 0x000000};
}

}  // namespace crackcheck
