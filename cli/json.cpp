// SPDX-License-Identifier: MIT
#include "cli/json.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "design/code_edition.h"
#include "design/form_items.h"
#include "runtime/json.h"

namespace crackcheck::cli {

std::string JsonString(const std::string& text) { return JsonStringLiteral(text); }

std::string JsonNumber(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

namespace {

// The word of a check's verdict, null when it did not run.
std::string VerdictJson(Verdict verdict) {
  return verdict == Verdict::None ? std::string("null") : JsonString(VerdictWord(verdict));
}

// Each check's own verdict beside the member's: the crack width, the minimum
// reinforcement of the clause sheets and the deflection; null when none ran.
std::string ChecksJson(const Conclusion& conclusion) {
  if (conclusion.checks.empty()) return "null";
  return "{\"crackWidth\":" + VerdictJson(conclusion.Of(CheckKind::CrackWidth)) +
         ",\"minimumSteel\":" + VerdictJson(conclusion.Of(CheckKind::MinimumSteel)) +
         ",\"deflection\":" + VerdictJson(conclusion.Of(CheckKind::Deflection)) +
         ",\"capacity\":" + VerdictJson(conclusion.Of(CheckKind::Capacity)) + "}";
}

}  // namespace

std::string DeflectionJson(const std::optional<DeflectionResult>& deflection) {
  if (!deflection) return "null";
  const DeflectionResult& r = *deflection;
  auto real = [](const char* name, double v) { return "\"" + std::string(name) + "\":" + JsonNumber(v); };
  return "{" + real("Ec", r.Ec) + "," + real("alphaE", r.alphaE) + "," + real("rho", r.rho) + "," +
         real("rhoPrime", r.rhoPrime) + "," + real("Bs", r.Bs) + "," + real("theta", r.theta) + "," +
         real("B", r.B) + "," + real("S", r.S) + "," + real("f", r.f) + "," + real("fLim", r.fLim) +
         ",\"verdict\":" + JsonString(VerdictWord(r.verdict)) + "}";
}

std::string CapacityJson(const std::optional<CapacityResult>& capacity) {
  if (!capacity) return "null";
  const CapacityResult& r = *capacity;
  auto real = [](const char* name, double v) { return "\"" + std::string(name) + "\":" + JsonNumber(v); };
  auto optional = [](const char* name, const std::optional<double>& v) {
    return ",\"" + std::string(name) + "\":" + (v ? JsonNumber(*v) : std::string("null"));
  };
  auto flag = [](const char* name, bool v) { return ",\"" + std::string(name) + "\":" + (v ? "true" : "false"); };
  const bool bending = r.loadCase == Bending;
  std::string out = "{" + (bending ? real("Mu", r.Mu) : std::string("\"Mu\":null")) + optional("Nu", bending ? std::nullopt : std::optional<double>(r.Nu)) +
                    "," + real("x", r.x) + "," + real("xi", r.xi) + "," + real("xiB", r.xiB) + "," +
                    real("gamma0", r.gamma0) + "," + real("Md", r.Md) + "," + real("fc", r.fc) + "," + real("fy", r.fy) +
                    "," + real("fyPrime", r.fyPrime) + "," + real("alpha1", r.alpha1) + "," + real("beta1", r.beta1) +
                    flag("overReinforced", r.overReinforced) + flag("belowTwoAs", r.belowTwoAs) +
                    flag("flangeInWeb", r.zone == CapacityCase::FlangeInWeb) + optional("AsRequired", r.AsRequired) +
                    optional("AsRequiredNoComp", r.AsRequiredNoComp) + optional("AsCompRequired", r.AsCompRequired);
  if (!bending) {
    out += "," + real("NuSection", r.NuSection) + "," + real("Nd", r.Nd) + "," + real("gammaN", r.gammaN) + "," + real("M", r.M) + "," + real("e0", r.e0) +
           "," + real("e", r.e) + flag("largeEccentricity", r.largeEccentricity);
  }
  if (r.loadCase == EccentricCompression) {
    out += flag("secondOrder", r.secondOrder) + "," + real("Cm", r.Cm) + "," + real("zetaC", r.zetaC) + "," +
           real("etaNs", r.etaNs) + "," + real("CmEtaNs", r.CmEtaNs) + "," + real("ea", r.ea) + "," + real("ei", r.ei) +
           "," + real("sigmaS", r.sigmaS) + "," + real("phi", r.phi) + "," + real("NuAxial", r.NuAxial) + "," +
           real("NuFar", r.NuFar) + "," + real("gammaG", r.gammaG);
  }
  return out + ",\"verdict\":" + JsonString(VerdictWord(r.verdict)) + "}";
}

// The combinations of GB 55001-2021; null when the moments were typed
// combined. Nk, Nq, Nd are null when the force was typed; MdFavourable and
// NdFavourable are the basic combination with γG = 1.0.
std::string CombinationJson(const std::optional<CombinationResult>& combination) {
  if (!combination) return "null";
  const CombinationResult& c = *combination;
  auto real = [](const char* name, double v) { return "\"" + std::string(name) + "\":" + JsonNumber(v); };
  auto force = [&](const char* name, double v) {
    return c.combinesN ? real(name, v) : "\"" + std::string(name) + "\":null";
  };
  return "{" + real("Mk", c.Mk) + "," + real("Mq", c.Mq) + "," + real("Md", c.Md) + "," + force("Nk", c.Nk) + "," +
         force("Nq", c.Nq) + "," + force("Nd", c.Nd) + "," + real("psiC2", c.psiC2) + "," + real("psiQ1", c.psiQ1) +
         "," + real("psiQ2", c.psiQ2) + "," + real("gammaL", c.gammaL) + "," + real("gammaG", c.gammaG) + "," +
         real("MdFavourable", c.MdFavourable) + "," + force("NdFavourable", c.NdFavourable) + "}";
}

namespace {

// The sketch's points, or null when none was drawn.
std::string SketchJson(const std::optional<SectionOutline>& sketch) {
  if (!sketch) return "null";
  std::string out = "[";
  for (size_t i = 0; i < sketch->size(); ++i) {
    const SketchPoint& p = (*sketch)[i];
    out += (i ? ",[" : "[") + std::to_string(p.x) + "," + std::to_string(p.y) + "]";
  }
  return out + "]";
}

// The record's fields as the compute left them (the established report's
// DesignData), with the clause editions' ρ, ρmin and bar spacings.
std::string DataJson(const DesignData& d) {
  auto integer = [](const char* name, int32_t v) { return "\"" + std::string(name) + "\":" + std::to_string(v); };
  auto real = [](const char* name, double v) { return "\"" + std::string(name) + "\":" + JsonNumber(v); };
  auto triple = [](const char* name, const int32_t (&v)[3]) {
    return "\"" + std::string(name) + "\":[" + std::to_string(v[0]) + "," + std::to_string(v[1]) + "," +
           std::to_string(v[2]) + "]";
  };
  const std::string fields[] = {
      integer("b", d.b),
      integer("h", d.h),
      integer("bfTop", d.bfTop),
      integer("hfTop", d.hfTop),
      integer("bfBottom", d.bfBottom),
      integer("hfBottom", d.hfBottom),
      triple("barDiameter", d.barDiameter),
      triple("barCount", d.barCount),
      integer("As", d.As),
      real("Es", d.Es),
      real("ftk", d.ftk),
      integer("asComp", d.asComp),
      integer("asTens", d.asTens),
      integer("h0", d.h0),
      integer("c", d.c),
      real("Mk", d.Mk),
      real("Nk", d.Nk),
      real("nu", d.nu),
      real("alphaCr", d.alphaCr),
      real("wMax", d.wMax),
      real("rhoTe", d.rhoTe),
      real("Ate", d.Ate),
      real("deq", d.deq),
      real("sigmaSk", d.sigmaSk),
      integer("loadCase", d.loadCase),
      integer("sectionType", d.sectionType),
      "\"memberId\":" + JsonString(d.memberId),
      real("psi", d.psi),
      integer("e0", d.e0),
      integer("ePrime", d.ePrime),
      integer("ys", d.ys),
      real("gammaF", d.gammaF),
      integer("z", d.z),
  };
  std::string out = "{";
  bool first = true;
  for (const auto& field : fields) {
    out += (first ? "" : ",") + field;
    first = false;
  }
  // The minimum reinforcement check of the clause editions' sheets; the
  // established report has none.
  if (d.minimumSteel) out += "," + real("rho", d.minimumSteel->rho) + "," + real("rhoMin", d.minimumSteel->rhoMin);
  // The spacing of each bar group in the clause editions, 0 for a counted
  // group; the established report's groups are all counted.
  if (d.edition != nullptr && !d.edition->established) out += "," + triple("barSpacing", d.barSpacing);
  return out + "}";
}


}  // namespace

namespace {

// The clause editions' steps beside data; null in the established report
// and for a check that did not run to its end.
std::string ClauseStepsJson(const DesignData& d) {
  if (d.edition == nullptr || d.edition->established || !d.crack || d.crack->verdict == Verdict::None) return "null";
  const ClauseSteps& steps = d.crack->steps;
  auto step = [](const char* name, const std::optional<double>& v) {
    return "\"" + std::string(name) + "\":" + (v && std::isfinite(*v) ? JsonNumber(*v) : std::string("null"));
  };
  return "{" + step("cs", steps.cs) + "," + step("e0", steps.e0) + "," + step("etaS", steps.etaS) + "," +
         step("e", steps.e) + "," + step("z", steps.z) + "}";
}

// The crack width check's warnings, as far as it got.
std::string WarningsJson(const std::optional<CrackResult>& crack) {
  std::string out = "[";
  if (crack) {
    for (size_t i = 0; i < crack->warnings.size(); ++i) out += (i ? "," : "") + JsonString(crack->warnings[i]);
  }
  return out + "]";
}

}  // namespace

std::string ToJson(const ComputeResult& r) {
  const std::optional<CrackResult>& crack = r.data.crack;
  std::string out = "{\"lines\":[";
  for (size_t i = 0; i < r.lines.size(); ++i) out += (i ? "," : "") + JsonString(r.lines[i]);
  out += "],\"status\":" + JsonString(r.status);
  out += ",\"areaText\":" + JsonString(r.areaText);
  out += ",\"error\":" + (r.error ? JsonString(*r.error) : std::string("null"));
  out += ",\"code\":" + JsonString(r.code);
  out += ",\"wLim\":" + (crack && crack->wLim > 0 ? JsonNumber(crack->wLim) : std::string("null"));
  // The member's verdict is the worst of its checks', each given beside it.
  const Conclusion& conclusion = r.conclusion;
  out += ",\"verdict\":" + VerdictJson(conclusion.overall);
  // The reason in the windows' words, as the sheet's conclusion gives it.
  out += ",\"verdictReason\":" +
         (crack && crack->verdict == Verdict::Invalid && crack->reason ? JsonString(WindowText(*crack->reason, false))
                                                                        : std::string("null"));
  out += ",\"checks\":" + ChecksJson(conclusion);
  out += ",\"clauseSteps\":" + ClauseStepsJson(r.data);
  out += ",\"memberType\":" + JsonString(MemberTypeWords()[static_cast<size_t>(r.data.memberType)]);
  // The deflection check; null when it was not asked for, the member is not
  // in bending or the compute stopped before it.
  out += ",\"deflection\":" + DeflectionJson(r.data.deflection);
  // The normal-section flexural capacity; null likewise.
  out += ",\"capacity\":" + CapacityJson(r.data.capacity);
  out += ",\"combination\":" + CombinationJson(r.data.combination);
  out += ",\"kind\":" + JsonString(MemberKindWords()[static_cast<size_t>(r.data.kind)]);
  // The member as the sheet names it, where its section lies, and the
  // concrete cover c and the stirrup behind cs when they were typed.
  out += ",\"memberWord\":" + JsonString(MemberWord(static_cast<int>(r.data.kind), r.data.loadCase));
  out += ",\"position\":" + (r.data.position.empty() ? std::string("null") : JsonString(r.data.position));
  out += ",\"concreteCover\":" + (r.data.coverC ? std::to_string(*r.data.coverC) : std::string("null"));
  out += ",\"stirrup\":" + (r.data.coverC ? std::to_string(r.data.stirrup) : std::string("null"));
  out += ",\"warnings\":" + WarningsJson(crack);
  out += ",\"sketch\":" + SketchJson(r.sketch);
  return out + ",\"data\":" + DataJson(r.data) + "}";
}

}  // namespace crackcheck::cli
