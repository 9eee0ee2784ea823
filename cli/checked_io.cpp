// SPDX-License-Identifier: MIT
#include "cli/checked_io.h"

#include <cstdio>

#include "runtime/platform.h"
#include "runtime/report_text.h"

namespace crackcheck::cli {

void OccupyClosedStandardDescriptors() { os::OccupyClosedStandardDescriptors(); }

namespace {

void AppendHex(std::string& out, unsigned char byte) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02x", byte);
  out += hex;
}

// "line 6: the character “😀” (U+1F600) is not in GBK (code page 936)".
std::string GbkMissText(const GbkText& gbk, size_t firstLine) {
  const std::string line = "line " + std::to_string(firstLine + gbk.line - 1) + ": ";
  if (gbk.character == 0) return line + "not UTF-8 text";
  return line + "the character “" + Utf8Of(gbk.character) + "” (" + CodePointName(gbk.character) +
         ") is not in GBK (code page 936); --encoding utf-8 writes it";
}

}  // namespace

std::string ReportFileText(const std::vector<std::string>& lines, TextEncoding encoding, const std::string& shown) {
  if (encoding == TextEncoding::Utf8) return ReportFileBytes(lines);
  GbkText gbk = ReportGbkFileBytes(lines, os::Cp936Of);
  if (!gbk.ok()) throw RunError(Message(MessageId::CannotWrite, {shown, GbkMissText(gbk, 1)}));
  return std::move(gbk.bytes);
}

void TextOutput::Write(const std::string& text) {
  size_t lines = 0;
  for (const char ch : text) lines += ch == '\n' ? 1 : 0;
  if (encoding_ == TextEncoding::Utf8) {
    out_.Write(text);
  } else {
    GbkText gbk = GbkOf(text, os::Cp936Of);
    if (!gbk.ok()) throw RunError(Message(MessageId::StandardOutputText, {GbkMissText(gbk, line_)}));
    out_.Write(gbk.bytes);
  }
  line_ += lines;
}

std::string Printable(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char u = static_cast<unsigned char>(text[i]);
    const size_t length = Utf8SequenceLength(text, i);
    if (length == 1 && u >= 0x20 && u != 0x7F) {
      out += text[i];
    } else if (u == '\n') {
      out += "\\n";
    } else if (u == '\r') {
      out += "\\r";
    } else if (u == '\t') {
      out += "\\t";
    } else if (length == 0 || length == 1 ||
               (length == 2 && u == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)) {
      // A control, a byte that is not UTF-8, or a C1 control (U+0080 to U+009F).
      const size_t bytes = length == 2 ? 2 : 1;
      for (size_t k = 0; k < bytes; ++k) AppendHex(out, static_cast<unsigned char>(text[i + k]));
      i += bytes;
      continue;
    } else {
      out.append(text, i, length);
    }
    i += length == 0 ? 1 : length;
  }
  return out;
}

}  // namespace crackcheck::cli
