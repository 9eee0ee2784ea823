// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "presenter/window_session.h"
#include "presenter/window_texts.h"

class QCoreApplication;
class QIcon;
class QSettings;

namespace crackcheck {

// The title of every message box the window shows.
inline QString MessageTitle() { return QString::fromUtf8(texts::kProgramTitle); }

// The user's settings of the window (the last folder a report was saved in),
// under organisation and application "crackcheck".
std::unique_ptr<QSettings> OpenSettings();

// The same settings as the session reads and writes them; its lists are
// lists of files, kept as the file system names them. One QSettings for the
// store's life: the file is read once, a value written again unchanged is not
// written, and changes reach the file together (Qt syncs from its event loop
// and when the store ends). Other QSettings of the program see them at once;
// another program when they are synced.
class QtSettings : public SettingsStore {
 public:
  QtSettings();
  ~QtSettings() override;
  int ReadInt(const std::string& key, int fallback) const override;
  void WriteInt(const std::string& key, int value) override;
  std::string ReadText(const std::string& key) const override;
  void WriteText(const std::string& key, const std::string& value) override;
  std::vector<std::string> ReadList(const std::string& key) const override;
  void WriteList(const std::string& key, const std::vector<std::string>& values) override;

 private:
  std::unique_ptr<QSettings> settings_;
};

// A path as the file system takes it (the session's paths) and back.
std::string LocalPath(const QString& path);
QString FromLocalPath(const std::string& path);

// Loads Qt's own Chinese texts (qtbase_zh_CN from Qt's translations folder,
// Debian's qt6-translations-l10n) so that the standard dialogs, their buttons
// and the operating system's reasons that Qt knows read in Chinese like the
// rest of the window. False when the catalogue is missing; Qt then speaks
// English.
bool InstallQtChinese(QCoreApplication& app);

// The program's icon at the sizes packaging/Icons.cmake draws from
// packaging/crackcheck.svg when the program is built: the window's own icon
// (QGuiApplication::setWindowIcon), which the window manager shows in the
// title bar and the task switcher (_NET_WM_ICON on X11).
QIcon ProgramIcon();


}  // namespace crackcheck
