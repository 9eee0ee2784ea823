// SPDX-License-Identifier: MIT
// The window's member file: which file holds the inputs, whether they differ
// from it, the title that says so, and the list of recent files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "design/form_state.h"
#include "design/project_info.h"

namespace crackcheck {

// The file name of a path (after the last '/', or also '\\' on Windows).
std::string FileNameOf(const std::string& path);
// The folder of a path, without the separator; "" for a bare name.
std::string FolderOf(const std::string& path);

class MemberDocument {
 public:
  // Before any file the inputs are compared with `defaults` and the project
  // information with `project`.
  explicit MemberDocument(const FormState& defaults, const ProjectInfo& project = {});

  // The open file's path, empty before any file was opened or saved.
  const std::string& Path() const { return path_; }
  // Modified when the inputs `now` or the project information the window
  // holds (SetProject) differ from the file's.
  bool IsModified(const FormState& now) const;
  // The project information as the window holds it now (工程信息 edited): it
  // is saved with the member, so it counts as the inputs do.
  void SetProject(const ProjectInfo& project) { project_ = project; }
  // "<file name>* - 裂缝验算程序": the file (无标题 before any), "*" when
  // modified; "裂缝验算程序" alone before any file while unmodified.
  std::string Title(const FormState& now) const;
  // The question before modified inputs are lost (kUnsavedNoFile or
  // kUnsavedInFile with the file's name).
  std::string UnsavedQuestion() const;

  // Reads the member file at `path` (absolute): the window's defaults with the
  // file's inputs, and the project information it holds in `project` (blank
  // fields for a file without). Throws MemberFileError and changes nothing then.
  FormState Open(const std::string& path, ProjectInfo* project = nullptr);
  // Writes the state to `path` (absolute); on success the file is the open
  // one. The operating system's reason on failure (the window shows it with
  // CannotSaveMessage).
  std::optional<std::string> Save(const std::string& path, const FormState& state, const ProjectInfo& project = {});
  // After Open, once the window shows the file's inputs (the window may
  // normalise them, e.g. the bar texts) and its project information
  // (SetProject): these are the file's.
  void Opened(const std::string& path, const FormState& shown);

  // The name Save As proposes before any file: "<id>.crack.json" by the
  // report's naming rules, or "裂缝验算.crack.json".
  static std::string ProposedFileName(const FormState& state);

 private:
  std::string path_;
  std::vector<std::string> saved_;
  ProjectInfo project_;
  ProjectInfo savedProject_;
};

// Recent member files, the latest first, at most kRecentFiles.
inline constexpr int kRecentFiles = 8;
// The list with `path` put first (once), cut to kRecentFiles; empty entries
// and repeats dropped.
std::vector<std::string> RememberRecent(std::vector<std::string> files, const std::string& path);
// The list without `path`: a recent file that can no longer be read leaves
// the list when the user picks it.
std::vector<std::string> ForgetRecent(std::vector<std::string> files, const std::string& path);
// The menu texts: "&1 name  (<folder>)" ('&' doubled), a folder of more than
// kRecentFolderCharacters characters shown as "…" and its end.
inline constexpr size_t kRecentFolderCharacters = 48;
std::vector<std::string> RecentMenuTexts(const std::vector<std::string>& files);

}  // namespace crackcheck
