// SPDX-License-Identifier: MIT
#include "runtime/report_text.h"

#include "runtime/utf8.h"

namespace crackcheck {

std::string WithSuperscriptTwo(std::string_view line) {
  const std::string_view user(UserCharAAB1);
  std::string text;
  text.reserve(line.size());
  for (size_t at = 0;;) {
    const size_t found = line.find(user, at);
    text.append(line.substr(at, found == std::string_view::npos ? std::string_view::npos : found - at));
    if (found == std::string_view::npos) return text;
    text += "²";
    at = found + user.size();
  }
}

std::string ReportFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += WithSuperscriptTwo(line) + "\n";
  return bytes;
}

GbkText GbkOf(std::string_view text, const Cp936Encoder& encode, std::string_view lineEnd) {
  GbkText out;
  out.bytes.reserve(text.size());
  size_t line = 1;
  const std::string whole(text);
  for (size_t at = 0; at < whole.size();) {
    const unsigned char byte = static_cast<unsigned char>(whole[at]);
    if (byte < 0x80) {
      if (byte == '\n') {
        out.bytes += lineEnd;
        ++line;
      } else {
        out.bytes += static_cast<char>(byte);
      }
      ++at;
      continue;
    }
    const size_t length = Utf8SequenceLength(whole, at);
    if (length == 0) return GbkText{{}, line, 0};
    const char32_t c = CodePointsOf(whole.substr(at, length))->front();
    at += length;
    if (c == UserCharAAB1CodePoint || c == U'\u00B2') {
      out.bytes += "\xAA\xB1";
      continue;
    }
    const std::optional<std::string> bytes = encode(c);
    if (!bytes) return GbkText{{}, line, c};
    out.bytes += *bytes;
  }
  return out;
}

GbkText ReportGbkFileBytes(const std::vector<std::string>& lines, const Cp936Encoder& encode) {
  GbkText out;
  for (size_t row = 0; row < lines.size(); ++row) {
    GbkText line = GbkOf(lines[row] + "\n", encode, "\r\n");
    if (!line.ok()) {
      line.line = row + 1;
      return line;
    }
    out.bytes += line.bytes;
  }
  return out;
}

}  // namespace crackcheck
