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
  CliView(ComputeResult& result, bool text) : result_(result), text_(text) {}
  void SetAreaText(const std::string& text) override { result_.areaText = text; }
  void PaintSection(const SectionOutline& outline) override { result_.sketch = outline; }
  void ClearMemo() override { result_.lines.clear(); }
  void AppendLine(const std::string& line) override { result_.lines.push_back(line); }
  void SetStatus(const std::string& text) override { result_.status = text; }
  bool WantsText() const override { return text_; }

 private:
  ComputeResult& result_;
  bool text_;
};

}  // namespace

ComputeResult ComputeMember(FormState state, bool text) {
  ComputeResult result;
  result.code = EditionAt(state.ComboBoxCode).word;
  CliView view(result, text);
  try {
    Button1Click(state, result.data, view);
  } catch (const RunTimeError& e) {
    result.error = e.what();
  }
  return result;
}

}  // namespace crackcheck::cli
