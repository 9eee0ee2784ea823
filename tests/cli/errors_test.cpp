// SPDX-License-Identifier: MIT
// The command line's own errors are std::exceptions too, with the message the
// user sees as what().
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "cli/checked_io.h"
#include "cli/options.h"

namespace crackcheck::cli {
namespace {

TEST(CliErrorTypes, EachIsCaughtAsStdException) {
  const struct {
    const char* type;
    std::function<void()> action;
    std::string message;
  } rows[] = {
      {"UsageError", [] { ParseOptions({"--bogus", "1"}); }, "unknown option '--bogus'"},
      {"UsageError from a list", [] { ParseOptions({"--load-case", "bend"}); },
       "--load-case: 'bend' is not one of: bending, eccentric-compression, axial-tension, eccentric-tension, 受弯, "
       "偏心受压, 轴心受拉, 偏心受拉"},
#ifndef _WIN32  // the reason is the system's own text
      {"RunError", [] { ParseOptions({"--member", "/nonexistent-crackcheck-folder/a.crack.json"}); },
       "cannot read '/nonexistent-crackcheck-folder/a.crack.json': No such file or directory"},
#endif
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    std::string caught = "<nothing raised>";
    try {
      row.action();
    } catch (const std::exception& e) {
      caught = e.what();
    }
    EXPECT_EQ(caught, row.message);
  }
}

// A usage error is an id with its values: the command line words it as it
// always has, and the same message has a Chinese form for the windows.
TEST(CliErrorTypes, UsageErrorsCarryTheirIdAndValues) {
  const struct {
    std::vector<std::string> args;
    MessageId id;
    std::string commandLine;
    std::string window;
  } rows[] = {
      {{"stray"}, MessageId::UnexpectedArgument, "unexpected argument 'stray'", "多余的参数 'stray'"},
      {{"--h"}, MessageId::NeedsValue, "--h needs a value", "选项 --h 需要一个值"},
      {{"--batch", ""}, MessageId::FileNameEmpty, "--batch: the file name is empty", "--batch：文件名为空"},
      {{"--bom"}, MessageId::BomNeedsBatch, "--bom needs --batch", "--bom 需要 --batch"},
      {{"--suggest", "1001"}, MessageId::SuggestCount,
       "--suggest: '1001' is not a number of suggestions from 1 to 1000", "--suggest：'1001' 不是 1 至 1000 之间的建议数"},
      {{"--load-case", "bend"}, MessageId::OptionInput,
       "--load-case: 'bend' is not one of: bending, eccentric-compression, axial-tension, eccentric-tension, 受弯, "
       "偏心受压, 轴心受拉, 偏心受拉",
       ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.commandLine);
    try {
      ParseOptions(row.args);
      ADD_FAILURE() << "no usage error";
    } catch (const UsageError& e) {
      EXPECT_EQ(e.reason.id, row.id);
      EXPECT_EQ(e.message, row.commandLine);
      EXPECT_EQ(CommandLineText(e.reason), row.commandLine);
      if (!row.window.empty()) {
        EXPECT_EQ(WindowText(e.reason, false), row.window);
      }
    }
  }
}

}  // namespace
}  // namespace crackcheck::cli
