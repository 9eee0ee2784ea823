// SPDX-License-Identifier: MIT
// Reads what crackcheck.exe's window shows, for tests/windows/window_test.py:
// run under the same wineserver as the window, it finds the window and prints
// as UTF-8
//   title            the window's title
//   frame            the window's screen rectangle, frame included
//   controls         one line per child window: id, class, screen rectangle,
//                    enabled, text (a closed list's text is its selection)
//   tabs             the ids of the tab stops, in the order Tab visits them
//   focus            the id of the control with the keyboard focus
//   resize DW DH     makes the window DW pixels wider and DH higher
//   memo             the memo's text as the EDIT control holds it (CR LF)
//   status N         the text of status bar panel N
//   memoline         the height of the memo's lines in pixels (the distance
//                    from its first line to its second)
//   parts            the status bar's parts, one a line: left, right (in the
//                    bar), then the part's tool tip text
//   cue              the cue banner of the ωlim field
//   box              the message box over the window: its title, its text, then
//                    its buttons' captions separated by '|'
//   window CLASS     a top-level window of that class (the 配筋建议 list): its
//                    title, then its children's class and text, one a line
//   press ID         presses button ID (1 OK, 6 yes, 7 no, 2 cancel) of that box
//   client           the screen place of the window's client area (left top)
//   save N PATH      in the file dialog over the window (打开 or 保存): picks
//                    file type N (1 the first), types PATH as the name and
//                    presses its OK button
//   tip              the size (width height) of the window's tool tip shown
//   dpi N            tells the window its DPI is now N (WM_DPICHANGED, as
//                    when it moves to another screen), suggesting its place
//                    with its size scaled from 96 dpi
//   page TITLE       another program's top-level window whose title starts so (the
//                    installer's): its windows, one a line: class, visible,
//                    checked, text
//   hold PATH        opens PATH as a program that keeps a file open does (a
//                    PDF reader): read, shared for reading only; prints
//                    "held" and keeps it until its standard input ends
// and exits 2 when the window or the box is not there. With --desktop NAME
// first it looks in that desktop (a Wine virtual desktop) instead of its own.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

void Print(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string bytes(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::wstring TextOf(HWND window) {
  const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT got = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(got));
  return text;
}

// A message that writes text into a buffer of the window's process: the
// buffer in lParam, or in wParam with the capacity in lParam (`bufferFirst`).
std::wstring RemoteText(HWND window, UINT message, WPARAM wParam, size_t capacity, bool bufferFirst = false) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
  if (!process) return {};
  const SIZE_T bytes = (capacity + 1) * sizeof(wchar_t);
  void* remote = VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  std::wstring text(capacity + 1, L'\0');
  if (remote) {
    WriteProcessMemory(process, remote, text.data(), bytes, nullptr);
    if (bufferFirst) {
      SendMessageW(window, message, reinterpret_cast<WPARAM>(remote), static_cast<LPARAM>(capacity));
    } else {
      SendMessageW(window, message, wParam, reinterpret_cast<LPARAM>(remote));
    }
    ReadProcessMemory(process, remote, text.data(), bytes, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  }
  CloseHandle(process);
  text.resize(wcslen(text.c_str()));
  return text;
}

// SB_GETRECT of part `part`, in the bar's client area.
RECT RemotePartRect(HWND bar, WPARAM part) {
  RECT rect{};
  DWORD pid = 0;
  GetWindowThreadProcessId(bar, &pid);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
  if (!process) return rect;
  void* remote = VirtualAllocEx(process, nullptr, sizeof rect, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (remote) {
    SendMessageW(bar, SB_GETRECT, part, reinterpret_cast<LPARAM>(remote));
    ReadProcessMemory(process, remote, &rect, sizeof rect, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  }
  CloseHandle(process);
  return rect;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[128] = {};
  GetClassNameW(window, name, 128);
  return name;
}

HWND FindChild(HWND parent, const wchar_t* type, DWORD style) {
  HWND found = nullptr;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (lstrcmpiW(ClassOf(child).c_str(), type) == 0 &&
        (static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE)) & style) == style) {
      found = child;
      break;
    }
  }
  return found;
}

