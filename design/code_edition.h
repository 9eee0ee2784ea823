// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_data.h"
#include "runtime/messages.h"

namespace crackcheck {

// A steel grade of a code's table with its elastic modulus Es (N/mm²).
struct SteelGrade {
  const char* name;
  double Es;
};

// What a code's table of characteristic strengths gives for a steel grade:
// the characteristic yield strength fyk (N/mm²) and whether its bars are
// plain (光圆, HPB) or ribbed (带肋, HRB, HRBF, RRB), which decides the bond
// coefficient νi.
struct SteelCharacteristic {
  const char* grade;
  double fyk;
  bool plain;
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
  const char* exemptNote = nullptr;      // its note that exempts e0/h0 ≤ 0.55, e.g. "第 7.1.2 条注 3"
  const char* stressClause = nullptr;    // the clause of σs, e.g. "7.1.4"
  const char* minSteelClause = nullptr;  // the clause of ρmin, e.g. "8.5.1" (its table has the same number)
  // The deflection of flexural members (2010 7.2, 2002 8.2).
  const char* shortStiffness = nullptr;  // Bs = Es As h0² / [1.15ψ + 0.2 + 6αEρ/(1 + 3.5γf′)]
  const char* longStiffness = nullptr;   // B = Bs/θ (2010), B = Mk/[Mq(θ − 1) + Mk] Bs (2002)
  const char* stiffnessClause = nullptr; // the clause of Bs, αE and ρ, e.g. "7.2.3"
  const char* thetaClause = nullptr;     // the clause of θ, e.g. "7.2.5"
};

// Where the normal-section flexural capacity's formulas and values come
// from, as the edition numbers them: GB 50010-2010 6.2, GB 50010-2002 7.2.
struct CapacityClauses {
  const char* gamma0 = "";          // the clause of γ0 S ≤ R
  const char* fcTable = "";         // 混凝土轴心抗压强度设计值
  const char* fyTable = "";         // 普通钢筋强度设计值
  const char* alphaBeta = "";       // the clause of α1 and β1
  const char* epsilonCu = "";       // εcu = 0.0033 − (fcu,k − 50) × 10⁻⁵
  const char* xiB = "";             // ξb = β1 / (1 + fy / (Es εcu))
  const char* rectMoment = "";      // M ≤ α1 fc b x (h0 − x/2) + fy′ As′ (h0 − as′)
  const char* rectForce = "";       // α1 fc b x = fy As − fy′ As′
  const char* xLimit = "";          // x ≤ ξb h0
  const char* twoAs = "";           // x ≥ 2as′
  const char* flangeCondition = ""; // fy As ≤ α1 fc bf′ hf′ + fy′ As′
  const char* flangeMoment = "";    // M ≤ α1 fc b x (h0 − x/2) + α1 fc (bf′ − b) hf′ (h0 − hf′/2) + fy′ As′ (h0 − as′)
  const char* flangeForce = "";     // α1 fc [b x + (bf′ − b) hf′] = fy As − fy′ As′
  const char* rectClause = "";      // the clause of the rectangle, e.g. "6.2.10"
  const char* flangeClause = "";    // the clause of the flanged section, e.g. "6.2.11"
  const char* belowTwoAs = "";      // M ≤ fy As (h0 − as′), x < 2as′
  // Members under an axial force, "" where the edition's sheet has none.
  const char* secondOrder = "";     // lc / i ≤ 34 − 12 M1/M2 (the clause's one equation)
  const char* moment2 = "";         // M = Cm ηns M2
  const char* cm = "";              // Cm = 0.7 + 0.3 M1/M2
  const char* etaNs = "";           // ηns = 1 + (lc/h)² ζc / [1300 (M2/N + ea)/h0]
  const char* zetaC = "";           // ζc = 0.5 fc A / N
  const char* ea = "";              // the clause of ea = max(20, h/30)
  const char* compForce = "";       // N ≤ α1 fc b x + fy′ As′ − σs As
  const char* compMoment = "";      // N e ≤ α1 fc b x (h0 − x/2) + fy′ As′ (h0 − as′)
  const char* eEq = "";             // e = ei + h/2 − a
  const char* eiEq = "";            // ei = e0 + ea
  const char* farSide = "";         // N e′ ≤ fc b h (h0′ − h/2) + fy′ As (h0′ − as)
  const char* farE = "";            // e′ = h/2 − as′ − (e0 − ea)
  const char* sigmaS = "";          // σs = fy (ξ − β1) / (ξb − β1)
  const char* compClause = "";      // the clause of eccentric compression, "6.2.17"
  const char* axial = "";           // N ≤ 0.9 φ (fc A + fy′ As′), and its table of φ
  const char* axialTension = "";    // N ≤ fy As
  const char* tensionNear = "";     // N e ≤ fy As′ (h0 − as′)
  const char* tensionFar = "";      // N e′ ≤ fy As (h0′ − as)
  const char* tensionForce = "";    // N ≤ fy As − fy′ As′ − α1 fc b x
  const char* tensionMoment = "";   // N e ≤ α1 fc b x (h0 − x/2) + fy′ As′ (h0 − as′)
  const char* tensionClause = "";   // the clause of eccentric tension, "6.2.23"
  const char* momentClause = "";    // the clause of Cm ηns, "6.2.4"
};

// The member characteristic coefficient αcr of each load case.
struct CrackCoefficients {
  double bending = 0;
  double eccentricCompression = 0;
  double axialTension = 0;
  double eccentricTension = 0;
};

// An environment class of an edition's list and the maximum crack width limit
// of reinforced members in it (crack control grade 三级).
struct EnvironmentClass {
  const char* word;  // the command-line word: "1", "1-dry", "2a", "3" …
  const char* item;  // the window's list text
  double wLim;       // ωlim in mm
  // The class applies its limit to flexural members only (一类, annual mean
  // relative humidity below 60 %); other members take `otherwise`.
  bool flexuralOnly;
  double otherwise;
  // 一类 (dry or not): the class in which the member types of the limit
  // table's note take their own limits.
  bool classOne;
};

// Where each value of a clause sheet comes from: table and note numbers as
// the edition prints them ("4.1.3－2", "3.4.5"). The established report cites
// none of them.
struct SourceTables {
  const char* ftk = "";           // 混凝土轴心抗拉强度标准值
  const char* ft = "";            // 混凝土轴心抗拉强度设计值 (fy's table: CapacityClauses::fyTable)
  const char* cover = "";         // the clause of the concrete cover c; "" where c is the tension bars' cover
  const char* es = "";            // 钢筋弹性模量
  const char* fyk = "";           // 普通钢筋强度标准值
  const char* alphaCr = "";       // 构件受力特征系数
  const char* nu = "";            // 钢筋的相对粘结特性系数
  const char* environment = "";   // 混凝土结构的环境类别
  const char* wLim = "";          // 结构构件的裂缝控制等级及最大裂缝宽度限值
  const char* dryNote = "";       // the limit table's note on the dry climate
  const char* memberNote = "";    // the limit table's note on trusses, crane and roof beams
  const char* craneNote = "";     // the crack clause's note on members carrying crane loads
  const char* meshNote = "";      // the crack clause's note on a surface mesh; "" where there is none
  const char* meshClause = "";    // the clause of the surface mesh
  const char* barSpacingClause = "";  // the clear spacings of a beam's longitudinal bars
  const char* checkEquation = ""; // ωmax ≤ ωlim; "" where the code gives it without a number
  const char* checkClause = "";   // the clause of ωmax ≤ ωlim
  const char* ec = "";            // 混凝土的弹性模量
  const char* deflectionLimit = "";  // 受弯构件的挠度限值
  const char* cantileverNote = "";   // the limit table's note: l0 of a cantilever is twice its overhang
  const char* camberNote = "";       // the limit table's note: a camber may be subtracted from f
  const char* deflectionClause = ""; // the clause of f ≤ flim
  // ρmin beyond the table's first rows: the slabs' rule, where the edition
  // has one, as the sheet states it and with its source (GB 50010-2010 table
  // 8.5.1 note 2: 400 and 500 MPa bars, cantilevers excepted; GB 55008-2021
  // 4.4.6: 500 MPa bars, cantilevers and slabs on columns excepted) and the
  // lowest fyk it admits; the article of slabs resting on the ground (8.5.2)
  // and the general code's article; "" where the edition has none.
  const char* slabNote = "";
  const char* slabNoteSource = "";
  double slabNoteLowestFyk = 0;
  const char* groundSlab = "";
  const char* generalMinSteel = "";
};

// A mandatory general code (通用规范) beside an edition: its title and its
// number as published ("混凝土结构通用规范", "GB 55008-2021").
struct GeneralCode {
  const char* title;
  const char* number;
  // "《混凝土结构通用规范》（GB 55008－2021）", as a sheet's code lines write it.
  std::string SheetLine() const;
  // "《混凝土结构通用规范》GB 55008-2021", as a book's 设计依据 writes it.
  std::string BookName() const;
};

// A material an edition no longer admits: the input it refuses ("steel",
// "concrete") and the message naming the article, worded in Chinese for the
// sheet and the windows and in English for the command line.
struct MaterialRefusal {
  const char* input;
  Message message;
};

// A support and load case of a flexural member: the coefficient S of
// f = S M l0² / B (elastic beam theory), written as the fraction the sheet
// prints, and whether the member is a cantilever, whose deflection limit
// takes twice the overhang as l0.
struct SupportCase {
  const char* word;  // the command-line word: "simple-uniform" …
  const char* item;  // the window's list text
  int numerator;
  int denominator;
  bool cantilever;
};

// The support cases in the order of the window's list: 简支·均布荷载 5/48,
// 简支·跨中集中荷载 1/12, 悬臂·均布荷载 1/4, 悬臂·端部集中荷载 1/3.
const std::vector<SupportCase>& SupportCases();

// A row of the deflection limit table: flim = l0 / divisor, the divisor by
// the span band l0 < 7 m, 7 m ≤ l0 ≤ 9 m, l0 > 9 m (one divisor for all
// three in the crane beam rows).
struct DeflectionLimitRow {
  const char* word;  // the command-line word: "floor" …
  const char* item;  // the window's list text
  int divisor[3];
  bool bracketed;  // the bracketed values, for members with higher requirements
};

// GB 50010-2010 table 3.4.3 and GB 50010-2002 table 3.3.2, which give the same
// rows: 手动吊车 l0/500, 电动吊车 l0/600, 屋盖、楼盖及楼梯构件 l0/200, l0/250,
// l0/300 and, bracketed, l0/250, l0/300, l0/400. Listed in the window's order.
const std::vector<DeflectionLimitRow>& DeflectionLimitRows();

// How an edition takes the long-term effect of the loads into the stiffness
// of a flexural member: GB 50010-2010 checks under the quasi-permanent
// combination, B = Bs/θ (eq. 7.2.2-2); GB 50010-2002 under the characteristic
// one with the quasi-permanent moment, B = Mk/[Mq(θ − 1) + Mk] Bs (eq. 8.2.2).
enum class LongTermStiffness : int32_t { QuasiPermanent = 0, CharacteristicWithMq };

// One code edition: everything in which the editions differ. The established
// report is the 2002 edition as the program has always printed it; the clause
// editions compute by the code's text. Passed as an argument, never global
// state; every field is set by name in code_edition.cpp.
struct CodeEdition {
  const char* word = nullptr;      // the command-line word: "2002", "2002-strict", "2010"
  const char* item = nullptr;      // the text of the window's edition list
  bool established = false;        // the established report, byte for byte
  const char* codeLine = nullptr;  // the code's title line in the report
  const char* bookName = nullptr;  // how a calculation book's 设计依据 names the edition
  // How the clause sheet's lines name the code after its title line: 混凝土规范,
  // or 混凝土标准 for the 2024 edition, which renamed itself a 标准.
  const char* shortName = "混凝土规范";
  const char* englishName = "";  // the command line's name in its English messages
  // A superseded edition's mark, "" for the code in force: the window's list,
  // the clause sheet's code line and the book's 设计依据 show it.
  const char* superseded = "";
  // The general codes the edition's sheet applies an article of; empty
  // before they were published.
  std::vector<GeneralCode> generalCodes;
  // Materials the edition refuses: steel grades it no longer lists (with the
  // article), and the lowest concrete grade of reinforced concrete, and the
  // lowest with bars of fyk ≥ 500 N/mm² (0 for no such rule).
  std::vector<const char*> refusedSteel;
  const char* steelArticle = "";
  int lowestConcrete = 0;           // C25 → 25
  int lowestConcreteHighSteel = 0;  // C30 → 30
  const char* concreteArticle = "";
  // The concrete item a member of the edition starts with when none is
  // given (C30 where the form's C20 is refused), -1 for the form's own.
  int defaultConcrete = -1;
  CrackCoefficients alphaCr;       // αcr by load case
  // The load combination, 标准组合 (characteristic) or 准永久组合
  // (quasi-permanent), and its symbols: Mk, Nk, σsk or Mq, Nq, σsq.
  const char* combinationName = nullptr;
  const char* momentSymbol = nullptr;
  const char* forceSymbol = nullptr;
  const char* stressSymbol = nullptr;
  std::vector<SteelGrade> steel;          // the steel list and its Es
  // fyk and the bar surface of each grade of `steel`, by grade name: the
  // clause editions take νi from the grade and compare σs with fyk.
  std::vector<SteelCharacteristic> steelCharacteristics;
  // ftk (N/mm²) by the item of the concrete list, C15 to C80: the established
  // report's own table, the code's in the clause editions.
  std::vector<double> concreteFtk;
  // Design strengths, read for the minimum reinforcement ratio only: ft
  // (N/mm²) by the item of the concrete list and fy (N/mm²) by the item of
  // the edition's steel list. The established edition takes the 2002 code's.
  std::vector<double> concreteFt;
  std::vector<double> steelFy;
  const char* coverSymbol = nullptr;  // the cover as ωmax takes it, kept within 20 … 65 mm: c or cs
  const char* momentLabel = nullptr;  // the window's label of the moment field
  const char* forceLabel = nullptr;   // the window's label of the axial force field
  const char* coverLabel = nullptr;   // the window's label of the cover field
  const char* coverTip = nullptr;     // what the cover field asks for, "" for nothing more than its label
  EquationNumbers equations;
  // The environment list with its limits (the established report keeps its
  // own list), the sources the clause sheets cite, and the factors of the
  // crack clause's notes: ωmax × 0.85 for flexural members carrying crane
  // loads without a fatigue check, ωmax × meshFactor for beams with a surface
  // mesh (0 where the edition has no such note).
  std::vector<EnvironmentClass> environments;
  SourceTables sources;
  double craneFactor = 0;
  double meshFactor = 0;
  // The deflection check of flexural members: Ec by the item of the concrete
  // list (both editions' table 4.1.5), the limit rows and the long-term
  // stiffness. The established report checks no deflection.
  std::vector<double> concreteEc;
  std::vector<DeflectionLimitRow> deflectionLimits;
  LongTermStiffness longTermStiffness = LongTermStiffness::QuasiPermanent;
  bool deflection = false;  // the edition's sheet has the deflection check
  // The normal-section flexural capacity: fc by the item of the concrete
  // list, fy′ by the item of the steel list (fy is steelFy), the clauses.
  // The established report checks no capacity.
  std::vector<double> concreteFc;
  std::vector<double> steelFyPrime;
  CapacityClauses capacityClauses;
  bool capacity = false;  // the edition's sheet has the capacity check
  bool axialCapacity = false;  // and that of members under an axial force (6.2.15 to 6.2.23)
  // The most centres, mm, of a column's longitudinal bars on a face: GB
  // 50010-2002 10.3.1 350 mm, GB 50010-2010 9.3.1-5 300 mm.
  int32_t columnBarCentres = 350;

