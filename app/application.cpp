// SPDX-License-Identifier: MIT
#include "app/application.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace crackcheck {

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

QString TranslatedReason(const QString& reason) {
  // Qt keeps the reasons it names itself (qt_error_string) under QIODevice;
  // the others come from strerror and stay in English.
  const QByteArray source = reason.toUtf8();
  return QCoreApplication::translate("QIODevice", source.constData());
}

}  // namespace crackcheck
