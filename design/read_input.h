// SPDX-License-Identifier: MIT
#pragma once

#include "design/design_data.h"
#include "design/form_state.h"

namespace crackcheck {

// Reads every input of the window into `data` in the fixed order of the fields,
// looks up ftk, Es and υ, takes the bar groups apart, sums As, writes As into
// state.Edit9 and computes deq. A conversion error stops the reading at its
// field: earlier fields hold their new values, that field and all later ones
// (and Edit9) their old ones.
void ReadInput(FormState& state, DesignData& data);

// The steel area As (π as 3.14, rounded half to even) and the equivalent
// diameter deq of the bar groups in data.barCount and data.barDiameter, with
// data.nu; the last step of ReadInput, and the step a bar search repeats. deq
// keeps its old value when there are no bars.
void SteelAreaAndDeq(DesignData& data);

}  // namespace crackcheck
