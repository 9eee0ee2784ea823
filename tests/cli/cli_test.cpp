// SPDX-License-Identifier: MIT
// Runs crackcheck-cli as a program and looks at its output and exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"

namespace {

using crackcheck_test::CliRun;
using crackcheck_test::RunCli;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CliTest, JsonOfTheTypicalComputation) {
  const CliRun run = RunCli({"--json", "--bars1", "3Φ20"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(Contains(run.out, "\"areaText\":\"942\"")) << run.out;
  EXPECT_TRUE(Contains(run.out, "\"error\":null")) << run.out;
  EXPECT_TRUE(Contains(run.out, ",\"As\":942,")) << run.out;
  EXPECT_TRUE(Contains(run.out, ",\"deq\":28.571428571428573,")) << run.out;
  EXPECT_TRUE(Contains(run.out, ",\"h0\":365,")) << run.out;
  EXPECT_TRUE(Contains(run.out, ",\"bfTop\":200,")) << run.out;
  EXPECT_TRUE(Contains(run.out, "\"sketch\":[[53,21],[117,21],[117,53],[117,53],[117,117],[117,117],"
                                "[117,149],[53,149],[53,117],[53,117],[53,53],[53,53],[53,21]]"))
      << run.out;
}

// A moment of the other sign is refused in the clause editions, with exit 1
// and no report, even with --fail-on-exceed: it used to print "可不验算" (a
// negative σsq, a negative e0/h0) or check the face not in tension.
TEST(CliTest, ClauseEditionsRefuseAMomentOfTheOtherSign) {
  const std::string negative = "Mq 不能为负：请按受拉钢筋一侧取弯矩的绝对值，并输入该侧的钢筋\n";
  struct Row {
    std::vector<std::string> args;
    std::string err;
  };
  const Row rows[] = {
      {{"--bars1", "3Φ20", "--surface", "ribbed", "--mk=-80", "--fail-on-exceed"}, negative},
      {{"--load-case", "eccentric-compression", "--bars1", "3Φ20", "--mk=-200", "--nk", "300"}, negative},
      {{"--load-case", "eccentric-tension", "--bars1", "3Φ20", "--mk=-10", "--nk", "100"}, negative},
      {{"--load-case", "bending", "--bars1", "3Φ20", "--mk", "0"}, "Mq 必须大于 0 kN·m\n"},
      {{"--bars1", "3Φ20", "--b", "0"}, "b 必须大于 0 mm\n"},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = {"--code", "2010"};
    args.insert(args.end(), row.args.begin(), row.args.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 1) << row.err;
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.out, "\n\n") << row.err;
  }
}

TEST(CliTest, GroupOrderDecidesTheHalf) {
  const CliRun first = RunCli({"--json", "--bars1", "1Φ14", "--bars2", "1Φ28", "--bars3", "5Φ8"});
  const CliRun second = RunCli({"--json", "--bars1", "5Φ8", "--bars2", "1Φ14", "--bars3", "1Φ28"});
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(second.status, 0);
  EXPECT_TRUE(Contains(first.out, ",\"As\":1021,")) << first.out;
  EXPECT_TRUE(Contains(second.out, ",\"As\":1020,")) << second.out;
}

TEST(CliTest, BarsWrittenWithXAreTheSameItem) {
  const CliRun phi = RunCli({"--json", "--bars1", "3Φ20"});
  const CliRun x = RunCli({"--json", "--bars1", "3x20"});
  EXPECT_EQ(x.status, 0);
  EXPECT_EQ(x.out, phi.out);
}

TEST(CliTest, ConversionErrorExitsOneWithTheMessage) {
  const CliRun run = RunCli({"--bars1", "3Φ20", "--b", "20a"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "'20a' is not a valid integer value\n");
}

TEST(CliTest, UsageErrorsExitTwo) {
  const CliRun section = RunCli({"--section", "square"});
  EXPECT_EQ(section.status, 2);
  EXPECT_EQ(section.out, "");
  EXPECT_TRUE(Contains(section.err, "'square'")) << section.err;
  EXPECT_TRUE(Contains(section.err, "rectangular, t, inverted-t, i")) << section.err;

  const CliRun unknown = RunCli({"--bogus", "1"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_TRUE(Contains(unknown.err, "--bogus")) << unknown.err;
}

// The help under the spellings a Windows user tries, and the version.
TEST(CliTest, HelpSpellingsAndVersion) {
  const CliRun help = RunCli({"--help"});
  ASSERT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: crackcheck-cli [options]\n", 0), 0u);
  for (const char* spelling : {"-h", "-?", "/?"}) {
    SCOPED_TRACE(spelling);
    const CliRun run = RunCli({spelling});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, help.out);
    EXPECT_EQ(run.err, "");
  }
  const CliRun version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("crackcheck-cli ") + CRACKCHECK_VERSION +
                             "\ncode editions (--code):\n"
                             "  2002         GB 50010-2002 原报告 (the default)\n"
                             "  2002-strict  GB 50010-2002 按条文\n"
                             "  2010         GB 50010-2010（2015年版）\n");
  EXPECT_EQ(version.err, "");
}

// The edition, the limit and the verdict on the command line.
TEST(CliTest, EditionsAndVerdict) {
  const std::vector<std::string> axial = {"--json", "--code", "2010", "--load-case", "axial-tension", "--b", "200",
                                          "--h", "160", "--concrete", "C40", "--steel", "HRB400", "--surface",
                                          "ribbed", "--bars1", "4Φ16", "--cover", "31", "--nk", "142"};
  const CliRun run = RunCli(axial);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Contains(run.out, "\"code\":\"2010\",\"wLim\":0.3,\"verdict\":\"ok\"")) << run.out;
  EXPECT_TRUE(Contains(run.out, ",\"wMax\":0.1964")) << run.out;

  // The established report is the default; its verdict comes beside it.
  const CliRun established = RunCli({"--json", "--bars1", "3Φ20"});
  EXPECT_TRUE(Contains(established.out, "\"code\":\"2002\",\"wLim\":0.3,\"verdict\":\"exceeds\""))
      << established.out;
  EXPECT_EQ(RunCli({"--bars1", "3Φ20"}).status, 0);
  EXPECT_EQ(RunCli({"--bars1", "3Φ20", "--fail-on-exceed"}).status, 3);
  EXPECT_EQ(RunCli({"--bars1", "3Φ20", "--fail-on-exceed", "--wlim", "0.5"}).status, 0);
  EXPECT_EQ(RunCli({"--bars1", "3Φ20", "--environment", "1-dry", "--fail-on-exceed"}).status, 3);

  // A run-time error has no verdict.
  const CliRun error = RunCli({"--json", "--bars1", "3Φ20", "--b", "20a"});
  EXPECT_TRUE(Contains(error.out, "\"wLim\":null,\"verdict\":null")) << error.out;

  // The steel list is the edition's, whichever option comes first.
  EXPECT_EQ(RunCli({"--steel", "HRB500", "--code", "2010", "--bars1", "3Φ20"}).status, 0);
  const CliRun old = RunCli({"--steel", "HRB500", "--bars1", "3Φ20"});
  EXPECT_EQ(old.status, 2);
  EXPECT_TRUE(Contains(old.err, "--steel: 'HRB500'")) << old.err;
  const CliRun edition = RunCli({"--code", "2015"});
  EXPECT_EQ(edition.status, 2);
  EXPECT_TRUE(Contains(edition.err, "2002, 2002-strict, 2010")) << edition.err;
}

// --suggest: every arrangement it lists, entered as --bars1/2/3, computes to the
// same ωmax (the same shortest decimal) with verdict ok.
TEST(CliTest, SuggestionsComputeToThemselves) {
  const std::vector<std::string> member = {"--code", "2010", "--load-case", "bending", "--b", "250", "--h", "500",
                                           "--concrete", "C30", "--surface", "ribbed", "--mk", "150"};
  std::vector<std::string> args = member;
  args.insert(args.end(), {"--suggest", "5", "--json"});
  const CliRun run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  size_t found = 0;
  for (size_t at = 0; (at = run.out.find("{\"bars\":[", at)) != std::string::npos; ++found) {
    const size_t end = run.out.find('}', at);
    const std::string entry = run.out.substr(at, end - at);
    std::vector<std::string> bars;
    for (size_t q = entry.find('"', 9); bars.size() < 3; q = entry.find('"', q + 1)) {
      const size_t close = entry.find('"', q + 1);
      bars.push_back(entry.substr(q + 1, close - q - 1));
      q = close;
    }
    const std::string wMax = entry.substr(entry.find("\"wMax\":") + 7);
    const std::string as = entry.substr(entry.find("\"as\":") + 5);
    std::vector<std::string> single = member;
    single.insert(single.end(), {"--json", "--bars1", bars[0], "--bars2", bars[1], "--bars3", bars[2], "--as",
                                 as.substr(0, as.find(','))});
    const CliRun check = RunCli(single);
    EXPECT_TRUE(Contains(check.out, "\"verdict\":\"ok\"")) << entry;
    EXPECT_TRUE(Contains(check.out, ",\"wMax\":" + wMax.substr(0, wMax.find(',')) + ",")) << entry;
    at = end;
  }
  EXPECT_EQ(found, 5u) << run.out;

  const CliRun table = RunCli({"--b", "150", "--mk", "900", "--suggest", "3"});
  EXPECT_EQ(table.status, 1);
  EXPECT_TRUE(Contains(table.out, "No arrangement meets the limit; the closest to ωlim = 0.30 mm:")) << table.out;
  const CliRun bad = RunCli({"--suggest", "0"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_TRUE(Contains(bad.err, "--suggest: '0' is not a number of suggestions from 1 to 1000")) << bad.err;
}

// The machine outputs of the suggestions: a batch's JSON rows carry them as
// the single member's --json does, and a member that cannot be computed names
// the reason.
TEST(CliTest, SuggestionsInBatchRowsAndTheReasonForNone) {
  crackcheck_test::CliSetup rows;
  rows.hasInput = true;
  rows.input = "id,b,h,mk,as\nL1,250,500,150,35\nL2,200,500,20,35\nL3,20a,500,20,35\n";
  const CliRun batch = RunCli({"--batch", "-", "--json", "--suggest", "3"}, rows);
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = batch.out.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(batch.out.substr(at, end - at));
  }
  ASSERT_EQ(lines.size(), 3u) << batch.out;
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(Contains(lines[i], ",\"suggestions\":[{\"bars\":[")) << lines[i];
    EXPECT_TRUE(Contains(lines[i], ",\"suggestionError\":null}")) << lines[i];
    const CliRun single = RunCli({"--b", i ? "200" : "250", "--h", "500", "--mk", i ? "20" : "150", "--suggest", "3",
                                  "--json"});
    const std::string object = single.out.substr(1, single.out.size() - 3);  // without {, }\n
    EXPECT_TRUE(Contains(lines[i], object)) << lines[i] << "\n" << object;
  }
  EXPECT_TRUE(Contains(lines[2], "\"suggestions\":[],\"closest\":[],\"candidates\":0,\"checked\":0,"
                                 "\"suggestionError\":\"'20a' is not a valid integer value\"}"))
      << lines[2];

  // Every arrangement stops on as ≥ h: the compute's reason on stderr.
  const CliRun none = RunCli({"--code", "2010", "--h", "300", "--as", "300", "--suggest", "3"});
  EXPECT_EQ(none.status, 1);
  EXPECT_TRUE(Contains(none.out, "No arrangement meets the limit, and none could be computed.")) << none.out;
  EXPECT_EQ(none.err, "as 必须不小于 0 mm 且小于 h\n");
  const CliRun basis = RunCli({"--suggest", "1"});
  EXPECT_TRUE(Contains(basis.out, "仅按裂缝宽度、最小配筋率与构造要求筛选；承载力另行验算\n")) << basis.out;
}

}  // namespace
