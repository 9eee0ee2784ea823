// SPDX-License-Identifier: MIT
// 配筋建议: the bar arrangements of a search in a modal list.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "checks/suggest.h"

namespace crackcheck::win {

// Shows the arrangements of `first` (its filters in the boxes) and the rules
// of the member's kind over `owner` and returns the one the user takes;
// toggling a filter box searches again with `search`.
std::optional<BarArrangement> ChooseSuggestion(HWND owner, HFONT font, UINT dpi, const SuggestResult& first,
                                               const std::string& rules,
                                               const std::function<SuggestResult(const SuggestFilters&)>& search);

}  // namespace crackcheck::win
