// SPDX-License-Identifier: MIT
// What the command line reads and writes, with every failure kept and named:
// a buffered writer over a file descriptor, a file written beside its place and
// renamed (both in runtime/checked_file.h), and the text checks for what
// reaches a terminal or a JSON string.
#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "runtime/checked_file.h"
#include "runtime/messages.h"
#include "runtime/utf8.h"

namespace crackcheck::cli {

// The checked writes and the UTF-8 check are the core's (runtime/), used here
// under their old names.
using crackcheck::ErrnoText;
using crackcheck::FdOutput;
using crackcheck::IsValidUtf8;
using crackcheck::WriteFileReplacing;

// A run-time failure of the operating system (a read or write error, a report
// folder that cannot be made): exit status 1, the message on stderr.
struct RunError : std::exception {
  explicit RunError(Message why) : reason(std::move(why)), message(CommandLineText(reason)) {}
  const char* what() const noexcept override { return message.c_str(); }

  Message reason;
  std::string message;  // the reason in the command line's words
};

// Standard input, output and error that the caller closed are opened on
// /dev/null the other way round (output read-only, input write-only), so every
// write to a closed stdout fails with EBADF instead of landing in the next file
// this program opens on descriptor 1.
void OccupyClosedStandardDescriptors();

// The text with what a terminal would act on escaped: \n, \r, \t, other C0 and
// C1 controls and DEL as \xNN, bytes that are not UTF-8 as \xNN.
std::string Printable(const std::string& text);

// The text encodings of --encoding: UTF-8 (the default) or GBK, code page 936.
enum class TextEncoding { Utf8, Gbk };

// A report as its file holds it: UTF-8 with "²" and LF, or with --encoding gbk
// the GBK file of the windows' 保存文本 (AA B1 for both superscript twos, CR LF).
// Throws RunError naming `shown` (the file) and the line and character that
// code page 936 lacks.
std::string ReportFileText(const std::vector<std::string>& lines, TextEncoding encoding, const std::string& shown);

// Standard output's text in the --encoding chosen: UTF-8 as given, or each
// character in code page 936 (the superscript twos as AA B1). Lines are counted
// across writes so that a character code page 936 lacks is named with its
// line; that write throws RunError and nothing of it is written.
class TextOutput {
 public:
  TextOutput(FdOutput& out, TextEncoding encoding) : out_(out), encoding_(encoding) {}
  void Write(const std::string& text);

 private:
  FdOutput& out_;
  TextEncoding encoding_;
  size_t line_ = 1;
};

}  // namespace crackcheck::cli
