// SPDX-License-Identifier: MIT
#pragma once

#include "checks/report.h"

namespace crackcheck {

struct LoadCaseEntry;

// The messages of refused inputs in the clause editions.
namespace messages {
inline constexpr const char* kWebWidth = "b must be greater than 0 mm";
inline constexpr const char* kHeight = "h must be greater than 0 mm";
inline constexpr const char* kAsRange = "as must be at least 0 mm and less than h";
inline constexpr const char* kAsCompRange = "as′ must be at least 0 mm and less than h";
inline constexpr const char* kTopFlangeWidth = "bf′ must not be narrower than the web b";
inline constexpr const char* kTopFlangeHeight = "hf′ must be greater than 0 mm";
inline constexpr const char* kBottomFlangeWidth = "bf must not be narrower than the web b";
inline constexpr const char* kBottomFlangeHeight = "hf must be greater than 0 mm";
inline constexpr const char* kFlangeDepth = "the flanges are deeper than the section height h";
inline constexpr const char* kSteelDistances = "as + as′ must be less than h";
inline constexpr const char* kAxialForce = " must be greater than 0 kN";  // after Nk or Nq
inline constexpr const char* kLength = "l0 must not be negative";
inline constexpr const char* kSteelGrade = "the steel grade is not one of the edition's grades";
}  // namespace messages

// The report of a clause edition (GB 50010-2002 or 2010 as written): checks the
// inputs, empties the memo, writes every step with the clauses' limits and ends
// with the verdict against data.wLim, which the caller sets. A refused input
// raises a run-time error naming the field before the memo changes.
Verdict RunClauseReport(const CodeEdition& edition, const LoadCaseEntry& loadCase, DesignData& data,
                        FormView& view);

}  // namespace crackcheck
