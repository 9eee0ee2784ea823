// SPDX-License-Identifier: MIT
#include "design/form_items.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "design/code_edition.h"

namespace crackcheck {

const std::vector<std::string>& ConcreteItems() {
  static const std::vector<std::string> items = {"C15", "C20", "C25", "C30", "C35", "C40", "C45",
                                                 "C50", "C55", "C60", "C65", "C70", "C75", "C80"};
  return items;
}

const std::vector<std::string>& SafetyClassItems() {
  static const std::vector<std::string> items{"一级", "二级", "三级"};
  return items;
}

const std::vector<std::string>& SteelItems() {
  static const std::vector<std::string> items = SteelItemsOf(EditionAt(0));
  return items;
}

const std::vector<std::string>& SectionItems() {
  static const std::vector<std::string> items = {"矩形梁", "Ｔ形梁", "倒Ｔ形梁", "工字形梁"};
  return items;
}

const std::vector<std::string>& SurfaceItems() {
  static const std::vector<std::string> items = {"光面钢筋", "带肋钢筋"};
  return items;
}

const std::vector<int32_t>& BarDiameters() {
  static const std::vector<int32_t> diameters = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
  return diameters;
}

std::string BarGroupText(int32_t count, int32_t diameter) {
  return std::to_string(count) + "Φ" + std::to_string(diameter);
}

std::string BarGroupsText(const int32_t* count, const int32_t* diameter) {
  std::string text;
  for (int g = 0; g < 3; ++g) {
    if (count[g] == 0) continue;
    text += (text.empty() ? "" : " + ") + BarGroupText(count[g], diameter[g]);
  }
  return text;
}

std::optional<BarSpacing> ParseBarSpacing(const std::string& text) {
  // Φ (U+03A6) as the lists write it, φ (U+03C6) as an input method gives it,
  // or no letter at all; then the diameter's digits, "@" and the spacing's.
  size_t at = 0;
  for (const char* phi : {"Φ", "φ"}) {
    if (text.compare(0, std::char_traits<char>::length(phi), phi) == 0) at = std::char_traits<char>::length(phi);
  }
  const size_t mark = text.find('@', at);
  if (mark == std::string::npos) return std::nullopt;
  const auto number = [](const std::string& digits, bool sign, int32_t& value) {
    size_t i = sign && !digits.empty() && digits[0] == '-' ? 1 : 0;
    if (i == digits.size() || digits.size() - i > 6) return false;
    int32_t v = 0;
    for (size_t k = i; k < digits.size(); ++k) {
      if (digits[k] < '0' || digits[k] > '9') return false;
      v = v * 10 + (digits[k] - '0');
    }
    value = i == 1 ? -v : v;
    return true;
  };
  BarSpacing bars;
  if (!number(text.substr(at, mark - at), false, bars.diameter)) return std::nullopt;
  if (!number(text.substr(mark + 1), true, bars.spacing)) return std::nullopt;
  return bars;
}

std::optional<BarCount> ParseBarCount(const std::string& text) {
  // Up to three digits, the letter, one or two digits; read in place, for it
  // runs on every bar group of every row of a batch.
  const std::string_view view(text);
  int32_t count = 0;
  size_t at = 0;
  while (at < view.size() && at < 3 && view[at] >= '0' && view[at] <= '9') count = count * 10 + (view[at++] - '0');
  if (at == 0) return std::nullopt;
  size_t letter = 0;
  for (const std::string_view phi : {std::string_view("Φ"), std::string_view("φ"), std::string_view("x"),
                                     std::string_view("X")}) {
    if (view.substr(at, phi.size()) == phi) {
      letter = phi.size();
      break;
    }
  }
  if (letter == 0) return std::nullopt;
  at += letter;
  if (at == view.size() || view.size() - at > 2) return std::nullopt;
  int32_t diameter = 0;
  for (size_t i = at; i < view.size(); ++i) {
    if (view[i] < '0' || view[i] > '9') return std::nullopt;
    diameter = diameter * 10 + (view[i] - '0');
  }
  return BarCount{count, diameter};
}

bool TakesTypedBarCount(const BarCount& bars, const CodeEdition& edition) {
  const std::vector<int32_t>& diameters = BarDiameters();
  return !edition.established && bars.count > kMaxBarsInGroup && bars.count <= kMaxTypedBars &&
         std::find(diameters.begin(), diameters.end(), bars.diameter) != diameters.end();
}

std::string BarSpacingText(int32_t diameter, int32_t spacing) {
  return "Φ" + std::to_string(diameter) + "@" + std::to_string(spacing);
}

const std::vector<std::string>& BarGroupNames() {
  static const std::vector<std::string> names = {"第一种钢筋", "第二种钢筋", "第三种钢筋"};
  return names;
}

std::optional<Message> BarSpacingProblem(int group, const BarSpacing& bars, const CodeEdition& edition) {
  const std::string name = BarGroupNames()[static_cast<size_t>(group)];
  const std::string text = BarSpacingText(bars.diameter, bars.spacing);
  if (edition.established) {
    std::string others;
    for (const CodeEdition& e : CodeEditions()) {
      if (!e.established) others += std::string(others.empty() ? "" : "或") + "“" + e.item + "”";
    }
    return Message(MessageId::SpacingEdition, {name, text, edition.item, others});
  }
  if (bars.spacing <= 0) return Message(MessageId::SpacingNotPositive, {name, text});
  const std::vector<int32_t>& diameters = BarDiameters();
  if (std::find(diameters.begin(), diameters.end(), bars.diameter) == diameters.end()) {
    std::string list;
    for (const int32_t d : diameters) list += (list.empty() ? "" : "、") + std::to_string(d);
    return Message(MessageId::SpacingDiameter, {name, text, std::to_string(bars.diameter), list});
  }
  return std::nullopt;
}

const std::vector<std::string>& BarGroupItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> list = {""};
    for (int32_t count = 1; count <= kMaxBarsInGroup; ++count) {
      for (int32_t d : BarDiameters()) list.push_back(BarGroupText(count, d));
    }
    return list;
  }();
  return items;
}

