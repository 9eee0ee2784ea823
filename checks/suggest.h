// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "design/bar_arrangement.h"
#include "design/design_data.h"

namespace crackcheck {

struct FormState;

// A checked arrangement: the numbers its compute gives.
struct Suggestion {
  BarArrangement bars;
  int32_t As = 0;
  double wMax = 0;
  double wLim = 0;
  Verdict verdict = Verdict::None;
};

// The practical filters of the search.
struct SuggestFilters {
  // At most two different diameters.
  bool twoDiameters = true;
  // The bars fit in one layer of the web: Σ ni·di + (n − 1)·max(25, dmax) ≤
  // b − 2c (clear spacing of GB 50010-2010 9.2.1).
  bool oneLayer = true;
};

struct SuggestResult {
  // The passing arrangements ("ok" or "exempt"), least steel first, then fewer
  // bars, then smaller ωmax; at most `limit` of them.
  std::vector<Suggestion> passing;
  // When none passes: the arrangements closest to the limit (smallest
  // ωmax/ωlim), at most `limit`.
  std::vector<Suggestion> closest;
  int64_t candidates = 0;  // arrangements enumerated
  int64_t checked = 0;     // of them, computed after the filters
};

// Every arrangement of one to three groups (counts 1 to 6, the 14 diameters of
// the bar list; arrangements that hold the same bars are one) for the member
// of `state`, with all its other inputs, edition and limit as entered, each
// checked by the same compute as the report, without its text. A field that is
// not a number raises its run-time error before the search.
SuggestResult SuggestBars(const FormState& state, const SuggestFilters& filters, size_t limit);

}  // namespace crackcheck
