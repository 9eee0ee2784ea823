// SPDX-License-Identifier: MIT
#include "win/report_save.h"

#include <windows.h>

#include "runtime/checked_file.h"

namespace crackcheck::win {

std::optional<std::string> Cp936Of(char32_t c) {
  wchar_t wide[2];
  int units = 1;
  if (c >= 0x10000) {
    wide[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
    wide[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    units = 2;
  } else {
    wide[0] = static_cast<wchar_t>(c);
  }
  char bytes[8];
  BOOL usedDefault = FALSE;
  const int count = WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, wide, units, bytes, sizeof bytes, nullptr,
                                        &usedDefault);
  if (count <= 0 || usedDefault) return std::nullopt;
  return std::string(bytes, static_cast<size_t>(count));
}

std::string WriteReportFile(const std::vector<std::string>& lines, ReportFormat format, const std::string& path,
                            const std::string& title, const std::optional<PdfSketch>& sketch) {
  std::string bytes;
  switch (format) {
    case ReportFormat::Utf8Text:
      bytes = ReportUtf8Bytes(lines);
      break;
    case ReportFormat::GbkText: {
      GbkBytes gbk = ReportGbkBytes(lines, Cp936Of);
      if (!gbk.error.empty()) return gbk.error;
      bytes = std::move(gbk.bytes);
      break;
    }
    case ReportFormat::Pdf:
      bytes = ReportPdfBytes(lines, title, sketch);
      break;
  }
  if (const auto failure = WriteFileReplacing(path, bytes)) return CannotSaveMessage(path, *failure);
  return {};
}

}  // namespace crackcheck::win
