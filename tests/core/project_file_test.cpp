// SPDX-License-Identifier: MIT
// Project files: a project's information and members come back from their
// file as they went in, a member file opens as a project of one, and the
// files that are refused say which member and which key.
#include "design/project_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/inputs.h"
#include "report_harness.h"

namespace crackcheck {
namespace {

using testing::Given;

std::string Refusal(const std::string& text, bool chinese = false) {
  try {
    ParseProjectFile("p.json", text);
  } catch (const MemberFileError& e) {
    return chinese ? WindowText(e.message, false) : e.what();
  }
  return "<no error>";
}

std::string Project(const std::string& rest) {
  return "{\"format\": \"crackcheck-project\", \"version\": 1" + rest + "}";
}

TEST(ProjectFileTest, BytesOfAnEmptyProject) {
  EXPECT_EQ(ProjectFileText(ProjectInfo{}, {}),
            "{\n"
            "  \"format\": \"crackcheck-project\",\n"
            "  \"version\": 1,\n"
            "  \"project\": {},\n"
            "  \"members\": []\n"
            "}\n");
}

// Each member holds the lines of its member file, indented under "members",
// without the format, the version and the project fields.
TEST(ProjectFileTest, MembersHoldTheirMemberFilesLines) {
  ProjectInfo info;
  info.project = "某住宅楼";
  info.company = "某设计院";
  const FormState l1 = Given({{"id", "L1"}, {"code", "2024"}, {"bars1", "3Φ20"}});
  const FormState b1 = Given({{"id", "B1"}, {"code", "2010"}, {"kind", "slab"}, {"bars1", "Φ10@150"}});
  const std::string text = ProjectFileText(info, {l1, b1});
  EXPECT_EQ(text.substr(0, text.find("  \"members\"")),
            "{\n"
            "  \"format\": \"crackcheck-project\",\n"
            "  \"version\": 1,\n"
            "  \"project\": {\n"
            "    \"project\": \"某住宅楼\",\n"
            "    \"company\": \"某设计院\"\n"
            "  },\n");
  for (const FormState& member : {l1, b1}) {
    std::string lines = MemberFileText(member);
    lines = lines.substr(lines.find("\"version\": 1,\n") + 16);  // from the first input's key
    lines = lines.substr(0, lines.size() - 3);                  // without "\n}\n"
    std::string indented = "      ";
    for (const char ch : lines) indented += ch == '\n' ? std::string("\n    ") : std::string(1, ch);
    EXPECT_NE(text.find("    {\n" + indented + "\n    }"), std::string::npos) << member.Edit10;
  }
  EXPECT_EQ(text.substr(text.size() - 13), "\n    }\n  ]\n}\n");
}

TEST(ProjectFileTest, ProjectComesBackAsItWent) {
  ProjectInfo info;
  info.project = "某住宅楼";
  info.designer = "张三";
  const std::vector<FormState> members{Given({{"id", "L1"}, {"code", "2024"}, {"bars1", "3Φ20"}, {"mk", "120"}}),
                                       Given({{"id", "Q1"}, {"code", "2010"}, {"kind", "wall"}}),
                                       Given({{"id", "旧梁"}, {"bars1", "3Φ20"}})};
  const ProjectInputs read = ParseProjectFile("p.json", ProjectFileText(info, members));
  EXPECT_FALSE(read.memberFile);
  EXPECT_EQ(read.project, info);
  ASSERT_EQ(read.members.size(), 3u);
  for (size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(InputValues(MemberState(read.members[i])), InputValues(members[i])) << i;
    EXPECT_TRUE(IsBlank(read.members[i].project));
  }
  // Written again, the same bytes.
  std::vector<FormState> again;
  for (const MemberInputs& m : read.members) again.push_back(MemberState(m));
  EXPECT_EQ(ProjectFileText(read.project, again), ProjectFileText(info, members));
}

// Today's member file opens as a project of that one member, its project
// keys the project's.
TEST(ProjectFileTest, MemberFileIsAProjectOfOne) {
  ProjectInfo info;
  info.project = "某住宅楼";
  const FormState l1 = Given({{"id", "L1"}, {"code", "2024"}, {"bars1", "3Φ20"}});
  const ProjectInputs read = ParseProjectFile("L1.crack.json", MemberFileText(l1, info));
  EXPECT_TRUE(read.memberFile);
  EXPECT_EQ(read.project, info);
  ASSERT_EQ(read.members.size(), 1u);
  EXPECT_EQ(InputValues(MemberState(read.members[0])), InputValues(l1));
  EXPECT_TRUE(IsBlank(read.members[0].project));
}

TEST(ProjectFileTest, RefusalsNameTheMemberAndTheKey) {
  std::string many;
  for (size_t i = 0; i <= kMaxProjectMembers; ++i) many += i == 0 ? "{}" : ",{}";
  std::string most;
  for (size_t i = 0; i < kMaxProjectMembers; ++i) most += i == 0 ? "{}" : ",{}";
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } rows[] = {
      {"another program's", "{\"format\": \"x\", \"version\": 1}",
       "'p.json' is not a crackcheck project or member file (format 'x')"},
      {"a later version", "{\"format\": \"crackcheck-project\", \"version\": 2}",
       "'p.json' is version 2; this program reads version 1"},
      {"unknown key", Project(", \"extra\": 1"), "'p.json': unknown key 'extra'"},
      {"members not a list", Project(", \"members\": {}"), "'p.json': members: expected an array"},
      {"a member not an object", Project(", \"members\": [{}, 3]"), "'p.json': members[2]: expected an object"},
      {"project not an object", Project(", \"project\": []"), "'p.json': project: expected an object"},
      {"project field not text", Project(", \"project\": {\"company\": 1}"),
       "'p.json': project.company: expected a string"},
      {"unknown project field", Project(", \"project\": {\"colour\": \"red\"}"),
       "'p.json': unknown key 'project.colour'"},
      // The project's fields live under "project", not in a member.
      {"project field in a member", Project(", \"members\": [{\"company\": \"x\"}]"),
       "'p.json', member 1: unknown key 'company'"},
      {"a member's bad value", Project(", \"members\": [{}, {}, {\"load-case\": \"bend\"}]"),
       "'p.json', member 3: load-case: 'bend' is not one of: bending, eccentric-compression, axial-tension, "
       "eccentric-tension, 受弯, 偏心受压, 轴心受拉, 偏心受拉"},
      {"a member's value not text", Project(", \"members\": [{\"b\": 250}]"),
       "'p.json', member 1: b: expected a string"},
      {"one member too many", Project(", \"members\": [" + many + "]"),
       "'p.json' holds 10001 members; a project holds at most 10000"},
      {"the most members", Project(", \"members\": [" + most + "]"), "<no error>"},
  };
  for (const auto& row : rows) EXPECT_EQ(Refusal(row.text), row.message) << row.name;
  EXPECT_EQ(Refusal(Project(", \"members\": [{}, {}, {\"load-case\": \"bend\"}]"), true).substr(0, 39),
            "'p.json' 第 3 个构件：load-case：");
  EXPECT_EQ(Refusal(Project(", \"members\": {}"), true), "'p.json'：members 应为数组");
}

}  // namespace
}  // namespace crackcheck
