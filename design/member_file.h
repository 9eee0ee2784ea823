// SPDX-License-Identifier: MIT
// Member files: one member's inputs saved as UTF-8 JSON, to be opened again in
// the window or read by the command line.
//
//   {
//     "format": "crackcheck-member",
//     "version": 1,
//     "id": "L1",
//     "load-case": "bending",
//     …
//     "wlim": ""
//   }
//
// Every input of the table in design/inputs.h under its name, in the table's
// order, each as a JSON string: text fields exactly as typed (so "20a" stays
// "20a"), lists as their command-line word or item text. The inputs added
// since the first release (the capacity's, the actions', …) only where they
// differ from the window's default. Then the project
// information (design/project_info.h), each field under its key and only when
// it holds text: a file without project information has exactly the keys of
// the first releases, which refuse a key they do not know.
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "design/form_state.h"
#include "design/project_info.h"
#include "runtime/messages.h"

namespace crackcheck {

inline constexpr const char* kMemberFormat = "crackcheck-member";
inline constexpr int kMemberVersion = 1;
// A member file is a few hundred bytes; anything much larger is another file.
inline constexpr size_t kMaxMemberFileBytes = 1 << 20;

// The file's bytes for the state's inputs: two-space indentation, one key a
// line, a final newline, no byte-order mark.
std::string MemberFileText(const FormState& state, const ProjectInfo& project = {});

// A member file that cannot be used; the message names the file, the key and
// the reason. `unreadable`: the file could not be read (the operating
// system's reason); otherwise its content is wrong. what() is the command
// line's text.
struct MemberFileError : std::exception {
  explicit MemberFileError(Message refusal, bool cannotRead = false)
      : message(std::move(refusal)), unreadable(cannotRead), text(CommandLineText(message)) {}
  const char* what() const noexcept override { return text.c_str(); }

  Message message;
  bool unreadable;

 private:
  std::string text;
};

// The inputs a member file holds, in the file's order.
struct MemberInputs {
  std::vector<int> inputs;  // indexes in InputNames()
  std::vector<std::string> values;
  ProjectInfo project;  // the project keys the file holds; blank for the others
};

// Reads a member file's text; `shown` names it in messages. The file must be
// one JSON object with "format": "crackcheck-member" and "version": 1; the
// other keys are inputs, in any order, each a string; a missing input is not
// set. Every value is checked against its list (with the file's own edition),
// so a file is taken or refused as a whole. Throws MemberFileError.
MemberInputs ParseMemberFile(const std::string& shown, const std::string& bytes);

// Reads and parses the file at `path`, named as written in messages; "-" is
// standard input (named "standard input"), read to its end.
MemberInputs ReadMemberFile(const std::string& path);

// The window's defaults with the file's inputs over them.
FormState MemberState(const MemberInputs& member);

// Writes MemberFileText(state) to `path` beside its place and renames it, so
// that a failed write leaves the old file; a symbolic link at `path` is
// replaced, not followed. The operating system's reason on failure.
std::optional<std::string> WriteMemberFile(const std::string& path, const FormState& state,
                                           const ProjectInfo& project = {});

// The pieces project files share with member files (design/project_file.h).
struct JsonValue;
// The file as messages name it: its path in quotes, or standard input.
MessageArg FileNamed(const std::string& path, bool standardInput);
// The lines ",\n<indent>\"key\": \"value\"" of a member's inputs and of a
// project's non-empty fields, in the order member files write them.
std::string MemberKeysText(const FormState& state, const std::string& indent);
std::string ProjectKeysText(const ProjectInfo& project, const std::string& indent);
// The file's JSON object, with a string "format" (its value left to the
// caller); refused as not JSON, not an object or without a format.
JsonValue ParseFileObject(const MessageArg& file, const std::string& bytes);
// Refuses a file whose "version" is missing or not `expected`.
void CheckFileVersion(const MessageArg& file, const JsonValue& root, int expected);
// The inputs of a member object named `file` in messages; with
// `projectKeys`, the project fields and "format"/"version" are taken too
// (a member file), else they are unknown keys (a member of a project).
MemberInputs MemberOfObject(const MessageArg& file, const JsonValue& object, bool projectKeys);
// A member file's object (format checked by the caller): version, inputs.
MemberInputs MemberOfMemberFile(const MessageArg& file, const JsonValue& root);

}  // namespace crackcheck
