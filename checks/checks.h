// SPDX-License-Identifier: MIT
#pragma once

#include "checks/form_view.h"
#include "design/design_data.h"
#include "design/form_state.h"

namespace crackcheck {

// Input reading and the section sketch as a window handler does them: the
// record is updated, Edit9 and the sketch are shown through the view.
void ReadInput(FormState& state, DesignData& data, FormView& view);
void DrawSection(const FormState& state, DesignData& data, FormView& view);

// The crack width limit ωlim in mm: the typed limit when EditWLim holds one
// (it must be a number above 0), else the environment class's limit for the
// load case.
double CrackWidthLimit(const FormState& state, int32_t loadCase);

// The compute button: input reading, the sketch, then, unless As is 0, the
// check that loadCase names in the edition that ComboBoxCode names, and the
// verdict against ωlim. A run-time error ends it at the failing step and
// leaves data.verdict at none.
void Button1Click(FormState& state, DesignData& data, FormView& view);

// The part of the compute button after input reading and the sketch, for a
// record that holds them: the check and the verdict.
void RunCheck(const FormState& state, DesignData& data, FormView& view);

}  // namespace crackcheck
