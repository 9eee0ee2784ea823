// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/messages.h"

namespace crackcheck {

struct CodeEdition;

// The item lists of the window's drop-down lists, in order, as UTF-8.
const std::vector<std::string>& ConcreteItems();   // ComboBox2
const std::vector<std::string>& SteelItems();      // ComboBox3, the 2002 grades
const std::vector<std::string>& SectionItems();    // ComboBox4
const std::vector<std::string>& SurfaceItems();    // ComboBox5
const std::vector<std::string>& BarGroupItems();   // ComboBox6, 7, 8: "", "1Φ6" … "6Φ40"
const std::vector<std::string>& PsiItems();        // ComboBox9
const std::vector<std::string>& EditionItems();    // ComboBoxCode
const std::vector<std::string>& EnvironmentItems();  // ComboBoxEnvironment, the established list
const std::vector<std::string>& MemberTypeItems();   // ComboBoxMemberType, MemberType order
const std::vector<std::string>& MemberTypeWords();   // their command-line words: general, crane …
const std::vector<std::string>& SupportItems();      // ComboBoxSupport, SupportCases() order
const std::vector<std::string>& DeflectionLimitItems();  // ComboBoxDeflectionLimit, DeflectionLimitRows() order
const std::vector<std::string>& SafetyClassItems();  // ComboBoxSafetyClass: 一级, 二级, 三级 (GB 50068-2018 3.2.1)
const std::vector<std::string>& MemberKindItems();   // ComboBoxKind, MemberKind order: 梁, 板, 墙, 地基上的板
const std::vector<std::string>& MemberKindWords();   // their command-line words: beam, slab, wall, ground-slab

// The member as a sheet and the book name it, by its kind and load case: a
// beam-kind member is a 梁 in bending, a 柱 in eccentric compression, a 拉杆
// in axial tension and a 受拉构件 in eccentric tension; a slab or a wall
// says its strip ("板（取 1 m 板带）", "墙（取 1 m 墙带）"), whatever its load
// case. `loadCase` is 1 to 4 (LoadCase).
std::string MemberWord(int kind, int32_t loadCase);
// The same without the strip: 梁, 柱, 拉杆, 受拉构件, 板, 墙, 地基上的板.
std::string MemberNoun(int kind, int32_t loadCase);

// The positions of a member's section (the 位置 field): 跨中, 支座, 悬挑根部,
// 迎土面, 背土面, with their command-line words; the field takes free text
// too.
struct SectionPosition {
  const char* word;
  const char* item;
};
const std::vector<SectionPosition>& SectionPositions();
// The position as typed, its word replaced by the item ("support" → "支座").
std::string PositionText(const std::string& typed);
// Whether a section at `position` (as PositionText gives it) has its tension
// face at the top: a support section or the root of a cantilever, whose
// moment is negative.
bool TensionAtTop(const std::string& position);

// The environment list of an edition.
std::vector<std::string> EnvironmentItemsOf(const CodeEdition& edition);

// The bar diameters of the bar lists in mm, smallest first, and the most bars
// of one group: the bar lists hold 1 to 6 bars of each diameter.
const std::vector<int32_t>& BarDiameters();
inline constexpr int32_t kMaxBarsInGroup = 6;

// "3Φ20": one group of bars as the bar lists and the reports write it.
std::string BarGroupText(int32_t count, int32_t diameter);

// A bar group given by its spacing across the width b: "Φ12@150", also typed
// as "12@150" or "φ12@150". The diameter and the spacing in mm as typed (a
// spacing may be 0 or negative here; BarSpacingProblem refuses it).
struct BarSpacing {
  int32_t diameter = 0;
  int32_t spacing = 0;
};

// The spacing form of `text`, or nothing for any other text (a list item, "").
std::optional<BarSpacing> ParseBarSpacing(const std::string& text);

// A group of more bars than the lists hold, typed as the lists write a group:
// "8Φ28" (also 8x28, 8φ28); the clause editions take up to kMaxTypedBars
// bars of a diameter of BarDiameters(), the established report only its list
// items. The count and diameter as typed, or nothing for any other text.
struct BarCount {
  int32_t count = 0;
  int32_t diameter = 0;
};
inline constexpr int32_t kMaxTypedBars = 99;
std::optional<BarCount> ParseBarCount(const std::string& text);

// Whether `edition` takes the typed group `bars` beyond the lists: a clause
// edition, a count above kMaxBarsInGroup up to kMaxTypedBars, a diameter of
// the list.
bool TakesTypedBarCount(const BarCount& bars, const CodeEdition& edition);

// "Φ12@150": a spacing group as the bar lists and the sheets write it.
std::string BarSpacingText(int32_t diameter, int32_t spacing);

// The captions of the three bar lists, "第一种钢筋" …, that messages name.
const std::vector<std::string>& BarGroupNames();

// Why the spacing group `bars` of bar list `group` (0 to 2) is refused in
// `edition`, naming the list and the group: a spacing of 0 or less, a diameter
// outside BarDiameters(), or the established edition, which keeps its own
// bar lists. Nothing for a group it accepts.
std::optional<Message> BarSpacingProblem(int group, const BarSpacing& bars, const CodeEdition& edition);

// "4Φ20 + 2Φ16": the three groups `count[g]` × Φ`diameter[g]`, those without
// bars left out.
std::string BarGroupsText(const int32_t* count, const int32_t* diameter);

// The load-case list (ComboBox1): each item's text and command-line word, in
// list order (item i is LoadCase i + 1). The checks' load-case table
// (LoadCases() and LoadCaseItems() in checks/load_cases.h) names its cases by
// these.
struct LoadCaseName {
  const char* item;
  const char* word;
};
const std::vector<LoadCaseName>& LoadCaseNames();

}  // namespace crackcheck
