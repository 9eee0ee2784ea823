// SPDX-License-Identifier: MIT
// UTF-16, the text of Windows' wide calls (command line, file names, console),
// and the UTF-8 the program works in.
#pragma once

#include <string>

namespace crackcheck {

// UTF-16 as UTF-8. An unpaired surrogate, which a Windows command line or file
// name may hold, becomes its own three bytes (ED A0 80 to ED BF BF): not UTF-8,
// so an option value holding one is refused as bad bytes are on Linux, while a
// file name still reads back to the same UTF-16.
std::string Utf16ToUtf8(const std::u16string& text);

// UTF-8 as UTF-16; the three-byte form of a surrogate is read back as that
// surrogate, and any other byte that is not UTF-8 becomes U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);

}  // namespace crackcheck
