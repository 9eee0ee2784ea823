// SPDX-License-Identifier: MIT
#include "checks/checks.h"

#include <cmath>

#include "checks/clause_report.h"
#include "checks/load_cases.h"
#include "design/code_edition.h"
#include "design/read_input.h"
#include "runtime/arith.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "sketch/section_outline.h"

namespace crackcheck {

void ReadInput(FormState& state, DesignData& data, FormView& view) {
  // A reading that stops at a conversion error leaves Edit9 as it was; once the
  // steel area is known nothing after it can fail.
  ReadInput(state, data);
  view.SetAreaText(state.Edit9);
}

void DrawSection(const FormState& state, DesignData& data, FormView& view) {
  view.PaintSection(ComputeSectionOutline(state, data));
}

double CrackWidthLimit(const FormState& state, int32_t loadCase) {
  if (state.EditWLim.find_first_not_of(' ') != std::string::npos) {
    // A limit that is not a normal positive double once stored (1e-400 becomes
    // 0, a subnormal or an infinity) is refused as a limit <= 0 is.
    const double limit = static_cast<double>(StrToFloat(state.EditWLim));
    if (!(limit > 0) || !std::isnormal(limit)) throw RunTimeError(messages::kLimit);
    return limit;
  }
  const auto& classes = EnvironmentClasses();
  const int item = state.ComboBoxEnvironment;
  const EnvironmentClass& environment =
      classes[item >= 0 && item < static_cast<int>(classes.size()) ? item : 0];
  return environment.flexuralOnly && loadCase != Bending ? environment.otherwise : environment.wLim;
}

void Button1Click(FormState& state, DesignData& data, FormView& view) {
  data.verdict = Verdict::None;
  ReadInput(state, data, view);
  DrawSection(state, data, view);
  if (data.As == 0) return;
  RunCheck(state, data, view);
}

void RunCheck(const FormState& state, DesignData& data, FormView& view) {
  data.verdict = Verdict::None;
  const LoadCaseEntry* loadCase = FindLoadCase(data.loadCase);
  if (loadCase == nullptr) return;
  const CodeEdition& edition = EditionAt(state.ComboBoxCode);
  data.wLim = CrackWidthLimit(state, loadCase->id);
  Verdict verdict;
  if (edition.established) {
    RunReport(edition, *loadCase, state, data, view);
    verdict = data.wMax <= data.wLim ? Verdict::Ok : Verdict::Exceeds;
  } else {
    verdict = RunClauseReport(edition, *loadCase, state, data, view);
  }
  data.verdict = verdict;
  view.SetVerdict(verdict, data.wLim);
}

}  // namespace crackcheck
