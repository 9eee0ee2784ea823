// SPDX-License-Identifier: MIT
#include "design/code_edition.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "design/materials.h"
#include "runtime/arith.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"

namespace crackcheck {

namespace {

// The marks of the superseded editions. GB 50010-2002 was withdrawn when
// GB 50010-2010 took effect; the 2015 edition gave way to the 2024 revision
// on the day the revision took effect.
const char* const kWithdrawn2002 = "已废止（2011-07-01 起），仅用于既有结构复核";
const char* const kSuperseded2015 = "已被 GB/T 50010-2010（2024年版）替代（2024-08-01 起）";

const char* const kTitle2002 = "《混凝土结构设计规范》（GB 50010－2002），以下简称 混凝土规范";

// GB 50010-2002 clauses 8.1.2 and 8.1.3. The clause gives e, γf′ and ηs in its
// text without numbers.
EquationNumbers Numbers2002() {
  EquationNumbers n;
  n.wMax = "8.1.2－1";
  n.psi = "8.1.2－2";
  n.deq = "8.1.2－3";
  n.rhoTe = "8.1.2－4";
  n.axial = "8.1.3－1";
  n.eccTension = "8.1.3－2";
  n.bending = "8.1.3－3";
  n.eccCompression = "8.1.3－4";
  n.z = "8.1.3－5";
  n.e = "";
  n.gammaF = "";
  n.etaS = "";
  n.crackClause = "8.1.2";
  n.exemptNote = "第 8.1.2 条注 2";
  n.stressClause = "8.1.3";
  n.minSteelClause = "9.5.1";
  n.shortStiffness = "8.2.3－1";
  n.longStiffness = "8.2.2";
  n.stiffnessClause = "8.2.3";
  n.thetaClause = "8.2.5";
  return n;
}

// GB 50010-2010 (2015 revision) clauses 7.1.2 and 7.1.4.
EquationNumbers Numbers2010() {
  EquationNumbers n;
  n.wMax = "7.1.2－1";
  n.psi = "7.1.2－2";
  n.deq = "7.1.2－3";
  n.rhoTe = "7.1.2－4";
  n.axial = "7.1.4－1";
  n.eccTension = "7.1.4－2";
  n.bending = "7.1.4－3";
  n.eccCompression = "7.1.4－4";
  n.z = "7.1.4－5";
  n.e = "7.1.4－6";
  n.gammaF = "7.1.4－7";
  n.etaS = "7.1.4－8";
  n.crackClause = "7.1.2";
  n.exemptNote = "第 7.1.2 条注 3";
  n.stressClause = "7.1.4";
  n.minSteelClause = "8.5.1";
  n.shortStiffness = "7.2.3－1";
  n.longStiffness = "7.2.2－2";
  n.stiffnessClause = "7.2.3";
  n.thetaClause = "7.2.5";
  return n;
}

// GB 50010-2002 clauses 3.2.3, 7.1 and 7.2 and tables 4.1.4 and 4.2.3-1.
CapacityClauses Capacity2002() {
  CapacityClauses c;
  c.gamma0 = "3.2.3";
  c.fcTable = "4.1.4";
  c.fyTable = "4.2.3－1";
  c.alphaBeta = "7.1.3";
  c.epsilonCu = "7.1.2－5";
  c.xiB = "7.1.4－1";
  c.rectMoment = "7.2.1－1";
  c.rectForce = "7.2.1－2";
  c.xLimit = "7.2.1－3";
  c.twoAs = "7.2.1－4";
  c.flangeCondition = "7.2.2－1";
  c.flangeMoment = "7.2.2－2";
  c.flangeForce = "7.2.2－3";
  c.rectClause = "7.2.1";
  c.flangeClause = "7.2.2";
  c.belowTwoAs = "7.2.5";
  return c;
}

// GB 50010-2010 (2015 revision) clauses 3.3.2 and 6.2 and tables 4.1.4-1 and
// 4.2.3-1; the 2024 revision keeps the numbers.
CapacityClauses Capacity2010() {
  CapacityClauses c;
  c.gamma0 = "3.3.2";
  c.fcTable = "4.1.4－1";
  c.fyTable = "4.2.3－1";
  c.alphaBeta = "6.2.6";
  c.epsilonCu = "6.2.1－5";
  c.xiB = "6.2.7－1";
  c.rectMoment = "6.2.10－1";
  c.rectForce = "6.2.10－2";
  c.xLimit = "6.2.10－3";
  c.twoAs = "6.2.10－4";
  c.flangeCondition = "6.2.11－1";
  c.flangeMoment = "6.2.11－2";
  c.flangeForce = "6.2.11－3";
  c.rectClause = "6.2.10";
  c.flangeClause = "6.2.11";
  c.belowTwoAs = "6.2.14";
  c.secondOrder = "6.2.3";
  c.moment2 = "6.2.4－1";
  c.cm = "6.2.4－2";
  c.etaNs = "6.2.4－3";
  c.zetaC = "6.2.4－4";
  c.ea = "6.2.5";
  c.compForce = "6.2.17－1";
  c.compMoment = "6.2.17－2";
  c.eEq = "6.2.17－3";
  c.eiEq = "6.2.17－4";
  c.farSide = "6.2.17－5";
  c.farE = "6.2.17－6";
  c.sigmaS = "6.2.8－3";
  c.compClause = "6.2.17";
  c.axial = "6.2.15";
  c.axialTension = "6.2.22";
  c.tensionNear = "6.2.23－1";
  c.tensionFar = "6.2.23－2";
  c.tensionForce = "6.2.23－3";
  c.tensionMoment = "6.2.23－4";
  c.tensionClause = "6.2.23";
  c.momentClause = "6.2.4";
  return c;
}

// The classes the program has always listed; the established report's verdict
// takes its limit from them.
std::vector<EnvironmentClass> EstablishedEnvironments() {
  return {
      {"1", "一类", 0.30, false, 0.30, true},
      {"1-dry", "一类（湿度＜60%的受弯构件）", 0.40, true, 0.30, true},
      {"2a", "二a类", 0.20, false, 0.20, false},
      {"2b", "二b类", 0.20, false, 0.20, false},
      {"3a", "三a类", 0.20, false, 0.20, false},
      {"3b", "三b类", 0.20, false, 0.20, false},
  };
}

// GB 50010-2002 table 3.4.1 (classes 一, 二a, 二b, 三; 四 and 五 are left to
// special standards by table 3.3.4 note 6) with the limits of table 3.3.4.
std::vector<EnvironmentClass> Environments2002() {
  return {
      {"1", "一类", 0.30, false, 0.30, true},
      {"1-dry", "一类（年平均相对湿度＜60%）", 0.40, true, 0.30, true},
      {"2a", "二a类", 0.20, false, 0.20, false},
      {"2b", "二b类", 0.20, false, 0.20, false},
      {"3", "三类", 0.20, false, 0.20, false},
  };
}

// GB 50010-2010 table 3.5.2 with the limits of table 3.4.5.
std::vector<EnvironmentClass> Environments2010() {
  return {
      {"1", "一类", 0.30, false, 0.30, true},
      {"1-dry", "一类（年平均相对湿度＜60%）", 0.40, true, 0.30, true},
      {"2a", "二a类", 0.20, false, 0.20, false},
      {"2b", "二b类", 0.20, false, 0.20, false},
      {"3a", "三a类", 0.20, false, 0.20, false},
      {"3b", "三b类", 0.20, false, 0.20, false},
  };
}

SourceTables Sources2002() {
  SourceTables t;
  t.ftk = "4.1.3";
  t.ft = "4.1.4";
  t.es = "4.2.4";
  t.fyk = "4.2.2－1";
  t.alphaCr = "8.1.2－1";
  t.nu = "8.1.2－2";
  t.environment = "3.4.1";
  t.wLim = "3.3.4";
  t.dryNote = "表 3.3.4 注 2";
  t.memberNote = "表 3.3.4 注 3";
  t.craneNote = "第 8.1.2 条注 1";
  t.meshNote = "";
  t.meshClause = "";
  t.barSpacingClause = "10.2.1";
  t.checkEquation = "";
  t.checkClause = "8.1.1";
  t.ec = "4.1.5";
  t.deflectionLimit = "3.3.2";
  t.cantileverNote = "表 3.3.2 注 1";
  t.camberNote = "表 3.3.2 注 3";
  t.deflectionClause = "3.3.2";
  return t;
}

SourceTables Sources2010() {
  SourceTables t;
  t.ftk = "4.1.3－2";
  t.ft = "4.1.4－2";
  t.cover = "8.2.1";
  t.es = "4.2.5";
  t.fyk = "4.2.2－1";
  t.alphaCr = "7.1.2－1";
  t.nu = "7.1.2－2";
  t.environment = "3.5.2";
  t.wLim = "3.4.5";
  t.dryNote = "表 3.4.5 注 1";
  t.memberNote = "表 3.4.5 注 2";
  t.craneNote = "第 7.1.2 条注 1";
  t.meshNote = "第 7.1.2 条注 2";
  t.meshClause = "9.2.15";
  t.barSpacingClause = "9.2.1";
  t.checkEquation = "7.1.1－3";
  t.checkClause = "7.1.1";
  t.ec = "4.1.5";
  t.deflectionLimit = "3.4.3";
  t.cantileverNote = "表 3.4.3 注 1";
  t.camberNote = "表 3.4.3 注 3";
  t.deflectionClause = "3.4.3";
  t.slabNote = "板类受弯构件（悬臂板除外）的受拉钢筋采用 400 MPa、500 MPa 级钢筋";
  t.slabNoteSource = "混凝土规范表 8.5.1 注 2";
  t.slabNoteLowestFyk = 400;
  t.groundSlab = "8.5.2";
  return t;
}

// The 2002 edition as the program has always printed it.
CodeEdition Established2002() {
  CodeEdition e;
  e.word = "2002";
  e.item = "GB 50010-2002 原报告";
  e.established = true;
  e.codeLine = kTitle2002;
  e.bookName = "《混凝土结构设计规范》GB 50010-2002（原报告格式）";
  e.superseded = kWithdrawn2002;
  e.alphaCr.bending = 2.1;
  e.alphaCr.eccentricCompression = 2.1;
  e.alphaCr.axialTension = 2.7;
  e.alphaCr.eccentricTension = 2.4;
  e.combinationName = "标准组合";
  e.momentSymbol = "Mk";
  e.forceSymbol = "Nk";
  e.stressSymbol = "σsk";
  e.steel = Steel2002();
  e.steelCharacteristics = SteelCharacteristics2002();
  e.concreteFtk = EstablishedConcreteFtk();
  e.concreteFt = ConcreteFt();
  e.steelFy = SteelFy2002();
  e.coverSymbol = "c";
  e.momentLabel = "弯矩值MK";
  e.forceLabel = "轴力值NK";
  e.coverLabel = "保护层厚度";
  e.coverTip = "";
  e.equations = Numbers2002();
  e.environments = EstablishedEnvironments();
  return e;
}

// GB 50010-2002 by its clauses: the established edition's code, combination
// and numbers, computed as the clauses are written.
CodeEdition Strict2002() {
  CodeEdition e = Established2002();
  e.word = "2002-strict";
  e.item = "GB 50010-2002 按条文";
  e.bookName = "《混凝土结构设计规范》GB 50010-2002（按条文计算）";
  e.established = false;
  e.concreteFtk = CodeConcreteFtk();
  e.environments = Environments2002();
  e.sources = Sources2002();
  e.craneFactor = 0.85;
  e.concreteEc = ConcreteEc();
  e.deflectionLimits = DeflectionLimitRows();
  e.longTermStiffness = LongTermStiffness::CharacteristicWithMq;
  e.deflection = true;
  e.concreteFc = ConcreteFc();
  e.steelFyPrime = SteelFy2002();
  e.capacityClauses = Capacity2002();
  e.capacity = true;
  return e;
}

CodeEdition Edition2010() {
  CodeEdition e;
  e.word = "2010";
  e.item = "GB 50010-2010（2015年版）";
  e.established = false;
  e.codeLine = "《混凝土结构设计规范》（GB 50010－2010）（2015年版），以下简称 混凝土规范";
  e.bookName = "《混凝土结构设计规范》GB 50010-2010（2015年版）";
  e.superseded = kSuperseded2015;
  e.alphaCr.bending = 1.9;
  e.alphaCr.eccentricCompression = 1.9;
  e.alphaCr.axialTension = 2.7;
  e.alphaCr.eccentricTension = 2.4;
  e.combinationName = "准永久组合";
  e.momentSymbol = "Mq";
  e.forceSymbol = "Nq";
  e.stressSymbol = "σsq";
  e.steel = Steel2010();
  e.steelCharacteristics = SteelCharacteristics2010();
  e.concreteFtk = CodeConcreteFtk();
  e.concreteFt = ConcreteFt();
  e.steelFy = SteelFy2010();
  e.coverSymbol = "cs";
  e.momentLabel = "弯矩值Mq";
  e.forceLabel = "轴力值Nq";
  e.coverLabel = "保护层cs";
  e.coverTip = "cs：最外层纵向受拉钢筋外边缘至受拉区底边的距离（mm），不是箍筋外的混凝土保护层厚度 c";
  e.equations = Numbers2010();
  e.environments = Environments2010();
  e.sources = Sources2010();
  e.craneFactor = 0.85;
  e.meshFactor = 0.7;
  e.concreteEc = ConcreteEc();
  e.deflectionLimits = DeflectionLimitRows();
  e.longTermStiffness = LongTermStiffness::QuasiPermanent;
  e.deflection = true;
  e.concreteFc = ConcreteFc();
  e.steelFyPrime = SteelFyPrime2010();
  e.capacityClauses = Capacity2010();
  e.capacity = true;
  e.axialCapacity = true;
  e.columnBarCentres = 300;
  return e;
}

// GB/T 50010-2010 (2024 revision): the 2015 edition's clauses 7.1, 7.2, 3.4
// and 3.5 with their numbers, less the grades the revision removed (4.2.1),
// with the lowest concrete grades of 4.1.2 (GB 55008-2021 2.0.2 the same) and
// ρmin after GB 55008-2021 4.4.6.
const char* const kRefused2024[] = {"HRB335", "HRBF335"};

bool Refused(const std::vector<const char*>& grades, std::string_view grade) {
  for (const char* g : grades) {
    if (grade == g) return true;
  }
  return false;
}

CodeEdition Edition2024() {
  CodeEdition e = Edition2010();
  e.word = "2024";
  e.item = "GB/T 50010-2010（2024年版）";
  e.codeLine = "《混凝土结构设计标准》（GB/T 50010－2010）（2024年版），以下简称 混凝土标准";
  e.bookName = "《混凝土结构设计标准》GB/T 50010-2010（2024年版）";
  e.shortName = "混凝土标准";
  e.englishName = "GB/T 50010-2010 (2024 edition)";
  e.superseded = "";
  e.generalCodes = {{"混凝土结构通用规范", "GB 55008-2021"}, {"工程结构通用规范", "GB 55001-2021"}};
  e.refusedSteel.assign(std::begin(kRefused2024), std::end(kRefused2024));
  e.steelArticle = "4.2.1";
  e.lowestConcrete = 25;
  e.lowestConcreteHighSteel = 30;
  e.concreteArticle = "4.1.2";
  e.defaultConcrete = 3;  // C30
  // The lists of the 2015 edition less the refused grades, each table
  // filtered the same way so that its items stay in step with the list.
  std::vector<SteelGrade> steel;
  std::vector<double> fy;
  std::vector<double> fyPrime;
  for (size_t i = 0; i < e.steel.size(); ++i) {
    if (Refused(e.refusedSteel, e.steel[i].name)) continue;
    steel.push_back(e.steel[i]);
    fy.push_back(e.steelFy[i]);
    fyPrime.push_back(e.steelFyPrime[i]);
  }
  std::vector<SteelCharacteristic> characteristics;
  for (const SteelCharacteristic& c : e.steelCharacteristics) {
    if (!Refused(e.refusedSteel, c.grade)) characteristics.push_back(c);
  }
  e.steel = std::move(steel);
  e.steelFy = std::move(fy);
  e.steelFyPrime = std::move(fyPrime);
  e.steelCharacteristics = std::move(characteristics);
  // GB 55008-2021 4.4.6, which the revision's 8.5.1 follows, lowers the
  // slabs' ratio for 500 MPa bars only, and not for slabs on columns.
  e.sources.generalMinSteel = "GB 55008－2021 第 4.4.6 条";
  e.sources.slabNote = "板类受弯构件（悬臂板、柱支承板除外）的受拉钢筋采用 500 MPa 级钢筋";
  e.sources.slabNoteSource = "GB 55008－2021 第 4.4.6 条";
  e.sources.slabNoteLowestFyk = 500;
  return e;
}

}  // namespace

std::string GeneralCode::SheetLine() const {
  std::string n(number);
  const size_t dash = n.rfind('-');
  if (dash != std::string::npos) n.replace(dash, 1, "－");
  return std::string("《") + title + "》（" + n + "）";
}

std::string GeneralCode::BookName() const { return std::string("《") + title + "》" + number; }

double CodeEdition::AlphaCr(int32_t loadCase) const {
  switch (loadCase) {
    case Bending: return alphaCr.bending;
    case EccentricCompression: return alphaCr.eccentricCompression;
    case AxialTension: return alphaCr.axialTension;
    case EccentricTension: return alphaCr.eccentricTension;
  }
  return 0;
}

const SteelCharacteristic* CodeEdition::CharacteristicOf(const SteelGrade& grade) const {
  for (const SteelCharacteristic& c : steelCharacteristics) {
    if (std::string_view(c.grade) == grade.name) return &c;
  }
  return nullptr;
}

std::optional<double> CodeEdition::Ftk(int item) const {
  if (item < 0 || item >= static_cast<int>(concreteFtk.size())) return std::nullopt;
  return concreteFtk[item];
}

namespace {
std::optional<double> At(const std::vector<double>& table, int item) {
  if (item < 0 || item >= static_cast<int>(table.size())) return std::nullopt;
  return table[item];
}
}  // namespace

std::optional<double> CodeEdition::Ft(int item) const { return At(concreteFt, item); }
std::optional<double> CodeEdition::Fy(int item) const { return At(steelFy, item); }
std::optional<double> CodeEdition::Fc(int item) const { return At(concreteFc, item); }
std::optional<double> CodeEdition::FyPrime(int item) const { return At(steelFyPrime, item); }
std::optional<double> CodeEdition::Ec(int item) const { return At(concreteEc, item); }

const std::vector<SupportCase>& SupportCases() {
  static const std::vector<SupportCase> cases = {
      {"simple-uniform", "简支·均布荷载", 5, 48, false},
      {"simple-point", "简支·跨中集中荷载", 1, 12, false},
      {"cantilever-uniform", "悬臂·均布荷载", 1, 4, true},
      {"cantilever-point", "悬臂·端部集中荷载", 1, 3, true},
  };
  return cases;
}

const std::vector<DeflectionLimitRow>& DeflectionLimitRows() {
  static const std::vector<DeflectionLimitRow> rows = {
      {"floor", "屋盖、楼盖及楼梯构件", {200, 250, 300}, false},
      {"floor-strict", "屋盖、楼盖及楼梯构件（对挠度有较高要求）", {250, 300, 400}, true},
      {"crane-manual", "吊车梁：手动吊车", {500, 500, 500}, false},
      {"crane-electric", "吊车梁：电动吊车", {600, 600, 600}, false},
  };
  return rows;
}

const std::vector<CodeEdition>& CodeEditions() {
  static const std::vector<CodeEdition> editions = {Established2002(), Strict2002(), Edition2010(),
                                                       Edition2024()};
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

std::optional<MaterialRefusal> SteelRefusal(const CodeEdition& edition, std::string_view grade) {
  if (!Refused(edition.refusedSteel, grade)) return std::nullopt;
  return MaterialRefusal{"steel", Message(MessageId::SteelNoLongerUsed, {std::string(grade), edition.item,
                                                                          edition.englishName, edition.steelArticle})};
}

std::optional<MaterialRefusal> ConcreteRefusal(const CodeEdition& edition, std::string_view concrete,
                                               const SteelGrade* steel) {
  if (edition.lowestConcrete == 0 || concrete.size() < 2 || concrete[0] != 'C') return std::nullopt;
  const int grade = std::atoi(std::string(concrete.substr(1)).c_str());
  const std::string c(concrete);
  if (grade < edition.lowestConcrete) {
    return MaterialRefusal{"concrete", Message(MessageId::ConcreteBelowLowest,
                                               {c, edition.item, edition.englishName,
                                                "C" + std::to_string(edition.lowestConcrete), edition.concreteArticle})};
  }
  const SteelCharacteristic* characteristic = steel ? edition.CharacteristicOf(*steel) : nullptr;
  if (characteristic != nullptr && characteristic->fyk >= 500 && grade < edition.lowestConcreteHighSteel) {
    return MaterialRefusal{"concrete",
                           Message(MessageId::ConcreteBelowLowestWith500,
                                   {c, edition.item, edition.englishName,
                                    "C" + std::to_string(edition.lowestConcreteHighSteel), edition.concreteArticle,
                                    steel->name})};
  }
  return std::nullopt;
}

std::optional<double> MemberTypeLimit(MemberType type) {
  switch (type) {
    case MemberType::CraneFatigue:
    case MemberType::Truss: return 0.20;
    case MemberType::RoofBeam: return 0.30;
    case MemberType::General:
    case MemberType::Crane: break;
  }
  return std::nullopt;
}

double CrackWidthLimit(const DesignData& data, int32_t loadCase) {
  const TypedLimit& typed = data.typedLimit;
  if (typed.entered) {
    if (typed.error) throw RunTimeError::OfField(*typed.error, typed.field);
    // A limit that is not a normal positive double once stored (1e-400 becomes
    // 0, a subnormal or an infinity) is refused as a limit <= 0 is.
    const double limit = static_cast<double>(typed.value);
    // A positive limit is refused for what it is: too small or too large.
    if (typed.value > 0 && !std::isnormal(limit)) {
      throw RunTimeError(std::isinf(limit) ? MessageId::LimitTooLarge : MessageId::LimitTooSmall);
    }
    if (!(limit > 0) || !std::isnormal(limit)) {
      const bool clauseEdition = data.edition != nullptr && !data.edition->established;
      throw RunTimeError(clauseEdition ? MessageId::ClauseLimitNotPositive : MessageId::LimitNotPositive);
    }
    return limit;
  }
  const CodeEdition& edition = data.edition ? *data.edition : EditionAt(0);
  const EnvironmentClass& environment = data.environment ? *data.environment : edition.environments.front();
  return ClassLimit(edition, environment, data.memberType, loadCase);
}

double ClassLimit(const CodeEdition& edition, const EnvironmentClass& environment, MemberType type,
                  int32_t loadCase) {
  if (!edition.established && environment.classOne) {
    if (const std::optional<double> limit = MemberTypeLimit(type)) return *limit;
  }
  return environment.flexuralOnly && loadCase != Bending ? environment.otherwise : environment.wLim;
}

Verdict VerdictOf(double wMax, double wLim) { return wMax <= wLim ? Verdict::Ok : Verdict::Exceeds; }

}  // namespace crackcheck
