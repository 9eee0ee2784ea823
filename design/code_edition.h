// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "design/design_data.h"

namespace crackcheck {

// A steel grade of a code's table with its elastic modulus Es (N/mm²).
struct SteelGrade {
  const char* name;
  double Es;
};

// Equation numbers of a code edition's crack width clauses, each named after
// the quantity its formula gives. An empty number means the code gives that
// formula in its text without a number. Set by name (code_edition.cpp), never
// by position: two numbers swapped by position would still compile.
struct EquationNumbers {
  const char* wMax = nullptr;            // ωmax = αcr ψ σs/Es (1.9 cs + 0.08 deq/ρte)
  const char* psi = nullptr;             // ψ = 1.1 − 0.65 ftk/(ρte σs)
  const char* deq = nullptr;             // deq = Σ ni di² / Σ ni υi di
  const char* rhoTe = nullptr;           // ρte = As/Ate
  const char* axial = nullptr;           // σs = N/As
  const char* eccTension = nullptr;      // σs = N e′/(As (h0 − as′))
  const char* bending = nullptr;         // σs = M/(0.87 h0 As)
  const char* eccCompression = nullptr;  // σs = N (e − z)/(As z)
  const char* z = nullptr;               // z = [0.87 − 0.12 (1 − γf′)(h0/e)²] h0
  const char* e = nullptr;               // e = ηs e0 + ys
  const char* gammaF = nullptr;          // γf′ = (bf′ − b) hf′/(b h0)
  const char* etaS = nullptr;            // ηs = 1 + (l0/h)²/(4000 e0/h0)
  const char* crackClause = nullptr;     // the clause of ωmax, e.g. "7.1.2"
  const char* stressClause = nullptr;    // the clause of σs, e.g. "7.1.4"
};

// The member characteristic coefficient αcr of each load case.
struct CrackCoefficients {
  double bending = 0;
  double eccentricCompression = 0;
  double axialTension = 0;
  double eccentricTension = 0;
};

// One code edition: everything in which the editions differ. The established
// report is the 2002 edition as the program has always printed it; the clause
// editions compute by the code's text. Passed as an argument, never global
// state; every field is set by name in code_edition.cpp.
struct CodeEdition {
  const char* word = nullptr;      // the command-line word: "2002", "2002-strict", "2010"
  const char* item = nullptr;      // the text of the window's edition list
  bool established = false;        // the established report, byte for byte
  const char* codeLine = nullptr;  // the code's title line in the report
  CrackCoefficients alphaCr;       // αcr by load case
  // The load combination, 标准组合 (characteristic) or 准永久组合
  // (quasi-permanent), and its symbols: Mk, Nk, σsk or Mq, Nq, σsq.
  const char* combinationName = nullptr;
  const char* momentSymbol = nullptr;
  const char* forceSymbol = nullptr;
  const char* stressSymbol = nullptr;
  std::vector<SteelGrade> steel;          // the steel list and its Es
  // ftk (N/mm²) by the item of the concrete list, C15 to C80: the established
  // report's own table, the code's in the clause editions.
  std::vector<double> concreteFtk;
  const char* coverSymbol = nullptr;  // the cover as ωmax takes it, kept within 20 … 65 mm: c or cs
  const char* momentLabel = nullptr;  // the window's label of the moment field
  const char* forceLabel = nullptr;   // the window's label of the axial force field
  EquationNumbers equations;

  // αcr of a load case (1 to 4).
  double AlphaCr(int32_t loadCase) const;
  // ftk of an item of the concrete list; nothing for an item outside it.
  std::optional<double> Ftk(int item) const;
};

// The editions in the order of the window's list; item 0 is the default.
const std::vector<CodeEdition>& CodeEditions();

// The edition of list item `item`, the established one for an item outside.
const CodeEdition& EditionAt(int item);

// The edition's steel list as item texts.
std::vector<std::string> SteelItemsOf(const CodeEdition& edition);

// Environment classes of GB 50010-2010 table 3.4.5 (2002 table 3.3.4 has the
// same limits) and the maximum crack width limit of reinforced members.
struct EnvironmentClass {
  const char* word;  // the command-line word: "1", "1-dry", "2a" …
  const char* item;  // the window's list text
  double wLim;       // ωlim in mm
  // The class applies its limit to flexural members only (一类, annual mean
  // relative humidity below 60 %); other members take `otherwise`.
  bool flexuralOnly;
  double otherwise;
};

const std::vector<EnvironmentClass>& EnvironmentClasses();

// The crack width limit ωlim in mm: the typed limit when one was typed (it must
// be a number above 0, else its run-time error is raised), otherwise the
// environment class's limit for the load case (一类 outside the list).
double CrackWidthLimit(const DesignData& data, int32_t loadCase);

namespace messages {
inline constexpr const char* kLimit = "ωlim must be greater than 0 mm";
inline constexpr const char* kLimitClause = "ωlim 必须大于 0 mm";  // the clause editions' words
}  // namespace messages

// The verdict of a check that ran to its end: ωmax ≤ ωlim is ok, more exceeds.
Verdict VerdictOf(double wMax, double wLim);

}  // namespace crackcheck
