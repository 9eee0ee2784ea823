// SPDX-License-Identifier: MIT
// Whole-file reads and writes for the window tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}
