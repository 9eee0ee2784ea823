// SPDX-License-Identifier: MIT
#include "presenter/project_members.h"

#include <algorithm>

#include "checks/verdict.h"
#include "design/design_data.h"
#include "design/form_items.h"
#include "design/inputs.h"

namespace crackcheck {

namespace {

// 柱 and 拉杆 by the load case, else the member kind's item.
std::string KindWord(const FormState& state) {
  const int loadCase = state.ComboBox1 + 1;
  if (loadCase == EccentricCompression) return "柱";
  if (loadCase == AxialTension || loadCase == EccentricTension) return "拉杆";
  const auto& kinds = MemberKindItems();
  return state.ComboBoxKind >= 0 && static_cast<size_t>(state.ComboBoxKind) < kinds.size()
             ? kinds[static_cast<size_t>(state.ComboBoxKind)]
             : kinds.front();
}

const char* MarkText(MemberMark mark) {
  switch (mark) {
    case MemberMark::NotComputed: return "未计算";
    case MemberMark::Passes: return "满足";
    case MemberMark::Fails: return "不满足";
    case MemberMark::Stopped: return "计算中止";
  }
  return "";
}

MemberMark MarkOf(const MemberResult& result) {
  if (result.error || result.NotComputed()) return MemberMark::Stopped;
  return MemberFails(result.data) ? MemberMark::Fails : MemberMark::Passes;
}

}  // namespace

ProjectMembers::ProjectMembers() : members_(1) {}

ProjectMembers::ProjectMembers(const ProjectInputs& read) : project_(read.project) {
  for (const MemberInputs& member : read.members) members_.push_back(Entry{MemberState(member), {}, {}});
  if (members_.empty()) members_.emplace_back();
}

std::vector<FormState> ProjectMembers::Members() const {
  std::vector<FormState> states;
  states.reserve(members_.size());
  for (const Entry& entry : members_) states.push_back(entry.state);
  return states;
}

MemberRow ProjectMembers::Row(size_t i) const {
  const Entry& entry = members_.at(i);
  return MemberRow{entry.state.Edit10.empty() ? std::string(kUnnamedMember) : entry.state.Edit10,
                   KindWord(entry.state), entry.mark, MarkText(entry.mark)};
}

void ProjectMembers::Update(size_t i, const FormState& state) {
  Entry& entry = members_.at(i);
  entry.state = state;
  if (entry.mark != MemberMark::NotComputed && InputValues(state) != entry.computedInputs) {
    entry.mark = MemberMark::NotComputed;
  }
}

void ProjectMembers::Computed(size_t i, const MemberResult& result) {
  Entry& entry = members_.at(i);
  entry.mark = MarkOf(result);
  entry.computedInputs = InputValues(result.inputs);
}

std::vector<size_t> ProjectMembers::ComputeAll() {
  std::vector<size_t> stopped;
  for (size_t i = 0; i < members_.size(); ++i) {
    Computed(i, ComputeMemberResult(members_[i].state, false));
    if (members_[i].mark == MemberMark::Stopped) stopped.push_back(i);
  }
  return stopped;
}

size_t ProjectMembers::Add(size_t after, const FormState& defaults) {
  FormState state = defaults;
  // A project's next member is most often of the same edition and materials.
  const FormState& previous = members_.at(after).state;
  state.ComboBoxCode = previous.ComboBoxCode;
  state.ComboBox2 = previous.ComboBox2;
  state.ComboBox3 = previous.ComboBox3;
  state.ComboBoxEnvironment = previous.ComboBoxEnvironment;
  state.Edit10.clear();
  members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(after + 1), Entry{state, {}, {}});
  return after + 1;
}

bool ProjectMembers::IdUsed(const std::string& id, size_t except) const {
  for (size_t i = 0; i < members_.size(); ++i) {
    if (i != except && members_[i].state.Edit10 == id) return true;
  }
  return false;
}

std::string ProjectMembers::FreeCopyId(const std::string& id) const {
  if (id.empty()) return id;
  for (size_t n = 2;; ++n) {
    const std::string candidate = id + "-" + std::to_string(n);
    if (!IdUsed(candidate, members_.size())) return candidate;
  }
}

size_t ProjectMembers::Duplicate(size_t i) {
  Entry copy = members_.at(i);
  copy.state.Edit10 = FreeCopyId(copy.state.Edit10);
  if (IdProblem(copy.state.Edit10)) copy.state.Edit10.clear();
  members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(i + 1), copy);
  return i + 1;
}

std::optional<Message> ProjectMembers::Rename(size_t i, const std::string& id) {
  if (auto problem = IdProblem(id)) return problem;
  if (!id.empty() && IdUsed(id, i)) return Message(MessageId::MemberIdUsed, {id});
  members_.at(i).state.Edit10 = id;
  return std::nullopt;
}

bool ProjectMembers::Remove(size_t i) {
  if (members_.size() <= 1) return false;
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(i));
  return true;
}

void ProjectMembers::Move(size_t from, size_t to) {
  if (from >= members_.size() || to >= members_.size() || from == to) return;
  Entry moving = std::move(members_[from]);
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(from));
  members_.insert(members_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moving));
}

}  // namespace crackcheck
