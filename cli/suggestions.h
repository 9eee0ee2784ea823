// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "checks/suggest.h"
#include "design/form_state.h"

namespace crackcheck::cli {

// The suggestions as a table for the terminal: the passing arrangements, or
// a line saying that none passes followed by the closest ones.
std::string SuggestionsTable(const FormState& state, const SuggestResult& result);

// The suggestions as one JSON object: {"suggestions":[…],"closest":[…]}, each
// with its bars (the three list items), As, the unrounded wMax, wLim and the
// verdict.
std::string SuggestionsJson(const SuggestResult& result);

}  // namespace crackcheck::cli
