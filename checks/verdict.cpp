// SPDX-License-Identifier: MIT
#include "checks/verdict.h"

#include "runtime/format.h"

namespace crackcheck {
namespace {

constexpr uint32_t kGreen = 0x1E7B34;
constexpr uint32_t kRed = 0xC62828;
constexpr uint32_t kGrey = 0x6E6E6E;

constexpr const char* kMet = "满足要求";
constexpr const char* kNotMet = "不满足要求";
constexpr const char* kExempt = "可不验算裂缝宽度";
constexpr const char* kInvalid = "输入不合理：";

// Invalid before exceeds before the crack width's own ok or exempt.
int Severity(Verdict verdict) {
  switch (verdict) {
    case Verdict::Invalid: return 3;
    case Verdict::Exceeds: return 2;
    case Verdict::Ok:
    case Verdict::Exempt: return 1;
    case Verdict::None: break;
  }
  return 0;
}

// An invalid verdict's reason in the windows' words.
std::string ReasonText(const std::optional<Message>& reason) {
  return reason ? WindowText(*reason, false) : std::string();
}

// A check's part of the conclusion; "" for a part the conclusion leaves out
// (a minimum reinforcement that is met).
std::string PartOf(const CheckVerdict& check, const std::optional<Message>& reason) {
  switch (check.check) {
    case CheckKind::CrackWidth:
      switch (check.verdict) {
        case Verdict::Ok: return std::string("裂缝宽度") + kMet;
        case Verdict::Exceeds: return std::string("裂缝宽度") + kNotMet;
        case Verdict::Exempt: return kExempt;
        case Verdict::Invalid: return kInvalid + ReasonText(reason);
        case Verdict::None: break;
      }
      return std::string();
    case CheckKind::MinimumSteel:
      return Fails(check.verdict) ? std::string("最小配筋率") + kNotMet : std::string();
    case CheckKind::Deflection: return std::string("挠度") + (Fails(check.verdict) ? kNotMet : kMet);
    case CheckKind::Capacity: return std::string("正截面承载力") + (Fails(check.verdict) ? kNotMet : kMet);
  }
  return std::string();
}

std::vector<std::string> PartsOf(const Conclusion& conclusion) {
  std::vector<std::string> parts;
  for (const CheckVerdict& check : conclusion.checks) {
    std::string part = PartOf(check, conclusion.reason);
    if (!part.empty()) parts.push_back(std::move(part));
  }
  return parts;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "；") + part;
  return text;
}

}  // namespace

Verdict Conclusion::Of(CheckKind check) const {
  for (const CheckVerdict& c : checks) {
    if (c.check == check) return c.verdict;
  }
  return Verdict::None;
}

bool Fails(Verdict verdict) { return verdict == Verdict::Exceeds || verdict == Verdict::Invalid; }

Conclusion ConclusionOf(const DesignData& data) {
  Conclusion conclusion;
  if (!data.crack || data.crack->verdict == Verdict::None) return conclusion;
  const CrackResult& crack = *data.crack;
  conclusion.checks.push_back({CheckKind::CrackWidth, crack.verdict});
  if (crack.verdict == Verdict::Invalid) conclusion.reason = crack.reason;
  if (data.minimumSteel) conclusion.checks.push_back({CheckKind::MinimumSteel, data.minimumSteel->verdict});
  if (data.deflection) conclusion.checks.push_back({CheckKind::Deflection, data.deflection->verdict});
  if (data.capacity) conclusion.checks.push_back({CheckKind::Capacity, data.capacity->verdict});
  conclusion.overall = crack.verdict;
  for (const CheckVerdict& check : conclusion.checks) {
    if (Severity(check.verdict) > Severity(conclusion.overall)) conclusion.overall = check.verdict;
  }
  return conclusion;
}

bool MemberFails(const DesignData& data) { return Fails(ConclusionOf(data).overall); }

const char* VerdictWord(Verdict verdict) {
  switch (verdict) {
    case Verdict::Ok: return "ok";
    case Verdict::Exceeds: return "exceeds";
    case Verdict::Exempt: return "exempt";
    case Verdict::Invalid: return "invalid";
    case Verdict::None: break;
  }
  return "";
}

std::string SummaryWord(Verdict verdict) {
  switch (verdict) {
    case Verdict::Ok: return "满足";
    case Verdict::Exceeds: return "不满足";
    case Verdict::Exempt: return "可不验算";
    case Verdict::Invalid: return "输入不合理";
    case Verdict::None: break;
  }
  return "";
}

std::string ConclusionText(const Conclusion& conclusion) {
  if (conclusion.checks.empty()) return "结论：未得出";
  return "结论：" + Joined(PartsOf(conclusion));
}

VerdictLook LookOf(Verdict verdict, double wLim, const std::optional<Message>& reason) {
  const std::string limit = " ωlim＝" + FormatFixed(wLim, 1, 2) + " mm";
  switch (verdict) {
    case Verdict::Ok: return {kMet + limit, kGreen};
    case Verdict::Exceeds: return {kNotMet + limit, kRed};
    case Verdict::Exempt: return {kExempt, kGrey};
    case Verdict::Invalid: return {kInvalid + ReasonText(reason), kGrey};
    case Verdict::None: break;
  }
  return {"", 0x000000};
}

VerdictLook LookOf(const Conclusion& conclusion, double wLim) {
  const std::vector<std::string> parts = PartsOf(conclusion);
  if (parts.size() <= 1) return LookOf(conclusion.Of(CheckKind::CrackWidth), wLim, conclusion.reason);
  return {Joined(parts), Fails(conclusion.overall) ? kRed : kGreen};
}

}  // namespace crackcheck
