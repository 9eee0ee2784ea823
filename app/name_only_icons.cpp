// SPDX-License-Identifier: MIT
#include "app/name_only_icons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace crackcheck {

namespace {

bool IsRoot(const QFileInfo& info) {
  const QString path = info.absoluteFilePath();
  return path.isEmpty() || QDir(path).isRoot();
}

}  // namespace

NameOnlyIconProvider::NameOnlyIconProvider() {
  // The dialog's file model calls icon() from its gathering thread, so the
  // icons are made here, once, and only copied there.
  const QStyle* style = QApplication::style();
  drive_ = style->standardIcon(QStyle::SP_DriveHDIcon);
  folder_ = style->standardIcon(QStyle::SP_DirIcon);
  folderLink_ = style->standardIcon(QStyle::SP_DirLinkIcon);
  file_ = style->standardIcon(QStyle::SP_FileIcon);
  fileLink_ = style->standardIcon(QStyle::SP_FileLinkIcon);
}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
  if (IsRoot(info)) return drive_;
  if (info.isDir()) return info.isSymLink() ? folderLink_ : folder_;
  if (info.isFile()) return info.isSymLink() ? fileLink_ : file_;
  return {};
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
  // The texts QFileDialog has Chinese for in qtbase_zh_CN.
  if (IsRoot(info)) return QCoreApplication::translate("QFileDialog", "Drive");
  if (info.isDir()) return QCoreApplication::translate("QFileDialog", "Folder");
  if (info.isFile()) {
    const QString file = QCoreApplication::translate("QFileDialog", "File");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? file : suffix + QLatin1Char(' ') + file;
  }
  if (info.isSymLink()) return QCoreApplication::translate("QFileDialog", "Shortcut");
  // A FIFO, a socket or a device: none is a place for a report.
  return QCoreApplication::translate("QFileDialog", "Unknown");
}

}  // namespace crackcheck
