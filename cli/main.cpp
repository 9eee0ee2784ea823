// SPDX-License-Identifier: MIT
// crackcheck-cli: one fresh window, the options as its inputs, one compute.
#include <iostream>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "cli/json.h"
#include "cli/options.h"
#include "runtime/runtime_error.h"

namespace {

using crackcheck::cli::ComputeResult;

// Collects what the window would show.
class CliView : public crackcheck::FormView {
 public:
  explicit CliView(ComputeResult& result) : result_(result) {}
  void SetAreaText(const std::string& text) override { result_.areaText = text; }
  void PaintSection(const crackcheck::SectionOutline& outline) override { result_.sketch = outline; }
  void ClearMemo() override { result_.lines.clear(); }
  void AppendLine(const std::string& line) override { result_.lines.push_back(line); }
  void SetStatus(const std::string& text) override { result_.status = text; }

 private:
  ComputeResult& result_;
};

}  // namespace

int main(int argc, char** argv) {
  crackcheck::cli::Options options;
  try {
    options = crackcheck::cli::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const crackcheck::cli::UsageError& e) {
    std::cerr << "crackcheck-cli: " << e.message << "\n"
              << "Try 'crackcheck-cli --help'.\n";
    return 2;
  }
  if (options.help) {
    std::cout << crackcheck::cli::UsageText();
    return 0;
  }

  ComputeResult result;
  CliView view(result);
  try {
    crackcheck::Button1Click(options.state, result.data, view);
  } catch (const crackcheck::RunTimeError& e) {
    result.error = e.what();
  }

  if (options.json) {
    std::cout << crackcheck::cli::ToJson(result) << "\n";
  } else {
    for (const auto& line : result.lines) std::cout << line << "\n";
    std::cout << "\n" << result.status << "\n";
  }
  if (result.error) {
    std::cerr << *result.error << "\n";
    return 1;
  }
  return 0;
}
