// SPDX-License-Identifier: MIT
// The bar suggestions as the window's list shows them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "checks/suggest.h"
#include "design/form_state.h"

namespace crackcheck {

// The arrangements the list shows: the passing ones, or the closest when none
// passes.
const std::vector<Suggestion>& ShownSuggestions(const SuggestResult& result);

// The line above the list ("满足 ωlim＝0.30 mm 的配筋，钢筋用量少者在前：", with
// "、挠度及正截面承载力要求" after the limit when the member checks them, …);
// with nothing passing it says that none can be taken, with nothing computed
// it gives the first reason.
std::string SuggestionHeading(const SuggestResult& result);

// The line under the list naming what filtered the rows (SuggestionBasis).
std::string SuggestionNote(const SuggestResult& result);

// The rules the search keeps for the member's kind, as the dialog shows them
// under its boxes: a beam's (and a column's and a tie's) bar groups, or a
// slab's or a wall's bars by spacing.
std::string SuggestionRules(const FormState& state);

// Whether a shown row may be taken: only a passing one. With nothing passing
// 采用, a double click and Return do nothing.
bool CanTakeSuggestion(const SuggestResult& result);

// One row's cells under texts::kSuggestionColumns: the bars (with the as used
// when it is more than the entered one), As, ωmax to three decimals,
// ωmax/ωlim to two, the number of bars.
std::array<std::string, 5> SuggestionCells(const Suggestion& suggestion);

}  // namespace crackcheck
