// SPDX-License-Identifier: MIT
#include "design/inputs.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "design/actions.h"
#include "design/code_edition.h"
#include "design/form_items.h"
#include "design/read_input.h"
#include "runtime/convert.h"
#include "runtime/echo.h"
#include "runtime/runtime_error.h"

namespace crackcheck {
namespace {

std::string ItemAt(const std::vector<std::string>& items, int index) {
  return index >= 0 && static_cast<size_t>(index) < items.size() ? items[index] : std::string();
}

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// A whole number as input reading converts it, or nothing for a text it
// refuses (the compute names that error in its place).
std::optional<int32_t> IntegerOf(const std::string& text) {
  try {
    return StrToInt(text);
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
}

// A list input: the accepted words for each item, then the item texts.
int PickItem(const std::string& input, const std::string& value, const std::vector<std::string>& words,
             const std::vector<std::string>& items) {
  for (size_t i = 0; i < words.size(); ++i) {
    if (value == words[i]) return static_cast<int>(i);
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (value == items[i]) return static_cast<int>(i);
  }
  std::string allowed;
  const auto add = [&allowed](const std::string& value) { allowed += (allowed.empty() ? "" : ", ") + value; };
  for (const auto& w : words) add(w);
  for (size_t i = 0; i < items.size(); ++i) {
    if (i < words.size() && words[i] == items[i]) continue;
    add(items[i]);
  }
  throw InputError{input, Message(MessageId::NotOneOf, {Echoed(value), allowed})};
}

// The word of list item `index`, the item's text where the list has no words,
// "" outside the list.
std::string WordOf(int index, const std::vector<std::string>& words, const std::vector<std::string>& items) {
  if (index < 0) return "";
  const size_t i = static_cast<size_t>(index);
  if (i < words.size()) return words[i];
  return i < items.size() ? items[i] : "";
}

// A bar group's list item: "" for no bars, an item text such as 3Φ20, or 3x20.
int PickBarItem(const std::string& input, const std::string& value) {
  // Each item under its own text and with x or X for Φ.
  static const std::unordered_map<std::string, int> index = [] {
    std::unordered_map<std::string, int> map;
    const auto& items = BarGroupItems();
    for (size_t i = 0; i < items.size(); ++i) {
      map.emplace(items[i], static_cast<int>(i));
      const size_t phi = items[i].find("Φ");
      if (phi == std::string::npos) continue;
      for (const char* x : {"x", "X"}) {
        map.emplace(std::string(items[i]).replace(phi, std::string("Φ").size(), x), static_cast<int>(i));
      }
    }
    return map;
  }();
  const auto found = index.find(value);
  if (found != index.end()) return found->second;
  std::string diameters;
  for (const int32_t d : BarDiameters()) diameters += (diameters.empty() ? "" : " ") + std::to_string(d);
  throw InputError{input,
                   Message(MessageId::NotABarGroup, {Echoed(value), std::to_string(kMaxBarsInGroup), diameters})};
}

template <class Entry, class Table>
std::vector<std::string> WordsOf(const Table& table) {
  std::vector<std::string> list;
  for (const Entry& entry : table) list.push_back(entry.word);
  return list;
}

const std::vector<std::string>& LoadCaseWords() {
  static const std::vector<std::string> words = WordsOf<LoadCaseName>(LoadCaseNames());
  return words;
}
const std::vector<std::string>& LoadCaseTexts() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> list;
    for (const LoadCaseName& name : LoadCaseNames()) list.push_back(name.item);
    return list;
  }();
  return items;
}
const std::vector<std::string>& EditionWords() {
  static const std::vector<std::string> words = WordsOf<CodeEdition>(CodeEditions());
  return words;
}
// The environment classes of the state's edition: words and items.
size_t EditionIndex(const FormState& s) { return &EditionAt(s.ComboBoxCode) - CodeEditions().data(); }
const std::vector<std::string>& EnvironmentWordsOf(const FormState& s) {
  static const std::vector<std::vector<std::string>> words = [] {
    std::vector<std::vector<std::string>> lists;
    for (const CodeEdition& edition : CodeEditions()) lists.push_back(WordsOf<EnvironmentClass>(edition.environments));
    return lists;
  }();
  return words[EditionIndex(s)];
}
const std::vector<std::string>& EnvironmentItemsOfState(const FormState& s) {
  static const std::vector<std::vector<std::string>> items = [] {
    std::vector<std::vector<std::string>> lists;
    for (const CodeEdition& edition : CodeEditions()) lists.push_back(EnvironmentItemsOf(edition));
    return lists;
  }();
  return items[EditionIndex(s)];
}
const std::vector<std::string>& MeshWords() {
  static const std::vector<std::string> words{"no", "yes"};
  return words;
}
const std::vector<std::string>& MeshItems() {
  static const std::vector<std::string> items{"0", "1"};
  return items;
}
// The structural safety classes (GB 50068-2018 3.2.1): 一级, 二级, 三级.
const std::vector<std::string>& SafetyClassWords() {
  static const std::vector<std::string> words{"1", "2", "3"};
  return words;
}
const std::vector<std::string>& NoWords() {
  static const std::vector<std::string> none;
  return none;
}

// The steel grades of the state's edition.
const std::vector<std::string>& SteelOf(const FormState& s) {
  static const std::vector<std::vector<std::string>> grades = [] {
    std::vector<std::vector<std::string>> lists;
    for (const CodeEdition& edition : CodeEditions()) lists.push_back(SteelItemsOf(edition));
    return lists;
  }();
  return grades[&EditionAt(s.ComboBoxCode) - CodeEditions().data()];
}

// A bar group: "" for no bars, an item text such as 3Φ20, or 3x20; or a
// spacing group Φ12@150 (12@150, φ12@150), kept as Φ12@150 with its list at
// -1 when the state's edition takes it.
void PickBarGroup(FormState& state, int group, const std::string& input, const std::string& value) {
  if (const std::optional<BarSpacing> spacing = ParseBarSpacing(value)) {
    if (auto problem = BarSpacingProblem(group, *spacing, EditionAt(state.ComboBoxCode))) {
      throw InputError{input, *problem};
    }
    SelectBarText(state, group, BarSpacingText(spacing->diameter, spacing->spacing));
    return;
  }
  // More bars than the lists hold (8Φ28), which the clause editions take.
  const CodeEdition& edition = EditionAt(state.ComboBoxCode);
  if (const std::optional<BarCount> bars = edition.established ? std::nullopt : ParseBarCount(value)) {
    if (TakesTypedBarCount(*bars, edition)) {
      SelectBarText(state, group, BarGroupText(bars->count, bars->diameter));
      return;
    }
  }
  SelectBarItem(state, group, PickBarItem(input, value));
}

// The compression bars: "" for none, nΦd (nxd) of up to kMaxTypedBars bars
// of a diameter of the list, or Φd@s across b; kept in the sheets' form.
void PickCompressionBars(FormState& state, const std::string& input, const std::string& value) {
  const auto listed = [](int32_t d) {
    const auto& ds = BarDiameters();
    return std::find(ds.begin(), ds.end(), d) != ds.end();
  };
  if (value.empty()) {
    state.EditBarsComp.clear();
    return;
  }
  if (const std::optional<BarSpacing> spacing = ParseBarSpacing(value);
      spacing && spacing->spacing > 0 && listed(spacing->diameter)) {
    state.EditBarsComp = BarSpacingText(spacing->diameter, spacing->spacing);
    return;
  }
  if (const std::optional<BarCount> bars = ParseBarCount(value);
      bars && bars->count >= 1 && bars->count <= kMaxTypedBars && listed(bars->diameter)) {
    state.EditBarsComp = BarGroupText(bars->count, bars->diameter);
    return;
  }
  std::string diameters;
  for (const int32_t d : BarDiameters()) diameters += (diameters.empty() ? "" : " ") + std::to_string(d);
  throw InputError{input, Message(MessageId::NotABarGroup, {Echoed(value), std::to_string(kMaxTypedBars), diameters})};
}

// The value of bar group `group` as PickBarGroup takes it back.
std::string BarGroupValue(const FormState& state, int group) {
  const int lists[3] = {state.ComboBox6, state.ComboBox7, state.ComboBox8};
  const std::string& text = state.barItemText[group];
  if (lists[group] == -1 && (ParseBarSpacing(text) || ParseBarCount(text))) return text;
  return WordOf(lists[group], NoWords(), BarGroupItems());
}

using Setter = void (*)(FormState&, const std::string& name, const std::string& value);
using Getter = std::string (*)(const FormState&);

struct Input {
  const char* name;
  const char* control;  // the window's control, named as the FormState member
  Setter set;
  Getter get;
};

#define TEXT_INPUT(input, field)                                                  \
  {input, #field, [](FormState& s, const std::string&, const std::string& v) { s.field = v; }, \
   [](const FormState& s) { return s.field; }}
#define LIST_INPUT(input, field, words, items)                                                   \
  {input, #field, [](FormState& s, const std::string& n, const std::string& v) { s.field = PickItem(n, v, words(), items()); }, \
   [](const FormState& s) { return WordOf(s.field, words(), items()); }}
#define BAR_INPUT(input, group, field)                                                                 \
  {input, #field, [](FormState& s, const std::string& n, const std::string& v) { PickBarGroup(s, group, n, v); }, \
   [](const FormState& s) { return BarGroupValue(s, group); }}

const std::vector<std::string>& SectionWords() {
  static const std::vector<std::string> words{"rectangular", "t", "inverted-t", "i"};
  return words;
}
const std::vector<std::string>& SurfaceWords() {
  static const std::vector<std::string> words{"plain", "ribbed"};
  return words;
}
const std::vector<std::string>& PsiWords() {
  static const std::vector<std::string> words{"auto", "1.0"};
  return words;
}

const std::vector<std::string>& SupportWords() {
  static const std::vector<std::string> words = WordsOf<SupportCase>(SupportCases());
  return words;
}
const std::vector<std::string>& DeflectionLimitWords() {
  static const std::vector<std::string> words = WordsOf<DeflectionLimitRow>(DeflectionLimitRows());
  return words;
}

}  // namespace

