// SPDX-License-Identifier: MIT
// 荷载组合…: the actions GB 55001-2021 combines, in a small modal dialog built
// from the presenter's table (presenter/actions_dialog.h).
#pragma once

#include <optional>

#include "design/form_state.h"

class QWidget;

namespace crackcheck {

// Shows the dialog filled from `dialog` (ActionsDialogOpened); its controls
// as the user left them on 确定, which first asks ActionsProblem and stays
// open with its message; nothing on 取消 or Esc. 清除 empties every value.
std::optional<FormState> ActionsDialog(QWidget* parent, const FormState& dialog);

}  // namespace crackcheck
