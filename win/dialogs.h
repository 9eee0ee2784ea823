// SPDX-License-Identifier: MIT
// The system's dialogs as the window shows them for the session: the file
// dialogs and the message boxes, titled with the program's name.
#pragma once

#include <windows.h>

#include <string>

#include "presenter/window_session.h"

namespace crackcheck::win {

// The system's open or save dialog for `question`. A dialog that fails other
// than by Cancel says so in an error box; both give an empty path.
FileAnswer AskFile(HWND owner, const FileQuestion& question);

void ShowErrorBox(HWND owner, const std::string& message);
void ShowInformationBox(HWND owner, const std::string& message);
// Yes or No, No the default; true for Yes.
bool AskYesNo(HWND owner, const std::string& question);
// A yes-no-cancel box whose buttons read 保存, 不保存 and 取消.
UnsavedAnswer AskSaveDiscardCancel(HWND owner, const std::string& question);

}  // namespace crackcheck::win
