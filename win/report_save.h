// SPDX-License-Identifier: MIT
// The write path of 保存文本 on Windows: the report's lines as UTF-8 or GBK
// text (the GBK bytes through Windows' own code page 936 converter) or PDF.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "presenter/report_file.h"
#include "presenter/report_pdf.h"

namespace crackcheck::win {

// One character in code page 936 by WideCharToMultiByte, or nothing when the
// code page does not hold it (no best-fit substitutes).
std::optional<std::string> Cp936Of(char32_t c);

// Writes the report's lines (as appended, U+E010 included) to `path` (UTF-8)
// as `format`, replacing the file only when every byte is written; a PDF has
// `title` and the sketch above the lines. Returns "" or the message for the
// user.
std::string WriteReportFile(const std::vector<std::string>& lines, ReportFormat format, const std::string& path,
                            const std::string& title = {}, const std::optional<PdfSketch>& sketch = {});

}  // namespace crackcheck::win
