// SPDX-License-Identifier: MIT
#include "win/cp936.h"

#include <windows.h>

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

}  // namespace crackcheck::win
