// SPDX-License-Identifier: MIT
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/options.h"

namespace crackcheck::cli {

// One CSV record and the line of the file where it starts.
struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;
};

// Reads RFC 4180 CSV (quoted fields with "" for a quote, commas and line breaks
// inside quotes, LF or CRLF line ends, a leading UTF-8 byte-order mark). Blank
// lines are skipped. A malformed record throws UsageError naming its line.
std::vector<CsvRecord> ReadCsv(std::istream& in);

// One field as CSV writes it: quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text);

// Checks every row of the batch named by options.batch, each on a fresh window
// whose inputs are the command line's (the window's defaults unless set) with the
// row's columns over them. Writes the summary CSV (or one JSON object per row)
// to `out`, and each report to options.reportDir when set. Returns the exit
// status: 1 when any row ended in a run-time error, else 0. Throws UsageError for
// an unreadable file, a malformed line, an unknown column or a bad list value.
int RunBatch(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace crackcheck::cli
