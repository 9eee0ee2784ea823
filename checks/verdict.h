// SPDX-License-Identifier: MIT
// A member's conclusion over every check that ran, and the words each output
// gives it: --json's and the batch summary's ("ok"), the book summary's cells
// ("满足"), the sheet's conclusion ("结论：裂缝宽度满足要求；挠度不满足要求") and the
// windows' verdict panel. The one place that says when a member fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "design/design_data.h"

namespace crackcheck {

// The checks a member's conclusion covers, in the order the conclusion names
// them.
enum class CheckKind : int32_t {
  CrackWidth,    // ωmax against ωlim (2010 7.1.1-3, 2002 8.1.1)
  MinimumSteel,  // ρ against ρmin (2010 8.5.1, 2002 9.5.1), the clause editions
  Deflection,    // f against flim (2010 3.4.3, 2002 3.3.2), when asked for
  Capacity,      // γ0 M against Mu (2010 6.2.10, 6.2.11, 6.2.14), when asked for
};

struct CheckVerdict {
  CheckKind check;
  Verdict verdict;
};

// What a member's checks concluded: each check that ran with its verdict, and
// the worst of them. The crack width check is always first; it is absent only
// when no check ran to its end (overall none).
struct Conclusion {
  std::vector<CheckVerdict> checks;
  Verdict overall = Verdict::None;
  // The first reason of an invalid crack width verdict, as an id with its
  // values: the message table words it.
  std::optional<Message> reason;

  // The verdict of `check`, none when it did not run.
  Verdict Of(CheckKind check) const;
};

// A check's verdict fails the member: it exceeds its limit, or the inputs
// describe no real member (the established report's invalid).
bool Fails(Verdict verdict);

// The conclusion of a member's record after a compute: the crack width
// result's verdict, the minimum reinforcement of the clause sheets, the deflection
// when it ran. The worst is invalid, then exceeds, then the crack width's own
// (ok or exempt): a failing check makes the member exceed whatever the crack
// width says.
Conclusion ConclusionOf(const DesignData& data);

// Whether any check of the member fails (what --fail-on-exceed counts and the
// book marks red).
bool MemberFails(const DesignData& data);

// "ok", "exceeds", "exempt", "invalid"; "" for none.
const char* VerdictWord(Verdict verdict);

// The book summary's cell: "满足", "不满足", "可不验算", "输入不合理"; "" for none.
std::string SummaryWord(Verdict verdict);

// The conclusion under a member's sheet: "结论：" and each check's part joined
// by "；": "裂缝宽度满足要求", "裂缝宽度不满足要求", "可不验算裂缝宽度" or "输入不合理："
// with the reason in the windows' words; then "最小配筋率不满足要求" when ρ < ρmin (a detailing
// requirement, named only when it is not met), then "挠度满足要求" or "挠度不满足要求"
// when the deflection was checked, then "正截面承载力满足要求" or
// "正截面承载力不满足要求" when the capacity was. "结论：未得出" when no check ran.
std::string ConclusionText(const Conclusion& conclusion);

// What the verdict panel shows: its text and colour (0xRRGGBB).
struct VerdictLook {
  std::string text;
  uint32_t rgb;
};

// The panel of a crack width check alone: "满足要求 ωlim＝0.30 mm" in green,
// "不满足要求 …" in red, "可不验算裂缝宽度" in grey, "输入不合理：" and the reason in
// grey, nothing for no verdict.
VerdictLook LookOf(Verdict verdict, double wLim, const std::optional<Message>& reason = std::nullopt);

// The panel of a member's conclusion: the crack width check's panel when it is
// the only part the conclusion names, else the conclusion's parts as the sheet
// gives them ("裂缝宽度满足要求；挠度不满足要求"), red when any check fails.
VerdictLook LookOf(const Conclusion& conclusion, double wLim);

}  // namespace crackcheck
