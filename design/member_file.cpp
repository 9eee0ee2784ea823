// SPDX-License-Identifier: MIT
#include "design/member_file.h"

#include <cstdlib>

#include "design/inputs.h"
#include "design/read_input.h"
#include "runtime/checked_file.h"
#include "runtime/echo.h"
#include "runtime/json.h"

namespace crackcheck {

namespace {

// The keys of the first release's member files, which that release requires
// to be all it finds: an input added since is written only when it differs
// from the window's default, so that a member that does not use it opens in
// the first release too.
bool InFirstRelease(const std::string& name) {
  static const char* const kKeys[] = {
      "id",      "load-case",  "concrete",     "steel",       "section", "surface",  "bars1",
      "bars2",   "bars3",      "psi",          "as",          "as-comp", "b",        "h",
      "bf-top",  "hf-top",     "bf-bottom",    "hf-bottom",   "mk",      "nk",       "cover",
      "length",  "code",       "environment",  "wlim",        "member-type", "surface-mesh", "deflection",
      "support", "deflection-coefficient", "as-comp-area", "mq", "deflection-limit", "camber", "kind"};
  for (const char* key : kKeys) {
    if (name == key) return true;
  }
  return false;
}

}  // namespace

std::string MemberKeysText(const FormState& state, const std::string& indent) {
  std::string text;
  const auto& names = InputNames();
  const std::vector<std::string> values = InputValues(state);
  static const std::vector<std::string> defaults = InputValues(FormState{});
  const bool actions = ActionsTyped(state);
  // The bar surface a clause edition takes from the steel grade is none the
  // user set: the file leaves it out, and the established report reads the
  // file with its own default.
  static const int surface = FindInput("surface");
  const bool derivedSurface = PlainBarsOf(state).has_value();
  for (size_t i = 0; i < names.size(); ++i) {
    if (!actions && IsActionInput(static_cast<int>(i))) continue;
    if (derivedSurface && static_cast<int>(i) == surface) continue;
    if (!InFirstRelease(names[i]) && values[i] == defaults[i]) continue;
    if (values[i].empty() && IsWrittenWhenGiven(static_cast<int>(i))) continue;
    text += ",\n" + indent + JsonStringLiteral(names[i]) + ": " + JsonStringLiteral(values[i]);
  }
  return text;
}

std::string ProjectKeysText(const ProjectInfo& project, const std::string& indent) {
  std::string text;
  for (const ProjectField& field : ProjectFields()) {
    const std::string& value = project.*field.member;
    if (!value.empty()) text += ",\n" + indent + JsonStringLiteral(field.key) + ": " + JsonStringLiteral(value);
  }
  return text;
}

std::string MemberFileText(const FormState& state, const ProjectInfo& project) {
  std::string text = "{\n";
  text += "  \"format\": " + JsonStringLiteral(kMemberFormat) + ",\n";
  text += "  \"version\": " + std::to_string(kMemberVersion);
  text += MemberKeysText(state, "  ");
  text += ProjectKeysText(project, "  ");
  return text + "\n}\n";
}

namespace {

[[noreturn]] void Refuse(MessageId id, std::vector<MessageArg> args) {
  throw MemberFileError{Message(id, std::move(args)), false};
}

}  // namespace

MessageArg FileNamed(const std::string& path, bool standardInput) {
  if (standardInput) return Message(MessageId::StandardInput);
  return "'" + path + "'";
}

JsonValue ParseFileObject(const MessageArg& file, const std::string& bytes) {
  JsonValue root;
  try {
    root = ParseJson(bytes);
  } catch (const JsonSyntaxError& e) {
    Refuse(MessageId::NotJson, {file, std::to_string(e.line), std::to_string(e.column), e.reason});
  }
  if (root.type != JsonValue::Type::Object) Refuse(MessageId::NotAnObject, {file});
  // What the file is comes before what it holds: another program's JSON is
  // named as such, not by its first unknown key.
  const JsonValue* format = root.Find("format");
  if (format == nullptr) Refuse(MessageId::NoFormat, {file});
  if (format->type != JsonValue::Type::String) Refuse(MessageId::ExpectedString, {file, "format"});
  return root;
}

void CheckFileVersion(const MessageArg& file, const JsonValue& root, int expected) {
  const JsonValue* version = root.Find("version");
  if (version == nullptr) Refuse(MessageId::NoVersion, {file});
  if (version->type != JsonValue::Type::Number) Refuse(MessageId::ExpectedNumber, {file, "version"});
  if (std::strtod(version->text.c_str(), nullptr) != expected) {
    Refuse(MessageId::OtherVersion, {file, Echoed(version->text), std::to_string(expected)});
  }
}

MemberInputs MemberOfMemberFile(const MessageArg& file, const JsonValue& root) {
  CheckFileVersion(file, root, kMemberVersion);
  return MemberOfObject(file, root, true);
}

// `file` names the file in messages (FileNamed).
static MemberInputs ParseNamedMember(const MessageArg& file, const std::string& bytes) {
  const JsonValue root = ParseFileObject(file, bytes);
  const std::string& format = root.Find("format")->text;
  if (format != kMemberFormat) Refuse(MessageId::OtherFormat, {file, Echoed(format)});
  return MemberOfMemberFile(file, root);
}

MemberInputs MemberOfObject(const MessageArg& file, const JsonValue& object, bool projectKeys) {
  MemberInputs member;
  for (const auto& [key, value] : object.members) {
    if (projectKeys && (key == "format" || key == "version")) continue;
    const ProjectField* field = projectKeys ? FindProjectField(key) : nullptr;
    if (field != nullptr) {
      if (value.type != JsonValue::Type::String) Refuse(MessageId::ExpectedString, {file, key});
      member.project.*field->member = value.text;
      continue;
    }
    const int input = FindInput(key);
    if (input < 0) Refuse(MessageId::UnknownKey, {file, Echoed(key)});
    if (value.type != JsonValue::Type::String) Refuse(MessageId::ExpectedString, {file, key});
    member.inputs.push_back(input);
    member.values.push_back(value.text);
  }
  // Every list value is checked now, with the file's edition.
  try {
    FormState check;
    ApplyInputs(check, member.inputs, member.values);
  } catch (const InputError& e) {
    Refuse(MessageId::FileInput, {file, e.input, e.reason});
  }
  return member;
}

MemberInputs ParseMemberFile(const std::string& shown, const std::string& bytes) {
  return ParseNamedMember(FileNamed(shown, false), bytes);
}

MemberInputs ReadMemberFile(const std::string& path) {
  const bool standardInput = path == "-";
  const FileBytes file = standardInput ? ReadDescriptorUpTo(0, kMaxMemberFileBytes)
                                       : ReadFileUpTo(path, kMaxMemberFileBytes);
  const MessageArg shown = FileNamed(path, standardInput);
  if (file.error != 0) {
    throw MemberFileError{Message(MessageId::CannotRead, {shown, MessageArg::Reason(ErrnoText(file.error))}), true};
  }
  if (file.overLimit) Refuse(MessageId::FileTooLarge, {shown, std::to_string(kMaxMemberFileBytes)});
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