// The message box (a #32770 dialog) that the window's process shows.
HWND FindBox(HWND form) {
  DWORD formProcess = 0;
  GetWindowThreadProcessId(form, &formProcess);
  HWND box = nullptr;
  while ((box = FindWindowExW(nullptr, box, L"#32770", nullptr)) != nullptr) {
    DWORD process = 0;
    GetWindowThreadProcessId(box, &process);
    if (process == formProcess && IsWindowVisible(box)) return box;
  }
  return nullptr;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Places in the screen's pixels, whatever the system DPI: an unaware
  // process would see the window's places scaled back to 96 dpi.
  SetProcessDPIAware();
  if (argc > 2 && std::wstring(argv[1]) == L"--desktop") {
    HDESK desktop = OpenDesktopW(argv[2], 0, FALSE, GENERIC_ALL);
    if (!desktop || !SetThreadDesktop(desktop)) {
      Print(L"no desktop\n");
      return 2;
    }
    argc -= 2;
    argv += 2;
  }
  if (argc < 2) {
    Print(L"usage: window_probe title|frame|client|controls|tabs|focus|tip|dpi N|memo|memoline|status N|parts|cue|box|press ID|save N PATH|"
          L"window CLASS|hold PATH\n");
    return 1;
  }
  const std::wstring command = argv[1];
  if (command == L"hold" && argc > 2) {
    const HANDLE file = CreateFileW(argv[2], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      Print(L"cannot open\n");
      return 2;
    }
    Print(L"held\n");
    char byte;
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &got, nullptr) && got > 0) {
    }
    CloseHandle(file);
    return 0;
  }
  if (command == L"page" && argc > 2) {
    // Another program's top-level window (the installer's): every window in
    // it, one a line: class, visible, checked, text.
    // By the title's start: NSIS puts a blank after its caption.
    struct Search {
      std::wstring start;
      HWND found = nullptr;
    } search{argv[2]};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          if (!IsWindowVisible(window) || TextOf(window).rfind(s->start, 0) != 0) return TRUE;
          s->found = window;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    HWND top = search.found;
    if (!top) {
      Print(L"no such window\n");
      return 2;
    }
    EnumChildWindows(
        top,
        [](HWND child, LPARAM) -> BOOL {
          const std::wstring cls = ClassOf(child);
          const LRESULT checked = cls == L"Button" ? SendMessageW(child, BM_GETCHECK, 0, 0) : 0;
          // One line a window: the text's line ends as blanks.
          std::wstring text = TextOf(child);
          for (wchar_t& c : text) {
            if (c == L'\r' || c == L'\n') c = L' ';
          }
          Print(cls + L"\t" + (IsWindowVisible(child) ? L"1" : L"0") + L"\t" + (checked == BST_CHECKED ? L"1" : L"0") +
                L"\t" + text + L"\n");
          return TRUE;
        },
        0);
    return 0;
  }
  HWND form = FindWindowW(L"CrackcheckForm", nullptr);
  if (!form) {
    Print(L"no window\n");
    return 2;
  }
  if (command == L"title") {
    Print(TextOf(form) + L"\n");
  } else if (command == L"frame") {
    RECT rect{};
    GetWindowRect(form, &rect);
    wchar_t line[128];
    swprintf(line, 128, L"%ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
    Print(line);
  } else if (command == L"client") {
    POINT origin{0, 0};
    ClientToScreen(form, &origin);
    wchar_t line[64];
    swprintf(line, 64, L"%ld %ld\n", origin.x, origin.y);
    Print(line);
  } else if (command == L"controls") {
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      RECT rect{};
      GetWindowRect(child, &rect);
      std::wstring text = TextOf(child);
      for (wchar_t& c : text) {
        if (c == L'\r' || c == L'\n' || c == L'\t') c = L' ';
      }
      wchar_t line[256];
      swprintf(line, 256, L"%d\t%ls\t%ld\t%ld\t%ld\t%ld\t%d\t%d\t", GetDlgCtrlID(child), ClassOf(child).c_str(),
               rect.left, rect.top, rect.right, rect.bottom, IsWindowEnabled(child) ? 1 : 0,
               IsWindowVisible(child) ? 1 : 0);
      Print(line + text + L"\n");
    }
  } else if (command == L"limit" && argc > 2) {
    // The most characters an edit control takes (EM_GETLIMITTEXT).
    const HWND edit = GetDlgItem(form, _wtoi(argv[2]));
    if (!edit) return 2;
    Print(std::to_wstring(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0)) + L"\n");
  } else if (command == L"tabs") {
    // The controls Tab stops at, in the order it visits them (the z-order).
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (!(GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP)) continue;
      Print(std::to_wstring(GetDlgCtrlID(child)) + L"\n");
    }
  } else if (command == L"focus") {
    // The control that has the keyboard focus in the window's thread.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info) || !info.hwndFocus) return 2;
    Print(std::to_wstring(GetDlgCtrlID(info.hwndFocus)) + L"\n");
  } else if (command == L"resize" && argc > 3) {
    // Makes the window DW wider and DH higher, as a drag of its corner does.
    RECT rect{};
    GetWindowRect(form, &rect);
    SetWindowPos(form, nullptr, 0, 0, rect.right - rect.left + _wtoi(argv[2]), rect.bottom - rect.top + _wtoi(argv[3]),
                 SWP_NOMOVE | SWP_NOZORDER);
  } else if (command == L"tip") {
    HWND tip = nullptr;
    while ((tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) != nullptr) {
      if (GetWindow(tip, GW_OWNER) != form || !IsWindowVisible(tip)) continue;
      RECT rect{};
      GetWindowRect(tip, &rect);
      wchar_t line[128];
      swprintf(line, 128, L"%ld %ld\n", rect.right - rect.left, rect.bottom - rect.top);
      Print(line);
      return 0;
    }
    return 2;
  } else if (command == L"dpi" && argc > 2) {
    // The suggested place lies in the window's process, as the system's would.
    const int dpi = _wtoi(argv[2]);
    RECT rect{};
    GetWindowRect(form, &rect);
    rect.right = rect.left + MulDiv(rect.right - rect.left, dpi, 96);
    rect.bottom = rect.top + MulDiv(rect.bottom - rect.top, dpi, 96);
    DWORD pid = 0;
    GetWindowThreadProcessId(form, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return 2;
    void* remote = VirtualAllocEx(process, nullptr, sizeof rect, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote && WriteProcessMemory(process, remote, &rect, sizeof rect, nullptr)) {
      SendMessageW(form, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(remote));
    }
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    if (!remote) return 2;
  } else if (command == L"memo") {
    HWND memo = FindChild(form, L"Edit", ES_MULTILINE);
    if (!memo) return 2;
    Print(TextOf(memo));
  } else if (command == L"status" && argc > 2) {
    HWND bar = FindChild(form, STATUSCLASSNAMEW, 0);
    if (!bar) return 2;
    const WPARAM part = static_cast<WPARAM>(_wtoi(argv[2]));
    const LRESULT length = SendMessageW(bar, SB_GETTEXTLENGTHW, part, 0);
    Print(RemoteText(bar, SB_GETTEXTW, part, LOWORD(length) + 16) + L"\n");
  } else if (command == L"memoline") {
    HWND memo = FindChild(form, L"Edit", ES_MULTILINE);
    if (!memo) return 2;
    const LRESULT second = SendMessageW(memo, EM_LINEINDEX, 1, 0);
    const LRESULT top = SendMessageW(memo, EM_POSFROMCHAR, 0, 0);
    const LRESULT next = SendMessageW(memo, EM_POSFROMCHAR, static_cast<WPARAM>(second), 0);
    if (second < 0 || top == -1 || next == -1) return 2;
    Print(std::to_wstring(static_cast<short>(HIWORD(next)) - static_cast<short>(HIWORD(top))) + L"\n");
  } else if (command == L"parts") {
    HWND bar = FindChild(form, STATUSCLASSNAMEW, 0);
    if (!bar) return 2;
    const int parts = static_cast<int>(SendMessageW(bar, SB_GETPARTS, 0, 0));
    for (int part = 0; part < parts; ++part) {
      const RECT rect = RemotePartRect(bar, static_cast<WPARAM>(part));
      const std::wstring tip = RemoteText(bar, SB_GETTIPTEXTW, MAKEWPARAM(part, 512), 512);
      Print(std::to_wstring(rect.left) + L"\t" + std::to_wstring(rect.right) + L"\t" + tip + L"\n");
    }
  } else if (command == L"cue") {
    // The ωlim field: the one edit with a cue banner.
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (lstrcmpiW(ClassOf(child).c_str(), L"Edit") != 0) continue;
      const std::wstring cue = RemoteText(child, EM_GETCUEBANNER, 0, 64, true);
      if (!cue.empty()) Print(cue + L"\n");
    }
  } else if (command == L"box") {
    HWND box = FindBox(form);
    if (!box) {
      Print(L"no box\n");
      return 2;
    }
    // The text is the longest static of the box (the other one is the icon).
    std::wstring message;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (lstrcmpiW(ClassOf(child).c_str(), L"Static") != 0) continue;
      const std::wstring text = TextOf(child);
      if (text.size() > message.size()) message = text;
    }
    std::wstring buttons;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (lstrcmpiW(ClassOf(child).c_str(), L"Button") != 0 || !IsWindowVisible(child)) continue;
      buttons += (buttons.empty() ? L"" : L"|") + TextOf(child);
    }
    Print(TextOf(box) + L"\n" + message + L"\n" + buttons + L"\n");
  } else if (command == L"window" && argc > 2) {
    HWND window = FindWindowW(argv[2], nullptr);
    if (!window) {
      Print(L"no such window\n");
      return 2;
    }
    Print(TextOf(window) + L"\n");
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      Print(ClassOf(child) + L"\t" + TextOf(child) + L"\n");
    }
  } else if (command == L"save" && argc > 3) {
    HWND box = FindBox(form);
    if (!box) return 2;
    // The explorer-style dialog's file type list (cmb1) and name field (cmb13,
    // or edt1 in the older layout).
    HWND types = GetDlgItem(box, 0x470);
    HWND name = GetDlgItem(box, 0x47c);
    if (!name) name = GetDlgItem(box, 0x480);
    if (!types || !name) {
      Print(L"no file dialog\n");
      return 2;
    }
    SendMessageW(types, CB_SETCURSEL, static_cast<WPARAM>(_wtoi(argv[2]) - 1), 0);
    // As a pick in the list notifies its dialog: the change, then the choice.
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(0x470, CBN_SELCHANGE), reinterpret_cast<LPARAM>(types));
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(0x470, CBN_SELENDOK), reinterpret_cast<LPARAM>(types));
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[3]));
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  } else if (command == L"command" && argc > 3) {
    // A button of one of the window's own dialogs, by the dialog's class and
    // the button's identifier, pressed as a click notifies its dialog.
    HWND window = FindWindowW(argv[2], nullptr);
    if (!window) return 2;
    const int id = _wtoi(argv[3]);
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
  } else if (command == L"press" && argc > 2) {
    HWND box = FindBox(form);
    if (!box) return 2;
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(_wtoi(argv[2]), BN_CLICKED), 0);
  } else {
    Print(L"unknown command\n");
    return 1;
  }
  return 0;
}
