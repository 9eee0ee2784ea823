// SPDX-License-Identifier: MIT
#pragma once

#include "cli/json.h"
#include "design/form_state.h"

namespace crackcheck::cli {

// One compute on a fresh window: a zeroed DesignData, an empty memo, status and
// Edit9, the given inputs, then the compute button. A run-time error is kept in
// the result with whatever was written before it.
ComputeResult ComputeMember(FormState state);

}  // namespace crackcheck::cli
