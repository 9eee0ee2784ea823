// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>

#include "presenter/window_texts.h"

class QCoreApplication;
class QSettings;

namespace crackcheck {

// The title of every message box the window shows.
inline QString MessageTitle() { return QString::fromUtf8(texts::kProgramTitle); }

// The user's settings of the window (the last folder a report was saved in),
// under organisation and application "crackcheck".
std::unique_ptr<QSettings> OpenSettings();

// Loads Qt's own Chinese texts (qtbase_zh_CN from Qt's translations folder,
// Debian's qt6-translations-l10n) so that the standard dialogs, their buttons
// and the operating system's reasons that Qt knows read in Chinese like the
// rest of the window. False when the catalogue is missing; Qt then speaks
// English.
bool InstallQtChinese(QCoreApplication& app);

// An operating system's reason as Qt gives it ("Permission denied"), in Qt's
// Chinese when a catalogue is installed and it has the text; otherwise as is.
QString TranslatedReason(const QString& reason);

}  // namespace crackcheck
