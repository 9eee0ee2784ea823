// SPDX-License-Identifier: MIT
#include "runtime/report_text.h"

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

}  // namespace crackcheck
