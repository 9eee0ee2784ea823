// SPDX-License-Identifier: MIT
#include "win/dialogs.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "presenter/window_texts.h"
#include "win/wide.h"

namespace crackcheck::win {

namespace {

// The patterns of a filter text "UTF-8 文本 (*.txt)": "*.txt"; "(*.a *.b)"
// gives "*.a;*.b", "(*)" all files.
std::wstring PatternOf(const std::string& filter) {
  const size_t open = filter.rfind('(');
  const size_t close = filter.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close < open) return L"*.*";
  std::string inside = filter.substr(open + 1, close - open - 1);
  for (char& c : inside) {
    if (c == ' ') c = ';';
  }
  if (inside == "*") inside = "*.*";
  return W(inside);
}

// The lpstrFilter of a file dialog: each text and its patterns, NUL-separated.
std::wstring FilterOf(const std::vector<FileType>& types) {
  std::wstring result;
  for (const FileType& type : types) {
    result += W(type.filter);
    result += L'\0';
    result += PatternOf(type.filter);
    result += L'\0';
  }
  result += L'\0';
  return result;
}

// MessageBoxW with the buttons renamed (保存 / 不保存 / 取消 for a yes-no-cancel
// box): a CBT hook sets the texts when the box is activated.
thread_local const std::array<std::wstring, 3>* renamedButtons = nullptr;
thread_local HHOOK renameHook = nullptr;

LRESULT CALLBACK RenameButtons(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && renamedButtons) {
    HWND box = reinterpret_cast<HWND>(wParam);
    SetDlgItemTextW(box, IDYES, (*renamedButtons)[0].c_str());
    SetDlgItemTextW(box, IDNO, (*renamedButtons)[1].c_str());
    SetDlgItemTextW(box, IDCANCEL, (*renamedButtons)[2].c_str());
    renamedButtons = nullptr;
  }
  return CallNextHookEx(renameHook, code, wParam, lParam);
}

int Box(HWND owner, const std::string& text, UINT type) {
  return MessageBoxW(owner, W(text).c_str(), W(texts::kProgramTitle).c_str(), type);
}

// The message of a file dialog that failed other than by Cancel.
std::string DialogFailedMessage(DWORD error) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04lX", static_cast<unsigned long>(error));
  std::string message = texts::kFileDialogFailed;
  message.replace(message.find("%1"), 2, code);
  return message;
}

}  // namespace

namespace {

// The user's documents folder, or "" when the system gives none.
std::wstring DocumentsFolder() {
  wchar_t path[MAX_PATH] = L"";
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path))) return std::wstring();
  return path;
}

}  // namespace

FileAnswer AskFile(HWND owner, const FileQuestion& question) {
  std::wstring name = W(question.proposed);
  name.resize(std::max<size_t>(name.size() + 1, 32768), L'\0');
  const std::wstring filter = FilterOf(question.types);
  // The question's folder while it is one, else the documents folder: never
  // the folder the program runs from (Program Files once installed).
  std::wstring folder = W(question.folder);
  const DWORD attributes = folder.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(folder.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) folder = DocumentsFolder();
  const std::wstring title = W(question.title);
  // A name typed without a suffix gets the first type's in a save dialog.
  const std::wstring suffix = question.save && !question.types.empty() ? W(question.types.front().suffix) : L"";
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = title.c_str();
  dialog.lpstrDefExt = suffix.empty() ? nullptr : suffix.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
                 (question.save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
  FileAnswer answer;
  if (!(question.save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog))) {
    if (const DWORD error = CommDlgExtendedError()) ShowErrorBox(owner, DialogFailedMessage(error));
    return answer;
  }
  answer.path = U8(dialog.lpstrFile);
  answer.type = static_cast<int>(dialog.nFilterIndex) - 1;
  return answer;
}

void ShowErrorBox(HWND owner, const std::string& message) { Box(owner, message, MB_OK | MB_ICONERROR); }

void ShowInformationBox(HWND owner, const std::string& message) {
  Box(owner, message, MB_OK | MB_ICONINFORMATION);
}

bool AskYesNo(HWND owner, const std::string& question) {
  return Box(owner, question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

UnsavedAnswer AskSaveDiscardCancel(HWND owner, const std::string& question) {
  const std::array<std::wstring, 3> answers = {W(texts::kSaveAnswer), W(texts::kDiscardAnswer),
                                               W(texts::kCancelAnswer)};
  renamedButtons = &answers;
  renameHook = SetWindowsHookExW(WH_CBT, RenameButtons, nullptr, GetCurrentThreadId());
  const int answer = Box(owner, question, MB_YESNOCANCEL | MB_ICONQUESTION);
  if (renameHook) UnhookWindowsHookEx(renameHook);
  renameHook = nullptr;
  renamedButtons = nullptr;
  return answer == IDYES ? UnsavedAnswer::Save : answer == IDNO ? UnsavedAnswer::Discard : UnsavedAnswer::Cancel;
}

}  // namespace crackcheck::win
