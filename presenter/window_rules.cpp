// SPDX-License-Identifier: MIT
#include "presenter/window_rules.h"

#include <algorithm>

#include "checks/clause_report.h"
#include "design/design_data.h"
#include "design/form_items.h"
#include "design/inputs.h"
#include "design/section.h"
#include "presenter/window_texts.h"
#include "runtime/format.h"

namespace crackcheck {

FlangeFields FlangeFieldsOf(int sectionItem) {
  FlangeFields fields;
  if (const auto flanges = FlangesOf(sectionItem + 1)) {
    fields.known = true;
    fields.top = flanges->top;
    fields.bottom = flanges->bottom;
  }
  return fields;
}

ListChoice SteelListAfter(const CodeEdition& edition, const std::vector<std::string>& shown, int shownIndex) {
  ListChoice choice;
  choice.items = SteelItemsOf(edition);
  choice.changed = choice.items != shown;
  if (!choice.changed) {
    choice.index = shownIndex;
    return choice;
  }
  const int count = static_cast<int>(choice.items.size());
  const bool hadItem = shownIndex >= 0 && shownIndex < static_cast<int>(shown.size());
  const auto same = hadItem ? std::find(choice.items.begin(), choice.items.end(), shown[shownIndex])
                            : choice.items.end();
  if (same != choice.items.end()) {
    choice.index = static_cast<int>(same - choice.items.begin());
  } else if (hadItem && SteelRefusal(edition, shown[static_cast<size_t>(shownIndex)])) {
    choice.items.push_back(shown[static_cast<size_t>(shownIndex)]);
    choice.index = count;
  } else if (shownIndex >= 0 && shownIndex < count) {
    choice.index = shownIndex;
  } else {
    choice.index = std::min(1, count - 1);
  }
  return choice;
}

ConcreteList ConcreteListFor(const CodeEdition& edition, int keep) {
  const std::vector<std::string>& all = ConcreteItems();
  ConcreteList list;
  if (edition.lowestConcrete > 0) {
    const auto lowest = std::find(all.begin(), all.end(), "C" + std::to_string(edition.lowestConcrete));
    if (lowest != all.end()) list.first = static_cast<int>(lowest - all.begin());
  }
  if (keep >= 0 && keep < list.first) list.first = keep;
  list.items.assign(all.begin() + list.first, all.end());
  return list;
}

ListChoice EnvironmentListAfter(const CodeEdition& edition, const CodeEdition* shown, int shownIndex) {
  ListChoice choice;
  choice.items = EnvironmentItemsOf(edition);
  choice.changed = shown == nullptr || EnvironmentItemsOf(*shown) != choice.items;
  const int count = static_cast<int>(choice.items.size());
  if (!choice.changed) {
    choice.index = shownIndex;
    return choice;
  }
  const bool had = shown != nullptr && shownIndex >= 0 && shownIndex < static_cast<int>(shown->environments.size());
  const std::string word = had ? shown->environments[shownIndex].word : "";
  const auto find = [&edition](const std::string& w) {
    for (size_t i = 0; i < edition.environments.size(); ++i) {
      if (w == edition.environments[i].word) return static_cast<int>(i);
    }
    return -1;
  };
  int index = find(word);
  if (index < 0 && (word == "3a" || word == "3b")) index = find("3");
  if (index < 0 && word == "3") index = find("3a");
  if (index < 0) index = std::clamp(shownIndex, 0, std::max(0, count - 1));
  choice.index = index;
  return choice;
}

DeflectionControls DeflectionControlsOf(const FormState& state) {
  const CodeEdition& edition = EditionAt(state.ComboBoxCode);
  DeflectionControls c;
  c.box = edition.deflection;
  c.shown = c.box && state.CheckBoxDeflection == 1;
  c.mq = c.shown && edition.longTermStiffness == LongTermStiffness::CharacteristicWithMq;
  return c;
}

const std::vector<const char*>& DeflectionRowControls() {
  static const std::vector<const char*> controls = {"ComboBoxSupport", "EditDeflectionCoefficient", "EditMq",
                                                    "ComboBoxDeflectionLimit", "EditCamber"};
  return controls;
}

CapacityControls CapacityControlsOf(const FormState& state) {
  const CodeEdition& edition = EditionAt(state.ComboBoxCode);
  CapacityControls c;
  c.box = edition.capacity && !edition.established;
  c.shown = c.box && state.CheckBoxCapacity == 1;
  const int loadCase = state.ComboBox1 + 1;
  c.md = c.shown && loadCase != AxialTension;
  c.nd = c.shown && loadCase != Bending;
  c.m1Ratio = c.shown && loadCase == EccentricCompression;
  c.asComp = c.shown || DeflectionControlsOf(state).shown;
  return c;
}

std::string DeflectionStatus(const DeflectionResult& deflection) {
  const int digits = DeflectionDigits(deflection.f, deflection.fLim);
  return "　f ＝ " + FormatFixed(deflection.f, 0, digits) + " mm，flim ＝ " + FormatFixed(deflection.fLim, 0, 1) + " mm";
}

bool LoadCaseReads(const std::string& control, const FormState& state) {
  if (EditionAt(state.ComboBoxCode).established) return true;
  const int loadCase = state.ComboBox1 + 1;
  if (control == "Edit11") return loadCase != Bending;
  if (control == "Edit8") return loadCase != AxialTension;
  if (control == "Edit13") {
    return loadCase == EccentricCompression || (loadCase == Bending && DeflectionControlsOf(state).shown);
  }
  return true;
}

const std::vector<const char*>& CapacityRowControls() {
  static const std::vector<const char*> controls = {"EditMd", "EditNd", "EditM1Ratio", "EditBarsComp",
                                                    "ComboBoxSafetyClass"};
  return controls;
}

std::string StripCaptionOf(const std::string& control) {
  static const std::pair<const char*, const char*> captions[] = {
      {"EditWLim", texts::kWLimCaption},
      {"ComboBoxSupport", texts::kSupportCaption},
      {"EditDeflectionCoefficient", texts::kCoefficientCaption},
      {"EditAsCompArea", texts::kAsCompAreaCaption},
      {"EditMq", texts::kMqCaption},
      {"ComboBoxDeflectionLimit", texts::kDeflectionLimitCaption},
      {"EditCamber", texts::kCamberCaption},
      {"EditMd", texts::kDesignMomentCaption},
      {"EditNd", texts::kDesignForceCaption},
      {"EditM1Ratio", texts::kM1RatioCaption},
      {"EditBarsComp", texts::kBarsCompCaption},
      {"ComboBoxSafetyClass", texts::kSafetyClassCaption},
  };
  for (const auto& [name, caption] : captions) {
    if (control == name) return caption;
  }
  return std::string();
}

std::string WLimPlaceholder(const FormState& state) {
  const CodeEdition& edition = EditionAt(state.ComboBoxCode);
  const auto& classes = edition.environments;
  const int item = state.ComboBoxEnvironment;
  if (item < 0 || item >= static_cast<int>(classes.size())) return std::string();
  const int type = state.ComboBoxMemberType;
  const MemberType memberType = type >= 0 && type <= static_cast<int>(MemberType::RoofBeam)
                                    ? static_cast<MemberType>(type)
                                    : MemberType::General;
  return FormatFixed(ClassLimit(edition, classes[item], memberType, state.ComboBox1 + 1), 0, 2);
}

std::vector<std::string> ReportedInputs(const FormState& state) {
  std::vector<std::string> values = InputValues(state);
  // The effective length enters the clause editions' eccentric compression
  // (the moment magnifier ηs) and, as the span, the deflection of a member in
  // bending; no other report reads it. The deflection's other inputs count
  // only where its check runs.
  const CodeEdition& edition = EditionAt(state.ComboBoxCode);
  const bool deflection = edition.deflection && state.CheckBoxDeflection == 1 && state.ComboBox1 + 1 == Bending;
  const bool readsLength = !edition.established && (state.ComboBox1 + 1 == EccentricCompression || deflection);
  if (!readsLength) values[FindInput("length")].clear();
  if (!deflection) {
    for (const char* input : {"support", "deflection-coefficient", "as-comp-area", "mq", "deflection-limit", "camber"}) {
      values[FindInput(input)].clear();
    }
  }
  return values;
}

void ReportFreshness::Computed(const FormState& state) {
  hasReport_ = true;
  reported_ = ReportedInputs(state);
}

bool ReportFreshness::IsStale(const FormState& now) const {
  return hasReport_ && ReportedInputs(now) != reported_;
}

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool IsSeparator(char32_t c) { return c == U'x' || c == U'X' || c == U'*' || c == U'×' || c == U'Φ' || c == U'φ'; }

std::string DigitsOf(const std::string& text) {
  std::string digits;
  for (const char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

std::string DigitsOf(const std::u32string& text) {
  std::string digits;
  for (const char32_t c : text) {
    if (IsDigit(c)) digits += static_cast<char>(c);
  }
  return digits;
}

// Whether `digits` are exactly those of one of `items`.
bool IsWholeGroup(const std::vector<std::string>& items, const std::string& digits) {
  if (digits.empty()) return false;
  return std::any_of(items.begin(), items.end(), [&digits](const std::string& item) { return DigitsOf(item) == digits; });
}

}  // namespace

int BarGroupSearch::Find(const std::vector<std::string>& items, const std::string& digits) {
  if (digits.empty()) return kNoMatch;
  int prefix = kNoMatch;
  for (size_t row = 0; row < items.size(); ++row) {
    const std::string item = DigitsOf(items[row]);
    if (item == digits) return static_cast<int>(row);
    if (prefix < 0 && item.compare(0, digits.size(), digits) == 0) prefix = static_cast<int>(row);
  }
  return prefix;
}

const std::vector<std::string>& EditionListItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> list;
    for (const CodeEdition& e : CodeEditions()) {
      list.push_back(*e.superseded ? std::string(e.item) + "　" + e.superseded : std::string(e.item));
    }
    return list;
  }();
  return items;
}

