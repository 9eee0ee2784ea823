// SPDX-License-Identifier: MIT
#include "cli/checked_io.h"

#include <cstdio>

#include "runtime/platform.h"

namespace crackcheck::cli {

void OccupyClosedStandardDescriptors() { os::OccupyClosedStandardDescriptors(); }

namespace {

void AppendHex(std::string& out, unsigned char byte) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02x", byte);
  out += hex;
}

}  // namespace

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