const std::vector<std::string>& EditionItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> list;
    for (const CodeEdition& edition : CodeEditions()) list.push_back(edition.item);
    return list;
  }();
  return items;
}

const std::vector<std::string>& EnvironmentItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> list;
    for (const EnvironmentClass& environment : EditionAt(0).environments) list.push_back(environment.item);
    return list;
  }();
  return items;
}

std::vector<std::string> EnvironmentItemsOf(const CodeEdition& edition) {
  std::vector<std::string> list;
  for (const EnvironmentClass& environment : edition.environments) list.push_back(environment.item);
  return list;
}

const std::vector<std::string>& MemberTypeItems() {
  static const std::vector<std::string> items = {
      "一般构件",
      "承受吊车荷载但不需作疲劳验算的受弯构件",
      "需作疲劳验算的吊车梁",
      "屋架、托架",
      "屋面梁、托梁",
  };
  return items;
}

const std::vector<std::string>& SupportItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> list;
    for (const SupportCase& c : SupportCases()) list.push_back(c.item);
    return list;
  }();
  return items;
}

const std::vector<std::string>& DeflectionLimitItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> list;
    for (const DeflectionLimitRow& row : DeflectionLimitRows()) list.push_back(row.item);
    return list;
  }();
  return items;
}

const std::vector<std::string>& MemberTypeWords() {
  static const std::vector<std::string> words{"general", "crane", "crane-fatigue", "truss", "roof-beam"};
  return words;
}

const std::vector<std::string>& MemberKindItems() {
  static const std::vector<std::string> items = {"梁", "板", "墙", "地基上的板"};
  return items;
}

const std::vector<std::string>& MemberKindWords() {
  static const std::vector<std::string> words{"beam", "slab", "wall", "ground-slab"};
  return words;
}

std::string MemberNoun(int kind, int32_t loadCase) {
  switch (static_cast<MemberKind>(kind)) {
    case MemberKind::Slab: return "板";
    case MemberKind::GroundSlab: return "地基上的板";
    case MemberKind::Wall: return "墙";
    case MemberKind::Beam: break;
  }
  switch (loadCase) {
    case EccentricCompression: return "柱";
    case AxialTension: return "拉杆";
    case EccentricTension: return "受拉构件";
    default: return "梁";
  }
}

std::string MemberWord(int kind, int32_t loadCase) {
  switch (static_cast<MemberKind>(kind)) {
    case MemberKind::Slab:
    case MemberKind::GroundSlab: return MemberNoun(kind, loadCase) + "（取 1 m 板带）";
    case MemberKind::Wall: return MemberNoun(kind, loadCase) + "（取 1 m 墙带）";
    case MemberKind::Beam: break;
  }
  return MemberNoun(kind, loadCase);
}

const std::vector<SectionPosition>& SectionPositions() {
  static const std::vector<SectionPosition> positions = {
      {"midspan", "跨中"},  {"support", "支座"},     {"cantilever-root", "悬挑根部"},
      {"soil-face", "迎土面"}, {"inner-face", "背土面"},
  };
  return positions;
}

std::string PositionText(const std::string& typed) {
  for (const SectionPosition& position : SectionPositions()) {
    if (typed == position.word) return position.item;
  }
  return typed;
}

bool TensionAtTop(const std::string& position) {
  const std::string text = PositionText(position);
  return text.find("支座") != std::string::npos || text.find("悬挑根部") != std::string::npos;
}

const std::vector<LoadCaseName>& LoadCaseNames() {
  // The list order is not the order of the checks' discussion: item 1 is
  // eccentric compression, item 2 axial tension.
  static const std::vector<LoadCaseName> names = {
      {"受弯", "bending"},
      {"偏心受压", "eccentric-compression"},
      {"轴心受拉", "axial-tension"},
      {"偏心受拉", "eccentric-tension"},
  };
  return names;
}

const std::vector<std::string>& PsiItems() {
  static const std::vector<std::string> items = {"自动", "1.0"};
  return items;
}

}  // namespace crackcheck

#include "design/form_state.h"

namespace crackcheck {

void SelectBarItem(FormState& state, int group, int index) {
  int* const lists[3] = {&state.ComboBox6, &state.ComboBox7, &state.ComboBox8};
  *lists[group] = index;
  const auto& items = BarGroupItems();
  state.barItemText[group] = index >= 0 && index < static_cast<int>(items.size()) ? items[index] : "";
}

void SelectBarText(FormState& state, int group, const std::string& text) {
  const auto& items = BarGroupItems();
  const auto at = std::find(items.begin(), items.end(), text);
  if (at != items.end()) {
    SelectBarItem(state, group, static_cast<int>(at - items.begin()));
    return;
  }
  int* const lists[3] = {&state.ComboBox6, &state.ComboBox7, &state.ComboBox8};
  *lists[group] = -1;
  state.barItemText[group] = text;
}

}  // namespace crackcheck
