// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>

#include "checks/suggest.h"

class QWidget;

namespace crackcheck {

// Searches again with other filters.
using SuggestSearch = std::function<SuggestResult(const SuggestFilters& filters)>;

// A small modal list of bar suggestions: the passing arrangements, or when
// none passes the closest ones under a line that says so, which cannot be
// taken. Four boxes switch the filters (detailing, minimum steel, one layer,
// at most two diameters) and search again. The list's first row has the
// focus. Returns the arrangement the user takes (double-click, Return or 采用).
std::optional<BarArrangement> SuggestionDialog(QWidget* parent, const SuggestResult& first,
                                               const SuggestSearch& search);

}  // namespace crackcheck
