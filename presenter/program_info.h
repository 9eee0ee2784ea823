// SPDX-License-Identifier: MIT
// What the windows say about the program: the 关于 box, the text of
// --version, and where the user guide shipped with it lies. Its name and version
// are the runtime's (runtime/program.h).
#pragma once

#include <string>
#include <vector>

#include "runtime/program.h"

namespace crackcheck {

// The 关于 box: the program's name, version, code editions and licence.
std::string AboutText();

// What `crackcheck --version` prints: "crackcheck 0.2.0" and the code
// editions, as crackcheck-cli --version lists them.
std::string WindowVersionText();

// Where the user guide (使用说明, docs/guide.md) can lie for a program in
// `programFolder` (absolute, no separator at the end), in the order looked at:
// beside the program (the Windows zip and installer, guide.txt; or guide.md),
// the source tree's docs/ above a build tree (build/ → docs/guide.md), then the
// Debian package's documentation folder (/usr/bin → /usr/share/doc/crackcheck).
std::vector<std::string> ManualCandidates(const std::string& programFolder);

}  // namespace crackcheck
