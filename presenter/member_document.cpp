// SPDX-License-Identifier: MIT
#include "presenter/member_document.h"

#include <algorithm>

#include "design/inputs.h"
#include "design/member_file.h"
#include "book/report_file.h"
#include "presenter/window_texts.h"
#include "runtime/platform.h"

namespace crackcheck {

namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of(os::kFolderSeparators);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of(os::kFolderSeparators);
  if (slash == std::string::npos) return std::string();
  // The root keeps its separator.
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

MemberDocument::MemberDocument(const FormState& defaults, const ProjectInfo& project)
    : saved_(InputValues(defaults)), project_(project), savedProject_(project) {}

bool MemberDocument::IsModified(const FormState& now) const {
  return InputValues(now) != saved_ || project_ != savedProject_;
}

std::string MemberDocument::Title(const FormState& now) const {
  // The document first, then the program, as both desktops write titles.
  const bool modified = IsModified(now);
  if (path_.empty() && !modified) return texts::kProgramTitle;
  const std::string document = path_.empty() ? texts::kUntitled : FileNameOf(path_);
  return document + (modified ? "*" : "") + " - " + texts::kProgramTitle;
}

std::string MemberDocument::UnsavedQuestion() const {
  if (path_.empty()) return texts::kUnsavedNoFile;
  return Replaced(texts::kUnsavedInFile, "%1", FileNameOf(path_));
}

FormState MemberDocument::Open(const std::string& path, ProjectInfo* project) {
  const MemberInputs member = ReadMemberFile(path);
  if (project != nullptr) *project = member.project;
  return MemberState(member);
}

void MemberDocument::Opened(const std::string& path, const FormState& shown) {
  path_ = path;
  saved_ = InputValues(shown);
  savedProject_ = project_;
}

std::optional<std::string> MemberDocument::Save(const std::string& path, const FormState& state,
                                                const ProjectInfo& project) {
  if (auto error = WriteMemberFile(path, state, project)) return error;
  path_ = path;
  saved_ = InputValues(state);
  project_ = project;
  savedProject_ = project;
  return std::nullopt;
}

std::string MemberDocument::ProposedFileName(const FormState& state) {
  // The report's rules for a name the identifier can give.
  const std::string report = ProposedReportFileName(state.Edit10, ReportFormat::Utf8Text);
  const std::string reportEnd = std::string("-") + texts::kReportFileName + ".txt";
  const bool named = report.size() > reportEnd.size() &&
                     report.compare(report.size() - reportEnd.size(), reportEnd.size(), reportEnd) == 0;
  const std::string base =
      named ? report.substr(0, report.size() - reportEnd.size()) : std::string(texts::kReportFileName);
  return base + "." + texts::kMemberSuffix;
}

std::vector<std::string> RememberRecent(std::vector<std::string> files, const std::string& path) {
  files.insert(files.begin(), path);
  std::vector<std::string> kept;
  for (const std::string& file : files) {
    if (file.empty() || std::find(kept.begin(), kept.end(), file) != kept.end()) continue;
    kept.push_back(file);
    if (static_cast<int>(kept.size()) == kRecentFiles) break;
  }
  return kept;
}

std::vector<std::string> ForgetRecent(std::vector<std::string> files, const std::string& path) {
  files.erase(std::remove(files.begin(), files.end(), path), files.end());
  return files;
}

namespace {

// A folder as the menu shows it: whole up to kRecentFolderCharacters
// characters, else its end after "…" (the end tells folders apart).
std::string ShownFolder(const std::string& folder) {
  std::vector<size_t> starts;  // where each UTF-8 character begins
  for (size_t i = 0; i < folder.size(); ++i) {
    if ((static_cast<unsigned char>(folder[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  if (starts.size() <= kRecentFolderCharacters) return folder;
  return "…" + folder.substr(starts[starts.size() - (kRecentFolderCharacters - 1)]);
}

}  // namespace

std::vector<std::string> RecentMenuTexts(const std::vector<std::string>& files) {
  std::vector<std::string> texts;
  for (size_t i = 0; i < files.size(); ++i) {
    // Each with its folder: files of one name in two projects, and where a
    // file lies, are told at a glance.
    std::string text = "&" + std::to_string(i + 1) + " " + Replaced(FileNameOf(files[i]), "&", "&&");
    text += "  (" + Replaced(ShownFolder(FolderOf(files[i])), "&", "&&") + ")";
    texts.push_back(text);
  }
  return texts;
}

}  // namespace crackcheck
