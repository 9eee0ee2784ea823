// SPDX-License-Identifier: MIT
// Code page 936 as Windows converts it: what a GBK report file holds (the
// session writes the file; presenter/window_session.h). The converter is the
// runtime's, which the command line's --encoding gbk uses too.
#pragma once

#include <optional>
#include <string>

#include "runtime/platform.h"

namespace crackcheck::win {

// One character in code page 936 by WideCharToMultiByte, or nothing when the
// code page does not hold it (no best-fit substitutes).
inline std::optional<std::string> Cp936Of(char32_t c) { return os::Cp936Of(c); }

}  // namespace crackcheck::win
