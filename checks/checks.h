// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "checks/form_view.h"
#include "design/design_data.h"

namespace crackcheck {

struct FormState;

// The handlers of the window. They reach the window's record only through
// input reading (design/read_input.h); below them the checks read DesignData.

// Input reading and the section sketch as a window handler does them: the
// record is updated, Edit9 and the sketch are shown through the view.
void ReadInput(FormState& state, DesignData& data, FormView& view);
void DrawSection(const FormState& state, DesignData& data, FormView& view);

// The compute button: input reading, the sketch, then, unless As is 0, the
// check of the load case in the edition the record names, and the verdict
// against ωlim, on the window's record as the previous compute left it. A
// thin wrapper over ComputeMemberResult (checks/member_result.h) that
// streams each step to `view` as it is written; a run-time error ends it at
// the failing step, with the lines written so far, and leaves no crack width
// result in the record.
void Button1Click(FormState& state, DesignData& data, FormView& view);

// The steps of the compute button on `data` as it stands, each shown through
// `view`: what ComputeMemberResult runs. A run-time error propagates.
void ComputeSteps(FormState& state, DesignData& data, FormView& view);

// How many times this process has computed a member (the compute button's steps):
// what a test counts to see that an output reads a member's result instead
// of computing the member again.
uint64_t ComputeCount();

// The part of the compute button after input reading and the sketch, for a
// record that holds them: the check and the verdict.
void RunCheck(DesignData& data, FormView& view);

}  // namespace crackcheck
