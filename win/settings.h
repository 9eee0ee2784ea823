// SPDX-License-Identifier: MIT
// What the window remembers between runs, under
// HKCU\Software\crackcheck\crackcheck. Remembering is a convenience: a value
// that cannot be read gives the default, one that cannot be written is lost.
#pragma once

#include <string>
#include <vector>

namespace crackcheck::win {

int ReadSettingInt(const wchar_t* name, int fallback);
void WriteSettingInt(const wchar_t* name, int value);
std::string ReadSettingText(const wchar_t* name);
void WriteSettingText(const wchar_t* name, const std::string& value);
std::vector<std::string> ReadSettingList(const wchar_t* name);
void WriteSettingList(const wchar_t* name, const std::vector<std::string>& values);

}  // namespace crackcheck::win
