// SPDX-License-Identifier: MIT
// What the clause editions' sheets share: the member's values as every step
// takes them, and the texts of the sources. Internal to checks/: the input
// refusals (clause_inputs.cpp), the crack width sheet (clause_report.cpp) and
// the deflection (deflection_sheet.cpp) read it.
#pragma once

#include <string>

#include "checks/clause_formulas.h"
#include "checks/load_cases.h"
#include "checks/report.h"
#include "design/code_edition.h"

namespace crackcheck::clause_sheet {

using LD = long double;

// The most digits after the point a verdict line prints: twenty tell any two
// doubles from 0.001 up apart, so a value one double above its limit never
// reads as equal to it ("0.300000000000 mm ＞ 0.30 mm").
constexpr int kMostVerdictDigits = 20;

// "（混凝土规范式 7.1.4－5）", or the clause where the code gives the formula
// without a number.
inline std::string Source(const char* equation, const char* clause) {
  if (*equation) return std::string("（混凝土规范式 ") + equation + "）";
  return std::string("（混凝土规范第 ") + clause + " 条）";
}

// "（混凝土规范表 7.1.2－1）".
inline std::string Table(const char* number) { return std::string("（混凝土规范表 ") + number + "）"; }

// "按荷载准永久组合计算的": the edition's combination as the lines name it.
inline std::string ByCombination(const CodeEdition& edition) {
  return std::string("按荷载") + edition.combinationName + "计算的";
}

// One clause report: what its steps share.
struct Sheet {
  Sheet(Report& report, const LoadCaseEntry& entry, const SteelGrade& grade)
      : r(report),
        d(report.data),
        crack(*report.data.crack),
        edition(report.edition),
        eq(report.edition.equations),
        loadCase(entry),
        steel(grade),
        characteristic(report.edition.CharacteristicOf(grade)),
        eccentric(entry.id == EccentricCompression || entry.id == EccentricTension),
        section(clause::SectionOf(report.data)),
        cs(clause::CoverUsed(report.data.c)),
        M(clause::OnStrip(report.data.Mk * 1000000.0L, report.data.kind, report.data.b)),
        N(clause::OnStrip(report.data.Nk * 1000.0L, report.data.kind, report.data.b)),
        e0(eccentric ? clause::E0(report.data.Mk, report.data.Nk) : 0),
        l0(report.data.l0) {}

  Report& r;
  DesignData& d;
  CrackResult& crack;  // the crack width check's result, filled as the steps go
  const CodeEdition& edition;
  const EquationNumbers& eq;
  const LoadCaseEntry& loadCase;
  const SteelGrade& steel;
  const SteelCharacteristic* characteristic;  // fyk; null for a grade outside the table
  const bool eccentric;
  const clause::Section section;
  const LD cs;  // the cover as ωmax takes it
  const LD M;   // N·mm, on the strip of width b for a slab or a wall
  const LD N;   // N, likewise
  const LD e0;  // mm, eccentric members only
  const LD l0;  // mm

  // The symbols of the edition's combination: Mk, Nk, σsk or Mq, Nq, σsq.
  std::string Moment() const { return edition.momentSymbol; }
  std::string Force() const { return edition.forceSymbol; }
  std::string Stress() const { return edition.stressSymbol; }

  // "（混凝土规范式 7.1.4－3）" or the stress clause.
  std::string StressSource(const char* equation) const { return Source(equation, eq.stressClause); }
};

// Refuses, before the memo changes, the inputs the clause editions do not
// take (checks/clause_inputs.cpp): a steel grade outside the edition's list,
// what makes no physical sense, the notes' factors where the clauses do not
// give them, the deflection's inputs. A run-time error names the field.
void CheckInputs(const DesignData& d, const LoadCaseEntry& loadCase, const CodeEdition& edition);

// The deflection of a flexural member (2010 7.2, 2002 8.2) against its
// limit, with the crack check's ψ: part (3) of the sheet; stores the result.
void DeflectionStep(Sheet& s, LD psi);

// The normal-section flexural capacity of a member in bending (2010 6.2.10,
// 6.2.11, 6.2.14) against γ0 Md: part (4) of the sheet; stores the result.
void CapacityStep(Sheet& s);

}  // namespace crackcheck::clause_sheet
