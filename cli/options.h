// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "cli/checked_io.h"
#include "design/form_state.h"
#include "design/project_info.h"
#include "runtime/messages.h"

namespace crackcheck::cli {

struct Options {
  FormState state;  // the window's inputs, defaults unless an option sets them
  bool barsGiven = false;  // a bar group was given (--bars1/2/3, or a member file's)
  bool json = false;
  bool help = false;
  bool version = false;  // --version
  bool failOnExceed = false;  // exit status 3 when a verdict is "exceeds"
  int suggest = 0;            // --suggest N: the N lightest passing bar arrangements
  bool allArrangements = false;  // --all-arrangements: the search without its practical filters
  std::string batch;      // --batch FILE.csv or "-"; empty for one member
  std::string reportDir;  // --report-dir DIR, batch only
  bool overwrite = false; // --overwrite: write into a report folder that is not empty
  std::string saveMember; // --save-member FILE: the inputs written as a member file
  ProjectInfo project;    // --project, --part, …, --date (and a member file's)
  std::string book;       // --book FILE.docx|FILE.pdf: the calculation book
  // --input-encoding: how a batch file's text is read. Auto: UTF-8, or GB 18030
  // (GBK) when the file is not UTF-8 and decodes cleanly as that.
  enum class Encoding { Auto, Utf8, Gbk };
  Encoding inputEncoding = Encoding::Auto;
  TextEncoding outputEncoding = TextEncoding::Utf8;  // --encoding: text on standard output and report files
  bool bom = false;       // --bom: the summary for Excel: a UTF-8 byte-order mark, formula-like cells quoted
};

// A command line or batch file that cannot be used: unknown option or column,
// missing argument, a malformed CSV line, or a value that is not one of a list's
// items. The message names what is allowed: an id with its values
// (runtime/messages.h), worded in the command line's form.
struct UsageError : std::exception {
  explicit UsageError(Message why, bool withHint = true)
      : reason(std::move(why)), message(CommandLineText(reason)), hint(withHint) {}
  const char* what() const noexcept override { return message.c_str(); }

  Message reason;
  std::string message;  // the reason in the command line's words
  bool hint = true;     // followed by "Try 'crackcheck-cli --help'."; not when the command was right
};

// The options that set one input of the window, by name without the dashes
// ("load-case", "bars1", "h", …), in a fixed order.
const std::vector<std::string>& InputOptionNames();

// Index of an input option in InputOptionNames(), or -1.
int FindInputOption(const std::string& name);

// Sets the input that option `index` names; throws UsageError for a value that
// is not one of its list's items.
void ApplyInputOption(FormState& state, int index, const std::string& value);

// Sets several inputs, options[i] to values[i]: the edition first (it decides
// the steel list), then the others in their order.
void ApplyInputOptions(FormState& state, const std::vector<int>& options, const std::vector<std::string>& values);

// Parses the arguments after the program name; throws UsageError, or RunError
// for a member file (--member) that cannot be read.
Options ParseOptions(const std::vector<std::string>& args);

// The text printed by --help.
std::string UsageText();

// The text printed by --version: the program's version and the code editions it knows.
std::string VersionText();

}  // namespace crackcheck::cli
