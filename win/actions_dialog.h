// SPDX-License-Identifier: MIT
// 荷载组合… and the message after 导出计算书: small modal dialogs of the
// Windows window.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "design/form_state.h"
#include "presenter/window_session.h"

namespace crackcheck::win {

// The actions GB 55001-2021 combines (presenter/actions_dialog.h), filled
// from `dialog`: its controls as the user left them on 确定, which first
// asks ActionsProblem and stays open with its message; nothing on 取消, Esc
// or the close box. 清除 empties every value.
std::optional<FormState> AskActions(HWND owner, HFONT font, UINT dpi, const FormState& dialog);

// `message` with 打开, 打开所在文件夹 and 关闭 (Esc, the close box): the
// button pressed.
WindowPort::AfterExport AskAfterExport(HWND owner, HFONT font, UINT dpi, const std::string& message);

}  // namespace crackcheck::win
