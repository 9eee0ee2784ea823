// SPDX-License-Identifier: MIT
#include "cli/batch.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>

#include "checks/load_cases.h"
#include "checks/suggest.h"
#include "cli/book.h"
#include "cli/json.h"
#include "cli/suggestions.h"
#include "cli/member.h"
#include "design/inputs.h"
#include "design/read_input.h"
#include "runtime/echo.h"
#include "runtime/platform.h"
#include "runtime/format.h"
#include "runtime/report_text.h"
#include "runtime/runtime_error.h"
#include "runtime/utf8.h"

namespace crackcheck::cli {
namespace {

[[noreturn]] void Malformed(uint64_t line, Message what) {
  throw UsageError(Message(MessageId::BatchLine, {std::to_string(line), std::move(what)}));
}

// SIGINT, SIGTERM or SIGHUP during a batch: the row being computed is finished
// (its report and summary row written), then the batch stops with exit status
// 128 + the signal's number: 130, 143, 129.
volatile std::sig_atomic_t g_interrupted = 0;
struct Interrupted : std::exception {};

// A character a report's file name does not take: the controls (C0, DEL,
// C1), the bidirectional marks and overrides that would show the name
// reversed (U+202E), and what Windows refuses.
bool UnsafeInFileName(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || std::u32string_view(U"/\\:*?\"<>|").find(c) != std::u32string_view::npos;
}

// A file name made of the row number and the member identifier, with the
// characters a file name cannot hold replaced.
std::string ReportFileName(size_t row, const std::string& id) {
  char number[24];
  std::snprintf(number, sizeof number, "%04zu", row);
  std::string safe;
  if (const auto points = CodePointsOf(id)) {
    for (const char32_t c : *points) safe += UnsafeInFileName(c) ? std::string("_") : Utf8Of(c);
  }
  if (safe == "." || safe == "..") safe.clear();
  if (safe.size() > 100) {
    // Cut before the character that would cross 100 bytes, not inside it.
    size_t cut = 100;
    while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80) --cut;
    safe.resize(cut);
  }
  return safe.empty() ? std::string(number) + ".txt" : std::string(number) + "-" + safe + ".txt";
}

std::string Number(double value) { return JsonNumber(value); }

// The summary's columns, in order: each the header name and the row's text
// (written through CsvField).
struct SummaryColumn {
  const char* name;
  std::string (*value)(const FormState& state, const ComputeResult& result);
};

const SummaryColumn kSummaryColumns[] = {
    {"id", [](const FormState& s, const ComputeResult&) { return s.Edit10; }},
    {"load-case",
     [](const FormState& s, const ComputeResult&) {
       const LoadCaseEntry* loadCase = FindLoadCase(s.ComboBox1 + 1);
       return std::string(loadCase ? loadCase->word : "");
     }},
    {"As", [](const FormState&, const ComputeResult& r) { return std::to_string(r.data.As); }},
    // σs and ψ as far as the crack width check got; 0 when it did not start.
    {"sigmaSk", [](const FormState&, const ComputeResult& r) { return Number(r.data.crack ? r.data.crack->sigmaS : 0); }},
    {"psi", [](const FormState&, const ComputeResult& r) { return Number(r.data.crack ? r.data.crack->psi : 0); }},
    // ωmax as the status bar shows it, when a check ran to its end and was
    // not exempt (an invalid member's report still gives one).
    {"wMax",
     [](const FormState&, const ComputeResult& r) {
       const Verdict verdict = r.data.crack ? r.data.crack->verdict : Verdict::None;
       const bool computed = verdict == Verdict::Ok || verdict == Verdict::Exceeds || verdict == Verdict::Invalid;
       return computed ? FormatFixed(r.data.crack->wMax, 0, 3) : std::string();
     }},
    {"status",
     [](const FormState&, const ComputeResult& r) {
       return std::string(r.error ? "error" : NotComputed(r) ? "not-computed" : "ok");
     }},
    {"error",
     [](const FormState&, const ComputeResult& r) {
       return r.error ? *r.error : NotComputed(r) ? std::string(kNoTensionBars) : std::string();
     }},
    {"wLim",
     [](const FormState&, const ComputeResult& r) {
       return r.data.crack && r.data.crack->verdict != Verdict::None ? Number(r.data.crack->wLim) : std::string();
     }},
    // The member's verdict, the worst of its checks' (each in a column of its
    // own: crackVerdict, minimumSteelVerdict and deflectionVerdict).
    {"verdict",
     [](const FormState&, const ComputeResult& r) { return std::string(VerdictWord(r.conclusion.overall)); }},
    // The deflection check, empty when it did not run.
    {"f",
     [](const FormState&, const ComputeResult& r) {
       return r.data.deflection ? Number(r.data.deflection->f) : std::string();
     }},
    {"fLim",
     [](const FormState&, const ComputeResult& r) {
       return r.data.deflection ? Number(r.data.deflection->fLim) : std::string();
     }},
    {"deflectionVerdict",
     [](const FormState&, const ComputeResult& r) {
       return r.data.deflection ? std::string(VerdictWord(r.data.deflection->verdict)) : std::string();
     }},
    // The crack width's and the minimum reinforcement's own verdicts, empty
    // when the check did not run.
    {"crackVerdict",
     [](const FormState&, const ComputeResult& r) {
       return std::string(VerdictWord(r.data.crack ? r.data.crack->verdict : Verdict::None));
     }},
    {"minimumSteelVerdict",
     [](const FormState&, const ComputeResult& r) {
       return std::string(VerdictWord(r.data.minimumSteel ? r.data.minimumSteel->verdict : Verdict::None));
     }},
    // The normal-section flexural capacity, empty when it did not run or
    // the member is under an axial force (its Nu is in --json).
    {"Mu",
     [](const FormState&, const ComputeResult& r) {
       return r.data.capacity && r.data.capacity->loadCase == Bending ? Number(r.data.capacity->Mu / 1.0e6)
                                                                      : std::string();
     }},
    {"capacityVerdict",
     [](const FormState&, const ComputeResult& r) {
       return r.data.capacity ? std::string(VerdictWord(r.data.capacity->verdict)) : std::string();
     }},
};

// With --suggest, three more columns: the lightest passing arrangement, its As
// and its unrounded ωmax; empty when none passes or the member cannot be read.
const char* const kSuggestionColumns = ",suggestion,suggestionAs,suggestionWMax";

std::string SummaryCell(const Options& options, std::string text);
void AppendSummaryCell(std::string& line, const Options& options, const std::string& text);

SuggestFilters FiltersOf(const Options& options) {
  return options.allArrangements ? SuggestFilters::None() : SuggestFilters{};
}

// With --json --suggest N: the row's object gets the suggestions of the
// single member's --json; a member that cannot be read gets none, with the
// reason.
std::string WithSuggestions(const Options& options, const FormState& state, std::string row) {
  std::string fields;
  try {
    const SuggestResult found = SuggestBars(state, FiltersOf(options), options.suggest);
    // A member that cannot be computed whatever its bars: its own reason.
    fields = SuggestionsFields(found) + ",\"suggestionError\":" +
             (found.memberError ? JsonString(CommandLineText(*found.memberError)) : std::string("null"));
  } catch (const RunTimeError& e) {
    fields = SuggestionsFields(SuggestResult{}) + ",\"suggestionError\":" + JsonString(e.what());
  }
  row.insert(row.size() - 1, "," + fields);  // before the object's closing brace
  return row;
}

std::string SuggestionFields(const Options& options, const FormState& state) {
  try {
    const SuggestResult found = SuggestBars(state, FiltersOf(options), 1);
    if (!found.passing.empty()) {
      const Suggestion& best = found.passing.front();
      return "," + SummaryCell(options, best.bars.Text()) + "," + std::to_string(best.As) + "," + Number(best.wMax);
    }
  } catch (const RunTimeError&) {
  }
  return ",,,";
}

// Whether the text is a plain decimal number: -3, +2.5, -1e-3.
bool IsDecimalNumber(const std::string& text) {
  size_t i = text.empty() || (text[0] != '+' && text[0] != '-') ? 0 : 1;
  const auto digits = [&text, &i] {
    const size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > from;
  };
  bool any = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    any = digits() || any;
  }
  if (!any) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

// A summary cell. In the summary for Excel (--bom) a cell that starts with =,
// +, - or @, or with a tab or a carriage return (which a spreadsheet may skip
// before such a sign), and is not a number gets a leading ', so that the
// spreadsheet shows it as text instead of running it as a formula; the plain
// summary keeps every value as it is.
std::string SummaryCell(const Options& options, std::string text) {
  std::string cell;
  AppendSummaryCell(cell, options, text);
  return cell;
}

void AppendSummaryCell(std::string& line, const Options& options, const std::string& text) {
  const bool formula = !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' ||
                                         text[0] == '\t' || text[0] == '\r');
  if (options.bom && formula && !IsDecimalNumber(text)) {
    AppendCsvField(line, "'" + text);
  } else {
    AppendCsvField(line, text);
  }
}

