// SPDX-License-Identifier: MIT
// The project the window holds: its information and its members, the list
// beside the form. The window edits one member at a time in the form; the
// list keeps every member's inputs and the mark of its last compute, adds,
// duplicates, renames, removes and reorders members, and reads and writes the
// project file (design/project_file.h). The book of the project is made from
// Members().
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "checks/member_result.h"
#include "design/form_state.h"
#include "design/project_file.h"
#include "design/project_info.h"
#include "runtime/messages.h"

namespace crackcheck {

// A member's mark in the list: not computed since its inputs changed, its
// conclusion, or a compute that stopped (an input error, a run-time error).
enum class MemberMark { NotComputed, Passes, Fails, Stopped };

// One row of the list: "L1  梁  满足".
struct MemberRow {
  std::string id;    // 构件编号, or kUnnamedMember
  std::string kind;  // 梁, 板, 墙, 地基上的板; 柱 (eccentric compression), 拉杆 (tension)
  MemberMark mark = MemberMark::NotComputed;
  std::string markText;  // "未计算", "满足", "不满足", "计算中止"
};

inline constexpr const char* kUnnamedMember = "（无编号）";

class ProjectMembers {
 public:
  // A new project: its one member the window's defaults.
  ProjectMembers();
  // The project a file holds (a member file: a project of that member).
  explicit ProjectMembers(const ProjectInputs& read);

  size_t Count() const { return members_.size(); }
  const FormState& Member(size_t i) const { return members_.at(i).state; }
  std::vector<FormState> Members() const;
  MemberRow Row(size_t i) const;

  const ProjectInfo& Project() const { return project_; }
  void SetProject(const ProjectInfo& project) { project_ = project; }

  // The form's inputs for member i; its mark goes back to not computed when
  // they differ from the ones it was computed with.
  void Update(size_t i, const FormState& state);
  // The mark of member i after the window computed it.
  void Computed(size_t i, const MemberResult& result);
  // Every member computed without its sheet, each marked; the marks of the
  // members that stopped are returned too (their places).
  std::vector<size_t> ComputeAll();

  // A new member after member `after` (the window's defaults with the
  // previous member's edition and materials), its place returned.
  size_t Add(size_t after, const FormState& defaults);
  // A copy of member i after it, its id "L1" made "L1-2" (or the next free
  // number), its place returned.
  size_t Duplicate(size_t i);
  // Member i's id; refused (why) when too long (IdProblem) or used by another.
  std::optional<Message> Rename(size_t i, const std::string& id);
  // Removes member i; the last member stays (a project has one at least):
  // false then.
  bool Remove(size_t i);
  // Moves member `from` to place `to`.
  void Move(size_t from, size_t to);

  // The project file's text of the list as it stands.
  std::string FileText() const { return ProjectFileText(project_, Members()); }

 private:
  struct Entry {
    FormState state;
    MemberMark mark = MemberMark::NotComputed;
    std::vector<std::string> computedInputs;  // InputValues of the compute behind `mark`
  };
  std::string FreeCopyId(const std::string& id) const;
  bool IdUsed(const std::string& id, size_t except) const;

  ProjectInfo project_;
  std::vector<Entry> members_;
};

}  // namespace crackcheck