std::optional<Message> IdProblem(const std::string& id) {
  size_t characters = 0;
  for (const char c : id) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  if (characters <= kMaxIdCharacters) return std::nullopt;
  return Message(MessageId::IdTooLong, {std::to_string(characters), std::to_string(kMaxIdCharacters)});
}

namespace {
// The use of a variable action: one of its words or items, "" for none.
#define USE_INPUT(input, field)                                                                          \
  {input, #field,                                                                                        \
   [](FormState& s, const std::string& n, const std::string& v) {                                        \
     s.field = v.empty() ? -1 : PickItem(n, v, VariableActionWords(), VariableActionItems());            \
   },                                                                                                    \
   [](const FormState& s) { return WordOf(s.field, VariableActionWords(), VariableActionItems()); }}

const Input kInputs[] = {
    {"id", "Edit10",
     [](FormState& s, const std::string& n, const std::string& v) {
       if (auto problem = IdProblem(v)) throw InputError(n, std::move(*problem));
       s.Edit10 = v;
     },
     [](const FormState& s) { return s.Edit10; }},
    LIST_INPUT("load-case", ComboBox1, LoadCaseWords, LoadCaseTexts),
    LIST_INPUT("concrete", ComboBox2, NoWords, ConcreteItems),
    // The steel grades are the edition's; ApplyInputs sets the edition first.
    // A grade the edition no longer admits is refused with its article.
    {"steel", "ComboBox3",
     [](FormState& s, const std::string& n, const std::string& v) {
       if (const auto refusal = SteelRefusal(EditionAt(s.ComboBoxCode), v)) throw InputError(n, refusal->message);
       s.ComboBox3 = PickItem(n, v, {}, SteelOf(s));
     },
     [](const FormState& s) { return WordOf(s.ComboBox3, NoWords(), SteelOf(s)); }},
    LIST_INPUT("section", ComboBox4, SectionWords, SectionItems),
    LIST_INPUT("surface", ComboBox5, SurfaceWords, SurfaceItems),
    BAR_INPUT("bars1", 0, ComboBox6),
    BAR_INPUT("bars2", 1, ComboBox7),
    BAR_INPUT("bars3", 2, ComboBox8),
    LIST_INPUT("psi", ComboBox9, PsiWords, PsiItems),
    TEXT_INPUT("as", Edit1),
    TEXT_INPUT("as-comp", Edit14),
    TEXT_INPUT("b", Edit2),
    TEXT_INPUT("h", Edit3),
    TEXT_INPUT("bf-top", Edit4),
    TEXT_INPUT("hf-top", Edit5),
    TEXT_INPUT("bf-bottom", Edit6),
    TEXT_INPUT("hf-bottom", Edit7),
    TEXT_INPUT("mk", Edit8),
    TEXT_INPUT("nk", Edit11),
    TEXT_INPUT("cover", Edit12),
    TEXT_INPUT("length", Edit13),
    LIST_INPUT("code", ComboBoxCode, EditionWords, EditionItems),
    // The classes are the edition's; ApplyInputs sets the edition first.
    {"environment", "ComboBoxEnvironment",
     [](FormState& s, const std::string& n, const std::string& v) {
       s.ComboBoxEnvironment = PickItem(n, v, EnvironmentWordsOf(s), EnvironmentItemsOfState(s));
     },
     [](const FormState& s) { return WordOf(s.ComboBoxEnvironment, EnvironmentWordsOf(s), EnvironmentItemsOfState(s)); }},
    TEXT_INPUT("wlim", EditWLim),
    LIST_INPUT("member-type", ComboBoxMemberType, MemberTypeWords, MemberTypeItems),
    LIST_INPUT("surface-mesh", CheckBoxMesh, MeshWords, MeshItems),
    // The deflection check (clause editions, bending).
    LIST_INPUT("deflection", CheckBoxDeflection, MeshWords, MeshItems),
    LIST_INPUT("support", ComboBoxSupport, SupportWords, SupportItems),
    TEXT_INPUT("deflection-coefficient", EditDeflectionCoefficient),
    TEXT_INPUT("as-comp-area", EditAsCompArea),
    TEXT_INPUT("mq", EditMq),
    LIST_INPUT("deflection-limit", ComboBoxDeflectionLimit, DeflectionLimitWords, DeflectionLimitItems),
    TEXT_INPUT("camber", EditCamber),
    LIST_INPUT("kind", ComboBoxKind, MemberKindWords, MemberKindItems),
    // The normal-section flexural capacity (clause editions, bending).
    LIST_INPUT("capacity", CheckBoxCapacity, MeshWords, MeshItems),
    TEXT_INPUT("md", EditMd),
    TEXT_INPUT("nd", EditNd),
    TEXT_INPUT("m1-ratio", EditM1Ratio),
    {"bars-comp", "EditBarsComp",
     [](FormState& s, const std::string& n, const std::string& v) { PickCompressionBars(s, n, v); },
     [](const FormState& s) { return s.EditBarsComp; }},
    LIST_INPUT("safety-class", ComboBoxSafetyClass, SafetyClassWords, SafetyClassItems),
    // Symmetric bars of a column: As′ = As at as′ = as.
    LIST_INPUT("symmetric", CheckBoxSymmetric, MeshWords, MeshItems),
    // Where the section lies; a word of SectionPositions() is kept as its item.
    {"position", "EditPosition",
     [](FormState& s, const std::string&, const std::string& v) { s.EditPosition = PositionText(v); },
     [](const FormState& s) { return s.EditPosition; }},
    // The concrete cover to the outermost bar and that bar's diameter, from
    // which cs follows (GB 50010-2010 8.2.1).
    TEXT_INPUT("c", EditCoverC),
    TEXT_INPUT("stirrup", EditStirrup),
    // The actions GB 55001-2021 combines into Mk, Mq (Nk, Nq).
    TEXT_INPUT("mgk", EditMGk),
    TEXT_INPUT("ngk", EditNGk),
    TEXT_INPUT("mqk", EditMQk),
    TEXT_INPUT("nqk", EditNQk),
    USE_INPUT("use", ComboBoxUse),
    TEXT_INPUT("mqk2", EditMQk2),
    TEXT_INPUT("nqk2", EditNQk2),
    USE_INPUT("use2", ComboBoxUse2),
    TEXT_INPUT("psi-c", EditPsiC),
    TEXT_INPUT("psi-q", EditPsiQ),
    TEXT_INPUT("psi-c2", EditPsiC2),
    TEXT_INPUT("psi-q2", EditPsiQ2),
    LIST_INPUT("working-life", ComboBoxWorkingLife, WorkingLifeWords, WorkingLifeWords),
};

#undef TEXT_INPUT
#undef LIST_INPUT
#undef BAR_INPUT
#undef USE_INPUT

}  // namespace

