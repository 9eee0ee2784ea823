// SPDX-License-Identifier: MIT
#pragma once

#include "checks/form_view.h"
#include "design/design_data.h"
#include "design/form_state.h"

namespace crackcheck {

// The four load-case checks. Each stores its αcr, empties the memo, writes the
// whole report and sets panel 1 of the status bar to ωmax.
void CheckBending(const FormState& state, DesignData& data, FormView& view);
void CheckEccentricCompression(const FormState& state, DesignData& data, FormView& view);
void CheckAxialTension(const FormState& state, DesignData& data, FormView& view);
void CheckEccentricTension(const FormState& state, DesignData& data, FormView& view);

// Input reading and the section sketch as a window handler does them: the
// record is updated, Edit9 and the sketch are shown through the view.
void ReadInput(FormState& state, DesignData& data, FormView& view);
void DrawSection(const FormState& state, DesignData& data, FormView& view);

// The compute button: input reading, the sketch, then, unless As is 0, the one
// check that loadCase names. A run-time error ends it at the failing step.
void Button1Click(FormState& state, DesignData& data, FormView& view);

}  // namespace crackcheck
