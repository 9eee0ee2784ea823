// SPDX-License-Identifier: MIT
// 工程信息: the project information of the calculation book in a modal
// dialog, one labelled field a ProjectFields() entry.
#pragma once

#include <windows.h>

#include <optional>

#include "design/project_info.h"

namespace crackcheck::win {

// The fields as the user left them on 确定; nothing on 取消 or the close box.
std::optional<ProjectInfo> AskProjectInfo(HWND owner, HFONT font, UINT dpi, const ProjectInfo& current);

}  // namespace crackcheck::win
