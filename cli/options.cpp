// SPDX-License-Identifier: MIT
#include "cli/options.h"

#include <cstdlib>
#include <unordered_map>

#include "checks/load_cases.h"
#include "cli/checked_io.h"
#include "design/code_edition.h"
#include "design/form_items.h"

namespace crackcheck::cli {
namespace {

// A list option: the accepted words for each item, then the item texts.
int PickItem(const std::string& option, const std::string& value,
             const std::vector<std::string>& words, const std::vector<std::string>& items) {
  for (size_t i = 0; i < words.size(); ++i) {
    if (value == words[i]) return static_cast<int>(i);
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (value == items[i]) return static_cast<int>(i);
  }
  std::string allowed;
  const auto add = [&allowed](const std::string& value) { allowed += (allowed.empty() ? "" : ", ") + value; };
  for (const auto& w : words) add(w);
  for (size_t i = 0; i < items.size(); ++i) {
    if (i < words.size() && words[i] == items[i]) continue;
    add(items[i]);
  }
  throw UsageError{"--" + option + ": '" + value + "' is not one of: " + allowed};
}

// A bar group: "" for no bars, an item text such as 3Φ20, or 3x20.
int PickBarItem(const std::string& option, const std::string& value) {
  // Each item under its own text and with x or X for Φ.
  static const std::unordered_map<std::string, int> index = [] {
    std::unordered_map<std::string, int> map;
    const auto& items = BarGroupItems();
    for (size_t i = 0; i < items.size(); ++i) {
      map.emplace(items[i], static_cast<int>(i));
      const size_t phi = items[i].find("Φ");
      if (phi == std::string::npos) continue;
      for (const char* x : {"x", "X"}) {
        map.emplace(std::string(items[i]).replace(phi, std::string("Φ").size(), x), static_cast<int>(i));
      }
    }
    return map;
  }();
  const auto found = index.find(value);
  if (found != index.end()) return found->second;
  throw UsageError{"--" + option + ": '" + value +
                   "' is not a bar group; use \"\" or nΦd (or nxd) with n 1 to 6 and d one of "
                   "6 8 10 12 14 16 18 20 22 25 28 32 36 40"};
}

}  // namespace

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
         "  --surface SURFACE     plain | ribbed\n"
         "  --bars1/2/3 BARS      \"\" or nΦd such as 3Φ20 (3x20 accepted)\n"
         "  --psi CHOICE          auto | 1.0\n"
         "  --as MM, --as-comp MM distances of the steel resultants to the near edges (35, 35)\n"
         "  --b --h --bf-top --hf-top --bf-bottom --hf-bottom MM   (200 400 1000 100 1000 100)\n"
         "  --mk KNM --nk KN      characteristic moment and axial force (90, 90)\n"
         "  --cover MM            cover c (25)\n"
         "  --length MM           effective length l0 (1000; eccentric compression, clause editions)\n"
         "  --code EDITION        2002 (the established report) | 2002-strict | 2010 (2002)\n"
         "  --environment CLASS   1 | 1-dry | 2a | 2b | 3a | 3b, the crack width limit ωlim (1)\n"
         "  --wlim MM             a crack width limit that replaces the class's\n"
         "  --fail-on-exceed      exit status 3 when ωmax exceeds ωlim\n"
         "  --suggest N           instead of the report: the N lightest bar arrangements that meet\n"
         "                        ωlim (one layer, at most two diameters); with --batch, the\n"
         "                        lightest one per row in three more summary columns\n"
         "  --all-arrangements    with --suggest: drop the one-layer and two-diameter filters\n"
         "  --json                one JSON object instead of the report text\n"
         "  --batch FILE.csv      one member per CSV row (\"-\" reads standard input); the header\n"
         "                        names the options above without their dashes\n"
         "  --report-dir DIR      with --batch: each member's report as a UTF-8 text file; DIR\n"
         "                        must be empty or new\n"
         "  --overwrite           with --report-dir: write into a folder that is not empty,\n"
         "                        replacing reports of the same names\n"
         "  --help                this text\n"
         "Exit status: 0 done; 1 run-time failure (a compute error or a member without tension\n"
         "bars, in a batch in any row; a read or write error; a report folder that cannot be\n"
         "made; an unreadable batch file; --suggest with no passing arrangement); 2 usage error\n"
         "(unknown option, empty file or folder name, text that is not UTF-8, a malformed CSV\n"
         "line, a value not in its list, a report folder that is not empty); 3 with\n"
         "--fail-on-exceed when ωmax exceeds ωlim (in a batch, any row, unless another row\n"
         "failed); 130 interrupted (a batch stops after the row it is on).\n";
}