const std::vector<std::string>& InputNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const auto& input : kInputs) list.push_back(input.name);
    return list;
  }();
  return names;
}

int FindInput(const std::string& name) {
  const auto& names = InputNames();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

void ApplyInput(FormState& state, int index, const std::string& value) {
  kInputs[index].set(state, kInputs[index].name, value);
}

void ApplyInputs(FormState& state, const std::vector<int>& inputs, const std::vector<std::string>& values) {
  // The edition decides which steel grades there are, so it goes first.
  static const int code = FindInput("code");
  const auto apply = [&](size_t i) {
    try {
      ApplyInput(state, inputs[i], values[i]);
    } catch (InputError& e) {
      e.position = i;
      throw;
    }
  };
  for (size_t i = 0; i < inputs.size(); ++i) {
    if (inputs[i] == code) apply(i);
  }
  for (size_t i = 0; i < inputs.size(); ++i) {
    if (inputs[i] != code) apply(i);
  }
  // An edition that refuses the form's concrete starts with its own.
  static const int concrete = FindInput("concrete");
  const int defaultConcrete = EditionAt(state.ComboBoxCode).defaultConcrete;
  if (defaultConcrete >= 0 && std::find(inputs.begin(), inputs.end(), concrete) == inputs.end()) {
    state.ComboBox2 = defaultConcrete;
  }
  // A slab or a wall is checked on a one-metre strip: b is 1000 mm unless
  // it was given.
  static const int kind = FindInput("kind");
  static const int b = FindInput("b");
  const bool kindGiven = std::find(inputs.begin(), inputs.end(), kind) != inputs.end();
  const bool bGiven = std::find(inputs.begin(), inputs.end(), b) != inputs.end();
  if (kindGiven && !bGiven && state.ComboBoxKind != static_cast<int>(MemberKind::Beam)) state.Edit2 = kStripWidth;
  // Moments combined from actions replace the typed ones, which are then
  // left empty (and the force where it is combined too).
  if (ActionsTyped(state)) {
    state.Edit8.clear();
    state.EditMq.clear();
    if (!state.EditNGk.empty() || !state.EditNQk.empty() || !state.EditNQk2.empty()) state.Edit11.clear();
  }
}

bool IsWrittenWhenGiven(int index) {
  static const int first = FindInput("position");
  static const int last = FindInput("stirrup");
  return index >= first && index <= last;
}

bool IsActionInput(int index) {
  static const int first = FindInput("mgk");
  static const int last = FindInput("working-life");
  return index >= first && index <= last;
}

void CheckSurfaceAgainstGrade(const FormState& state, const std::vector<int>& inputs) {
  static const int surface = FindInput("surface");
  const std::optional<bool> plainGrade = PlainBarsOf(state);
  if (!plainGrade) return;
  for (size_t i = 0; i < inputs.size(); ++i) {
    if (inputs[i] != surface) continue;
    const bool plain = state.ComboBox5 == 0;
    if (plain == *plainGrade) continue;
    const CodeEdition& edition = EditionAt(state.ComboBoxCode);
    InputError e("surface", Message(MessageId::SurfaceContradictsGrade,
                                    {SurfaceWords()[plain ? 0 : 1], edition.steel[state.ComboBox3].name,
                                     Message(*plainGrade ? MessageId::PlainBars : MessageId::RibbedBars),
                                     edition.word, edition.item}));
    e.position = i;
    throw e;
  }
}

void CheckClauseOnlyInputs(const FormState& state) {
  const CodeEdition& edition = EditionAt(state.ComboBoxCode);
  if (state.CheckBoxMesh == 1 && !(edition.meshFactor > 0)) {
    InputError e("surface-mesh", Message(MessageId::MeshNotInEdition, {edition.word, edition.item}));
    e.position = static_cast<size_t>(-1);
    throw e;
  }
  // The notes' factors only where the clauses give them: the mesh for beams
  // whose cover exceeds 50 mm (GB 50010-2010 7.1.2 note 2 and 9.2.15), the
  // crane factor for the flexural beams that carry cranes (note 1).
  const bool beam = state.ComboBoxKind == static_cast<int>(MemberKind::Beam);
  // The kind's word and item, named only by a refusal.
  const auto kind = [&state] { return ItemAt(MemberKindWords(), state.ComboBoxKind); };
  const auto kindItem = [&state] { return ItemAt(MemberKindItems(), state.ComboBoxKind); };
  if (state.CheckBoxMesh == 1 && !beam) {
    InputError e("surface-mesh", Message(MessageId::MeshNotForKind, {kind(), kindItem()}));
    e.position = static_cast<size_t>(-1);
    throw e;
  }
  if (state.CheckBoxMesh == 1) {
    // 9.2.15 speaks of the concrete cover: c where it is typed, else cs.
    const std::string& typed = Blank(state.EditCoverC) ? state.Edit12 : state.EditCoverC;
    if (const std::optional<int32_t> cover = IntegerOf(typed); cover && !(*cover > 50)) {
      InputError e("surface-mesh",
                   Message(MessageId::MeshCoverOption, {typed, Blank(state.EditCoverC) ? "--cover" : "--c"}));
      e.position = static_cast<size_t>(-1);
      throw e;
    }
  }
  if (state.ComboBoxMemberType == static_cast<int>(MemberType::Crane) && !beam && !edition.established) {
    InputError e("member-type", Message(MessageId::CraneNotForKind, {kind(), kindItem()}));
    e.position = static_cast<size_t>(-1);
    throw e;
  }
  if (state.CheckBoxDeflection == 1 && !edition.deflection) {
    InputError e("deflection", Message(MessageId::DeflectionNotInEdition, {edition.word, edition.item}));
    e.position = static_cast<size_t>(-1);
    throw e;
  }
  if (state.CheckBoxCapacity == 1 && !edition.capacity) {
    InputError e("capacity", Message(MessageId::CapacityNotInEdition, {edition.word, edition.item}));
    e.position = static_cast<size_t>(-1);
    throw e;
  }
  if (state.CheckBoxSymmetric == 1 && edition.established) {
    InputError e("symmetric", Message(MessageId::SymmetricNotInEdition, {edition.word, edition.item}));
    e.position = static_cast<size_t>(-1);
    throw e;
  }
  if (state.CheckBoxSymmetric == 1 && state.ComboBox1 + 1 != EccentricCompression) {
    InputError e("symmetric", Message(MessageId::SymmetricNotInCompression,
                                      {ItemAt(LoadCaseWords(), state.ComboBox1), ItemAt(LoadCaseTexts(), state.ComboBox1)}));
    e.position = static_cast<size_t>(-1);
    throw e;
  }
  if (state.CheckBoxCapacity == 1 && state.ComboBox1 + 1 != Bending && !edition.axialCapacity) {
    InputError e("capacity", Message(MessageId::CapacityNotInBending, {ItemAt(LoadCaseWords(), state.ComboBox1),
                                                                       ItemAt(LoadCaseTexts(), state.ComboBox1)}));
    e.position = static_cast<size_t>(-1);
    throw e;
  }
  if (state.ComboBoxKind != 0 && edition.established) {
    InputError e("kind", Message(MessageId::KindNotInEdition, {edition.word, edition.item}));
    e.position = static_cast<size_t>(-1);
    throw e;
  }
  // The concrete the edition refuses, alone or with the chosen steel.
  const auto& concrete = ConcreteItems();
  if (state.ComboBox2 >= 0 && state.ComboBox2 < static_cast<int>(concrete.size())) {
    const bool steelListed = state.ComboBox3 >= 0 && state.ComboBox3 < static_cast<int>(edition.steel.size());
    const SteelGrade* steel = steelListed ? &edition.steel[static_cast<size_t>(state.ComboBox3)] : nullptr;
    if (const auto refusal = ConcreteRefusal(edition, concrete[static_cast<size_t>(state.ComboBox2)], steel)) {
      InputError e(refusal->input, refusal->message);
      e.position = static_cast<size_t>(-1);
      throw e;
    }
  }
  if (state.ComboBoxMemberType != 0 && edition.established) {
    InputError e("member-type", Message(MessageId::MemberTypeNotInEdition, {edition.word, edition.item}));
    e.position = static_cast<size_t>(-1);
    throw e;
  }
}

namespace {

bool Typed(const std::vector<int>& inputs, const char* name) {
  const int index = FindInput(name);
  return std::find(inputs.begin(), inputs.end(), index) != inputs.end();
}

InputError ActionError(const char* input, Message why) {
  InputError e(input, std::move(why));
  e.position = static_cast<size_t>(-1);
  return e;
}

}  // namespace

void CopyActions(const FormState& from, FormState& to) {
  for (int i = 0; i < static_cast<int>(std::size(kInputs)); ++i) {
    if (IsActionInput(i)) ApplyInput(to, i, InputValue(from, i));
  }
}

void CheckActionInputs(const FormState& state, const std::vector<int>& inputs) {
  // A combined value typed beside the actions it would come from, whether
  // these are typed too or come from a member file: the typed value would not
  // be read.
  const bool forces = !Blank(state.EditNGk) || !Blank(state.EditNQk) || !Blank(state.EditNQk2);
  const char* moment = !Blank(state.EditMGk) ? "--mgk" : "--mqk";
  const char* force = !Blank(state.EditNGk) ? "--ngk" : "--nqk";
  const struct {
    const char* combined;
    bool actions;
    const char* action;
  } pairs[] = {{"mk", ActionsTyped(state), moment}, {"mq", ActionsTyped(state), moment}, {"nk", forces, force}};
  for (const auto& pair : pairs) {
    if (pair.actions && Typed(inputs, pair.combined)) {
      throw ActionError(pair.action + 2, Message(MessageId::CombinedAndActions,
                                                 {std::string("--") + pair.combined, pair.action}));
    }
  }
  const bool q1 = !Blank(state.EditMQk) || !Blank(state.EditNQk);
  const bool q2 = !Blank(state.EditMQk2) || !Blank(state.EditNQk2);
  const bool g = !Blank(state.EditMGk) || !Blank(state.EditNGk);
  if (q1 && state.ComboBoxUse < 0) {
    throw ActionError("mqk", Message(MessageId::ActionNeedsInput, {"--mqk", "--use"}));
  }
  if (q2 && state.ComboBoxUse2 < 0) {
    throw ActionError("mqk2", Message(MessageId::ActionNeedsInput, {"--mqk2", "--use2"}));
  }
  if (q2 && !q1) throw ActionError("mqk2", Message(MessageId::ActionNeedsInput, {"--mqk2", "--mqk"}));
  if (!g && !q1) return;
  // A custom use takes its ψc and ψq typed.
  const auto& kinds = VariableActionKinds();
  const auto custom = [&](int item) { return item >= 0 && kinds[static_cast<size_t>(item)].custom; };
  const struct {
    bool need;
    const std::string& text;
    const char* input;
    const char* use;
  } psis[] = {{custom(state.ComboBoxUse), state.EditPsiC, "psi-c", "--use custom"},
              {custom(state.ComboBoxUse), state.EditPsiQ, "psi-q", "--use custom"},
              {custom(state.ComboBoxUse2), state.EditPsiC2, "psi-c2", "--use2 custom"},
              {custom(state.ComboBoxUse2), state.EditPsiQ2, "psi-q2", "--use2 custom"}};
  for (const auto& psi : psis) {
    if (psi.need && Blank(psi.text)) {
      throw ActionError(psi.input, Message(MessageId::ActionNeedsInput, {psi.use, std::string("--") + psi.input}));
    }
  }
}

void CheckCoverInputs(const FormState& state, const std::vector<int>& inputs) {
  const bool c = !Blank(state.EditCoverC);
  const bool stirrup = !Blank(state.EditStirrup);
  if (c && Typed(inputs, "cover")) throw ActionError("c", Message(MessageId::CoverAndConcreteCover));
  if (stirrup && !c) throw ActionError("stirrup", Message(MessageId::ActionNeedsInput, {"--stirrup", "--c"}));
  if (!c) return;
  const CodeEdition& edition = EditionAt(state.ComboBoxCode);
  if (std::string(edition.coverSymbol) == "c") {
    throw ActionError("c", Message(MessageId::ConcreteCoverInEdition, {edition.word, edition.item}));
  }
  if (!stirrup && state.ComboBoxKind == static_cast<int>(MemberKind::Beam)) {
    throw ActionError("c", Message(MessageId::ActionNeedsInput, {"--c", "--stirrup"}));
  }
}

std::string InputValue(const FormState& state, int index) { return kInputs[index].get(state); }

const char* InputControl(int index) { return kInputs[index].control; }

std::vector<std::string> InputValues(const FormState& state) {
  std::vector<std::string> values;
  for (const auto& input : kInputs) values.push_back(input.get(state));
  return values;
}

}  // namespace crackcheck