std::string SummaryHeader(const Options& options) {
  std::string line;
  for (const auto& column : kSummaryColumns) line += (line.empty() ? "" : ",") + CsvField(column.name);
  if (options.suggest > 0) line += kSuggestionColumns;
  return line + "\n";
}

std::string SummaryRow(const Options& options, const FormState& state, const ComputeResult& result) {
  std::string line;
  line.reserve(256);
  bool first = true;
  for (const auto& column : kSummaryColumns) {
    if (!first) line += ',';
    AppendSummaryCell(line, options, column.value(state, result));
    first = false;
  }
  if (options.suggest > 0) line += SuggestionFields(options, state);
  return line + "\n";
}

// The header's columns: the input options they name, with their names; the
// project information's columns apart (a column is one or the other).
struct Columns {
  std::vector<int> options;
  std::vector<std::string> names;
  std::vector<size_t> inputColumns;                // the columns of options, in order
  std::vector<std::pair<size_t, const ProjectField*>> projectColumns;
  // Of each column, read once from its name: an empty cell is a value of its
  // own (EmptyIsAValue), the column is the identifier's.
  std::vector<char> emptyIsValue;
  std::vector<char> isId;
};

// A header of UTF-16 text (Windows' "Unicode text"): its byte order mark, or
// the NUL bytes every ASCII character of it carries.
bool Utf16Header(const CsvRecord& header) {
  for (const std::string& field : header.fields) {
    if (field.find('\0') != std::string::npos) return true;
  }
  if (header.fields.empty()) return false;
  const std::string& first = header.fields.front();
  return first.rfind("\xFF\xFE", 0) == 0 || first.rfind("\xFE\xFF", 0) == 0;
}

