// SPDX-License-Identifier: MIT
#include "cli/options.h"

#include <cstdlib>

#include "cli/checked_io.h"
#include "design/code_edition.h"
#include "design/inputs.h"
#include "design/member_file.h"
#include "runtime/echo.h"
#include "runtime/program.h"

namespace crackcheck::cli {

namespace {

// One row of --help: the option's names as listed, its value's name (none for
// a flag) and what it does, wrapped by UsageText. `names` are the spellings
// without dashes that the row stands for: the parser takes its flags and its
// options with a value from here.
struct OptionRow {
  // Kept as the literals: a short name copied into a std::string is written
  // into the code as immediate bytes, which a spelling check of the binary
  // misreads.
  std::vector<const char*> names;
  const char* shown;
  const char* value;  // "" for a flag
  const char* text;
  bool Options::*flag = nullptr;  // what a flag sets
};

// The member's inputs, one row per option or group of options (each input of
// design/inputs.cpp is in exactly one row).
const std::vector<OptionRow>& InputRows() {
  static const std::vector<OptionRow> rows = {
      {{"id"}, "--id", "TEXT", "member identifier (L1)"},
      {{"code"}, "--code", "EDITION",
       "2002 | 2002-strict | 2010 | 2024: the code edition; 2002, the default, is the established report; "
       "2024 is GB/T 50010-2010 (2024 edition), the code in force, with GB 55008-2021; 2010 (2015 "
       "edition) and 2002 are superseded, kept for checking existing structures"},
      {{"load-case"}, "--load-case", "CASE",
       "bending | eccentric-compression | axial-tension | eccentric-tension (bending)"},
      {{"section"}, "--section", "SHAPE", "rectangular | t | inverted-t | i (rectangular)"},
      {{"concrete"}, "--concrete", "GRADE",
       "C15 ... C80 (C20; C30 with --code 2024); 2024 refuses grades below C25, and below C30 with "
       "500 MPa bars (4.1.2)"},
      {{"steel"}, "--steel", "GRADE",
       "HPB235 | HPB300 | HRB335 | HRB400 | RRB400 | HRB500 | HRBF400 | HRBF500: the steel grade (HRB335); "
       "HPB235 in 2002 only; HPB300, HRB500, HRBF400 and HRBF500 in 2010 and 2024 only; 2024 refuses "
       "HRB335 (4.2.1) and takes HRB400 in its place as the default"},
      {{"surface"}, "--surface", "SURFACE",
       "plain | ribbed: the bars' surface (plain); the clause editions take it from --steel (HPB plain, "
       "the others ribbed) and refuse one that contradicts it"},
      {{"bars1", "bars2", "bars3"}, "--bars1, --bars2, --bars3", "BARS",
       "the tension bars in up to three groups: nΦd such as 3Φ20 (3x20 accepted), \"\" for none; in the "
       "clause editions also by spacing across b, Φd@s such as Φ12@150 (12@150 accepted)"},
      {{"psi"}, "--psi", "CHOICE", "auto | 1.0: ψ as computed, or 1.0 (auto)"},
      {{"as", "as-comp"}, "--as, --as-comp", "MM",
       "distances of the tension and compression steel resultants to the near edges (35, 35)"},
      {{"b", "h"}, "--b, --h", "MM", "web width and section height (200, 400)"},
      {{"bf-top", "hf-top", "bf-bottom", "hf-bottom"}, "--bf-top, --hf-top", "MM",
       "flange width and thickness at the top, and --bf-bottom, --hf-bottom at the bottom, "
       "for t, inverted-t and i sections (1000, 100, 1000, 100)"},
      {{"mk", "nk"}, "--mk KNM, --nk", "KN",
       "characteristic (quasi-permanent in 2010 and 2024) moment in kN·m and axial force in kN (90, 90)"},
      {{"cover"}, "--cover", "MM",
       "the cover of the tension bars: c in the 2002 editions, cs (to the outermost tension bar) in 2010 "
       "and 2024 (25)"},
      {{"c", "stirrup"}, "--c MM, --stirrup", "MM",
       "2010 and 2024, in place of --cover: the concrete cover c to the outermost bar (GB 50010-2010 "
       "8.2.1) and the diameter of the stirrup (a slab's or a wall's distribution bar outside the "
       "tension bars; 0 or not given for none, which a beam must say), cs = c + the diameter"},
      {{"position"}, "--position", "TEXT",
       "where the section lies, shown in the book: midspan (跨中) | support (支座) | cantilever-root "
       "(悬挑根部) | soil-face (迎土面) | inner-face (背土面) or any text; a support section or a "
       "cantilever's root is drawn with its tension bars on top"},
      {{"length"}, "--length", "MM", "effective length l0, eccentric compression in the clause editions (1000)"},
      {{"environment"}, "--environment", "CLASS",
       "1 | 1-dry | 2a | 2b | 3a | 3b: the environment class, which sets the limit ωlim (1); with "
       "--code 2002-strict 1 | 1-dry | 2a | 2b | 3"},
      {{"wlim"}, "--wlim", "MM", "a crack width limit that replaces the class's"},
      {{"member-type"}, "--member-type", "TYPE",
       "general | crane | crane-fatigue | truss | roof-beam (general); clause editions: crane multiplies "
       "a beam's ωmax by 0.85, crane-fatigue and truss take ωlim 0.20 mm and roof-beam 0.30 mm in class 1"},
      // A member input that ticks a check box: alone it says yes (the parser takes
      // it before the flags), and --surface-mesh=yes|no sets it either way.
      {{"surface-mesh"}, "--surface-mesh", "",
       "a beam with a surface mesh (GB 50010-2010 9.2.15): ωmax × 0.7; --code 2010 only, a beam in "
       "bending whose cover exceeds 50 mm; given alone it means yes, or --surface-mesh=yes|no"},
      {{"deflection"}, "--deflection", "",
       "also check the deflection of a member in bending (GB 50010-2010 7.2, 2002 8.2), --length "
       "being the span l0; clause editions only; given alone it means yes, or --deflection=yes|no"},
      {{"support"}, "--support", "CASE",
       "simple-uniform | simple-point | cantilever-uniform | cantilever-point: the supports and load, "
       "S = 5/48, 1/12, 1/4, 1/3 (simple-uniform); a cantilever's limit takes twice its overhang"},
      {{"deflection-coefficient"}, "--deflection-coefficient", "S",
       "a coefficient S of f = S M l0²/B that replaces the support's (continuous spans)"},
      {{"as-comp-area"}, "--as-comp-area", "MM2", "the compression steel area As′ for θ (0)"},
      {{"mq"}, "--mq", "KNM",
       "--code 2002-strict: the quasi-permanent moment Mq for B = Mk/[Mq(θ − 1) + Mk] Bs; "
       "not given: Mq = Mk"},
      {{"deflection-limit"}, "--deflection-limit", "ROW",
       "floor | floor-strict | crane-manual | crane-electric: the row of the deflection limit table, "
       "l0/200 … l0/600 (floor)"},
      {{"camber"}, "--camber", "MM", "a camber subtracted from the deflection f (0)"},
      {{"capacity"}, "--capacity", "",
       "also check the normal-section capacity (GB 50010-2010 6.2.10, 6.2.11, 6.2.14; 2002 7.2.1, 7.2.2, "
       "7.2.5): γ0 --md against Mu in bending; with --code 2010 or 2024 also γ0 --nd against Nu in "
       "eccentric compression (6.2.3 to 6.2.5, 6.2.8, 6.2.17, and 6.2.15 with φ by --length/--b), axial "
       "tension (6.2.22) and eccentric tension (6.2.23); with --as-comp-area As′ at --as-comp; prints the "
       "As the design values need; clause editions only; given alone it means yes, or --capacity=yes|no"},
      {{"md"}, "--md", "KNM", "with --capacity: the design moment Md in kN·m (per metre for a slab or a wall); "
       "in eccentric compression the larger end moment M2"},
      {{"nd"}, "--nd", "KN", "with --capacity: the design axial force Nd in kN (per metre for a slab or a wall)"},
      {{"bars-comp"}, "--bars-comp", "BARS",
       "with --capacity: the compression bars at --as-comp as a bar group, nΦd or Φd@s across b, in place "
       "of --as-comp-area (also for the deflection's θ)"},
      {{"m1-ratio"}, "--m1-ratio", "RATIO",
       "with --capacity, eccentric compression: M1/M2 of the end moments, -1 to 1 (1.0)"},
      {{"symmetric"}, "--symmetric", "",
       "a column's symmetric bars (eccentric compression, clause editions): the compression bars are the "
       "tension bars, As′ = As at as′ = as, for the report and --suggest; given alone it means yes, or "
       "--symmetric=yes|no"},
      {{"safety-class"}, "--safety-class", "CLASS",
       "1 | 2 | 3: the structural safety class, γ0 = 1.1, 1.0, 0.9 (2)"},
      {{"kind"}, "--kind", "KIND",
       "beam | slab | wall | ground-slab (beam); clause editions: a slab or a wall is checked on a strip "
       "of width --b (1000 unless given) with --mk and --nk per metre; ground-slab, a slab resting on "
       "the ground (raft, base slab), takes ρmin 0.15 % in 2010 and 2024"},
      {{"mgk", "ngk"}, "--mgk KNM, --ngk", "KN",
       "the permanent action's moment MGk and force NGk: with --mqk, Mk and Mq (Nk, Nq) are combined "
       "by GB 55001-2021 (Mk = MGk + MQk + ψc2 MQ2k, Mq = MGk + ψq MQk + ψq2 MQ2k) and printed; not "
       "with --mk, --nk or --mq"},
      {{"mqk", "nqk", "use"}, "--mqk KNM, --nqk KN, --use", "USE",
       "the leading variable action and its use: residential | office | assembly | shop | storage | "
       "plant | bath | stair-residential | stair (table 4.2.2), roof | roof-accessible (4.2.8), "
       "snow-1 | snow-2 | snow-3 (4.5.7, by zone), wind (4.6.10), temperature (4.7.7), custom"},
      {{"mqk2", "nqk2", "use2"}, "--mqk2 KNM, --nqk2 KN, --use2", "USE", "a second variable action"},
      {{"psi-c", "psi-q", "psi-c2", "psi-q2"}, "--psi-c, --psi-q, --psi-c2, --psi-q2", "PSI",
       "ψc and ψq of a custom use (--use custom, --use2 custom)"},
      {{"working-life"}, "--working-life", "YEARS",
       "5 | 50 | 100: the design working life, γL = 0.9, 1.0, 1.1 of the basic combination's floor "
       "and roof live loads (GB 55001-2021 table 3.1.16) (50)"},
  };
  return rows;
}

// What to compute instead of one report, the files read and written, and the
// text's encoding: options that take a value.
const std::vector<OptionRow>& RunRows() {
  static const std::vector<OptionRow> rows = {
      {{"suggest"}, "--suggest", "N",
       "instead of the report: the N lightest bar arrangements that meet ωlim, GB 50010 9.2.1 "
       "detailing, ρmin of 8.5.1, one layer and at most two diameters, each with as = max(as, c + "
       "dmax/2); with --batch, the lightest one per row in three more summary columns, or with --json N "
       "of them in every row's object"},
      {{"member"}, "--member", "FILE",
       "the inputs saved in a member file (.crack.json), as if given here: options after it replace "
       "its values (\"-\" reads standard input)"},
      {{"save-member"}, "--save-member", "FILE",
       "writes the inputs given as a member file, then prints the report (or JSON, or suggestions) as "
       "usual; not with --batch; \"-\" writes the member file alone to standard output"},
      {{"book"}, "--book", "FILE",
       "also writes the calculation book, FILE.docx (Word) or FILE.pdf: cover, contents, basis, "
       "summary and each member's sheet; with --batch every row in one book"},
      {{"company", "project", "project-number", "part", "stage", "discipline", "book-number", "revision",
        "designer", "checker", "reviewer", "approver", "leader", "date"},
       "--project, --part, --stage", "TEXT",
       "the book's project, part and design stage, with --company, --project-number, --discipline, "
       "--book-number, --revision for its cover, and --designer, --checker, --reviewer, --approver, "
       "--leader, --date: the names of the sign-off table (blank for hand signatures) and its date "
       "(today); kept in member files; as batch columns taken from the first row that has them"},
      {{"batch"}, "--batch", "FILE.csv",
       "one member per CSV row (\"-\" reads standard input); the header names the member options "
       "without their dashes"},
      {{"report-dir"}, "--report-dir", "DIR",
       "with --batch: each member's report as a text file; DIR must be empty or new"},
      {{"input-encoding"}, "--input-encoding", "ENC",
       "utf-8 | gbk: how --batch reads its file; by default a file that is not UTF-8 is read as GBK "
       "(GB 18030) when it decodes as that"},
      {{"encoding"}, "--encoding", "ENC",
       "utf-8 | gbk: the text on standard output and the report files (utf-8); gbk writes ² as AA "
       "B1; JSON is UTF-8 always"},
  };
  return rows;
}

// Options without a value.
const std::vector<OptionRow>& FlagRows() {
  static const std::vector<OptionRow> rows = {
      {{"json"}, "--json", "", "one JSON object instead of the report text", &Options::json},
      {{"fail-on-exceed"}, "--fail-on-exceed", "",
       "exit status 3 when any check fails: ωmax exceeds ωlim, ρ is below ρmin, the deflection f exceeds "
       "flim, γ0 M exceeds Mu, or the verdict is invalid",
       &Options::failOnExceed},
      {{"all-arrangements"}, "--all-arrangements", "", "with --suggest: drop every filter", &Options::allArrangements},
      {{"overwrite"}, "--overwrite", "",
       "with --report-dir: write into a folder that is not empty, replacing reports of the same names", &Options::overwrite},
      {{"bom"}, "--bom", "", "with --batch: the summary for Excel, starting with a UTF-8 byte-order mark", &Options::bom},
      {{"help"}, "--help, -h, -?, /?", "", "this text", &Options::help},
      {{"version"}, "--version", "", "the program's version and the code editions it knows", &Options::version},
  };
  return rows;
}

const OptionRow* RowOf(const std::vector<OptionRow>& rows, const std::string& name) {
  for (const OptionRow& row : rows) {
    for (const char* n : row.names) {
      if (n == name) return &row;
    }
  }
  return nullptr;
}

// Columns of a text as a terminal shows it: one per code point (the help holds
// no wide characters).
size_t Columns(const std::string& text) {
  size_t columns = 0;
  for (const char ch : text) columns += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
  return columns;
}

constexpr size_t kHelpWidth = 80;
constexpr size_t kHelpIndent = 24;

// `text` wrapped at kHelpWidth columns, its lines indented by kHelpIndent
// columns, the first after `head` (on a line of its own when `head` is wider).
std::string Wrapped(const std::string& head, const std::string& text) {
  std::string out = head;
  size_t column = Columns(head);
  if (column + 2 > kHelpIndent) {
    out += "\n";
    column = 0;
  }
  out += std::string(kHelpIndent - column, ' ');
  column = kHelpIndent;
  bool lineStart = true;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    if (!lineStart && column + 1 + Columns(word) > kHelpWidth) {
      out += "\n" + std::string(kHelpIndent, ' ');
      column = kHelpIndent;
      lineStart = true;
    }
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    out += word;
    column += Columns(word);
    lineStart = false;
    at = end + 1;
  }
  return out + "\n";
}

std::string RowsText(const std::vector<OptionRow>& rows) {
  std::string text;
  for (const OptionRow& row : rows) {
    text += Wrapped(std::string("  ") + row.shown + (*row.value ? std::string(" ") + row.value : ""), row.text);
  }
  return text;
}

}  // namespace

