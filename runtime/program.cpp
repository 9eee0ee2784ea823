// SPDX-License-Identifier: MIT
#include "runtime/program.h"

#include "runtime/program_description.h"

#ifndef CRACKCHECK_VERSION
#error "CRACKCHECK_VERSION comes from project() in CMakeLists.txt"
#endif

namespace crackcheck {

const char* ProgramVersion() { return CRACKCHECK_VERSION; }

const char* ProgramDescription() { return description::kEnglish; }

const char* ProgramDescriptionChinese() { return description::kChinese; }

}  // namespace crackcheck
