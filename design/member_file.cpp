// SPDX-License-Identifier: MIT
#include "design/member_file.h"

#include <cstdlib>

#include "design/inputs.h"
#include "runtime/checked_file.h"
#include "runtime/echo.h"
#include "runtime/json.h"

namespace crackcheck {

std::string MemberFileText(const FormState& state, const ProjectInfo& project) {
  std::string text = "{\n";
  text += "  \"format\": " + JsonStringLiteral(kMemberFormat) + ",\n";
  text += "  \"version\": " + std::to_string(kMemberVersion);
  const auto& names = InputNames();
  const std::vector<std::string> values = InputValues(state);
  for (size_t i = 0; i < names.size(); ++i) {
    text += ",\n  " + JsonStringLiteral(names[i]) + ": " + JsonStringLiteral(values[i]);
  }
  for (const ProjectField& field : ProjectFields()) {
    const std::string& value = project.*field.member;
    if (!value.empty()) text += ",\n  " + JsonStringLiteral(field.key) + ": " + JsonStringLiteral(value);
  }
  return text + "\n}\n";
}

namespace {

[[noreturn]] void Refuse(const std::string& message) { throw MemberFileError{message, false}; }

}  // namespace

// `file` names the file in messages as they show it: quoted, or "standard input".
static MemberInputs ParseNamedMember(const std::string& file, const std::string& bytes) {
  JsonValue root;
  try {
    root = ParseJson(bytes);
  } catch (const JsonSyntaxError& e) {
    Refuse(file + " is not JSON: line " + std::to_string(e.line) + ", column " + std::to_string(e.column) + ": " +
           e.reason);
  }
  if (root.type != JsonValue::Type::Object) Refuse(file + " is not a crackcheck member file (not a JSON object)");

  // What the file is comes before what it holds: another program's JSON is
  // named as such, not by its first unknown key.
  const JsonValue* format = root.Find("format");
  if (format == nullptr) Refuse(file + " is not a crackcheck member file (no \"format\")");
  if (format->type != JsonValue::Type::String) Refuse(file + ": format: expected a string");
  if (format->text != kMemberFormat) Refuse(file + " is not a crackcheck member file (format '" + Echoed(format->text) + "')");
  const JsonValue* version = root.Find("version");
  if (version == nullptr) Refuse(file + " has no \"version\"");
  if (version->type != JsonValue::Type::Number) Refuse(file + ": version: expected a number");
  if (std::strtod(version->text.c_str(), nullptr) != kMemberVersion) {
    Refuse(file + " is version " + Echoed(version->text) + "; this program reads version " + std::to_string(kMemberVersion));
  }

  MemberInputs member;
  for (const auto& [key, value] : root.members) {
    if (key == "format" || key == "version") continue;
    if (const ProjectField* field = FindProjectField(key)) {
      if (value.type != JsonValue::Type::String) Refuse(file + ": " + key + ": expected a string");
      member.project.*field->member = value.text;
      continue;
    }
    const int input = FindInput(key);
    if (input < 0) Refuse(file + ": unknown key '" + Echoed(key) + "'");
    if (value.type != JsonValue::Type::String) Refuse(file + ": " + key + ": expected a string");
    member.inputs.push_back(input);
    member.values.push_back(value.text);
  }
  // Every list value is checked now, with the file's edition.
  try {
    FormState check;
    ApplyInputs(check, member.inputs, member.values);
  } catch (const InputError& e) {
    Refuse(file + ": " + e.input + ": " + e.reason);
  }
  return member;
}

MemberInputs ParseMemberFile(const std::string& shown, const std::string& bytes) {
  return ParseNamedMember("'" + shown + "'", bytes);
}

MemberInputs ReadMemberFile(const std::string& path) {
  const bool standardInput = path == "-";
  const FileBytes file = standardInput ? ReadDescriptorUpTo(0, kMaxMemberFileBytes)
                                       : ReadFileUpTo(path, kMaxMemberFileBytes);
  const std::string shown = standardInput ? "standard input" : "'" + path + "'";
  if (file.error != 0) throw MemberFileError{"cannot read " + shown + ": " + ErrnoText(file.error), true};
  if (file.overLimit) {
    Refuse(shown + " is larger than " + std::to_string(kMaxMemberFileBytes) + " bytes, too large for a member file");
  }
  return ParseNamedMember(shown, file.bytes);
}

FormState MemberState(const MemberInputs& member) {
  FormState state;
  ApplyInputs(state, member.inputs, member.values);
  return state;
}

std::optional<std::string> WriteMemberFile(const std::string& path, const FormState& state,
                                           const ProjectInfo& project) {
  return WriteFileReplacing(path, MemberFileText(state, project));
}

}  // namespace crackcheck
