// SPDX-License-Identifier: MIT
// The program's name, version and description, for every face of it: the
// windows' titles and 关于 box, the command line's --version and --help, the
// calculation book's cover and 设计依据, the Word document's properties.
#pragma once

namespace crackcheck {

namespace texts {
// The title of the window and of every message box; the program's name on
// the book's cover.
inline constexpr const char* kProgramTitle = "裂缝验算程序";
}  // namespace texts

// "0.2.0" (project()'s, in CMakeLists.txt).
const char* ProgramVersion();

// What the program does, as the package, the man pages and AppStream say it
// (packaging/description/): the English paragraph, in lines within 76 columns
// and ending in a line break, and the Chinese one, a line without a break.
const char* ProgramDescription();
const char* ProgramDescriptionChinese();

}  // namespace crackcheck
