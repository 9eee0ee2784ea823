// SPDX-License-Identifier: MIT
#include <atomic>
#include <utility>

#include "checks/checks.h"
#include "checks/clause_report.h"
#include "checks/combination.h"
#include "checks/load_cases.h"
#include "checks/member_result.h"
#include "design/code_edition.h"
#include "design/form_items.h"
#include "design/read_input.h"
#include "runtime/arith.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "sketch/section_outline.h"

namespace crackcheck {
namespace {

std::atomic<uint64_t> g_computes{0};

// The values the report left in the record, as its crack result keeps them:
// the established report computes on the record's own fields, and the clause
// sheets store theirs there as each step ends (--json's data shows them).
void TakeValues(const DesignData& d, bool established, CrackResult& crack) {
  crack.As = established ? static_cast<double>(d.As) : StoreDouble(d.steelArea);
  crack.deq = d.deq;
  crack.alphaCr = d.alphaCr;
  crack.Ate = d.Ate;
  crack.rhoTe = d.rhoTe;
  crack.sigmaS = d.sigmaSk;
  crack.psi = d.psi;
  crack.wMax = d.wMax;
}

// The established report's verdict. The report stays as it has always been
// printed; its verdict does not pass a member the clause editions refuse,
// nor a negative crack width.
Verdict EstablishedVerdict(const DesignData& data, const LoadCaseEntry& loadCase, const CodeEdition& edition,
                           CrackResult& crack) {
  if (auto problem = PhysicalInputProblem(data, loadCase, edition)) {
    crack.reason = std::move(*problem);
    return Verdict::Invalid;
  }
  if (data.wMax < 0) {
    // The width as the status bar shows it: "ωmax ＝ -1.095 mm ＜ 0".
    crack.reason = Message(MessageId::NegativeCrackWidth, {FormatFixed(data.wMax, 0, 3)});
    return Verdict::Invalid;
  }
  return VerdictOf(data.wMax, crack.wLim);
}

}  // namespace

void ReadInput(FormState& state, DesignData& data, FormView& view) {
  // A reading that stops at a conversion error leaves Edit9 as it was; once the
  // steel area is known nothing after it can fail.
  ReadInput(state, data);
  view.SetAreaText(IntToStr(data.As));
}

void DrawSection(const FormState& state, DesignData& data, FormView& view) {
  view.PaintSection(ComputeSectionOutline(ReadSketchInputs(state, data), data));
}

uint64_t ComputeCount() { return g_computes.load(); }

void ComputeSteps(FormState& state, DesignData& data, FormView& view) {
  ++g_computes;
  // A compute that stops before its check has no crack width result.
  data.crack.reset();
  ReadInput(state, data, view);
  DrawSection(state, data, view);
  // Bars by spacing wider apart than the strip: no bar, said as such rather
  // than as a member given none.
  for (int g = 0; data.As == 0 && g < 3; ++g) {
    if (data.barSpacing[g] > 0 && data.b > 0 && data.barSpacing[g] > data.b) {
      throw RunTimeError(Message(MessageId::SpacingAboveWidth,
                                 {"bars" + std::to_string(g + 1), BarGroupNames()[static_cast<size_t>(g)],
                                  BarSpacingText(data.barDiameter[g], data.barSpacing[g]), std::to_string(data.b)}));
    }
  }
  if (data.As == 0) return;
  CombineActions(data);
  RunCheck(data, view);
}

void Button1Click(FormState& state, DesignData& data, FormView& view) {
  const MemberResult result = ComputeMemberResult(state, data, view);
  if (result.error) throw *result.error;
}

void RunCheck(DesignData& data, FormView& view) {
  // Every check's result belongs to the compute that wrote it: an edition
  // without a check leaves none behind.
  data.crack.reset();
  data.minimumSteel.reset();
  data.deflection.reset();
  data.capacity.reset();
  const LoadCaseEntry* loadCase = FindLoadCase(data.loadCase);
  if (loadCase == nullptr) return;
  // A record that input reading has not filled is checked as the established report.
  const CodeEdition& edition = data.edition ? *data.edition : EditionAt(0);
  CrackResult& crack = data.crack.emplace();
  Verdict verdict;
  try {
    crack.wLim = CrackWidthLimit(data, loadCase->id);
    if (edition.established) {
      RunReport(edition, *loadCase, data, view);
      verdict = EstablishedVerdict(data, *loadCase, edition, crack);
    } else {
      verdict = RunClauseReport(edition, *loadCase, data, view);
    }
  } catch (const RunTimeError&) {
    TakeValues(data, edition.established, crack);
    throw;
  }
  TakeValues(data, edition.established, crack);
  crack.verdict = verdict;
  view.SetVerdict(data);
}

}  // namespace crackcheck
