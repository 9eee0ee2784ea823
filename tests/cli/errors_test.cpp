// SPDX-License-Identifier: MIT
// The command line's own errors are std::exceptions too, with the message the
// user sees as what().
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>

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

}  // namespace
}  // namespace crackcheck::cli