std::string UsageText() {
  return std::string("Usage: crackcheck-cli [options]\n") + ProgramDescription() +
         "Without tension bars (--bars1) nothing is computed.\n"
         "\n"
         "Member options (the window's defaults in parentheses):\n" +
         RowsText(InputRows()) +
         "\n"
         "Run and file options, each with a value:\n" +
         RowsText(RunRows()) +
         "\n"
         "Flags, without a value:\n" +
         RowsText(FlagRows()) +
         "\n"
         "Examples:\n"
         "  crackcheck-cli --code 2024 --concrete C30 --steel HRB400 --bars1 3Φ20 --mk 80\n"
         "  crackcheck-cli --code 2024 --kind slab --h 120 --bars1 Φ8@200 --mk 3 --json\n"
         "  crackcheck-cli --bars1 3Φ20 --surface ribbed --h 500\n"
         "  crackcheck-cli --batch members.csv --report-dir reports > summary.csv\n"
         "\n"
         "Exit status:\n" +
         Wrapped("  0", "done") +
         Wrapped("  1",
                 "a run-time failure: a compute error or a member without tension bars (in a batch, "
                 "in any row); a read or write error; a character that --encoding gbk cannot write; "
                 "a report folder that cannot be made; an unreadable batch or member file; a member "
                 "file that cannot be written; --suggest with no passing arrangement") +
         Wrapped("  2",
                 "a usage error: an unknown option, an empty file or folder name, text that is not "
                 "UTF-8, a malformed CSV line, a value not in its list, a report folder that is not "
                 "empty or in use by another run, a member file that is not one or holds a wrong value") +
         Wrapped("  3",
                 "with --fail-on-exceed: ωmax exceeds ωlim, ρ is below ρmin, f exceeds flim or the "
                 "verdict is invalid (in a batch, in any row, unless another row failed)") +
         Wrapped("  130, 143, 129",
                 "interrupted (Ctrl+C), SIGTERM, SIGHUP; a batch stops after the row it is on") +
         "\n"
         "Report a problem with the member file (--save-member), the command and its\n"
         "output at the project's issue tracker.\n";
}

