// SPDX-License-Identifier: MIT
#include "app/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QSettings>
#include <QStringList>
#include <QTranslator>

// The icons live in the resources of this static library, which must register
// them by hand.
static void LoadIconResources() { Q_INIT_RESOURCE(crackcheck_icons); }

namespace crackcheck {

QIcon ProgramIcon() {
  LoadIconResources();
  QIcon icon;
  const QDir icons(QStringLiteral(":/icons"));
  for (const QString& name : icons.entryList(QDir::Files)) icon.addFile(icons.filePath(name));
  return icon;
}

std::unique_ptr<QSettings> OpenSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("crackcheck"),
                                     QStringLiteral("crackcheck"));
}

bool InstallQtChinese(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

namespace {

QString Key(const std::string& key) { return QString::fromStdString(key); }

}  // namespace

QtSettings::QtSettings() : settings_(OpenSettings()) {}

QtSettings::~QtSettings() = default;

int QtSettings::ReadInt(const std::string& key, int fallback) const {
  bool ok = false;
  const int value = settings_->value(Key(key)).toInt(&ok);
  return ok ? value : fallback;
}

void QtSettings::WriteInt(const std::string& key, int value) {
  bool ok = false;
  const int stored = settings_->value(Key(key)).toInt(&ok);
  if (!ok || stored != value) settings_->setValue(Key(key), value);
}

std::string QtSettings::ReadText(const std::string& key) const {
  return settings_->value(Key(key)).toString().toStdString();
}

void QtSettings::WriteText(const std::string& key, const std::string& value) {
  const QString text = QString::fromStdString(value);
  const QVariant stored = settings_->value(Key(key));
  if (!stored.isValid() || stored.toString() != text) settings_->setValue(Key(key), text);
}

std::vector<std::string> QtSettings::ReadList(const std::string& key) const {
  // The lists (the recent files) change in other windows too: read the file
  // again if it has changed.
  settings_->sync();
  std::vector<std::string> values;
  for (const QString& value : settings_->value(Key(key)).toStringList()) values.push_back(LocalPath(value));
  return values;
}

void QtSettings::WriteList(const std::string& key, const std::vector<std::string>& values) {
  QStringList list;
  for (const std::string& value : values) list << FromLocalPath(value);
  settings_->setValue(Key(key), list);
  // Another window reads the list when its menu opens.
  settings_->sync();
}

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString FromLocalPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace crackcheck
