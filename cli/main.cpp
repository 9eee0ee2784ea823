// SPDX-License-Identifier: MIT
// crackcheck-cli: one fresh window, the options as its inputs, one compute; or,
// with --batch, one such compute per CSV row.
#include <iostream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/json.h"
#include "cli/member.h"
#include "cli/options.h"
#include "cli/suggestions.h"
#include "runtime/runtime_error.h"

int main(int argc, char** argv) {
  using namespace crackcheck::cli;
  using crackcheck::SuggestBars;
  using crackcheck::SuggestFilters;
  using crackcheck::SuggestResult;
  Options options;
  try {
    options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (options.help) {
      std::cout << UsageText();
      return 0;
    }
    if (!options.batch.empty()) return RunBatch(options, std::cout, std::cerr);
  } catch (const UsageError& e) {
    std::cerr << "crackcheck-cli: " << e.message << "\n"
              << "Try 'crackcheck-cli --help'.\n";
    return 2;
  }

  if (options.suggest > 0) {
    try {
      const SuggestResult found = SuggestBars(
          options.state, SuggestFilters{!options.allArrangements, !options.allArrangements}, options.suggest);
      std::cout << (options.json ? SuggestionsJson(found) + "\n" : SuggestionsTable(options.state, found));
      return found.passing.empty() ? 1 : 0;
    } catch (const crackcheck::RunTimeError& e) {
      std::cerr << e.what() << "\n";
      return 1;
    }
  }

  const ComputeResult result = ComputeMember(options.state);
  if (options.json) {
    std::cout << ToJson(result) << "\n";
  } else {
    for (const auto& line : result.lines) std::cout << line << "\n";
    std::cout << "\n" << result.status << "\n";
  }
  if (result.error) {
    std::cerr << *result.error << "\n";
    return 1;
  }
  if (options.failOnExceed && result.data.verdict == crackcheck::Verdict::Exceeds) return 3;
  return 0;
}
