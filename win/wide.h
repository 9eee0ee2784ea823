// SPDX-License-Identifier: MIT
// The window works in UTF-8 like the core; the W calls take UTF-16.
#pragma once

#include <windows.h>

#include <string>

#include "runtime/wide_text.h"

namespace crackcheck::win {

inline std::wstring W(const std::string& text) {
  const std::u16string wide = Utf8ToUtf16(text);
  return std::wstring(wide.begin(), wide.end());
}

inline std::string U8(const std::wstring& text) { return Utf16ToUtf8(std::u16string(text.begin(), text.end())); }

// The text of a window (an edit's contents, a caption).
inline std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace crackcheck::win