  // αcr of a load case (1 to 4).
  double AlphaCr(int32_t loadCase) const;
  // fyk and the surface of a grade of the edition's steel list; null for a
  // grade the table does not hold.
  const SteelCharacteristic* CharacteristicOf(const SteelGrade& grade) const;
  // ftk of an item of the concrete list; nothing for an item outside it.
  std::optional<double> Ftk(int item) const;
  // ft of an item of the concrete list, fy of an item of the steel list;
  // nothing for an item outside its list.
  std::optional<double> Ft(int item) const;
  std::optional<double> Fy(int item) const;
  // Ec of an item of the concrete list; nothing for an item outside it.
  std::optional<double> Ec(int item) const;
  // fc of an item of the concrete list, fy′ of an item of the steel list;
  // nothing for an item outside its list.
  std::optional<double> Fc(int item) const;
  std::optional<double> FyPrime(int item) const;
};

// The editions in the order of the window's list; item 0 is the default.
const std::vector<CodeEdition>& CodeEditions();

// The edition of list item `item`, the established one for an item outside.
const CodeEdition& EditionAt(int item);

// The edition's steel list as item texts.
std::vector<std::string> SteelItemsOf(const CodeEdition& edition);

// Whether the edition refuses the steel grade `grade` (a grade of another
// edition's list): its refusal, or nothing.
std::optional<MaterialRefusal> SteelRefusal(const CodeEdition& edition, std::string_view grade);

// Whether the edition refuses the concrete `concrete` ("C20") with the steel
// grade `steel` of its list (null: the concrete alone): its refusal, or
// nothing. An item outside the concrete list is not refused here.
std::optional<MaterialRefusal> ConcreteRefusal(const CodeEdition& edition, std::string_view concrete,
                                               const SteelGrade* steel);


// The crack width limit ωlim in mm: the typed limit when one was typed (it must
// be a number above 0, else its run-time error is raised), otherwise the
// environment class's limit for the load case (一类 outside the list) and,
// in the clause editions, the member type's limit in class 一 (GB 50010-2010
// table 3.4.5 note 2, GB 50010-2002 table 3.3.4 note 3).
double CrackWidthLimit(const DesignData& data, int32_t loadCase);

// The limit of an environment class for a member of `type` under `loadCase`
// (1 to 4): what CrackWidthLimit takes when no limit was typed, and what the
// window's empty ωlim field shows.
double ClassLimit(const CodeEdition& edition, const EnvironmentClass& environment, MemberType type,
                  int32_t loadCase);

// The member type's own limit in class 一, or nothing: 0.20 mm for roof
// trusses, supporting trusses and crane beams with a fatigue check, 0.30 mm
// for roof beams and supporting beams.
std::optional<double> MemberTypeLimit(MemberType type);

// The verdict of a check that ran to its end: ωmax ≤ ωlim is ok, more exceeds.
Verdict VerdictOf(double wMax, double wLim);

}  // namespace crackcheck