// The columns whose empty cell is a value of its own: no bars, no identifier.
bool EmptyIsAValue(const std::string& column) {
  return column == "id" || column == "bars1" || column == "bars2" || column == "bars3";
}

Columns ReadHeader(CsvReader& reader, const std::string& shown) {
  CsvRecord header;
  if (!reader.Next(header)) throw UsageError(Message(MessageId::NoHeaderLine, {shown}));
  if (Utf16Header(header)) {
    throw UsageError(Message(MessageId::Utf16Batch, {shown}));
  }
  Columns columns;
  for (const auto& name : header.fields) {
    for (const std::string& seen : columns.names) {
      if (seen == name) Malformed(header.line, Message(MessageId::ColumnTwice, {Echoed(name)}));
    }
    if (const ProjectField* field = FindProjectField(name)) {
      columns.projectColumns.emplace_back(columns.names.size(), field);
      columns.names.push_back(name);
      continue;
    }
    // The columns of the member type and the surface mesh are also known by
    // their JSON names.
    const int option = FindInputOption(name == "memberType" ? "member-type" : name == "surfaceMesh" ? "surface-mesh" : name);
    if (option < 0) Malformed(header.line, Message(MessageId::UnknownColumn, {Echoed(name)}));
    for (int seen : columns.options) {
      if (seen == option) Malformed(header.line, Message(MessageId::ColumnTwice, {Echoed(name)}));
    }
    columns.inputColumns.push_back(columns.names.size());
    columns.options.push_back(option);
    columns.names.push_back(name);
  }
  for (const std::string& name : columns.names) {
    columns.emptyIsValue.push_back(EmptyIsAValue(name));
    columns.isId.push_back(name == "id");
  }
  return columns;
}

