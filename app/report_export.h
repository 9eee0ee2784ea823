// SPDX-License-Identifier: MIT
// What Qt makes of the report for 保存文本: its GBK bytes through Qt's
// converter and its PDF through Qt's printing. The session writes the files.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace crackcheck {

// One character in code page 936 through Qt's GBK codec, or nothing.
std::optional<std::string> QtCp936(char32_t c);
// Whether this Qt has the GBK codec at all.
bool HasQtCp936();

// The report as an A4 PDF: `title`, the sketch at its size on a 96 dpi
// screen, then the lines ("²" for U+E010) in a CJK font.
QByteArray QtReportPdf(const QStringList& lines, const QString& title, const QImage& sketch);

}  // namespace crackcheck