std::string VersionText() {
  std::string text = std::string("crackcheck-cli ") + ProgramVersion() + "\ncode editions (--code):\n";
  for (const CodeEdition& edition : CodeEditions()) {
    text += std::string("  ") + edition.word + std::string(13 - std::string(edition.word).size(), ' ') +
            edition.item + (edition.established ? " (the default)" : "") + "\n";
  }
  return text;
}

namespace {

// The command line names an input with its dashes.
UsageError OptionError(const InputError& e) { return UsageError(Message(MessageId::OptionInput, {e.input, e.reason})); }

}  // namespace

const std::vector<std::string>& InputOptionNames() { return InputNames(); }

int FindInputOption(const std::string& name) { return FindInput(name); }

void ApplyInputOption(FormState& state, int index, const std::string& value) {
  try {
    ApplyInput(state, index, value);
  } catch (const InputError& e) {
    throw OptionError(e);
  }
}

void ApplyInputOptions(FormState& state, const std::vector<int>& options, const std::vector<std::string>& values) {
  try {
    ApplyInputs(state, options, values);
    CheckSurfaceAgainstGrade(state, options);
    CheckClauseOnlyInputs(state);
    CheckActionInputs(state, options);
    CheckCoverInputs(state, options);
  } catch (const InputError& e) {
    throw OptionError(e);
  }
}