// The text of a batch file's fields as UTF-8. With --input-encoding the file
// is read as told; otherwise the first field that is not ASCII decides: UTF-8
// when it is UTF-8 (or the file starts with a byte-order mark), GB 18030 when
// it decodes as that (said once on stderr), for the whole file. GB 18030 never
// uses a comma, a quote or a line break inside a character, so the CSV is split
// on the bytes as they are.
class FieldText {
 public:
  FieldText(Options::Encoding encoding, std::string shown, std::ostream& err)
      : encoding_(encoding), shown_(std::move(shown)), err_(err) {}

  void SawByteOrderMark() {
    if (encoding_ == Options::Encoding::Auto) encoding_ = Options::Encoding::Utf8;
  }

  std::string Read(std::string field, uint64_t line, const std::string& column) {
    bool ascii = true;
    for (const char ch : field) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
    if (ascii) return field;
    if (encoding_ == Options::Encoding::Auto) {
      if (IsValidUtf8(field)) {
        encoding_ = Options::Encoding::Utf8;
      } else if (os::Gb18030ToUtf8(field)) {
        encoding_ = Options::Encoding::Gbk;
        err_ << "crackcheck-cli: " << Printable(shown_) << " is not UTF-8: 读取为 GBK 编码\n" << std::flush;
      }
    }
    if (encoding_ == Options::Encoding::Gbk) {
      auto text = os::Gb18030ToUtf8(field);
      if (!text) Malformed(line, Message(MessageId::FieldNotGbk, {column}));
      return std::move(*text);
    }
    if (!IsValidUtf8(field)) Malformed(line, Message(MessageId::FieldNotUtf8, {column}));
    return field;
  }

 private:
  Options::Encoding encoding_;
  std::string shown_;
  std::ostream& err_;
};

// The member of one row: the command line's inputs with the row's over them.
// The project information the row gives is added to `project` where that has none yet.

// Why a row cannot be computed without the moment or the force its load case
// reads, when its cell is empty; "" when the case does not read it.
std::string NeededByLoadCase(const std::string& column, int loadCase) {
  static const char* const kCases[] = {"bending", "eccentric-compression", "axial-tension", "eccentric-tension"};
  if (loadCase < 0 || loadCase > 3) return "";
  const bool moment = column == "mk" && loadCase != 2;
  const bool force = column == "nk" && loadCase != 0;
  if (!moment && !force) return "";
  return (loadCase == 0 ? "a " : "an ") + std::string(kCases[loadCase]) +
         (moment ? " member needs the moment" : " member needs the axial force");
}

