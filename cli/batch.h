// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/checked_io.h"
#include "cli/options.h"

namespace crackcheck::cli {

// One CSV record and the line of the file where it starts.
struct CsvRecord {
  uint64_t line = 0;
  std::vector<std::string> fields;
};

// The longest record a batch file may hold, in bytes.
inline constexpr size_t kMaxRecordBytes = 1 << 20;

// Reads RFC 4180 CSV from a descriptor one record at a time (quoted fields with
// "" for a quote, commas and line breaks inside quotes, LF or CRLF line ends, a
// leading UTF-8 byte-order mark), so memory does not grow with the file. Blank
// lines are skipped. A malformed or over-long record throws UsageError naming
// its line; a read error throws RunError naming the input and the reason, and
// the record it cut is never returned.
class CsvReader {
 public:
  // `shown` names the input in messages: "'members.csv'" or "standard input".
  CsvReader(int fd, std::string shown) : fd_(fd), shown_(std::move(shown)) {}
  // The next record that is not blank; false at the end of the input.
  bool Next(CsvRecord& record);
  // Whether the input started with a UTF-8 byte-order mark.
  bool sawByteOrderMark() const { return bom_; }

 private:
  int Peek();
  int Take(size_t& bytes, uint64_t recordLine);
  bool Fill();

  int fd_;
  std::string shown_;
  std::string buffer_;
  size_t at_ = 0;
  bool end_ = false;
  bool started_ = false;
  bool bom_ = false;
  uint64_t line_ = 1;
};

// One field as CSV writes it: quoted when it holds a comma, a quote or a line break.
std::string CsvField(std::string text);
// The same, appended to `line`: the batch summary writes its cells so.
void AppendCsvField(std::string& line, const std::string& text);

// Checks every row of the batch named by options.batch, each on a fresh window
// whose inputs are the command line's (the window's defaults unless set) with the
// row's columns over them. Writes the summary CSV (or one JSON object per row)
// to `out`, flushed after every row, and each report to options.reportDir when
// set, written beside its name and renamed. A regular file is read twice: every
// line is checked before the first compute. Other input (a pipe, a terminal) is
// read once, and a malformed line stops the batch after the rows before it.
// Returns the exit status: 1 when any row ended in a run-time error or computed
// nothing, 130 when interrupted (after the row it was on), else 0. Throws
// UsageError for a malformed line, an unknown column, a bad list value or text
// that is not UTF-8, or a report folder that is not empty without --overwrite;
// RunError for a read or write error and a report folder that cannot be used.
int RunBatch(const Options& options, FdOutput& out, std::ostream& err);

}  // namespace crackcheck::cli
