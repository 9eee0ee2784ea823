// SPDX-License-Identifier: MIT
// 荷载组合…: the actions GB 55001-2021 combines, in a small dialog that both
// windows build from these tables. The dialog edits the FormState members
// the form leaves out (EditMGk … ComboBoxWorkingLife); its rows are the
// permanent action, the leading variable action with its use, the second
// with its use, and the design working life.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/form_state.h"

namespace crackcheck {

// One control of the dialog: the FormState member it edits (a text field's
// `text` or a list's `item`), its caption before it, its unit after it and
// its place in the dialog's grid: `row` from the top, `column` 0 (the
// moment, a use or the working life), 1 (the force, ψc) or 2 (ψq). A list
// spans columns 0 and 1 of its row.
struct ActionsDialogControl {
  const char* name;  // "EditMGk", as the member
  std::string FormState::*text = nullptr;
  int FormState::*item = nullptr;
  const std::vector<std::string>& (*items)() = nullptr;
  const char* caption;
  int row;
  int column;
};

// The controls in their order of Tab.
const std::vector<ActionsDialogControl>& ActionsDialogControls();
// The caption at the head of each row ("永久荷载效应"; "" for a use row).
const std::vector<std::string>& ActionsDialogRows();

// The unit after a control (kN·m, kN; per metre on a slab's or a wall's
// strip), "" for a list or a ψ.
std::string ActionsDialogUnit(const ActionsDialogControl& control, const FormState& state);

// The items of the working-life list ("50 年").
const std::vector<std::string>& WorkingLifeItems();

// The dialog as it opens on `state`: its actions, a use list with none
// chosen showing its first item, no working life the 50 years.
FormState ActionsDialogOpened(const FormState& state);

// Whether the ψc and ψq fields of variable action 1 or 2 take input: only
// for the custom use.
bool PsiFieldsOpen(const FormState& dialog, int variable);

// The actions as 确定 leaves them: the fields without blanks at either end,
// a use only where its action has a value, ψ only for a custom use. A dialog
// left with every value empty (清除) gives no actions: the form's fields
// come back.
FormState ActionsAccepted(const FormState& dialog);

// Why 确定 cannot take the dialog as it stands (forces without a moment, a
// second variable action without a first), in the window's words; nothing
// when it can.
std::optional<std::string> ActionsProblem(const FormState& dialog);

// 清除: every value of the dialog emptied, the lists as they open.
FormState ActionsCleared();

}  // namespace crackcheck
