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

// --encoding gbk: the report text in code page 936 in every edition, both
// superscript twos as AA B1; a character it lacks is named with its line and
// nothing is written; JSON stays UTF-8.
TEST(CliTest, GbkTextOutput) {
  for (const char* code : {"2002", "2002-strict", "2010"}) {
    SCOPED_TRACE(code);
    const CliRun gbk = RunCli({"--code", code, "--bars1", "3Φ20", "--encoding", "gbk"});
    ASSERT_EQ(gbk.status, 0) << gbk.err;
    EXPECT_TRUE(Contains(gbk.out, "N/mm\xAA\xB1")) << gbk.out;
    EXPECT_FALSE(Contains(gbk.out, "\xC2\xB2"));
    EXPECT_FALSE(Contains(gbk.out, "\xEE\x80\x90"));
    EXPECT_TRUE(Contains(gbk.out, "\xCA\xDC\xC0\xAD")) << gbk.out;  // 受拉
  }
  const CliRun lacking = RunCli({"--bars1", "3Φ20", "--id", "柱😀", "--encoding", "gbk"});
  EXPECT_EQ(lacking.status, 1);
  EXPECT_EQ(lacking.out, "");
  EXPECT_EQ(lacking.err,
            "crackcheck-cli: standard output, line 2: the character “😀” (U+1F600) is not in GBK (code page 936); "
            "--encoding utf-8 writes it\n");
  EXPECT_EQ(RunCli({"--json", "--bars1", "3Φ20", "--id", "柱😀", "--encoding", "gbk"}).out,
            RunCli({"--json", "--bars1", "3Φ20", "--id", "柱😀"}).out);

  const struct {
    std::vector<std::string> args;
    std::string err;
  } usage[] = {
      {{"--encoding", "utf-16"}, "crackcheck-cli: --encoding: 'utf-16' is not one of: utf-8, gbk\n"},
      {{"--batch", "x.csv", "--bom", "--encoding", "gbk"},
       "crackcheck-cli: --bom marks UTF-8 text, not with --encoding gbk\n"},
  };
  for (const auto& row : usage) {
    const CliRun run = RunCli(row.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, row.err + "Try 'crackcheck-cli --help'.\n");
  }
}

// The first run, with no bar group, says how to give one.
TEST(CliTest, FirstRunWithoutBarsSaysHowToGiveThem) {
  const std::string hint =
      "no tension bars (As = 0)\ngive the bars with --bars1, e.g. --bars1 3Φ20; --help lists every option\n";
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--code", "2010", "--h", "500"}}) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, hint);
  }
  // A bar group given empty (as a batch or a script gives it) knows the option.
  const CliRun empty = RunCli({"--bars1", "", "--h", "500"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "no tension bars (As = 0)\n");
}

// One rendering of the superscript two: the text output writes "²" where the
// established report's lines hold U+E010, as its files and the windows do;
// --json keeps the lines' own U+E010, the record of the report.
TEST(CliTest, TextShowsTheSuperscriptTwoJsonKeepsTheReportsCharacter) {
  const CliRun text = RunCli({"--bars1", "3Φ20"});
  ASSERT_EQ(text.status, 0);
  EXPECT_TRUE(Contains(text.out, "ftk ＝ 1.54N/mm²\n")) << text.out;
  EXPECT_TRUE(Contains(text.out, "＝  301N/mm²\n")) << text.out;
  EXPECT_FALSE(Contains(text.out, "\xEE\x80\x90"));
  const CliRun json = RunCli({"--json", "--bars1", "3Φ20"});
  EXPECT_TRUE(Contains(json.out, "ftk ＝ 1.54N/mm\xEE\x80\x90\"")) << json.out;
  EXPECT_FALSE(Contains(json.out, "N/mm²"));
  // The clause editions' lines hold "²" themselves, in text and JSON alike.
  const CliRun clause = RunCli({"--code", "2010", "--bars1", "3Φ20"});
  EXPECT_TRUE(Contains(clause.out, "ftk ＝ 1.54 N/mm²")) << clause.out;
  EXPECT_TRUE(Contains(RunCli({"--json", "--code", "2010", "--bars1", "3Φ20"}).out, "ftk ＝ 1.54 N/mm²"));
}