std::optional<std::string> StripWidthFor(int kindItem, const std::string& b) {
  if (kindItem <= static_cast<int>(MemberKind::Beam) || kindItem > static_cast<int>(MemberKind::GroundSlab)) {
    return std::nullopt;
  }
  if (b != FormState{}.Edit2) return std::nullopt;
  return std::string(kStripWidth);
}

std::optional<std::string> BarGroupSearch::SpacingStart(char32_t c) {
  if (c != U'@') return std::nullopt;
  // The diameter is what follows the last separator: Φ10@ is Φ10.
  size_t from = 0;
  for (size_t i = 0; i < run_.size(); ++i) {
    if (IsSeparator(run_[i])) from = i + 1;
  }
  const std::string digits = DigitsOf(run_.substr(from));
  Reset();
  if (digits.empty()) return std::nullopt;
  return digits + "@";
}

void BarGroupSearch::Reset() {
  typed_.clear();
  run_.clear();
}

int BarGroupSearch::Key(char32_t c, bool continues, const std::vector<std::string>& items) {
  if (!IsDigit(c) && !IsSeparator(c)) {
    Reset();
    return kNotTaken;
  }
  // A pause after a whole group (3Φ20 by 3, 2, 0) begins another; a pause
  // within a number (1, then 0 a second later) goes on with it.
  if (!continues && IsWholeGroup(items, DigitsOf(run_))) run_.clear();
  run_ += c;
  if (!continues) typed_.clear();
  typed_ += c;
  int row = Find(items, DigitsOf(typed_));
  if (row < 0 && typed_.size() > 1) {
    typed_ = std::u32string(1, c);
    row = Find(items, DigitsOf(typed_));
  }
  return row;
}

}  // namespace crackcheck
