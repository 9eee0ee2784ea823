// SPDX-License-Identifier: MIT
#include "presenter/suggestion_list.h"

#include "presenter/window_texts.h"

#include "runtime/format.h"

namespace crackcheck {

std::string SuggestionRules(const FormState& state) {
  const bool strip = state.ComboBoxKind == static_cast<int>(MemberKind::Slab) ||
                     state.ComboBoxKind == static_cast<int>(MemberKind::Wall) ||
                     state.ComboBoxKind == static_cast<int>(MemberKind::GroundSlab);
  return strip ? texts::kSuggestionStripHelp : texts::kSuggestionHelp;
}

const std::vector<Suggestion>& ShownSuggestions(const SuggestResult& result) {
  return result.passing.empty() ? result.closest : result.passing;
}

std::string SuggestionHeading(const SuggestResult& result) {
  const std::vector<Suggestion>& list = ShownSuggestions(result);
  if (list.empty()) {
    if (result.candidates > 0 && result.checked == 0) return "没有符合筛选条件的配筋。";
    if (result.firstError) return "没有可以计算的配筋：" + WindowText(*result.firstError, result.established);
    return "没有可以计算的配筋。";
  }
  // The limits the rows meet: ωlim, and the deflection's and the capacity's
  // when the member checks them.
  std::string limits = "ωlim＝" + FormatFixed(list.front().wLim, 0, 2) + " mm";
  if (result.deflection && result.capacity) {
    limits += "、挠度及正截面承载力要求";
  } else if (result.deflection) {
    limits += " 及挠度要求";
  } else if (result.capacity) {
    limits += " 及正截面承载力要求";
  } else {
    limits += " ";
  }
  if (!result.passing.empty()) return "满足 " + limits + "的配筋，钢筋用量少者在前：";
  return "没有满足 " + limits + "的配筋，以下最接近限值的配筋均不满足要求，不能采用：";
}

std::string SuggestionNote(const SuggestResult& result) { return SuggestionBasis(result); }

bool CanTakeSuggestion(const SuggestResult& result) { return !result.passing.empty(); }

std::array<std::string, 5> SuggestionCells(const Suggestion& s) {
  const std::string bars = s.asRaised ? s.bars.Text() + "（as＝" + std::to_string(s.as) + " mm）" : s.bars.Text();
  // Bars by spacing have no count: their spacing is in the 配筋 cell.
  const std::string count = s.bars.BarSpacing() > 0 ? "—" : std::to_string(s.bars.Bars());
  return {bars, std::to_string(s.As), FormatFixed(s.wMax, 0, 3), FormatFixed(s.wMax / s.wLim, 0, 2), count};
}

}  // namespace crackcheck