// --help fits an 80-column terminal, lists the flags apart from the options
// that take a value, and names every input the options table has.
TEST(CliTest, HelpFitsEightyColumnsAndNamesEveryOption) {
  const CliRun help = RunCli({"--help"});
  ASSERT_EQ(help.status, 0);
  size_t line = 1;
  for (size_t at = 0; at < help.out.size(); ++line) {
    const size_t end = help.out.find('\n', at);
    const std::string text = help.out.substr(at, end - at);
    size_t columns = 0;
    for (const char ch : text) columns += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_LE(columns, 80u) << "line " << line << ": " << text;
    at = end + 1;
  }
  EXPECT_FALSE(Contains(help.out, "Every option takes one argument"));
  const size_t flags = help.out.find("\nFlags, without a value:\n");
  ASSERT_NE(flags, std::string::npos) << help.out;
  for (const char* flag : {"--json ", "--fail-on-exceed ", "--all-arrangements ", "--overwrite ", "--bom ", "--version "}) {
    const size_t at = help.out.find(std::string("\n  ") + flag);
    EXPECT_GT(at, flags) << flag;
    EXPECT_NE(at, std::string::npos) << flag;
  }
  // Every input a member file holds (each is an option) and the run options.
  std::vector<std::string> names = {"suggest", "member", "save-member", "batch", "report-dir", "input-encoding",
                                    "encoding"};
  const std::string member = RunCli({"--save-member", "-"}).out;
  for (size_t at = member.find("\n  \""); at != std::string::npos; at = member.find("\n  \"", at + 1)) {
    const std::string key = member.substr(at + 4, member.find('"', at + 4) - at - 4);
    if (key != "format" && key != "version") names.push_back(key);
  }
  ASSERT_GT(names.size(), 20u);
  for (const std::string& option : names) {
    const std::string name = "--" + option;
    bool listed = false;
    for (size_t at = 0; !listed && (at = help.out.find(name, at)) != std::string::npos; at += name.size()) {
      const char next = at + name.size() < help.out.size() ? help.out[at + name.size()] : '\n';
      listed = next == ' ' || next == ',' || next == '\n';
    }
    EXPECT_TRUE(listed) << name << " is not in the help";
  }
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

// The established report of inputs that describe no member: the report as it
// has always been printed, the verdict invalid with its first reason, and
// --fail-on-exceed answers it as it answers a width over the limit.
TEST(CliTest, EstablishedVerdictInvalid) {
  const struct {
    std::vector<std::string> args;
    std::string json;  // the verdict and its reason as --json writes them
  } rows[] = {
      {{"--h=-400"}, "\"verdict\":\"invalid\",\"verdictReason\":\"h 必须大于 0 mm\""},
      {{"--as", "500"}, "\"verdict\":\"invalid\",\"verdictReason\":\"as 必须不小于 0 mm 且小于 h\""},
      {{"--load-case", "axial-tension", "--nk=-90"},
       "\"verdict\":\"invalid\",\"verdictReason\":\"Nk 必须大于 0 kN\""},
      {{"--cover=-100"}, "\"verdict\":\"invalid\",\"verdictReason\":\"ωmax ＝ -0.281 mm ＜ 0\""},
      {{"--wlim", "0.5"}, "\"verdict\":\"ok\",\"verdictReason\":null"},
  };
  for (const auto& row : rows) {
    std::vector<std::string> args = {"--bars1", "3Φ20"};
    args.insert(args.end(), row.args.begin(), row.args.end());
    const CliRun text = RunCli(args);
    std::vector<std::string> json = args;
    json.push_back("--json");
    const CliRun run = RunCli(json);
    EXPECT_EQ(run.status, 0) << row.json;
    EXPECT_TRUE(Contains(run.out, row.json)) << run.out;
    EXPECT_TRUE(Contains(run.out, "\"clauseSteps\":null")) << run.out;
    const bool invalid = Contains(row.json, "invalid");
    EXPECT_EQ(text.status, 0) << row.json;
    args.push_back("--fail-on-exceed");
    EXPECT_EQ(RunCli(args).status, invalid ? 3 : 0) << row.json;
  }
  // The review's member: its report still ends in ωmax -1.095 mm.
  const CliRun report = RunCli({"--bars1", "3Φ20", "--h=-400"});
  EXPECT_TRUE(Contains(report.out, "\n\n ωmax ＝  -1.095 mm\n")) << report.out;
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
    std::vector<std::string> single = member;
    single.insert(single.end(), {"--json", "--bars1", bars[0], "--bars2", bars[1], "--bars3", bars[2]});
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

}  // namespace
