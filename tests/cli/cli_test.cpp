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

}  // namespace
