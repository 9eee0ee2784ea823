// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "checks/load_cases.h"
#include "cli/json.h"
#include "cli/member.h"
#include "runtime/format.h"

namespace crackcheck::cli {
namespace {

[[noreturn]] void Malformed(int line, const std::string& what) {
  throw UsageError{"line " + std::to_string(line) + ": " + what};
}

// The report as a text file: the memo's lines with the user character of
// "N/mm²" written as a real superscript two.
std::string ReportText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    std::string copy = line;
    for (size_t at; (at = copy.find("\xEE\x80\x90")) != std::string::npos;) copy.replace(at, 3, "²");
    text += copy + "\n";
  }
  return text;
}

// A file name made of the row number and the member identifier, with the
// characters a file name cannot hold replaced.
std::string ReportFileName(size_t row, const std::string& id) {
  char number[24];
  std::snprintf(number, sizeof number, "%04zu", row);
  std::string safe;
  for (const char ch : id) {
    const unsigned char u = static_cast<unsigned char>(ch);
    safe += (u < 0x20 || ch == '/' || ch == '\\' || ch == ':' || ch == '*' || ch == '?' || ch == '"' ||
             ch == '<' || ch == '>' || ch == '|')
                ? '_'
                : ch;
  }
  if (safe == "." || safe == "..") safe.clear();
  if (safe.size() > 100) safe.resize(100);
  return safe.empty() ? std::string(number) + ".txt" : std::string(number) + "-" + safe + ".txt";
}

std::string Number(double value) { return JsonNumber(value); }

}  // namespace

std::vector<CsvRecord> ReadCsv(std::istream& in) {
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);

  std::vector<CsvRecord> records;
  int line = 1;
  size_t i = 0;
  while (i < text.size()) {
    CsvRecord record;
    record.line = line;
    std::string field;
    bool endOfRecord = false;
    while (!endOfRecord) {
      field.clear();
      if (i < text.size() && text[i] == '"') {
        ++i;
        for (;;) {
          if (i >= text.size()) Malformed(record.line, "unterminated quoted field");
          if (text[i] == '"') {
            if (i + 1 < text.size() && text[i + 1] == '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          if (text[i] == '\n') ++line;
          field += text[i++];
        }
        if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
          Malformed(record.line, "text after a closing quote");
        }
      } else {
        while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r') {
          if (text[i] == '"') Malformed(record.line, "quote inside an unquoted field");
          field += text[i++];
        }
      }
      record.fields.push_back(field);
      if (i < text.size() && text[i] == ',') {
        ++i;
        continue;
      }
      if (i < text.size() && text[i] == '\r') ++i;
      if (i < text.size() && text[i] == '\n') ++i;
      ++line;
      endOfRecord = true;
    }
    const bool blank = record.fields.size() == 1 && record.fields[0].empty();
    if (!blank) records.push_back(std::move(record));
  }
  return records;
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char ch : text) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return quoted + "\"";
}

int RunBatch(const Options& options, std::ostream& out, std::ostream& err) {
  std::vector<CsvRecord> records;
  if (options.batch == "-") {
    records = ReadCsv(std::cin);
  } else {
    std::ifstream file(options.batch, std::ios::binary);
    if (!file) throw UsageError{"cannot read '" + options.batch + "'"};
    records = ReadCsv(file);
  }
  if (records.empty()) throw UsageError{"'" + options.batch + "' has no header line"};

  // The header names the options without their dashes.
  const CsvRecord& header = records.front();
  std::vector<int> columns;
  for (const auto& name : header.fields) {
    const int option = FindInputOption(name);
    if (option < 0) Malformed(header.line, "unknown column '" + name + "'");
    for (int seen : columns) {
      if (seen == option) Malformed(header.line, "column '" + name + "' appears twice");
    }
    columns.push_back(option);
  }

  // Every row is checked for usable values before anything is computed.
  std::vector<FormState> members;
  members.reserve(records.size() - 1);
  for (size_t r = 1; r < records.size(); ++r) {
    const CsvRecord& record = records[r];
    if (record.fields.size() != columns.size()) {
      Malformed(record.line, std::to_string(record.fields.size()) + " fields where the header has " +
                                 std::to_string(columns.size()));
    }
    FormState state = options.state;
    try {
      std::vector<std::pair<int, std::string>> inputs;
      for (size_t c = 0; c < columns.size(); ++c) inputs.emplace_back(columns[c], record.fields[c]);
      ApplyInputOptions(state, inputs);
    } catch (const UsageError& e) {
      Malformed(record.line, e.message);
    }
    members.push_back(std::move(state));
  }

  if (!options.reportDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.reportDir, ec);
    if (ec) throw UsageError{"cannot create '" + options.reportDir + "': " + ec.message()};
  }

  const bool progress = isatty(STDERR_FILENO) && members.size() >= 1000;
  const auto start = std::chrono::steady_clock::now();
  if (!options.json) out << "id,load-case,As,sigmaSk,psi,wMax,status,error,wLim,verdict\n";
  int status = 0;
  for (size_t m = 0; m < members.size(); ++m) {
    const FormState& state = members[m];
    const ComputeResult result = ComputeMember(state);
    if (result.error) status = 1;
    if (status == 0 && options.failOnExceed && result.data.verdict == Verdict::Exceeds) status = 3;
    if (options.json) {
      out << ToJson(result) << "\n";
    } else {
      const LoadCaseEntry* loadCase = FindLoadCase(state.ComboBox1 + 1);
      out << CsvField(state.Edit10) << ',' << (loadCase ? loadCase->word : "")
          << ',' << result.data.As << ',' << Number(result.data.sigmaSk) << ',' << Number(result.data.psi) << ','
          << (result.status.empty() ? std::string() : FormatFixed(result.data.wMax, 0, 3)) << ','
          << (result.error ? "error" : "ok") << ',' << CsvField(result.error.value_or("")) << ','
          << (result.data.verdict == Verdict::None ? std::string() : Number(result.data.wLim)) << ','
          << VerdictWord(result.data.verdict) << "\n";
    }
    if (!options.reportDir.empty()) {
      const auto path = std::filesystem::path(options.reportDir) / ReportFileName(m + 1, state.Edit10);
      std::ofstream file(path, std::ios::binary);
      file << ReportText(result.lines);
      if (!file) {
        err << "crackcheck-cli: cannot write '" << path.string() << "'\n";
        status = 1;
      }
    }
    if (progress && ((m + 1) % 1000 == 0 || m + 1 == members.size())) {
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      char line[96];
      std::snprintf(line, sizeof line, "\r%zu / %zu rows, %.0f rows/s", m + 1, members.size(),
                    seconds > 0 ? (m + 1) / seconds : 0.0);
      err << line << (m + 1 == members.size() ? "\n" : "") << std::flush;
    }
  }
  return status;
}

}  // namespace crackcheck::cli
