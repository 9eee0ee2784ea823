// SPDX-License-Identifier: MIT
#include "checks/member_result.h"

#include "checks/checks.h"

namespace crackcheck {
namespace {

// Collects what the window would show, each line as a block of its kind, and
// passes every call on to the window's own view when there is one.
class ResultView : public FormView {
 public:
  ResultView(MemberResult& result, bool text, FormView* window) : result_(result), text_(text), window_(window) {}
  void SetAreaText(const std::string& text) override {
    result_.areaText = text;
    if (window_) window_->SetAreaText(text);
  }
  void PaintSection(const SectionOutline& outline) override {
    result_.sketch = outline;
    if (window_) window_->PaintSection(outline);
  }
  void ClearMemo() override {
    result_.sheet.clear();
    if (window_) window_->ClearMemo();
  }
  void AppendLine(const std::string& line) override {
    result_.sheet.push_back({SheetBlockKind::Line, line, std::string()});
    if (window_) window_->AppendLine(line);
  }
  void SetStatus(const std::string& text) override {
    result_.status = text;
    if (window_) window_->SetStatus(text);
  }
  void MarkLine(size_t fromEnd, SheetBlockKind kind, const std::string& reference) override {
    if (window_) window_->MarkLine(fromEnd, kind, reference);
    if (fromEnd >= result_.sheet.size()) return;
    SheetBlock& block = result_.sheet[result_.sheet.size() - 1 - fromEnd];
    block.kind = kind;
    block.reference = reference;
  }
  void SetVerdict(const DesignData& data) override {
    if (window_) window_->SetVerdict(data);
  }
  bool WantsText() const override { return text_; }

 private:
  MemberResult& result_;
  bool text_;
  FormView* window_;
};

// The compute button's steps into `result`, a run-time error kept with
// whatever was written before it; then the conclusion over every check.
void Run(MemberResult& result, FormState& state, DesignData& data, ResultView& view) {
  try {
    ComputeSteps(state, data, view);
  } catch (const RunTimeError& e) {
    result.error = e;
  }
  result.conclusion = ConclusionOf(data);
}

}  // namespace

std::vector<std::string> MemberResult::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(sheet.size());
  for (const SheetBlock& block : sheet) lines.push_back(block.text);
  return lines;
}

MemberResult ComputeMemberResult(const FormState& state, bool text) { return ComputeMemberResult(FormState(state), text); }

MemberResult ComputeMemberResult(FormState&& state, bool text) {
  MemberResult result(std::move(state));
  // The compute writes only Edit9, the steel area it shows, into the form it
  // reads; the inputs keep the text they were given there.
  std::string areaBefore = result.inputs.Edit9;
  ResultView view(result, text, nullptr);
  Run(result, result.inputs, result.data, view);
  result.inputs.Edit9 = std::move(areaBefore);
  return result;
}

MemberResult ComputeMemberResult(FormState& state, DesignData& data, FormView& window) {
  MemberResult result;
  const std::string areaBefore = state.Edit9;
  ResultView view(result, window.WantsText(), &window);
  Run(result, state, data, view);
  result.inputs = state;
  result.inputs.Edit9 = areaBefore;
  result.data = data;
  return result;
}

}  // namespace crackcheck