// A row's inputs over the command line's. An empty cell is an input not given:
// the command line's value (or the window's default) stays, unless the row's
// load case reads it (Mk, Nk), when the row stops with `missing` naming the
// column and the line.
FormState RowState(const FormState& base, const Columns& columns, const CsvRecord& record, FieldText& text,
                   ProjectInfo* project = nullptr, std::string* missing = nullptr,
                   std::optional<Message>* refused = nullptr) {
  if (record.fields.size() != columns.names.size()) {
    Malformed(record.line, Message(MessageId::FieldCount,
                                   {std::to_string(record.fields.size()), std::to_string(columns.names.size())}));
  }
  FormState state = base;
  std::vector<int> given;
  std::vector<std::string> values;
  std::vector<size_t> empty;  // the columns of the empty cells
  given.reserve(columns.inputColumns.size());
  values.reserve(columns.inputColumns.size());
  for (size_t k = 0; k < columns.inputColumns.size(); ++k) {
    const size_t c = columns.inputColumns[k];
    std::string value = text.Read(record.fields[c], record.line, columns.names[c]);
    if (value.empty() && !columns.emptyIsValue[c]) {
      empty.push_back(c);
      continue;
    }
    // An identifier too long stops its row alone, which keeps it cut as an echo.
    if (columns.isId[c]) {
      if (const auto problem = IdProblem(value)) {
        if (missing != nullptr && missing->empty()) {
          *missing = "line " + std::to_string(record.line) + ": id: " + CommandLineText(*problem);
        }
        if (refused != nullptr) *refused = std::move(problem);
        value = Echoed(value);
      }
    }
    given.push_back(columns.options[k]);
    values.push_back(std::move(value));
  }
  for (const auto& [c, field] : columns.projectColumns) {
    const std::string value = text.Read(record.fields[c], record.line, columns.names[c]);
    if (project != nullptr && (project->*field->member).empty()) project->*field->member = value;
  }
  try {
    ApplyInputOptions(state, given, values);
  } catch (const UsageError& e) {
    Malformed(record.line, e.reason);
  }
  for (const size_t c : empty) {
    const std::string& column = columns.names[c];
    const std::string need = NeededByLoadCase(column, state.ComboBox1);
    if (need.empty()) continue;
    // A moment combined from the row's actions needs no mk (nor an nk when
    // the force is combined too).
    if (ActionsTyped(state) && (column == "mk" || !state.EditNGk.empty() || !state.EditNQk.empty())) continue;
    // The field stays empty, so that whatever computes the row stops on it too.
    (column == "mk" ? state.Edit8 : state.Edit11).clear();
    if (missing != nullptr && missing->empty()) {
      *missing = "line " + std::to_string(record.line) + ": " + column + " is empty: " + need;
    }
  }
  return state;
}

// A report folder must be a folder (or not exist yet), and empty unless
// --overwrite; checked before anything is computed.
void CheckReportFolder(const Options& options) {
  const std::string& dir = options.reportDir;
  using Kind = os::FolderInfo::Kind;
  const os::FolderInfo folder = os::InspectFolder(dir);
  switch (folder.kind) {
    case Kind::Missing: return;  // made after the rows are checked
    case Kind::DanglingLink:
      throw RunError{"cannot create '" + dir + "': a symbolic link to '" + folder.detail + "', which does not exist"};
    case Kind::Unusable: throw RunError{"cannot use '" + dir + "' as the report folder: " + folder.detail};
    case Kind::NotFolder: throw RunError{"cannot use '" + dir + "' as the report folder: " + ErrnoText(ENOTDIR)};
    case Kind::Unreadable: throw RunError{"cannot read '" + dir + "': " + folder.detail};
    case Kind::Folder: break;
  }
  if (!folder.empty && !options.overwrite) {
    throw UsageError(Message(MessageId::ReportDirNotEmpty, {dir}));
  }
}

// Makes the report folder when it is missing and takes it for this run: a
// second run on the same folder, started at the same moment, finds it held
// (or, once the first has ended, not empty). Emptiness is checked again with
// the folder held, since another run may have filled it after the first look.
void TakeReportFolder(const Options& options) {
  const std::string& dir = options.reportDir;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::u8path(dir), ec);
  if (ec) throw RunError{"cannot create '" + dir + "': " + ec.message()};
  switch (os::HoldFolder(dir)) {
    case os::FolderHold::Taken: break;
    case os::FolderHold::InUse: throw UsageError(Message(MessageId::ReportDirInUse, {dir}), false);
    case os::FolderHold::Failed:
      throw RunError{"cannot use '" + dir + "' as the report folder: " + ErrnoText(errno)};
  }
  if (!options.overwrite) CheckReportFolder(options);
}

// The renames of the batch's reports on the disk, once at the end rather than
// after each report (each report's own bytes are synced before its rename).
void SyncReportFolder(const Options& options) {
  if (options.reportDir.empty()) return;
  if (const auto failure = os::SyncFolder(options.reportDir)) {
    throw RunError{"cannot write '" + options.reportDir + "': " + *failure};
  }
}

// Closes the batch file however the batch ends.
struct FileCloser {
  int fd;
  ~FileCloser() {
    if (fd > 2) os::CloseDescriptor(fd);
  }
};

}  // namespace

