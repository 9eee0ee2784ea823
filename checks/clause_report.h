// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "checks/report.h"
#include "runtime/messages.h"

namespace crackcheck {

struct LoadCaseEntry;

// Whether the sheet checks the member's deflection: asked for, a flexural
// member, an edition with the check.
bool ChecksDeflection(const DesignData& d, const CodeEdition& edition);
// Whether the sheet checks the normal-section flexural capacity: asked for,
// in bending, in an edition that has it.
bool ChecksCapacity(const DesignData& d, const CodeEdition& edition);

// The first reason the clause editions refuse the member's section or actions
// (b, h, as, as′, the flanges, the signs of M and N), with the edition's
// symbols; nothing when they make physical sense. The effective
// length is not among them: only the clause editions read it.
std::optional<Message> PhysicalInputProblem(const DesignData& d, const LoadCaseEntry& loadCase,
                                                const CodeEdition& edition);
// The digits after the point that ωmax needs on the verdict line: three,
// more only while the rounded value equals the limit as printed and ωmax does
// not, so that "0.3003 ＞ 0.30" shows what the check compared.
int VerdictDigits(double wMax, double wLim, int limitDigits);
// The digits after the point f takes on the deflection's verdict line: one,
// more only while f rounds to flim as printed and differs from it.
int DeflectionDigits(double f, double fLim);

// The digits after the point a limit needs: two, more for a typed limit such
// as 0.305.
int LimitDigits(double wLim);

// The report of a clause edition (GB 50010-2002 or 2010 as written): checks the
// inputs, empties the memo, writes every step with the clauses' limits and ends
// with the verdict against the crack width result's ωlim, which the caller
// sets in data.crack, the result the steps fill. A refused input
// raises a run-time error naming the field before the memo changes.
Verdict RunClauseReport(const CodeEdition& edition, const LoadCaseEntry& loadCase, DesignData& data,
                        FormView& view);

}  // namespace crackcheck
