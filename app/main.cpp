// SPDX-License-Identifier: MIT
// crackcheck [FILE]: the window. Creates Form1 (which draws the default
// sketch), shows it, opens the member file FILE when one is given and runs the
// event loop until it is closed.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Unit1.h"
#include "app/application.h"
#include "app/member_menu.h"
#include "presenter/program_info.h"
#include "runtime/program.h"

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// The command-line program sits next to the window's executable; a member
// file given to the window is given to it with --member.
std::string CliCommand(const char* argv0, const char* file) {
  std::string path = argv0 != nullptr ? argv0 : "";
  const auto slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  if (file != nullptr) return dir + "crackcheck-cli --member '" + file + "'";
  return dir + "crackcheck-cli --bars1 3Φ20";
}

}  // namespace

int main(int argc, char** argv) {
  // The one argument is a member file; options are for crackcheck-cli.
  if (argc > 1 && argv[1][0] == '-') {
    const std::string option = argv[1];
    if (option == "--help" || option == "-h") {
      const std::string usage = std::string("Usage: crackcheck [FILE.crack.json]\n"
                                            "       crackcheck --version\n") +
                                crackcheck::ProgramDescription() +
                                "Opens the window; FILE, a member file, is opened in it.\n"
                                "The same computations without a window: crackcheck-cli --help\n";
      std::fputs(usage.c_str(), stdout);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (option == "--version") {
      std::fputs(crackcheck::WindowVersionText().c_str(), stdout);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    std::fprintf(stderr, "crackcheck: unknown option '%s' (crackcheck --help)\n", argv[1]);
    return 2;
  }
#if !defined(_WIN32) && !defined(__APPLE__)
  // Without a display Qt would abort in its platform plugin with a long
  // message; say plainly what is missing and what runs without a display.
  if (!Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
    std::fprintf(stderr,
                 "crackcheck: there is no display to open the window on (neither DISPLAY nor "
                 "WAYLAND_DISPLAY is set); the same computation runs on the command line, for example:\n"
                 "  %s\n",
                 CliCommand(argc > 0 ? argv[0] : nullptr, argc > 1 ? argv[1] : nullptr).c_str());
    return 1;
  }
#endif
  QApplication app(argc, argv);
  // Qt's dialogs and buttons in Chinese like the window; without the
  // catalogue (qt6-translations-l10n) they stay in English.
  crackcheck::InstallQtChinese(app);
  app.setWindowIcon(crackcheck::ProgramIcon());
  TForm1 form;
  form.ShowAsRemembered();
  // crackcheck FILE opens a member file, as the desktop does on a double-click;
  // a file that cannot be used says so and leaves the defaults.
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() > 1) crackcheck::MemberFiles::Of(&form)->Open(arguments.at(1));
  return app.exec();
}