bool CsvReader::Fill() {
  if (end_) return false;
  buffer_.erase(0, at_);
  at_ = 0;
  char chunk[64 * 1024];
  for (;;) {
    // A signal between the loop's check of the flag and this read still ends it.
    const long long n = os::ReadSomeUnlessInterrupted(fd_, chunk, sizeof chunk);
    if (n > 0) {
      buffer_.append(chunk, static_cast<size_t>(n));
      return true;
    }
    if (n == 0) {
      end_ = true;
      return false;
    }
    if (errno == EINTR) {
      if (g_interrupted) throw Interrupted{};
      continue;
    }
    throw RunError{"cannot read " + shown_ + ": " + ErrnoText(errno)};
  }
}

int CsvReader::Peek() {
  if (!started_) {
    // The byte-order mark a spreadsheet may write is no part of the header.
    started_ = true;
    while (buffer_.size() < 3 && Fill()) {
    }
    if (buffer_.rfind("\xEF\xBB\xBF", 0) == 0) {
      at_ = 3;
      bom_ = true;
    }
  }
  if (at_ >= buffer_.size() && !Fill()) return -1;
  return static_cast<unsigned char>(buffer_[at_]);
}

int CsvReader::Take(size_t& bytes, uint64_t recordLine) {
  const int ch = Peek();
  if (ch < 0) return ch;
  if (++bytes > kMaxRecordBytes) {
    Malformed(recordLine, Message(MessageId::RecordTooLong, {std::to_string(kMaxRecordBytes)}));
  }
  ++at_;
  return ch;
}

bool CsvReader::Next(CsvRecord& record) {
  for (;;) {
    if (Peek() < 0) return false;
    record.line = line_;
    record.fields.clear();
    size_t bytes = 0;
    std::string field;
    for (;;) {
      field.clear();
      if (Peek() == '"') {
        Take(bytes, record.line);
        for (;;) {
          const int ch = Take(bytes, record.line);
          if (ch < 0) Malformed(record.line, Message(MessageId::UnterminatedQuote));
          if (ch == '"') {
            if (Peek() == '"') {
              Take(bytes, record.line);
              field += '"';
              continue;
            }
            break;
          }
          if (ch == '\n') ++line_;
          field += static_cast<char>(ch);
        }
        const int next = Peek();
        if (next >= 0 && next != ',' && next != '\n' && next != '\r') {
          Malformed(record.line, Message(MessageId::TextAfterQuote));
        }
      } else {
        // An unquoted field is taken a run of bytes at a time.
        while (Peek() >= 0) {
          const char* begin = buffer_.data() + at_;
          const char* end = buffer_.data() + buffer_.size();
          const char* p = begin;
          while (p < end && *p != ',' && *p != '\n' && *p != '\r' && *p != '"') ++p;
          const size_t n = static_cast<size_t>(p - begin);
          bytes += n;
          if (bytes > kMaxRecordBytes) {
            Malformed(record.line, Message(MessageId::RecordTooLong, {std::to_string(kMaxRecordBytes)}));
          }
          field.append(begin, n);
          at_ += n;
          if (p == end) continue;
          if (*p == '"') Malformed(record.line, Message(MessageId::QuoteInUnquoted));
          break;
        }
      }
      record.fields.push_back(std::move(field));
      field = std::string();
      if (Peek() == ',') {
        Take(bytes, record.line);
        continue;
      }
      if (Peek() == '\r') ++at_;
      if (Peek() == '\n') ++at_;
      ++line_;
      break;
    }
    const bool blank = record.fields.size() == 1 && record.fields[0].empty();
    if (!blank) return true;
  }
}

void AppendCsvField(std::string& line, const std::string& text) {
  bool quote = false, nul = false;
  for (const char ch : text) {
    quote = quote || ch == ',' || ch == '"' || ch == '\r' || ch == '\n';
    nul = nul || ch == '\0';
  }
  if (!quote && !nul) {
    line += text;
    return;
  }
  if (quote) line += '"';
  for (const char ch : text) {
    // A NUL (from an identifier in a member file) would end the line for
    // many readers: it becomes U+FFFD.
    if (ch == '\0') {
      line += "\uFFFD";
      continue;
    }
    line += ch;
    if (ch == '"') line += ch;
  }
  if (quote) line += '"';
}

