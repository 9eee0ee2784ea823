// SPDX-License-Identifier: MIT
// What the command line reads and writes, with every failure kept and named:
// a buffered writer over a file descriptor, a file written beside its place and
// renamed, and the text checks for what reaches a terminal or a JSON string.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace crackcheck::cli {

// A run-time failure of the operating system (a read or write error, a report
// folder that cannot be made): exit status 1, the message on stderr.
struct RunError {
  std::string message;
};

// strerror's text for an errno value ("No space left on device").
std::string ErrnoText(int error);

// Standard input, output and error that the caller closed are opened on
// /dev/null the other way round (output read-only, input write-only), so every
// write to a closed stdout fails with EBADF instead of landing in the next file
// this program opens on descriptor 1.
void OccupyClosedStandardDescriptors();

// Buffered writes to a descriptor. The first failed write is kept and ends all
// later writes; Flush reports it, Close also checks close(2).
class FdOutput {
 public:
  explicit FdOutput(int fd) : fd_(fd) {}
  FdOutput(const FdOutput&) = delete;
  FdOutput& operator=(const FdOutput&) = delete;

  void Write(const std::string& text);
  // Writes out the buffer; false once any write has failed.
  bool Flush();
  // Flushes and closes the descriptor; false when either failed.
  bool Close();
  // errno of the first failure, 0 when none.
  int error() const { return error_; }

 private:
  void WriteOut(const char* data, size_t size);

  int fd_;
  int error_ = 0;
  std::string buffer_;
};

// Writes `bytes` to a new file beside `path` and renames it over `path`, so the
// final name is either the old file (or nothing) or the complete new one; a
// symbolic link at `path` is replaced, never followed. Returns the errno text of
// the first failure, the temporary file removed.
std::optional<std::string> WriteFileReplacing(const std::string& path, const std::string& bytes);

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or
// values above U+10FFFF.
bool IsValidUtf8(const std::string& text);

// The text with what a terminal would act on escaped: \n, \r, \t, other C0 and
// C1 controls and DEL as \xNN, bytes that are not UTF-8 as \xNN.
std::string Printable(const std::string& text);

}  // namespace crackcheck::cli
