// SPDX-License-Identifier: MIT
#include "design/read_input.h"

#include <algorithm>
#include <vector>

#include "design/actions.h"
#include "design/code_edition.h"
#include "design/form_items.h"
#include "design/form_state.h"
#include "design/materials.h"
#include "runtime/arith.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"

namespace crackcheck {
namespace {

// The characters [from, to) of the text, each UTF-8 character by the length
// its lead byte gives, the last one cut at the end of the text.
std::string CharacterRange(const std::string& text, size_t from, size_t to) {
  size_t begin = text.size(), end = text.size();
  size_t i = 0;
  for (size_t index = 0; i < text.size() && index < to; ++index) {
    if (index == from) begin = i;
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    i = std::min(i + length, text.size());
    if (index + 1 == to) end = i;
  }
  return begin < end ? text.substr(begin, end - begin) : std::string();
}

// A field's conversion: its error also names the control the text was typed
// in, which the windows name by its label and give the focus; the message is
// the conversion's own.
int32_t IntIn(const char* control, const std::string& text) {
  try {
    return StrToInt(text);
  } catch (const RunTimeError& e) {
    throw RunTimeError::OfField(e.message(), control);
  }
}

long double FloatIn(const char* control, const std::string& text) {
  try {
    return StrToFloat(text);
  } catch (const RunTimeError& e) {
    throw RunTimeError::OfField(e.message(), control);
  }
}

// An item n + "Φ" + d is cut by position, not searched: the count is the first
// character and the diameter the third and fourth (the fourth may be absent).
// A spacing group (Φ12@150, never an item) has no count: its bars follow from
// b and the spacing. Returns the spacing group's form, nothing for a list item.
std::optional<BarSpacing> ReadBarGroup(int index, const std::string& itemText, int group, DesignData& data) {
  data.barSpacing[group] = 0;
  if (index == 0) {
    data.barCount[group] = 0;
    data.barDiameter[group] = 0;
    return std::nullopt;
  }
  if (const std::optional<BarSpacing> spacing = ParseBarSpacing(itemText)) {
    data.barCount[group] = 0;
    data.barDiameter[group] = spacing->diameter;
    data.barSpacing[group] = spacing->spacing;
    return spacing;
  }
  // More bars than the lists hold, in a clause edition: 8Φ28.
  if (const std::optional<BarCount> bars = index < 0 ? ParseBarCount(itemText) : std::nullopt;
      bars && data.edition != nullptr && TakesTypedBarCount(*bars, *data.edition)) {
    data.barCount[group] = bars->count;
    data.barDiameter[group] = bars->diameter;
    return std::nullopt;
  }
  // A text typed into a bar list that is neither an item nor a spacing group.
  if (index < 0 && !itemText.empty()) {
    throw RunTimeError({MessageId::BarGroupText, {BarGroupNames()[static_cast<size_t>(group)], itemText}});
  }
  const std::string count = CharacterRange(itemText, 0, 1);
  const std::string diameter = CharacterRange(itemText, 2, 4);
  const char* const lists[3] = {"ComboBox6", "ComboBox7", "ComboBox8"};
  data.barCount[group] = IntIn(lists[group], count);
  data.barDiameter[group] = IntIn(lists[group], diameter);
  return std::nullopt;
}

// The lists: an item outside its list leaves nothing to look up.
void ReadLists(const FormState& state, DesignData& data) {
  const CodeEdition& edition = EditionAt(state.ComboBoxCode);
  data.edition = &edition;
  const int steel = state.ComboBox3;
  data.steel = steel >= 0 && steel < static_cast<int>(edition.steel.size()) ? &edition.steel[steel] : nullptr;
  const auto& concrete = ConcreteItems();
  const int grade = state.ComboBox2;
  data.concreteGrade = grade >= 0 && grade < static_cast<int>(concrete.size()) ? concrete[grade].c_str() : "";
  data.plainBars = state.ComboBox5 == 0;
  data.psiChoice = state.ComboBox9 == 0 ? PsiChoice::Computed : state.ComboBox9 == 1 ? PsiChoice::One : PsiChoice::None;
  const auto& classes = edition.environments;
  const int environment = state.ComboBoxEnvironment;
  data.environment =
      environment >= 0 && environment < static_cast<int>(classes.size()) ? &classes[environment] : nullptr;
  const int type = state.ComboBoxMemberType;
  data.memberType = type >= 0 && type <= static_cast<int>(MemberType::RoofBeam) ? static_cast<MemberType>(type)
                                                                                 : MemberType::General;
  data.surfaceMesh = state.CheckBoxMesh == 1;
  const int kind = state.ComboBoxKind;
  data.kind = kind >= 0 && kind <= static_cast<int>(MemberKind::GroundSlab) ? static_cast<MemberKind>(kind) : MemberKind::Beam;
}

// A limit typed in place of the class's; its conversion error waits for the
// check, which has always raised it there (after the sketch, and not at all
// for a member without bars).
TypedLimit ReadTypedLimit(const std::string& text) {
  TypedLimit typed;
  typed.field = "EditWLim";
  typed.entered = text.find_first_not_of(' ') != std::string::npos;
  if (!typed.entered) return typed;
  try {
    typed.value = StrToFloat(text);
  } catch (const RunTimeError& e) {
    typed.error = e.message();
  }
  return typed;
}

// b, h, bf′, hf′, bf, hf: the first fields of input reading, and what the
// sketch reads again.
void ReadDimensions(const FormState& state, DesignData& data) {
  data.b = IntIn("Edit2", state.Edit2);
  data.h = IntIn("Edit3", state.Edit3);
  data.bfTop = IntIn("Edit4", state.Edit4);
  data.hfTop = IntIn("Edit5", state.Edit5);
  data.bfBottom = IntIn("Edit6", state.Edit6);
  data.hfBottom = IntIn("Edit7", state.Edit7);
}

// A decimal field that may be left blank: nothing when it holds only blanks.
std::optional<double> OptionalFloat(const char* control, const std::string& text) {
  if (text.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  return StoreDouble(FloatIn(control, text));
}

// The deflection check's inputs, read only when the clause sheet will check
// it: a member in bending with 验算挠度 ticked. The span is the 计算长度 field.
void ReadDeflectionInputs(const FormState& state, const CodeEdition& edition, DesignData& data) {
  DeflectionInputs in;
  in.check = !edition.established && edition.deflection && data.loadCase == Bending && state.CheckBoxDeflection == 1;
  if (in.check) {
    data.l0 = StoreDouble(FloatIn("Edit13", state.Edit13));
    const auto& supports = SupportCases();
    const int support = state.ComboBoxSupport;
    in.support = support >= 0 && support < static_cast<int>(supports.size()) ? &supports[support] : nullptr;
    in.typedS = OptionalFloat("EditDeflectionCoefficient", state.EditDeflectionCoefficient);
    in.asCompArea = OptionalFloat("EditAsCompArea", state.EditAsCompArea).value_or(0);
    if (edition.longTermStiffness == LongTermStiffness::CharacteristicWithMq && !ActionsTyped(state)) {
      in.mq = OptionalFloat("EditMq", state.EditMq);
    }
    const auto& limits = edition.deflectionLimits;
    const int limit = state.ComboBoxDeflectionLimit;
    in.limit = limit >= 0 && limit < static_cast<int>(limits.size()) ? &limits[limit] : nullptr;
    in.camber = OptionalFloat("EditCamber", state.EditCamber).value_or(0);
    in.Ec = edition.Ec(state.ComboBox2);
  }
  data.deflectionInputs = in;
}

// The capacity's inputs, read only when the clause sheet will check it: a
// member in bending with 承载力验算 ticked.
void ReadCapacityInputs(const FormState& state, const CodeEdition& edition, DesignData& data) {
  CapacityInputs in;
  in.check = !edition.established && edition.capacity && state.CheckBoxCapacity == 1;
  if (in.check) {
    in.md = OptionalFloat("EditMd", state.EditMd);
    in.nd = OptionalFloat("EditNd", state.EditNd);
    in.m1Ratio = OptionalFloat("EditM1Ratio", state.EditM1Ratio).value_or(1.0);
    in.safetyClass = state.ComboBoxSafetyClass + 1;
    in.asCompArea = OptionalFloat("EditAsCompArea", state.EditAsCompArea).value_or(0);
    in.fc = edition.Fc(state.ComboBox2);
    in.fyPrime = edition.FyPrime(state.ComboBox3);
  }
  data.capacityInputs = in;
}

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The compression bars as a group (2Φ16, Φ10@200 across b): As′ of the
// capacity and of the deflection's θ in place of the typed area.
void ReadCompressionBars(const FormState& state, DesignData& data) {
  CapacityInputs& in = data.capacityInputs;
  in.barsCompText.clear();
  in.barsCompArea.reset();
  in.barsAndArea = false;
  if (Blank(state.EditBarsComp) || data.edition == nullptr || data.edition->established) return;
  long double area = 0;
  if (const std::optional<BarSpacing> spacing = ParseBarSpacing(state.EditBarsComp)) {
    area = Div(static_cast<long double>(data.b), static_cast<long double>(spacing->spacing)) * BarArea(spacing->diameter);
  } else if (const std::optional<BarCount> bars = ParseBarCount(state.EditBarsComp)) {
    area = static_cast<long double>(bars->count) * BarArea(bars->diameter);
  } else {
    return;
  }
  in.barsCompText = state.EditBarsComp;
  in.barsCompArea = area;
  in.barsAndArea = OptionalFloat("EditAsCompArea", state.EditAsCompArea).value_or(0) > 0;
  if (data.deflectionInputs.check) data.deflectionInputs.asCompArea = StoreDouble(area);
}

const VariableActionKind* KindAt(int item) {
  const auto& kinds = VariableActionKinds();
  return item >= 0 && item < static_cast<int>(kinds.size()) ? &kinds[static_cast<size_t>(item)] : nullptr;
}

}  // namespace

ActionInputs ReadActions(const FormState& state) {
  ActionInputs a;
  a.MGk = OptionalFloat("EditMGk", state.EditMGk).value_or(0);
  a.NGk = OptionalFloat("EditNGk", state.EditNGk).value_or(0);
  a.MQk1 = OptionalFloat("EditMQk", state.EditMQk);
  a.NQk1 = OptionalFloat("EditNQk", state.EditNQk);
  a.MQk2 = OptionalFloat("EditMQk2", state.EditMQk2);
  a.NQk2 = OptionalFloat("EditNQk2", state.EditNQk2);
  a.combinesN = !Blank(state.EditNGk) || !Blank(state.EditNQk) || !Blank(state.EditNQk2);
  a.kind1 = KindAt(state.ComboBoxUse);
  a.kind2 = KindAt(state.ComboBoxUse2);
  const auto psi = [](const VariableActionKind* kind, const std::string& c, const std::string& q, long double& psiC,
                      long double& psiQ) {
    if (kind == nullptr) return;
    psiC = kind->custom ? static_cast<long double>(StoreDouble(StrToFloat(c))) : kind->psiC;
    psiQ = kind->custom ? static_cast<long double>(StoreDouble(StrToFloat(q))) : kind->psiQ;
  };
  psi(a.kind1, state.EditPsiC, state.EditPsiQ, a.psiC1, a.psiQ1);
  psi(a.kind2, state.EditPsiC2, state.EditPsiQ2, a.psiC2, a.psiQ2);
  const auto& lives = WorkingLives();
  const int life = state.ComboBoxWorkingLife;
  a.life = life >= 0 && life < static_cast<int>(lives.size()) ? &lives[static_cast<size_t>(life)]
                                                              : &lives[kDefaultWorkingLife];
  return a;
}

namespace {

// The cover of the tension bars: typed as it is (cs, or c in GB 50010-2002),
// or, with the concrete cover c of 8.2.1 typed, c plus the diameter of the
// stirrup or distribution bar outside the tension bars (none: 0).
void ReadCover(const FormState& state, DesignData& data) {
  data.coverC.reset();
  data.stirrup = 0;
  if (Blank(state.EditCoverC)) {
    data.c = IntIn("Edit12", state.Edit12);
    return;
  }
  data.coverC = IntIn("EditCoverC", state.EditCoverC);
  data.stirrup = Blank(state.EditStirrup) ? 0 : IntIn("EditStirrup", state.EditStirrup);
  data.c = Add32(*data.coverC, data.stirrup);
}

}  // namespace

bool ActionsTyped(const FormState& state) { return !Blank(state.EditMGk) || !Blank(state.EditMQk); }

std::optional<bool> PlainBarsOf(const FormState& state) {
  const CodeEdition& edition = EditionAt(state.ComboBoxCode);
  if (edition.established) return std::nullopt;
  const int item = state.ComboBox3;
  if (item < 0 || item >= static_cast<int>(edition.steel.size())) return std::nullopt;
  const SteelCharacteristic* grade = edition.CharacteristicOf(edition.steel[item]);
  if (grade == nullptr) return std::nullopt;
  return grade->plain;
}

void ReadMember(const FormState& state, DesignData& data) {
  ReadLists(state, data);
  ReadDimensions(state, data);
  data.loadCase = state.ComboBox1 + 1;
  data.memberId = state.Edit10;
  const CodeEdition& edition = *data.edition;
  if (auto ftk = edition.Ftk(state.ComboBox2)) data.ftk = *ftk;
  if (data.steel) data.Es = data.steel->Es;
  if (auto ft = edition.Ft(state.ComboBox2)) data.ft = *ft;
  if (auto fy = edition.Fy(state.ComboBox3)) data.fy = *fy;
  data.asTens = IntIn("Edit1", state.Edit1);
  data.asComp = IntIn("Edit14", state.Edit14);
  SetTensionSteelDistance(data, data.asTens);
  data.sectionType = state.ComboBox4 + 1;
  ReadCover(state, data);
  data.position = state.EditPosition;
  // Moments combined from actions are formed before the checks
  // (checks/combination.cpp); the typed fields are not read then.
  data.actions.reset();
  data.combination.reset();
  if (ActionsTyped(state)) data.actions = ReadActions(state);
  data.Mk = data.actions ? 0 : StoreDouble(FloatIn("Edit8", state.Edit8));
  data.Nk = data.actions && data.actions->combinesN ? 0 : StoreDouble(FloatIn("Edit11", state.Edit11));
  if (auto nu = SurfaceNu(state.ComboBox5)) data.nu = *nu;
  // The clause editions take νi from the steel grade (GB 50010-2002 table
  // 8.1.2-2, GB 50010-2010 table 7.1.2-2): 0.7 for plain bars, 1.0 for
  // ribbed ones, whatever the bar-surface list holds; deq below uses it.
  if (const std::optional<bool> plain = PlainBarsOf(state)) {
    data.plainBars = *plain;
    data.nu = *SurfaceNu(*plain ? 0 : 1);
  }
  // The effective length enters the clause editions' eccentric compression
  // only; the established report never reads its field.
  if (!edition.established && data.loadCase == EccentricCompression) {
    data.l0 = StoreDouble(FloatIn("Edit13", state.Edit13));
  }
  ReadDeflectionInputs(state, edition, data);
  ReadCapacityInputs(state, edition, data);
  data.symmetric = !edition.established && data.loadCase == EccentricCompression && state.CheckBoxSymmetric == 1;
  data.typedLimit = ReadTypedLimit(state.EditWLim);

  const int lists[3] = {state.ComboBox6, state.ComboBox7, state.ComboBox8};
  for (int g = 0; g < 3; ++g) {
    const std::optional<BarSpacing> spacing = ReadBarGroup(lists[g], state.barItemText[g], g, data);
    if (!spacing) continue;
    if (auto problem = BarSpacingProblem(g, *spacing, edition)) throw RunTimeError(*problem);
  }

  SteelAreaAndDeq(data);
  ReadCompressionBars(state, data);
  MirrorTensionBars(data);
}

void MirrorTensionBars(DesignData& data) {
  if (!data.symmetric) return;
  data.asComp = data.asTens;
  data.capacityInputs.asCompArea = StoreDouble(data.steelArea);
  // The mirror of the tension bars, whatever compression bars were given.
  data.capacityInputs.barsCompArea.reset();
  data.capacityInputs.barsAndArea = false;
}

void ReadInput(FormState& state, DesignData& data) {
  ReadMember(state, data);
  state.Edit9 = IntToStr(data.As);
}

SketchInputs ReadSketchInputs(const FormState& state, DesignData& data) {
  ReadDimensions(state, data);
  return SketchInputs{state.ComboBox4 + 1, state.Image1Width};
}

void SetTensionSteelDistance(DesignData& data, int32_t as) {
  data.asTens = as;
  data.h0 = Sub32(data.h, data.asTens);
}

long double BarArea(int32_t diameter) {
  const long double d = diameter;
  return kPi * d * d / 4;
}

long double NominalBars(const DesignData& data, int group) {
  return data.barSpacing[group] > 0 ? BarsAcross(data, group) : static_cast<long double>(data.barCount[group]);
}

long double BarsAcross(const DesignData& data, int group) {
  return Div(static_cast<long double>(data.b), static_cast<long double>(data.barSpacing[group]));
}

void SteelAreaAndDeq(DesignData& data) {
  // The established report's steel area takes π as 3.14: the products and the
  // running sum are formed in extended precision and the sum is stored as a
  // double after every group, which decides sums that sit at or next to a
  // half. A spacing group takes ni = b / s bars (not rounded) in place of the
  // count.
  double s = 0;
  for (int g = 0; g < 3; ++g) {
    long double t = data.barSpacing[g] > 0 ? BarsAcross(data, g) * 3.14L : data.barCount[g] * 3.14L;
    t = t * 0.25L;
    t = t * data.barDiameter[g];
    t = t * data.barDiameter[g];
    s = StoreDouble(t + s);
  }
  data.As = RoundInt(s);
  data.steelArea = data.As;
  // The clause editions take As = Σ ni π di² / 4 with π in full, carried
  // unrounded (4Φ25: 1963.495 mm², shown 1963; the 1964 of GB 50010-2010
  // table A.0.1 is 4 × 490.9, its one-bar area rounded first); As holds it to
  // whole mm² as the summaries and --json give it.
  if (data.edition != nullptr && !data.edition->established) {
    long double area = 0;
    for (int g = 0; g < 3; ++g) area += NominalBars(data, g) * BarArea(data.barDiameter[g]);
    data.steelArea = area;
    data.As = RoundInt(area);
  }

  // Equivalent diameter deq = ∑(ni·di²) / ∑(ni·υ·di), GB 50010-2002 eq.
  // 8.1.2-3 and GB 50010-2010 eq. 7.1.2-3; every edition reads it here. A
  // spacing group enters with ni = b / s.
  double p = 0;
  double q = 0;
  for (int g = 0; g < 3; ++g) {
    if (data.barSpacing[g] > 0) {
      const long double n = BarsAcross(data, g);
      const long double d = data.barDiameter[g];
      p = StoreDouble(n * d * d + p);
      q = StoreDouble(n * d * static_cast<long double>(data.nu) + q);
      continue;
    }
    const int32_t m = Mul32(Mul32(data.barDiameter[g], data.barDiameter[g]), data.barCount[g]);
    p = StoreDouble(m + static_cast<long double>(p));
    const int32_t k = Mul32(data.barCount[g], data.barDiameter[g]);
    q = StoreDouble(k * static_cast<long double>(data.nu) + q);
  }
  if (q != 0) data.deq = StoreDouble(p / static_cast<long double>(q));
}

}  // namespace crackcheck
