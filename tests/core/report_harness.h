// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "checks/checks.h"
#include "design/design_data.h"
#include "design/form_items.h"
#include "design/form_state.h"
#include "design/inputs.h"
#include "runtime/runtime_error.h"

namespace crackcheck::testing {

// Stands in for the window: keeps the memo as a list of lines and panel 1 of
// the status bar as text, and counts how often each was written.
class RecordingView : public FormView {
 public:
  std::vector<std::string> memo;
  std::string status;
  std::string areaText;
  int clears = 0;
  int statusWrites = 0;
  int paints = 0;

  void SetAreaText(const std::string& text) override { areaText = text; }
  void PaintSection(const SectionOutline&) override { ++paints; }
  void ClearMemo() override {
    memo.clear();
    ++clears;
  }
  void AppendLine(const std::string& line) override { memo.push_back(line); }
  void SetStatus(const std::string& text) override {
    status = text;
    ++statusWrites;
  }
};

// The user character the report writes right after "N/mm".
inline const std::string kSq = "\xEE\x80\x90";
// U+3000, the ideographic space.
inline const std::string kIdeo = "\xE3\x80\x80";

// A golden report: UTF-8, one memo line per line. Only '\n' separates lines, so
// trailing blanks, U+3000 and a '\r' would all survive into the comparison.
inline std::vector<std::string> ReadGolden(const std::string& name) {
  std::ifstream in(std::string(CRACKCHECK_TEST_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot open golden file " << name;
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> lines;
  std::string all = text.str();
  std::string::size_type start = 0;
  while (start < all.size()) {
    std::string::size_type end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    lines.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Golden files are written rather than compared when CRACKCHECK_WRITE_GOLDEN
// is set: the way to make them from the code as it stands, to be read before
// they are committed.
inline bool WritingGolden() { return std::getenv("CRACKCHECK_WRITE_GOLDEN") != nullptr; }

inline void WriteGolden(const std::string& name, const std::vector<std::string>& lines) {
  std::ofstream out(std::string(CRACKCHECK_TEST_DATA) + "/" + name, std::ios::binary | std::ios::trunc);
  for (const auto& line : lines) out << line << '\n';
  EXPECT_TRUE(out.good()) << "cannot write golden file " << name;
}

// Compares two reports line by line and names the first line that differs.
inline ::testing::AssertionResult SameLines(const std::vector<std::string>& actual,
                                            const std::vector<std::string>& expected) {
  const size_t n = std::min(actual.size(), expected.size());
  for (size_t i = 0; i < n; ++i) {
    if (actual[i] != expected[i]) {
      return ::testing::AssertionFailure() << "first difference at line " << i << "\n  actual:   ["
                                           << actual[i] << "]\n  expected: [" << expected[i] << "]";
    }
  }
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure()
           << "line count " << actual.size() << ", expected " << expected.size()
           << "; first extra line: ["
           << (actual.size() > n ? actual[n] : expected[n]) << "]";
  }
  return ::testing::AssertionSuccess();
}

// Index of item "nΦd" in the bar-group list.
inline int BarItem(const std::string& text) {
  const auto& items = BarGroupItems();
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == text) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no bar-group item " << text;
  return 0;
}

// The window's defaults with "3Φ20" in the first bar group and the given item
// of the load-case list.
inline FormState Member(int loadCaseItem) {
  FormState state;
  state.ComboBox1 = loadCaseItem;
  SelectBarItem(state, 0, BarItem("3Φ20"));
  return state;
}

// Presses the compute button; returns the message of a run-time error, or an
// empty text when the computation completed.
inline std::string Press(FormState& state, DesignData& data, RecordingView& view) {
  try {
    Button1Click(state, data, view);
  } catch (const RunTimeError& e) {
    return e.what();
  }
  return "";
}

// Index of the first memo line that starts with `prefix`, or -1.
inline int FindLine(const std::vector<std::string>& memo, const std::string& prefix) {
  for (size_t i = 0; i < memo.size(); ++i) {
    if (memo[i].compare(0, prefix.size(), prefix) == 0) return static_cast<int>(i);
  }
  return -1;
}

inline bool HasLine(const std::vector<std::string>& memo, const std::string& line) {
  for (const auto& l : memo) {
    if (l == line) return true;
  }
  return false;
}

// The member of the command line with the given inputs applied in order.
inline FormState Given(const std::vector<std::pair<std::string, std::string>>& inputs) {
  FormState state;
  std::vector<int> names;
  std::vector<std::string> values;
  for (const auto& [name, value] : inputs) {
    names.push_back(FindInput(name));
    values.push_back(value);
  }
  ApplyInputs(state, names, values);
  return state;
}

// The crack width check's verdict, none when it did not start.
inline Verdict CrackVerdictOf(const DesignData& d) { return d.crack ? d.crack->verdict : Verdict::None; }

// The reason of an invalid crack width verdict as the windows word it; ""
// without one.
inline std::string ReasonOf(const DesignData& d) {
  return d.crack && d.crack->reason ? WindowText(*d.crack->reason, false) : std::string();
}

// The minimum reinforcement check's verdict, none when it did not run.
inline Verdict MinimumSteelVerdictOf(const DesignData& d) {
  return d.minimumSteel ? d.minimumSteel->verdict : Verdict::None;
}

}  // namespace crackcheck::testing
