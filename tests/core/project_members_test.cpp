// SPDX-License-Identifier: MIT
// The project the window holds: its list of members, their marks after a
// compute, and what adding, copying, renaming, removing and moving do.
#include "presenter/project_members.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/inputs.h"
#include "report_harness.h"

namespace crackcheck {
namespace {

using testing::Given;

// A project of the members `states`, as a project file gives them.
ProjectMembers Project(const std::vector<FormState>& states) {
  return ProjectMembers(ParseProjectFile("p.json", ProjectFileText(ProjectInfo{}, states)));
}

std::vector<std::string> Ids(const ProjectMembers& p) {
  std::vector<std::string> ids;
  for (size_t i = 0; i < p.Count(); ++i) ids.push_back(p.Row(i).id);
  return ids;
}

const FormState kPasses = Given({{"id", "L1"}, {"code", "2024"}, {"bars1", "4Φ25"}, {"mk", "60"}});
const FormState kFails = Given({{"id", "L2"}, {"code", "2024"}, {"bars1", "2Φ12"}, {"mk", "200"}});
const FormState kStops = Given({{"id", "L3"}, {"code", "2024"}, {"bars1", "3Φ20"}, {"b", "2OO"}});
const FormState kSlab = Given({{"id", "B1"}, {"code", "2010"}, {"kind", "slab"}, {"bars1", "Φ10@150"}});
const FormState kColumn = Given({{"id", "Z1"}, {"code", "2010"}, {"load-case", "eccentric-compression"}});

TEST(ProjectMembersTest, RowsAndMarksAfterComputingAll) {
  ProjectMembers p = Project({kPasses, kFails, kStops, kSlab, kColumn});
  const struct {
    const char* id;
    const char* kind;
    const char* before;
    const char* after;
  } rows[] = {{"L1", "梁", "未计算", "满足"},
              {"L2", "梁", "未计算", "不满足"},
              {"L3", "梁", "未计算", "计算中止"},
              {"B1", "板", "未计算", nullptr},
              {"Z1", "柱", "未计算", nullptr}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(p.Row(i).id, rows[i].id);
    EXPECT_EQ(p.Row(i).kind, rows[i].kind);
    EXPECT_EQ(p.Row(i).markText, rows[i].before);
  }
  const std::vector<size_t> stopped = p.ComputeAll();
  EXPECT_EQ(stopped[0], 2u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(p.Row(i).markText, rows[i].after) << rows[i].id;
  // The mark is the window's compute's: the same member computed with its
  // sheet gives the same.
  ProjectMembers one = Project({kFails});
  one.Computed(0, ComputeMemberResult(kFails));
  EXPECT_EQ(one.Row(0).mark, MemberMark::Fails);
}

// An edit that changes an input makes the mark stale; one that does not
// (the same inputs given again) keeps it.
TEST(ProjectMembersTest, AnEditMakesTheMarkStale) {
  ProjectMembers p = Project({kPasses});
  p.ComputeAll();
  p.Update(0, kPasses);
  EXPECT_EQ(p.Row(0).mark, MemberMark::Passes);
  FormState changed = kPasses;
  changed.Edit1 = "300";
  p.Update(0, changed);
  EXPECT_EQ(p.Row(0).mark, MemberMark::NotComputed);
  EXPECT_EQ(p.Member(0).Edit1, "300");
}

TEST(ProjectMembersTest, AddCopyRenameRemoveMove) {
  ProjectMembers p = Project({kPasses, kSlab});
  // A new member after L1 takes its edition and materials, no id.
  const size_t added = p.Add(0, FormState{});
  EXPECT_EQ(added, 1u);
  EXPECT_EQ(p.Member(1).ComboBoxCode, kPasses.ComboBoxCode);
  EXPECT_EQ(p.Member(1).ComboBox2, kPasses.ComboBox2);
  EXPECT_EQ(Ids(p), (std::vector<std::string>{"L1", "（无编号）", "B1"}));
  // Copies take the next free number.
  EXPECT_EQ(p.Duplicate(0), 1u);
  EXPECT_EQ(p.Duplicate(0), 1u);
  EXPECT_EQ(Ids(p), (std::vector<std::string>{"L1", "L1-3", "L1-2", "（无编号）", "B1"}));
  EXPECT_EQ(InputValues(p.Member(2)).size(), InputValues(kPasses).size());
  // Renames: a used id and a too long one are refused with their reasons.
  EXPECT_FALSE(p.Rename(3, "L2"));
  ASSERT_TRUE(p.Rename(4, "L2"));
  EXPECT_EQ(CommandLineText(*p.Rename(4, "L2")), "another member of the project is 'L2'");
  EXPECT_EQ(WindowText(*p.Rename(4, "L2"), false), "项目中已有构件编号为“L2”的构件");
  EXPECT_EQ(CommandLineText(*p.Rename(0, std::string(201, 'x'))),
            "201 characters; an identifier is at most 200");
  EXPECT_FALSE(p.Rename(0, std::string(200, 'x')));
  EXPECT_FALSE(p.Rename(0, "L1"));
  // Moves and removals; the last member stays.
  p.Move(4, 0);
  EXPECT_EQ(Ids(p), (std::vector<std::string>{"B1", "L1", "L1-3", "L1-2", "L2"}));
  p.Move(0, 4);
  EXPECT_EQ(Ids(p), (std::vector<std::string>{"L1", "L1-3", "L1-2", "L2", "B1"}));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(p.Remove(0));
  EXPECT_EQ(Ids(p), (std::vector<std::string>{"B1"}));
  EXPECT_FALSE(p.Remove(0));
  EXPECT_EQ(p.Count(), 1u);
}

// The list saved is the project file of its members, read back the same.
TEST(ProjectMembersTest, FileTextIsTheProjectFile) {
  ProjectMembers p = Project({kPasses, kSlab});
  ProjectInfo info;
  info.project = "某住宅楼";
  p.SetProject(info);
  EXPECT_EQ(p.FileText(), ProjectFileText(info, {kPasses, kSlab}));
  const ProjectMembers again(ParseProjectFile("p.json", p.FileText()));
  EXPECT_EQ(again.FileText(), p.FileText());
  EXPECT_EQ(again.Project(), info);
}

}  // namespace
}  // namespace crackcheck
