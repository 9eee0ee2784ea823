// SPDX-License-Identifier: MIT
// crackcheck.exe: the window, a member file named on the command line opened
// at start, and the message loop.
#include <windows.h>
#include <shellapi.h>

#include "win/main_window.h"

namespace crackcheck::win {

namespace {

int Main(int show) {
  static MainWindow window;
  if (!window.Create(show)) {
    MessageBoxW(nullptr, L"The window could not be created.", kFormTitle, MB_OK | MB_ICONERROR);
    return 1;
  }
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv && argc > 1) window.OpenAtStart(argv[1]);
  if (argv) LocalFree(argv);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (window.Translate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace

}  // namespace crackcheck::win

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) { return crackcheck::win::Main(show); }
