// SPDX-License-Identifier: MIT
#include "book/report_file.h"

#include "book/document_texts.h"
#include "runtime/report_text.h"
#include "runtime/utf8.h"

namespace crackcheck {

namespace {

// The controls, and the bidirectional marks and overrides that would show a
// name reversed (U+202E).
bool IsControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

bool IsNonCharacter(char32_t c) { return (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE; }

// White space as Unicode has it (the separators Zs, Zl, Zp and the controls
// that act as space).
bool IsSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool UsableInFileName(const std::string& name) {
  const auto points = CodePointsOf(name);
  if (!points || points->empty()) return false;
  bool onlyDotsAndBlanks = true;
  for (const char32_t c : *points) {
    if (IsControl(c) || IsNonCharacter(c)) return false;
    if (std::u32string_view(U"/\\:*?\"<>|").find(c) != std::u32string_view::npos) return false;
    if (c != U'.' && !IsSpace(c)) onlyDotsAndBlanks = false;
  }
  return !onlyDotsAndBlanks;
}

std::string WithSuffix(const std::string& base, ReportFormat format) {
  return base + (format == ReportFormat::Pdf ? ".pdf" : ".txt");
}

}  // namespace

std::string ProposedReportFileName(const std::string& memberId, ReportFormat format) {
  const std::string named = memberId + "-" + texts::kReportFileName;
  // 255 bytes is the longest name ext4, XFS and btrfs take.
  if (UsableInFileName(memberId) && WithSuffix(named, format).size() <= 255) return WithSuffix(named, format);
  return WithSuffix(texts::kReportFileName, format);
}

std::string ReportTitle(const std::string& memberId) {
  return memberId.empty() ? std::string(texts::kReportTitle) : memberId + " " + texts::kReportTitle;
}

std::string ShownLine(const std::string& line) { return WithSuperscriptTwo(line); }

GbkBytes ReportGbkBytes(const std::vector<std::string>& lines, const Cp936Encoder& encode) {
  GbkText gbk = ReportGbkFileBytes(lines, encode);
  if (gbk.ok()) return GbkBytes{std::move(gbk.bytes), {}};
  const std::string row = std::to_string(gbk.line);
  if (gbk.character == 0) return GbkBytes{{}, "第 " + row + " 行不是 UTF-8 文本，无法保存为 GBK 文本。"};
  return GbkBytes{{}, "第 " + row + " 行的字符“" + Utf8Of(gbk.character) + "”（" + CodePointName(gbk.character) +
                          "）不在 GBK（代码页 936）中，请改存为 UTF-8 文本或 PDF。"};
}

std::string CannotSaveMessage(const std::string& shownPath, const std::string& reason) {
  return "无法保存文件 " + shownPath + "：" + reason;
}

}  // namespace crackcheck
