// SPDX-License-Identifier: MIT
#pragma once

#include "checks/suggest.h"

class QWidget;

namespace crackcheck {

// A small modal list of bar suggestions: the passing arrangements, or when
// none passes the closest ones under a line that says so. Returns the row the
// user takes (double-click, Return or 采用), or -1.
int SuggestionDialog(QWidget* parent, const SuggestResult& result);

}  // namespace crackcheck
