// SPDX-License-Identifier: MIT
#include "cli/member.h"

#include "checks/checks.h"
#include "design/code_edition.h"
#include "runtime/runtime_error.h"

namespace crackcheck::cli {
namespace {

// Collects what the window would show.
class CliView : public FormView {
 public:
  explicit CliView(ComputeResult& result) : result_(result) {}
  void SetAreaText(const std::string& text) override { result_.areaText = text; }
  void PaintSection(const SectionOutline& outline) override { result_.sketch = outline; }
  void ClearMemo() override { result_.lines.clear(); }
  void AppendLine(const std::string& line) override { result_.lines.push_back(line); }
  void SetStatus(const std::string& text) override { result_.status = text; }

 private:
  ComputeResult& result_;
};

}  // namespace

ComputeResult ComputeMember(FormState state) {
  ComputeResult result;
  result.code = EditionAt(state.ComboBoxCode).word;
  CliView view(result);
  try {
    Button1Click(state, result.data, view);
  } catch (const RunTimeError& e) {
    result.error = e.what();
  }
  return result;
}

}  // namespace crackcheck::cli