std::string CsvField(std::string text) {
  std::string field;
  AppendCsvField(field, text);
  return field;
}

namespace {

// The message and status of a batch a signal stopped: 128 + the signal.
int Stopped(const Options& options, uint64_t done, std::ostream& err) {
  SyncReportFolder(options);
  const int signal = g_interrupted;
  err << "crackcheck-cli: "
      << (signal == SIGTERM ? "stopped by SIGTERM" : signal == SIGINT ? "interrupted" : "stopped by SIGHUP")
      << " after " << done << " rows\n";
  return 128 + signal;
}

}  // namespace

namespace {

// "\r1000 / 3600 rows, 8500 rows/s" on a terminal's stderr, every 1,000 rows.
void ShowProgress(std::ostream& err, uint64_t done, long long start, uint64_t total,
                  std::chrono::steady_clock::time_point started) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char line[96];
  if (start >= 0) {
    std::snprintf(line, sizeof line, "\r%llu / %llu rows, %.0f rows/s", static_cast<unsigned long long>(done),
                  static_cast<unsigned long long>(total), seconds > 0 ? done / seconds : 0.0);
  } else {
    std::snprintf(line, sizeof line, "\r%llu rows, %.0f rows/s", static_cast<unsigned long long>(done),
                  seconds > 0 ? done / seconds : 0.0);
  }
  err << line << std::flush;
}

// The report file of row `row` (1-based), in place before its summary row, so
// the summary never names a report that is not there.
void WriteRowReport(const Options& options, uint64_t row, const FormState& state, const ComputeResult& result) {
  // UTF-8 paths on both systems (a plain path would take the ANSI code page on Windows).
  const std::string name = ReportFileName(row, state.Edit10);
  const std::string path = (std::filesystem::u8path(options.reportDir) / std::filesystem::u8path(name)).u8string();
  const std::string bytes = ReportFileText(result.lines, options.outputEncoding, "'" + path + "'");
  if (const auto failure = WriteFileReplacing(path, bytes, /*syncFolder=*/false)) {
    throw RunError{"cannot write '" + path + "': " + *failure};
  }
}

// The summary's or the JSON lines' output. Rows go out whole. Beside report
// files each row is flushed once its report is in place, so the summary never
// lags the folder; a summary alone goes out a buffer of whole rows at a time.
class BatchOutput {
 public:
  BatchOutput(const Options& options, FdOutput& out)
      : options_(options), out_(out), summary_(out, options.outputEncoding), flushEachRow_(!options.reportDir.empty()) {}
  void Write(const std::string& text) {
    if (options_.json) {
      out_.Write(text);
    } else {
      summary_.Write(text);  // in the --encoding chosen; JSON lines are UTF-8 always
    }
    if ((flushEachRow_ && !out_.Flush()) || out_.error() != 0) throw RunError{"write error: " + ErrnoText(out_.error())};
  }

 private:
  const Options& options_;
  FdOutput& out_;
  TextOutput summary_;
  bool flushEachRow_;
};