namespace {

using Setter = void (*)(FormState&, const std::string& name, const std::string& value);

struct InputOption {
  const char* name;
  Setter set;
};

#define TEXT_OPTION(option, field) \
  {option, [](FormState& s, const std::string&, const std::string& v) { s.field = v; }}
#define LIST_OPTION(option, field, items, ...)                                \
  {option, [](FormState& s, const std::string& n, const std::string& v) {     \
     static const std::vector<std::string> words{__VA_ARGS__};               \
     s.field = PickItem(n, v, words, items());                               \
   }}
#define BAR_OPTION(option, group) \
  {option, [](FormState& s, const std::string& n, const std::string& v) { SelectBarItem(s, group, PickBarItem(n, v)); }}

const InputOption kInputOptions[] = {
    TEXT_OPTION("id", Edit10),
    {"load-case", [](FormState& s, const std::string& n, const std::string& v) {
       static const std::vector<std::string> words = [] {
         std::vector<std::string> list;
         for (const LoadCaseEntry& entry : LoadCases()) list.push_back(entry.word);
         return list;
       }();
       s.ComboBox1 = PickItem(n, v, words, LoadCaseItems());
     }},
    LIST_OPTION("concrete", ComboBox2, ConcreteItems),
    // The steel grades are the edition's; the command line applies --code first.
    {"steel", [](FormState& s, const std::string& n, const std::string& v) {
       static const std::vector<std::vector<std::string>> grades = [] {
         std::vector<std::vector<std::string>> lists;
         for (const CodeEdition& edition : CodeEditions()) lists.push_back(SteelItemsOf(edition));
         return lists;
       }();
       s.ComboBox3 = PickItem(n, v, {}, grades[&EditionAt(s.ComboBoxCode) - CodeEditions().data()]);
     }},
    LIST_OPTION("section", ComboBox4, SectionItems, "rectangular", "t", "inverted-t", "i"),
    LIST_OPTION("surface", ComboBox5, SurfaceItems, "plain", "ribbed"),
    BAR_OPTION("bars1", 0),
    BAR_OPTION("bars2", 1),
    BAR_OPTION("bars3", 2),
    LIST_OPTION("psi", ComboBox9, PsiItems, "auto", "1.0"),
    TEXT_OPTION("as", Edit1),
    TEXT_OPTION("as-comp", Edit14),
    TEXT_OPTION("b", Edit2),
    TEXT_OPTION("h", Edit3),
    TEXT_OPTION("bf-top", Edit4),
    TEXT_OPTION("hf-top", Edit5),
    TEXT_OPTION("bf-bottom", Edit6),
    TEXT_OPTION("hf-bottom", Edit7),
    TEXT_OPTION("mk", Edit8),
    TEXT_OPTION("nk", Edit11),
    TEXT_OPTION("cover", Edit12),
    TEXT_OPTION("length", Edit13),
    {"code", [](FormState& s, const std::string& n, const std::string& v) {
       static const std::vector<std::string> words = [] {
         std::vector<std::string> list;
         for (const CodeEdition& edition : CodeEditions()) list.push_back(edition.word);
         return list;
       }();
       s.ComboBoxCode = PickItem(n, v, words, EditionItems());
     }},
    {"environment", [](FormState& s, const std::string& n, const std::string& v) {
       static const std::vector<std::string> words = [] {
         std::vector<std::string> list;
         for (const EnvironmentClass& environment : EnvironmentClasses()) list.push_back(environment.word);
         return list;
       }();
       s.ComboBoxEnvironment = PickItem(n, v, words, EnvironmentItems());
     }},
    TEXT_OPTION("wlim", EditWLim),
};

#undef TEXT_OPTION
#undef LIST_OPTION
#undef BAR_OPTION

}  // namespace

const std::vector<std::string>& InputOptionNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const auto& option : kInputOptions) list.push_back(option.name);
    return list;
  }();
  return names;
}

int FindInputOption(const std::string& name) {
  const auto& names = InputOptionNames();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  return -1;
}

void ApplyInputOption(FormState& state, int index, const std::string& value) {
  kInputOptions[index].set(state, kInputOptions[index].name, value);
}

void ApplyInputOptions(FormState& state, const std::vector<int>& options, const std::vector<std::string>& values) {
  // The edition decides which steel grades there are, so it goes first.
  static const int code = FindInputOption("code");
  for (size_t i = 0; i < options.size(); ++i) {
    if (options[i] == code) ApplyInputOption(state, options[i], values[i]);
  }
  for (size_t i = 0; i < options.size(); ++i) {
    if (options[i] != code) ApplyInputOption(state, options[i], values[i]);
  }
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  std::vector<int> inputs;
  std::vector<std::string> values;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      o.json = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      o.help = true;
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
    if (arg.rfind("--", 0) != 0) throw UsageError{"unexpected argument '" + arg + "'"};
    std::string name = arg.substr(2);
    std::string value;
    const size_t eq = name.find('=');
    if (eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (name == "json" || name == "help" || name == "overwrite" || name == "fail-on-exceed" ||
        name == "all-arrangements") {
      throw UsageError{"--" + name + " takes no value"};
    }
    const int input = FindInputOption(name);
    if (input < 0 && name != "batch" && name != "report-dir" && name != "suggest") {
      throw UsageError{"unknown option '--" + name + "'"};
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
    } else if (name == "suggest") {
      char* end = nullptr;
      const long n = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || n < 1 || n > 1000) {
        throw UsageError{"--suggest: '" + value + "' is not a number of suggestions from 1 to 1000"};
      }
      o.suggest = static_cast<int>(n);
    } else {
      if (!IsValidUtf8(value)) throw UsageError{"--" + name + ": not valid UTF-8"};
      inputs.push_back(input);
      values.push_back(value);
    }
  }
  ApplyInputOptions(o.state, inputs, values);
  if (!o.reportDir.empty() && o.batch.empty()) throw UsageError{"--report-dir needs --batch"};
  if (o.overwrite && o.reportDir.empty()) throw UsageError{"--overwrite needs --report-dir"};
  return o;
}

}  // namespace crackcheck::cli
