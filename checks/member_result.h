// SPDX-License-Identifier: MIT
// A member's result: one compute of the member on a fresh window, kept as a
// record that every output reads (the command line's report, --json, the
// batch summary, the report files, the calculation book): the inputs as the
// compute read them and each check's result (DesignData, with its
// CrackResult, MinimumSteelResult, DeflectionResult and CapacityResult), the
// member's conclusion over them, and the sheet as typed blocks. Nothing
// downstream computes the member again from its texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "checks/form_view.h"
#include "checks/sheet_block.h"
#include "checks/verdict.h"
#include "design/design_data.h"
#include "design/form_state.h"
#include "runtime/runtime_error.h"
#include "sketch/section_outline.h"

namespace crackcheck {

struct MemberResult {
  MemberResult() = default;
  // A result of the given inputs, taken over, and nothing else yet.
  explicit MemberResult(FormState&& given) : inputs(std::move(given)) {}

  FormState inputs;                      // the form the compute read
  DesignData data;                       // the inputs as read and every check's result
  Conclusion conclusion;                 // over every check that ran
  std::vector<SheetBlock> sheet;         // Memo1, a block a line
  std::string status;                    // StatusBar1, panel 1
  std::string areaText;                  // Edit9
  std::optional<SectionOutline> sketch;  // Image1
  std::optional<RunTimeError> error;     // what stopped the compute, with the lines written before it

  // A compute that ran without an error but computed nothing: the window
  // checks no member without tension bars (As = 0).
  bool NotComputed() const { return !error && data.As == 0; }
  // The sheet's lines as plain text.
  std::vector<std::string> Lines() const;
};

// The compute button on a fresh window with `state`'s inputs: a zeroed
// DesignData, an empty memo, status and Edit9. A run-time error is kept with
// whatever was written before it. With `text` false the sheet has no line
// and the status stays empty: the numbers only, computed by the same steps.
MemberResult ComputeMemberResult(const FormState& state, bool text = true);
// The same, the inputs taken over rather than copied.
MemberResult ComputeMemberResult(FormState&& state, bool text = true);

// The compute button on the window: `state` and `data` as the window holds
// them (the record as the previous compute left it, never reset), every step
// shown through `view` as it is written, so that an error in the middle
// leaves the lines written so far and the status as it was. The compute
// writes Edit9 into `state` and its results into `data`; the result holds
// copies of both, the blocks and the error.
MemberResult ComputeMemberResult(FormState& state, DesignData& data, FormView& view);

}  // namespace crackcheck
