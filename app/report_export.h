// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "presenter/report_file.h"

namespace crackcheck {

// Writes the report to `path` in `format`. The file appears complete or not at
// all: the bytes go to a temporary file beside it, which replaces `path` only
// when everything was written. Returns an empty text on success, otherwise the
// reason, for the user. `title` and `sketch` are used by the PDF only.
QString WriteReport(ReportFormat format, const QStringList& lines, const QString& title, const QImage& sketch,
                    const QString& path);

}  // namespace crackcheck
