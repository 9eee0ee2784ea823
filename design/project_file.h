// SPDX-License-Identifier: MIT
// Project files: the project information (工程信息) and all of a project's
// members in one UTF-8 JSON document, which the windows open, edit and save
// as a whole and make one calculation book of.
//
//   {
//     "format": "crackcheck-project",
//     "version": 1,
//     "project": {
//       "project": "某住宅楼",
//       …
//     },
//     "members": [
//       {
//         "id": "L1",
//         "load-case": "bending",
//         …
//       },
//       …
//     ]
//   }
//
// "project" holds the fields of design/project_info.h that have text, under
// their member-file keys; each member holds exactly the keys of a member file
// but "format", "version" and the project fields, in the same order and with
// the same values. A member file (crackcheck-member) reads as a project of
// that one member, its project keys as the project's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "design/form_state.h"
#include "design/member_file.h"
#include "design/project_info.h"

namespace crackcheck {

inline constexpr const char* kProjectFormat = "crackcheck-project";
inline constexpr int kProjectVersion = 1;
// A member takes about 1.5 KB; 10,000 members are a large building's beams,
// slabs and walls several times over.
inline constexpr size_t kMaxProjectMembers = 10000;
inline constexpr size_t kMaxProjectFileBytes = 64u << 20;

struct ProjectInputs {
  ProjectInfo project;
  std::vector<MemberInputs> members;  // in the file's order; their `project` blank
  bool memberFile = false;            // read from a member file
};

// The file's bytes: two-space indentation, one key a line, a final newline,
// no byte-order mark.
std::string ProjectFileText(const ProjectInfo& project, const std::vector<FormState>& members);

// Reads a project file's (or a member file's) text; `shown` names it in
// messages, a member as "'p.json' 第 3 个构件" (ProjectMember). Every
// member's values are checked against their lists, so the file is taken or
// refused as a whole. Throws MemberFileError.
ProjectInputs ParseProjectFile(const std::string& shown, const std::string& bytes);

// Reads and parses the file at `path`, at most kMaxProjectFileBytes.
ProjectInputs ReadProjectFile(const std::string& path);

// Writes ProjectFileText beside `path` and renames it over (a symbolic link
// at `path` replaced, not followed); the operating system's reason on
// failure.
std::optional<std::string> WriteProjectFile(const std::string& path, const ProjectInfo& project,
                                            const std::vector<FormState>& members);

}  // namespace crackcheck
