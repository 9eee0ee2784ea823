// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "checks/suggest.h"

class QWidget;

namespace crackcheck {

// Searches again with other filters.
using SuggestSearch = std::function<SuggestResult(const SuggestFilters& filters)>;

// A small modal list of bar suggestions: the passing arrangements, or when
// none passes the closest ones under a line that says so, which cannot be
// taken. Four boxes, set as `first` was searched, switch the filters
// (detailing, minimum steel, one layer, at most two diameters) and search
// again; `rules` under them says what the search keeps for the member's kind.
// The list's first row has the focus. Returns the arrangement the user takes
// (double-click, Return or 采用).
std::optional<BarArrangement> SuggestionDialog(QWidget* parent, const SuggestResult& first, const std::string& rules,
                                               const SuggestSearch& search);

}  // namespace crackcheck
