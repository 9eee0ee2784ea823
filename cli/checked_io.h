// SPDX-License-Identifier: MIT
// What the command line reads and writes, with every failure kept and named:
// a buffered writer over a file descriptor, a file written beside its place and
// renamed (both in runtime/checked_file.h), and the text checks for what
// reaches a terminal or a JSON string.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "runtime/checked_file.h"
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
  explicit RunError(std::string text) : message(std::move(text)) {}
  const char* what() const noexcept override { return message.c_str(); }

  std::string message;
};

// Standard input, output and error that the caller closed are opened on
// /dev/null the other way round (output read-only, input write-only), so every
// write to a closed stdout fails with EBADF instead of landing in the next file
// this program opens on descriptor 1.
void OccupyClosedStandardDescriptors();

// The text with what a terminal would act on escaped: \n, \r, \t, other C0 and
// C1 controls and DEL as \xNN, bytes that are not UTF-8 as \xNN.
std::string Printable(const std::string& text);

}  // namespace crackcheck::cli
