// SPDX-License-Identifier: MIT
#include "cli/options.h"

#include <functional>
#include <map>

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
  for (const auto& w : words) allowed += (allowed.empty() ? "" : ", ") + w;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i < words.size() && words[i] == items[i]) continue;
    allowed += ", " + items[i];
  }
  throw UsageError{"--" + option + ": '" + value + "' is not one of: " + allowed};
}

// A bar group: "" for no bars, an item text such as 3Φ20, or 3x20.
int PickBarItem(const std::string& option, const std::string& value) {
  std::string text = value;
  const size_t x = text.find_first_of("xX");
  if (x != std::string::npos) text.replace(x, 1, "Φ");
  const auto& items = BarGroupItems();
  for (size_t i = 0; i < items.size(); ++i) {
    if (text == items[i]) return static_cast<int>(i);
  }
  throw UsageError{"--" + option + ": '" + value +
                   "' is not a bar group; use \"\" or nΦd (or nxd) with n 1 to 6 and d one of "
                   "6 8 10 12 14 16 18 20 22 25 28 32 36 40"};
}

}  // namespace

std::string UsageText() {
  return "Usage: crackcheck-cli [options]\n"
         "Checks the maximum crack width of one reinforced concrete member (GB 50010-2002, 8.1.2)\n"
         "and prints the calculation report. Every option takes one argument; defaults are the\n"
         "window's.\n"
         "  --id TEXT             member identifier (L1)\n"
         "  --load-case CASE      bending | eccentric-compression | axial-tension | eccentric-tension\n"
         "  --concrete GRADE      C15 … C80 (C20)\n"
         "  --steel TYPE          HPB235 | HRB335 | HRB400 | RRB400 (HRB335)\n"
         "  --section SHAPE       rectangular | t | inverted-t | i\n"
         "  --surface SURFACE     plain | ribbed\n"
         "  --bars1/2/3 BARS      \"\" or nΦd such as 3Φ20 (3x20 accepted)\n"
         "  --psi CHOICE          auto | 1.0\n"
         "  --as MM, --as-comp MM distances of the steel resultants to the near edges (35, 35)\n"
         "  --b --h --bf-top --hf-top --bf-bottom --hf-bottom MM   (200 400 1000 100 1000 100)\n"
         "  --mk KNM --nk KN      characteristic moment and axial force (90, 90)\n"
         "  --cover MM            cover c (25)\n"
         "  --length MM           effective length (1000, not used)\n"
         "  --json                one JSON object instead of the report text\n"
         "  --help                this text\n"
         "Exit status: 0 done, 1 run-time error (message on stderr), 2 usage error.\n";
}

Options ParseOptions(const std::vector<std::string>& args) {
  Options o;
  FormState& s = o.state;
  using Setter = std::function<void(const std::string&, const std::string&)>;
  auto text = [](std::string& field) -> Setter {
    return [&field](const std::string&, const std::string& v) { field = v; };
  };
  auto list = [](int& index, std::vector<std::string> words, const std::vector<std::string>& items) -> Setter {
    return [&index, words, &items](const std::string& name, const std::string& v) {
      index = PickItem(name, v, words, items);
    };
  };
  auto bars = [&s](int group) -> Setter {
    return [&s, group](const std::string& name, const std::string& v) {
      SelectBarItem(s, group, PickBarItem(name, v));
    };
  };
  const std::map<std::string, Setter> setters = {
      {"id", text(s.Edit10)},
      {"load-case", list(s.ComboBox1, {"bending", "eccentric-compression", "axial-tension", "eccentric-tension"},
                         LoadCaseItems())},
      {"concrete", list(s.ComboBox2, {}, ConcreteItems())},
      {"steel", list(s.ComboBox3, {}, SteelItems())},
      {"section", list(s.ComboBox4, {"rectangular", "t", "inverted-t", "i"}, SectionItems())},
      {"surface", list(s.ComboBox5, {"plain", "ribbed"}, SurfaceItems())},
      {"bars1", bars(0)},
      {"bars2", bars(1)},
      {"bars3", bars(2)},
      {"psi", list(s.ComboBox9, {"auto", "1.0"}, PsiItems())},
      {"as", text(s.Edit1)},
      {"as-comp", text(s.Edit14)},
      {"b", text(s.Edit2)},
      {"h", text(s.Edit3)},
      {"bf-top", text(s.Edit4)},
      {"hf-top", text(s.Edit5)},
      {"bf-bottom", text(s.Edit6)},
      {"hf-bottom", text(s.Edit7)},
      {"mk", text(s.Edit8)},
      {"nk", text(s.Edit11)},
      {"cover", text(s.Edit12)},
      {"length", text(s.Edit13)},
  };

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
    if (arg.rfind("--", 0) != 0) throw UsageError{"unexpected argument '" + arg + "'"};
    std::string name = arg.substr(2);
    std::string value;
    const size_t eq = name.find('=');
    if (eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    const auto setter = setters.find(name);
    if (setter == setters.end()) throw UsageError{"unknown option '--" + name + "'"};
    if (eq == std::string::npos) {
      if (i + 1 >= args.size()) throw UsageError{"--" + name + " needs a value"};
      value = args[++i];
    }
    setter->second(name, value);
  }
  return o;
}

}  // namespace crackcheck::cli
