// SPDX-License-Identifier: MIT
#include "cli/options.h"

#include <cstdlib>

#include "cli/checked_io.h"
#include "design/code_edition.h"
#include "design/inputs.h"
#include "design/member_file.h"
#include "runtime/echo.h"

namespace crackcheck::cli {

std::string UsageText() {
  return "Usage: crackcheck-cli [options]\n"
         "Checks the maximum crack width of one reinforced concrete member (GB 50010-2002 8.1.2 as\n"
         "the established report, or GB 50010-2002 / 2010 by their clauses) and prints the report. Every option takes one argument; defaults are the\n"
         "window's.\n"
         "  --id TEXT             member identifier (L1)\n"
         "  --load-case CASE      bending | eccentric-compression | axial-tension | eccentric-tension\n"
         "  --concrete GRADE      C15 … C80 (C20)\n"
         "  --steel TYPE          HPB235 | HRB335 | HRB400 | RRB400 (HRB335); with --code 2010\n"
         "                        HPB300 | HRB335 | HRB400 | RRB400 | HRB500 | HRBF400 | HRBF500\n"
         "  --section SHAPE       rectangular | t | inverted-t | i\n"
         "  --surface SURFACE     plain | ribbed; the clause editions take it from --steel (HPB\n"
         "                        plain, the others ribbed) and refuse one that contradicts it\n"
         "  --bars1/2/3 BARS      \"\" or nΦd such as 3Φ20 (3x20 accepted)\n"
         "  --psi CHOICE          auto | 1.0\n"
         "  --as MM, --as-comp MM distances of the steel resultants to the near edges (35, 35)\n"
         "  --b --h --bf-top --hf-top --bf-bottom --hf-bottom MM   (200 400 1000 100 1000 100)\n"
         "  --mk KNM --nk KN      characteristic moment and axial force (90, 90)\n"
         "  --cover MM            cover c (25)\n"
         "  --length MM           effective length l0 (1000; eccentric compression, clause editions)\n"
         "  --code EDITION        2002 (the established report) | 2002-strict | 2010 (2002)\n"
         "  --environment CLASS   1 | 1-dry | 2a | 2b | 3a | 3b, the crack width limit ωlim (1);\n"
         "                        with --code 2002-strict 1 | 1-dry | 2a | 2b | 3\n"
         "  --wlim MM             a crack width limit that replaces the class's\n"
         "  --member-type TYPE    general | crane | crane-fatigue | truss | roof-beam (general);\n"
         "                        clause editions: crane multiplies ωmax by 0.85, crane-fatigue and\n"
         "                        truss take ωlim 0.20 mm and roof-beam 0.30 mm in class 1\n"
         "  --surface-mesh        a beam with a surface mesh (GB 50010-2010 9.2.15): ωmax × 0.7;\n"
         "                        --code 2010 only\n"
         "  --fail-on-exceed      exit status 3 when ωmax exceeds ωlim or the verdict is invalid\n"
         "  --suggest N           instead of the report: the N lightest bar arrangements that meet\n"
         "                        ωlim (one layer, at most two diameters); with --batch, the\n"
         "                        lightest one per row in three more summary columns\n"
         "  --all-arrangements    with --suggest: drop the one-layer and two-diameter filters\n"
         "  --member FILE         the inputs saved in a member file (.crack.json), as if given\n"
         "                        here: options after it replace its values (\"-\" reads\n"
         "                        standard input)\n"
         "  --save-member FILE    writes the inputs given as a member file, then prints the report\n"
         "                        (or JSON, or suggestions) as usual; not with --batch; \"-\"\n"
         "                        writes the member file alone to standard output\n"
         "  --json                one JSON object instead of the report text\n"
         "  --batch FILE.csv      one member per CSV row (\"-\" reads standard input); the header\n"
         "                        names the options above without their dashes\n"
         "  --report-dir DIR      with --batch: each member's report as a UTF-8 text file; DIR\n"
         "                        must be empty or new\n"
         "  --overwrite           with --report-dir: write into a folder that is not empty,\n"
         "                        replacing reports of the same names\n"
         "  --input-encoding ENC  with --batch: utf-8 | gbk; by default a file that is not UTF-8\n"
         "                        is read as GBK (GB 18030) when it decodes as that\n"
         "  --bom                 with --batch: the summary for Excel, starting with a UTF-8\n"
         "                        byte-order mark\n"
         "  --help, -?, /?        this text\n"
         "  --version             the program's version and the code editions it knows\n"
         "Exit status: 0 done; 1 run-time failure (a compute error or a member without tension\n"
         "bars, in a batch in any row; a read or write error; a report folder that cannot be\n"
         "made; an unreadable batch or member file; a member file that cannot be written; --suggest\n"
         "with no passing arrangement); 2 usage error (unknown option, empty file or folder name,\n"
         "text that is not UTF-8, a malformed CSV line, a value not in its list, a report folder\n"
         "that is not empty or in use by another run, a member file that is not one or holds a\n"
         "wrong value); 3 with\n"
         "--fail-on-exceed when ωmax exceeds ωlim or the verdict is invalid (in a batch, any row, unless another row\n"
         "failed); 130 interrupted, 143 SIGTERM, 129 SIGHUP (a batch stops after the row it is on).\n";
}

std::string VersionText() {
  std::string text = std::string("crackcheck-cli ") + CRACKCHECK_VERSION + "\ncode editions (--code):\n";
  for (const CodeEdition& edition : CodeEditions()) {
    text += std::string("  ") + edition.word + std::string(13 - std::string(edition.word).size(), ' ') +
            edition.item + (edition.established ? " (the default)" : "") + "\n";
  }
  return text;
}

namespace {

// The command line names an input with its dashes.
UsageError OptionError(const InputError& e) { return UsageError{"--" + e.input + ": " + e.reason}; }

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
  } catch (const InputError& e) {
    throw OptionError(e);
  }
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  std::vector<int> inputs;
  std::vector<std::string> values;
  // Where each value came from: "" for an option, else the member file's name.
  std::vector<std::string> sources;
  // Standard input can be read once: by the batch or by one member file.
  bool standardInputTaken = false;
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--batch" && args[i + 1] == "-") standardInputTaken = true;
  }
  for (const std::string& arg : args) standardInputTaken = standardInputTaken || arg == "--batch=-";
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      o.json = true;
      continue;
    }
    if (arg == "--help" || arg == "-h" || arg == "-?" || arg == "/?") {
      o.help = true;
      continue;
    }
    if (arg == "--version") {
      o.version = true;
      continue;
    }
    if (arg == "--fail-on-exceed") {
      o.failOnExceed = true;
      continue;
    }
    if (arg == "--all-arrangements") {
      o.allArrangements = true;
      continue;
    }
    if (arg == "--overwrite") {
      o.overwrite = true;
      continue;
    }
    if (arg == "--bom") {
      o.bom = true;
      continue;
    }
    // The surface mesh is a check box: the option alone ticks it, and
    // --surface-mesh=no|yes sets it either way.
    if (arg == "--surface-mesh") {
      inputs.push_back(FindInputOption("surface-mesh"));
      values.emplace_back("yes");
      sources.emplace_back();
      continue;
    }
    if (arg.rfind("--", 0) != 0) throw UsageError{"unexpected argument '" + Echoed(arg) + "'"};
    std::string name = arg.substr(2);
    std::string value;
    const size_t eq = name.find('=');
    if (eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (name == "json" || name == "help" || name == "overwrite" || name == "fail-on-exceed" ||
        name == "all-arrangements" || name == "bom" || name == "version") {
      throw UsageError{"--" + name + " takes no value"};
    }
    const int input = FindInputOption(name);
    if (input < 0 && name != "batch" && name != "report-dir" && name != "suggest" && name != "member" &&
        name != "save-member" && name != "input-encoding") {
      throw UsageError{"unknown option '--" + Echoed(name) + "'"};
    }
    if (eq == std::string::npos) {
      if (i + 1 >= args.size()) throw UsageError{"--" + name + " needs a value"};
      value = args[++i];
    }
    // A file or folder name is any bytes but never empty: an empty one is
    // usually an unset shell variable.
    if (name == "batch") {
      if (value.empty()) throw UsageError{"--batch: the file name is empty"};
      o.batch = value;
    } else if (name == "report-dir") {
      if (value.empty()) throw UsageError{"--report-dir: the folder name is empty"};
      o.reportDir = value;
    } else if (name == "member") {
      // The file's inputs stand where the option stands: options after it
      // replace its values, options before it are replaced by them.
      if (value.empty()) throw UsageError{"--member: the file name is empty"};
      if (value == "-") {
        if (standardInputTaken) throw UsageError{"--member -: standard input is already read by another option"};
        standardInputTaken = true;
      }
      MemberInputs member;
      try {
        member = ReadMemberFile(value);
      } catch (const MemberFileError& e) {
        if (e.unreadable) throw RunError{e.message};
        throw UsageError{e.message};
      }
      inputs.insert(inputs.end(), member.inputs.begin(), member.inputs.end());
      values.insert(values.end(), member.values.begin(), member.values.end());
      sources.resize(inputs.size(), value);
    } else if (name == "save-member") {
      if (value.empty()) throw UsageError{"--save-member: the file name is empty"};
      o.saveMember = value;
    } else if (name == "input-encoding") {
      if (value == "utf-8") {
        o.inputEncoding = Options::Encoding::Utf8;
      } else if (value == "gbk") {
        o.inputEncoding = Options::Encoding::Gbk;
      } else {
        throw UsageError{"--input-encoding: '" + Echoed(value) + "' is not one of: utf-8, gbk"};
      }
    } else if (name == "suggest") {
      char* end = nullptr;
      const long n = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || n < 1 || n > 1000) {
        throw UsageError{"--suggest: '" + Echoed(value) + "' is not a number of suggestions from 1 to 1000"};
      }
      o.suggest = static_cast<int>(n);
    } else {
      if (!IsValidUtf8(value)) throw UsageError{"--" + name + ": not valid UTF-8"};
      inputs.push_back(input);
      values.push_back(value);
      sources.emplace_back();
    }
  }
  try {
    ApplyInputs(o.state, inputs, values);
    // A surface typed as an option must fit the grade; a member file's value
    // (the window saves its list as it stands) is not held against it.
    std::vector<int> typed;
    for (size_t i = 0; i < inputs.size(); ++i) typed.push_back(sources[i].empty() ? inputs[i] : -1);
    CheckSurfaceAgainstGrade(o.state, typed);
    CheckClauseOnlyInputs(o.state);
  } catch (const InputError& e) {
    // A member file's value that a later --code makes wrong names the file.
    if (e.position >= sources.size() || sources[e.position].empty()) throw OptionError(e);
    const std::string& file = sources[e.position];
    throw UsageError{(file == "-" ? std::string("standard input") : "'" + file + "'") + ": " + e.input + ": " +
                     e.reason};
  }
  if (!o.saveMember.empty() && !o.batch.empty()) throw UsageError{"--save-member cannot be used with --batch"};
  if (o.saveMember == "-" && (o.json || o.suggest > 0 || o.failOnExceed)) {
    throw UsageError{"--save-member -: standard output carries the member file alone (not with --json, --suggest "
                     "or --fail-on-exceed)"};
  }
  if (!o.reportDir.empty() && o.batch.empty()) throw UsageError{"--report-dir needs --batch"};
  if (o.overwrite && o.reportDir.empty()) throw UsageError{"--overwrite needs --report-dir"};
  if (o.bom && o.batch.empty()) throw UsageError{"--bom needs --batch"};
  if (o.bom && o.json) throw UsageError{"--bom is for the CSV summary, not with --json"};
  if (o.inputEncoding != Options::Encoding::Auto && o.batch.empty()) {
    throw UsageError{"--input-encoding needs --batch"};
  }
  return o;
}

}  // namespace crackcheck::cli
