// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace crackcheck {

// The kinds of file the report can be saved as.
enum class ReportFormat {
  Utf8Text,  // UTF-8 without a byte order mark, lines ending in LF, U+E010 as "²"
  GbkText,   // code page 936, lines ending in CR LF, U+E010 as its own bytes AA B1
  Pdf,       // A4 pages: title, sketch, the lines in a CJK font, U+E010 as "²"
};

// The name the save dialog proposes: "<member>-裂缝验算.txt" (".pdf" for a PDF),
// or "裂缝验算.txt" when the identifier is empty or could not be part of a file
// name on Linux or Windows (a path separator, a control character, one of
// : * ? " < > |, only dots and blanks, or a name too long for a file system).
QString ProposedReportFileName(const QString& memberId, ReportFormat format);

// The report's lines as the bytes of each text file, each line ended.
QByteArray ReportUtf8Bytes(const QStringList& lines);
// Empty text on success; otherwise `bytes` is left alone and the text names the
// first character that code page 936 cannot hold.
QString ReportGbkBytes(const QStringList& lines, QByteArray* bytes);

// Writes the report to `path` in `format`. The file appears complete or not at
// all: the bytes go to a temporary file beside it, which replaces `path` only
// when everything was written. Returns an empty text on success, otherwise the
// reason, for the user. `title` and `sketch` are used by the PDF only.
QString WriteReport(ReportFormat format, const QStringList& lines, const QString& title, const QImage& sketch,
                    const QString& path);

}  // namespace crackcheck