namespace {

// The inputs gathered from the options and member files, in order, each with
// where it came from: "" for an option, else the member file's name.
struct GatheredInputs {
  std::vector<int> inputs;
  std::vector<std::string> values;
  std::vector<std::string> sources;
  bool standardInputTaken = false;  // standard input can be read once: by the batch or by one member file
};

// One of the encodings' values: utf-8 or gbk.
template <typename Encoding>
Encoding EncodingOf(const std::string& name, const std::string& value, Encoding utf8, Encoding gbk) {
  if (value == "utf-8") return utf8;
  if (value == "gbk") return gbk;
  throw UsageError(Message(MessageId::NotAnEncoding, {name, Echoed(value)}));
}

// --member: the file's inputs stand where the option stands: options after
// it replace its values, options before it are replaced by them.
void TakeMemberFile(Options& o, const std::string& value, GatheredInputs& in) {
  if (value.empty()) throw UsageError(Message(MessageId::FileNameEmpty, {"member"}));
  if (value == "-") {
    if (in.standardInputTaken) throw UsageError(Message(MessageId::StandardInputTaken));
    in.standardInputTaken = true;
  }
  MemberInputs member;
  try {
    member = ReadMemberFile(value);
  } catch (const MemberFileError& e) {
    if (e.unreadable) throw RunError{e.what()};
    throw UsageError(e.message);
  }
  o.project = Overlaid(o.project, member.project);
  in.inputs.insert(in.inputs.end(), member.inputs.begin(), member.inputs.end());
  in.values.insert(in.values.end(), member.values.begin(), member.values.end());
  in.sources.resize(in.inputs.size(), value);
}

// An option that is not a member's input: true when `name` is one. A file
// or folder name is any bytes but never empty: an empty one is usually an
// unset shell variable.
bool TakeRunOption(Options& o, const std::string& name, const std::string& value, GatheredInputs& in) {
  const auto named = [&name, &value](MessageId empty) {
    if (value.empty()) throw UsageError(Message(empty, {name}));
    return value;
  };
  if (name == "batch") {
    o.batch = named(MessageId::FileNameEmpty);
  } else if (name == "report-dir") {
    o.reportDir = named(MessageId::FolderNameEmpty);
  } else if (name == "member") {
    TakeMemberFile(o, value, in);
  } else if (const ProjectField* field = FindProjectField(name)) {
    if (!IsValidUtf8(value)) throw UsageError(Message(MessageId::OptionNotUtf8, {name}));
    o.project.*field->member = value;
  } else if (name == "book") {
    o.book = named(MessageId::FileNameEmpty);
  } else if (name == "save-member") {
    o.saveMember = named(MessageId::FileNameEmpty);
  } else if (name == "input-encoding") {
    o.inputEncoding = EncodingOf(name, value, Options::Encoding::Utf8, Options::Encoding::Gbk);
  } else if (name == "encoding") {
    o.outputEncoding = EncodingOf(name, value, TextEncoding::Utf8, TextEncoding::Gbk);
  } else if (name == "suggest") {
    char* end = nullptr;
    const long n = std::strtol(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || n < 1 || n > 1000) {
      throw UsageError(Message(MessageId::SuggestCount, {Echoed(value)}));
    }
    o.suggest = static_cast<int>(n);
  } else {
    return false;
  }
  return true;
}

// The gathered inputs set on the member. A surface typed as an option must
// fit the grade; a member file's value (the window saves its list as it
// stands) is not held against it; a member file's value that a later --code
// makes wrong names the file.
void ApplyGatheredInputs(Options& o, const GatheredInputs& in) {
  for (const int input : in.inputs) o.barsGiven = o.barsGiven || InputOptionNames()[input].rfind("bars", 0) == 0;
  try {
    ApplyInputs(o.state, in.inputs, in.values);
    std::vector<int> typed;
    for (size_t i = 0; i < in.inputs.size(); ++i) typed.push_back(in.sources[i].empty() ? in.inputs[i] : -1);
    CheckSurfaceAgainstGrade(o.state, typed);
    CheckClauseOnlyInputs(o.state);
    CheckActionInputs(o.state, typed);
    CheckCoverInputs(o.state, typed);
  } catch (const InputError& e) {
    if (e.position >= in.sources.size() || in.sources[e.position].empty()) throw OptionError(e);
    const std::string& file = in.sources[e.position];
    throw UsageError(Message(MessageId::FileInput,
                             {file == "-" ? MessageArg(Message(MessageId::StandardInput)) : MessageArg("'" + file + "'"),
                              e.input, e.reason}));
  }
}

// The options that do not go together.
void CheckCombinations(const Options& o) {
  if (!o.saveMember.empty() && !o.batch.empty()) throw UsageError(Message(MessageId::SaveMemberWithBatch));
  if (o.saveMember == "-" && (o.json || o.suggest > 0 || o.failOnExceed)) {
    throw UsageError(Message(MessageId::SaveMemberToOutput));
  }
  if (!o.book.empty() && (o.json || o.suggest > 0 || o.saveMember == "-")) {
    throw UsageError(Message(MessageId::BookWithOthers));
  }
  if (!o.reportDir.empty() && o.batch.empty()) throw UsageError(Message(MessageId::ReportDirNeedsBatch));
  if (o.overwrite && o.reportDir.empty()) throw UsageError(Message(MessageId::OverwriteNeedsReportDir));
  if (o.bom && o.batch.empty()) throw UsageError(Message(MessageId::BomNeedsBatch));
  if (o.bom && o.json) throw UsageError(Message(MessageId::BomWithJson));
  if (o.bom && o.outputEncoding == TextEncoding::Gbk) {
    throw UsageError(Message(MessageId::BomWithGbk));
  }
  if (o.inputEncoding != Options::Encoding::Auto && o.batch.empty()) {
    throw UsageError(Message(MessageId::InputEncodingNeedsBatch));
  }
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  GatheredInputs in;
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--batch" && args[i + 1] == "-") in.standardInputTaken = true;
  }
  for (const std::string& arg : args) in.standardInputTaken = in.standardInputTaken || arg == "--batch=-";
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "-?" || arg == "/?") {
      o.help = true;
      continue;
    }
    // The surface mesh is a check box: the option alone ticks it, and
    // --surface-mesh=no|yes sets it either way.
    if (arg == "--surface-mesh" || arg == "--deflection" || arg == "--capacity" || arg == "--symmetric") {
      in.inputs.push_back(FindInputOption(arg.substr(2)));
      in.values.emplace_back("yes");
      in.sources.emplace_back();
      continue;
    }
    if (const OptionRow* flag = arg.rfind("--", 0) == 0 ? RowOf(FlagRows(), arg.substr(2)) : nullptr) {
      o.*(flag->flag) = true;
      continue;
    }
    if (arg.rfind("--", 0) != 0) throw UsageError(Message(MessageId::UnexpectedArgument, {Echoed(arg)}));
    std::string name = arg.substr(2);
    std::string value;
    const size_t eq = name.find('=');
    if (eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (RowOf(FlagRows(), name) != nullptr) throw UsageError(Message(MessageId::TakesNoValue, {name}));
    const int input = FindInputOption(name);
    if (input < 0 && RowOf(RunRows(), name) == nullptr) {
      throw UsageError(Message(MessageId::UnknownOption, {Echoed(name)}));
    }
    if (eq == std::string::npos) {
      if (i + 1 >= args.size()) throw UsageError(Message(MessageId::NeedsValue, {name}));
      value = args[++i];
    }
    if (TakeRunOption(o, name, value, in)) continue;
    if (!IsValidUtf8(value)) throw UsageError(Message(MessageId::OptionNotUtf8, {name}));
    in.inputs.push_back(input);
    in.values.push_back(value);
    in.sources.emplace_back();
  }
  ApplyGatheredInputs(o, in);
  CheckCombinations(o);
  return o;
}

}  // namespace crackcheck::cli
