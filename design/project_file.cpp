// SPDX-License-Identifier: MIT
#include "design/project_file.h"

#include "runtime/checked_file.h"
#include "runtime/echo.h"
#include "runtime/json.h"

namespace crackcheck {

namespace {

[[noreturn]] void Refuse(MessageId id, std::vector<MessageArg> args) {
  throw MemberFileError{Message(id, std::move(args)), false};
}

ProjectInfo ProjectOfObject(const MessageArg& file, const JsonValue& object) {
  ProjectInfo project;
  for (const auto& [key, value] : object.members) {
    const ProjectField* field = FindProjectField(key);
    if (field == nullptr) Refuse(MessageId::UnknownKey, {file, Echoed("project." + key)});
    if (value.type != JsonValue::Type::String) Refuse(MessageId::ExpectedString, {file, "project." + key});
    project.*field->member = value.text;
  }
  return project;
}

ProjectInputs ProjectOfRoot(const MessageArg& file, const JsonValue& root) {
  CheckFileVersion(file, root, kProjectVersion);
  ProjectInputs read;
  const JsonValue* members = nullptr;
  for (const auto& [key, value] : root.members) {
    if (key == "format" || key == "version") continue;
    if (key == "project") {
      if (value.type != JsonValue::Type::Object) Refuse(MessageId::ExpectedObject, {file, key});
      read.project = ProjectOfObject(file, value);
    } else if (key == "members") {
      if (value.type != JsonValue::Type::Array) Refuse(MessageId::ExpectedArray, {file, key});
      members = &value;
    } else {
      Refuse(MessageId::UnknownKey, {file, Echoed(key)});
    }
  }
  if (members == nullptr) return read;
  if (members->items.size() > kMaxProjectMembers) {
    Refuse(MessageId::TooManyMembers,
           {file, std::to_string(members->items.size()), std::to_string(kMaxProjectMembers)});
  }
  read.members.reserve(members->items.size());
  for (size_t i = 0; i < members->items.size(); ++i) {
    const MessageArg member = Message(MessageId::ProjectMember, {file, std::to_string(i + 1)});
    const JsonValue& object = members->items[i];
    if (object.type != JsonValue::Type::Object) {
      Refuse(MessageId::ExpectedObject, {file, "members[" + std::to_string(i + 1) + "]"});
    }
    read.members.push_back(MemberOfObject(member, object, false));
  }
  return read;
}

ProjectInputs ParseNamedProject(const MessageArg& file, const std::string& bytes) {
  const JsonValue root = ParseFileObject(file, bytes);
  const std::string& format = root.Find("format")->text;
  if (format == kProjectFormat) return ProjectOfRoot(file, root);
  if (format != kMemberFormat) Refuse(MessageId::ProjectOtherFormat, {file, Echoed(format)});
  ProjectInputs read;
  read.memberFile = true;
  read.members.push_back(MemberOfMemberFile(file, root));
  read.project = read.members.back().project;
  read.members.back().project = ProjectInfo{};
  return read;
}

}  // namespace

std::string ProjectFileText(const ProjectInfo& project, const std::vector<FormState>& members) {
  std::string text = "{\n";
  text += "  \"format\": " + JsonStringLiteral(kProjectFormat) + ",\n";
  text += "  \"version\": " + std::to_string(kProjectVersion) + ",\n";
  // The keys' texts start with ",\n": the first comma is dropped.
  const std::string fields = ProjectKeysText(project, "    ");
  text += "  \"project\": {" + (fields.empty() ? std::string() : fields.substr(1) + "\n  ") + "},\n";
  text += "  \"members\": [";
  for (size_t i = 0; i < members.size(); ++i) {
    text += i == 0 ? "\n" : ",\n";
    text += "    {" + MemberKeysText(members[i], "      ").substr(1) + "\n    }";
  }
  text += members.empty() ? "]\n" : "\n  ]\n";
  return text + "}\n";
}

ProjectInputs ParseProjectFile(const std::string& shown, const std::string& bytes) {
  return ParseNamedProject(FileNamed(shown, false), bytes);
}

ProjectInputs ReadProjectFile(const std::string& path) {
  const FileBytes file = ReadFileUpTo(path, kMaxProjectFileBytes);
  const MessageArg shown = FileNamed(path, false);
  if (file.error != 0) {
    throw MemberFileError{Message(MessageId::CannotRead, {shown, MessageArg::Reason(ErrnoText(file.error))}), true};
  }
  if (file.overLimit) Refuse(MessageId::ProjectFileTooLarge, {shown, std::to_string(kMaxProjectFileBytes)});
  return ParseNamedProject(shown, file.bytes);
}

std::optional<std::string> WriteProjectFile(const std::string& path, const ProjectInfo& project,
                                            const std::vector<FormState>& members) {
  return WriteFileReplacing(path, ProjectFileText(project, members));
}

}  // namespace crackcheck