// The rows of the batch and, after the last, its book; the status of the rows
// (0, 1 when any stopped or computed nothing, 3 with --fail-on-exceed).
int RunRows(const Options& options, CsvReader& reader, const Columns& columns, FieldText& text, BatchOutput& output,
            std::ostream& err, uint64_t& done, long long start, uint64_t total) {
  const bool progress = os::IsTerminal(2) && (start < 0 || total >= 1000);
  const auto started = std::chrono::steady_clock::now();
  if (!options.json) output.Write((options.bom ? "\xEF\xBB\xBF" : "") + SummaryHeader(options));
  // The summary alone needs no report text: the same compute without it.
  // A book takes each row's sheet.
  const bool withText = options.json || !options.reportDir.empty() || !options.book.empty();
  // The book takes each row's result as it is computed and keeps only its
  // inputs and its summary row; its project is the command line's project
  // information, each field left blank there taken from the first row that
  // gives it.
  std::optional<CalcBook> book;
  if (!options.book.empty()) book.emplace(ProjectInfo{});
  ProjectInfo rowsProject;
  int status = 0;
  bool exceeds = false;
  for (CsvRecord record; !g_interrupted && reader.Next(record);) {
    std::string missing;
    std::optional<Message> refused;  // a row that is not computed at all
    FormState rowState = RowState(options.state, columns, record, text, &rowsProject, &missing, &refused);
    MemberResult member = refused ? MemberResult(std::move(rowState)) : ComputeMemberResult(std::move(rowState), withText);
    if (refused) member.error = RunTimeError(std::move(*refused));
    const FormState& state = member.inputs;
    // The book takes the row's summary row and pages from the result and
    // keeps its inputs; without a book the result is taken apart.
    ComputeResult result = options.book.empty() ? ResultOf(std::move(member)) : ResultOf(member);
    if (!missing.empty()) result.error = missing;
    if (book) book->Add(member);
    if (result.error || NotComputed(result)) status = 1;
    if (Fails(result.conclusion.overall)) exceeds = true;
    if (!options.reportDir.empty()) WriteRowReport(options, done + 1, state, result);
    if (options.json) {
      output.Write((options.suggest > 0 ? WithSuggestions(options, state, ToJson(result)) : ToJson(result)) + "\n");
    } else {
      output.Write(SummaryRow(options, state, result));
    }
    ++done;
    if (progress && done % 1000 == 0) ShowProgress(err, done, start, total, started);
  }
  if (progress && done >= 1000) err << "\n" << std::flush;
  SyncReportFolder(options);
  if (g_interrupted) throw Interrupted{};
  // The book after the last row, all rows in row order; an interrupted
  // batch writes none.
  if (book) {
    book->SetProject(Overlaid(rowsProject, options.project));
    WriteBook(options.book, *book);
  }
  return status == 0 && exceeds && options.failOnExceed ? 3 : status;
}

}  // namespace

int RunBatch(const Options& options, FdOutput& out, std::ostream& err) {
  if (!options.reportDir.empty()) CheckReportFolder(options);

  const bool standardInput = options.batch == "-";
  const std::string shown = standardInput ? std::string("standard input") : "'" + options.batch + "'";
  const int fd = standardInput ? 0 : os::OpenForReading(options.batch);
  if (fd < 0) throw RunError{"cannot read " + shown + ": " + ErrnoText(errno)};
  FileCloser closer{standardInput ? -1 : fd};

  g_interrupted = 0;
  os::CatchInterrupt(&g_interrupted);

  uint64_t done = 0;
  try {
    // A regular file is checked to its end before anything is computed, then
    // read again from where it started.
    const long long start = os::RegularFileOffset(fd);
    uint64_t total = 0;
    // How the file's text is read, decided by the first pass over a regular file.
    FieldText text(options.inputEncoding, shown, err);
    if (start >= 0) {
      const std::optional<os::FileStamp> before = os::StampOf(fd);
      CsvReader reader(fd, shown);
      const Columns columns = ReadHeader(reader, shown);
      if (reader.sawByteOrderMark()) text.SawByteOrderMark();
      for (CsvRecord record; !g_interrupted && reader.Next(record); ++total) {
        RowState(options.state, columns, record, text);
      }
      if (!os::SeekTo(fd, start)) throw RunError{"cannot read " + shown + ": " + ErrnoText(errno)};
      // An editor saving the file between the two passes would have the rows
      // computed from text that was never checked.
      if (!g_interrupted && before && os::StampOf(fd) != before) {
        throw RunError{shown + " changed while it was checked; nothing was computed: run the batch again"};
      }
    }

    CsvReader reader(fd, shown);
    const Columns columns = ReadHeader(reader, shown);
    if (reader.sawByteOrderMark()) text.SawByteOrderMark();
    if (!options.reportDir.empty()) TakeReportFolder(options);
    BatchOutput output(options, out);
    return RunRows(options, reader, columns, text, output, err, done, start, total);
  } catch (const WriteInterrupted&) {
    // A report file or the book given up on: the rows before it stand.
    return Stopped(options, done, err);
  } catch (const Interrupted&) {
    return Stopped(options, done, err);
  }
}

}  // namespace crackcheck::cli
