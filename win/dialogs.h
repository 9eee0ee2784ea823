// SPDX-License-Identifier: MIT
// The system's dialogs as the window uses them: the file dialogs and the
// message boxes, in the program's title and the words of presenter/window_texts.h.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace crackcheck::win {

// A question for the system's file dialog and its answer.
struct FileQuestion {
  bool save = false;                    // GetSaveFileNameW (asks before it replaces a file)
  const char* title = "";
  std::vector<const char*> filters;     // "UTF-8 文本 (*.txt)": the text and, in brackets, its patterns
  std::string proposed;                 // the file name it proposes, or ""
  std::string folder;                   // where it opens, or "" for the system's choice
  const wchar_t* suffix = nullptr;      // added to a name typed without one
};
struct FileAnswer {
  std::string path;  // empty when the user cancelled or the dialog failed
  int filter = 1;    // the chosen filter, from 1
  DWORD error = 0;   // CommDlgExtendedError() of a dialog that failed, 0 when none
};
FileAnswer AskFile(HWND owner, const FileQuestion& question);

// The message of a file dialog that failed other than by Cancel (`error` not
// 0), or "" for a cancelled one.
std::string DialogFailedMessage(DWORD error);

// A message box titled with the program's name.
void ShowErrorBox(HWND owner, const std::string& message);
void ShowInformationBox(HWND owner, const std::string& message);
// Yes or No, No the default; true for Yes.
bool AskYesNo(HWND owner, const std::string& question);

// The question before modified inputs are lost, with the buttons 保存, 不保存
// and 取消.
enum class UnsavedAnswer { Save, Discard, Cancel };
UnsavedAnswer AskSaveDiscardCancel(HWND owner, const std::string& question);

}  // namespace crackcheck::win
