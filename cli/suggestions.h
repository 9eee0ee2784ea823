// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "checks/suggest.h"
#include "design/form_state.h"

namespace crackcheck::cli {

// The suggestions as a table for the terminal: the passing arrangements, or
// a line saying that none passes followed by the closest ones; the deflection's
// f and f/flim and the capacity's Mu and γ0M/Mu (Nu and γ0N/Nu under an
// axial force) as columns when the member checks them; the verdict column
// is OverallVerdict.
std::string SuggestionsTable(const FormState& state, const SuggestResult& result);

// The suggestions as one JSON object: {"suggestions":[…],"closest":[…]}, each
// with its bars (the three list items), As, the as it was computed with, the
// unrounded wMax, wLim, ρ, ρmin and the verdict, and when the member checks
// them "deflection": {"f", "fLim", "verdict"} and "capacity": {"Mu" (N·mm),
// "gammaM", "verdict"}, or under an axial force {"Nu" (N), "gammaN", "verdict"}.
std::string SuggestionsJson(const SuggestResult& result);

// The members of that object without its braces, for a batch row's object.
std::string SuggestionsFields(const SuggestResult& result);

}  // namespace crackcheck::cli
