// SPDX-License-Identifier: MIT
// Every error the computation and the files raise is a std::exception whose
// what() is the message the user sees, so a window's last-resort
// catch (const std::exception&) shows it rather than ending the program.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>

#include "design/design_data.h"
#include "design/form_state.h"
#include "design/inputs.h"
#include "design/member_file.h"
#include "design/read_input.h"
#include "runtime/json.h"

namespace crackcheck {
namespace {

// The message of what `action` raises, caught as a std::exception.
std::string CaughtAsException(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "<nothing raised>";
}

TEST(ErrorTypes, EachIsCaughtAsStdException) {
  const struct {
    const char* type;
    std::function<void()> action;
    std::string message;
  } rows[] = {
      {"RunTimeError",
       [] {
         FormState state;
         ApplyInputs(state, {FindInput("h")}, {"40x"});
         DesignData data;
         ReadInput(state, data);
       },
       "'40x' is not a valid integer value"},
      {"InputError",
       [] {
         FormState state;
         ApplyInputs(state, {FindInput("load-case")}, {"bend"});
       },
       "load-case: 'bend' is not one of: bending, eccentric-compression, axial-tension, eccentric-tension, 受弯, "
       "偏心受压, 轴心受拉, 偏心受拉"},
      {"JsonSyntaxError", [] { ParseJson("[1,]"); }, "line 1, column 4: expected a value"},
      {"MemberFileError, wrong content",
       [] { ParseMemberFile("a.crack.json", R"({"format": "crackcheck-member", "version": 1, "hh": "1"})"); },
       "'a.crack.json': unknown key 'hh'"},
#ifndef _WIN32  // the reason is the system's own text
      {"MemberFileError, unreadable", [] { ReadMemberFile("/nonexistent-crackcheck-folder/a.crack.json"); },
       "cannot read '/nonexistent-crackcheck-folder/a.crack.json': No such file or directory"},
#endif
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.type);
    EXPECT_EQ(CaughtAsException(row.action), row.message);
  }
}

}  // namespace
}  // namespace crackcheck
