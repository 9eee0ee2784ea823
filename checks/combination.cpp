// SPDX-License-Identifier: MIT
#include "checks/combination.h"

#include <string>
#include <string_view>

#include "checks/report.h"
#include "design/actions.h"
#include "design/code_edition.h"
#include "design/form_state.h"
#include "design/read_input.h"
#include "runtime/arith.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"

namespace crackcheck {
namespace {

using LD = long double;

LD Magnitude(LD v) { return v < 0 ? -v : v; }

// One effect (M or N) of the permanent and the two variable actions.
struct Sums {
  LD g, q1, q2;
};

// The leading variable action that governs a combination: the one whose
// sum is larger in magnitude, the first on a tie.
template <class Sum>
int Governing(Sum sum) {
  return Magnitude(sum(2)) > Magnitude(sum(1)) ? 2 : 1;
}

// The value of the combination whose leading action governs.
template <class Sum>
LD Governed(Sum sum) {
  return sum(Governing(sum));
}

// The variable actions favourable to a combination whose value is `total`:
// those whose moment is of the other sign (GB 55001-2021 3.1.6: the most
// unfavourable effect; 3.1.13: γQ = 0 where a variable action is
// favourable). Bit 1: Q1, bit 2: Q2.
int Favourable(const Sums& m, LD total) {
  const auto opposite = [&](LD q) { return (q < 0 && total > 0) || (q > 0 && total < 0); };
  return (opposite(m.q1) ? 1 : 0) | (opposite(m.q2) ? 2 : 0);
}

void CheckPsi(const char* symbol, LD psi) {
  if (psi >= 0 && psi <= 1) return;
  throw RunTimeError(Message(MessageId::PsiOutOfRange, {symbol, FormatFixed(psi, 0, 2)}));
}

bool QuasiPermanentEdition(const CodeEdition& edition) {
  return edition.momentSymbol != nullptr && std::string_view(edition.momentSymbol) == "Mq";
}

// A factor as the sheet writes it: at most two decimals, no trailing zeros
// ("0.4", "0", "0.75").
std::string Factor(LD value) {
  std::string text = FormatFixed(value, 0, 2);
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string Value(LD value) { return FormatFixed(value, 0, 2); }

// A value inside a sum or a product: a negative one in brackets
// ("1.0×(-10.00)", "50.00 + (-10.00)").
std::string Operand(LD value) { return value < 0 ? "(" + Value(value) + ")" : Value(value); }

// "住宅，ψq ＝ 0.4，表 4.2.2": a variable action's kind, its factor and where
// it stands.
std::string KindNote(const VariableActionKind* kind, const char* symbol, LD psi) {
  if (kind == nullptr) return std::string();
  return std::string(kind->name) + "，" + symbol + " ＝ " + Factor(psi) + "，" + kind->source;
}

// The terms of one effect: "MGk", "MQ1k", "MQ2k" (or "MQk" alone).
struct Terms {
  std::string g, q1, q2;
  const char* unit;
};

Terms TermsOf(char effect, bool two) {
  const std::string e(1, effect);
  return Terms{e + "Gk", e + (two ? "Q1k" : "Qk"), e + "Q2k", effect == 'M' ? "kN·m" : "kN"};
}

// Which variable actions a combination takes: those given, less those left
// out as favourable (their effect of the other sign to the combination's).
struct Taken {
  bool one, two;
};

Taken TakenOf(const ActionInputs& a, int leftOut) {
  return Taken{(a.MQk1.has_value() || a.NQk1.has_value()) && (leftOut & 1) == 0,
               (a.MQk2.has_value() || a.NQk2.has_value()) && (leftOut & 2) == 0};
}

// "（…；MQ2k 对结构有利，不参与组合，第 3.1.6 条）": the note of the actions
// left out of a combination.
std::string LeftOutNote(const Terms& t, int leftOut, const char* rule) {
  std::string note;
  if (leftOut & 1) note += t.q1;
  if (leftOut & 2) note += (note.empty() ? "" : "、") + t.q2;
  return note.empty() ? note : note + " 对结构有利，" + rule;
}

std::string Joined(std::string first, const std::string& second) {
  if (second.empty()) return first;
  return first.empty() ? second : first + "；" + second;
}

void CharacteristicLine(Report& r, const CombinationResult& c, const ActionInputs& a, const Sums& s, char effect) {
  const Terms t = TermsOf(effect, a.MQk2.has_value() || a.NQk2.has_value());
  const Taken taken = TakenOf(a, c.leftOutK);
  const std::string k = std::string(1, effect) + "k";
  const LD sk = effect == 'M' ? c.Mk : c.Nk;
  // The characteristic combination, the leading action first.
  const bool firstLeads = c.leadingK == 1;
  std::string formula = k + " ＝ " + t.g;
  std::string values = Value(s.g);
  std::string note = "标准组合";
  if (taken.one && (!taken.two || firstLeads)) {
    formula += " + " + t.q1;
    values += " + " + Operand(s.q1);
    if (taken.two) {
      formula += " + ψc2 " + t.q2;
      values += " + " + Factor(c.psiC2) + "×" + Operand(s.q2);
      note += "；" + KindNote(a.kind2, "ψc", c.psiC2);
    }
  } else if (taken.two) {
    formula += " + " + t.q2;
    values += " + " + Operand(s.q2);
    if (taken.one) {
      formula += " + ψc1 " + t.q1;
      values += " + " + Factor(c.psiC1) + "×" + Operand(s.q1);
      note += "；" + KindNote(a.kind1, "ψc", c.psiC1);
    }
  }
  note = Joined(note, LeftOutNote(t, c.leftOutK, "不参与组合，第 3.1.6 条"));
  r.Append(formula + " ＝ " + values + " ＝ " + Value(sk) + " " + t.unit + "（" + note + "）");
}

void QuasiPermanentLine(Report& r, const CombinationResult& c, const ActionInputs& a, const Sums& s, char effect) {
  const bool named2 = a.MQk2.has_value() || a.NQk2.has_value();
  const Terms t = TermsOf(effect, named2);
  const Taken taken = TakenOf(a, c.leftOutQ);
  const std::string q = std::string(1, effect) + "q";
  const LD sq = effect == 'M' ? c.Mq : c.Nq;
  std::string formula = q + " ＝ " + t.g;
  std::string values = Value(s.g);
  std::string note;
  if (taken.one) {
    formula += std::string(" + ") + (named2 ? "ψq1 " : "ψq ") + t.q1;
    values += " + " + Factor(c.psiQ1) + "×" + Operand(s.q1);
    note = KindNote(a.kind1, "ψq", c.psiQ1);
  }
  if (taken.two) {
    formula += " + ψq2 " + t.q2;
    values += " + " + Factor(c.psiQ2) + "×" + Operand(s.q2);
    note = Joined(note, KindNote(a.kind2, "ψq", c.psiQ2));
  }
  note = Joined(note, LeftOutNote(t, c.leftOutQ, "不参与组合，第 3.1.6 条"));
  r.Append(formula + " ＝ " + values + " ＝ " + Value(sq) + " " + t.unit + (note.empty() ? "" : "（" + note + "）"));
}

void BasicLine(Report& r, const CombinationResult& c, const ActionInputs& a, const Sums& s, char effect) {
  const Terms t = TermsOf(effect, a.MQk2.has_value() || a.NQk2.has_value());
  const Taken taken = TakenOf(a, c.leftOutD);
  const std::string d = std::string(1, effect) + "d";
  const LD sd = effect == 'M' ? c.Md : c.Nd;
  const bool basicFirst = c.leadingD == 1;
  std::string formula = d + " ＝ γG " + t.g;
  std::string values = FormatFixed(c.gammaG, 0, 1) + "×" + Operand(s.g);
  const auto leadingTerm = [&](const std::string& term, LD value, double gammaL) {
    formula += " + γQ γL " + term;
    values += " + " + Factor(kGammaQ) + "×" + FormatFixed(gammaL, 0, 1) + "×" + Operand(value);
  };
  const auto accompanying = [&](const std::string& term, const char* psi, LD value, double gammaL, double psiC) {
    formula += std::string(" + γQ γL ") + psi + " " + term;
    values += " + " + Factor(kGammaQ) + "×" + FormatFixed(gammaL, 0, 1) + "×" + Factor(psiC) + "×" + Operand(value);
  };
  if (taken.one && (!taken.two || basicFirst)) {
    leadingTerm(t.q1, s.q1, c.gammaL1);
    if (taken.two) accompanying(t.q2, "ψc2", s.q2, c.gammaL2, c.psiC2);
  } else if (taken.two) {
    leadingTerm(t.q2, s.q2, c.gammaL2);
    if (taken.one) accompanying(t.q1, "ψc1", s.q1, c.gammaL1, c.psiC1);
  }
  const std::string leftOut = LeftOutNote(t, c.leftOutD, "γQ ＝ 0");
  r.Append(formula + " ＝ " + values + " ＝ " + Value(sd) + " " + t.unit + "（基本组合，γG ＝ " + FormatFixed(c.gammaG, 0, 1) +
           "，γQ ＝ 1.5" + (leftOut.empty() ? "" : "，" + leftOut) + "，第 3.1.13 条；γL ＝ " +
           FormatFixed(a.life != nullptr ? a.life->gammaL : 1.0L, 0, 1) + "，设计工作年限 " +
           std::to_string(a.life != nullptr ? a.life->years : 50) + " 年，表 3.1.16）");
}

void EffectLines(Report& r, const CombinationResult& c, const ActionInputs& a, const Sums& s, char effect) {
  CharacteristicLine(r, c, a, s, effect);
  QuasiPermanentLine(r, c, a, s, effect);
  BasicLine(r, c, a, s, effect);
}

}  // namespace

void CombinationLines(Report& r) {
  const DesignData& d = r.data;
  if (!d.combination || !d.actions) return;
  const CombinationResult& c = *d.combination;
  const ActionInputs& a = *d.actions;
  r.Append("荷载效应组合（GB 55001-2021 第 3.1.7、3.1.8 条）");
  EffectLines(r, c, a, Sums{a.MGk, a.MQk1.value_or(0), a.MQk2.value_or(0)}, 'M');
  if (c.combinesN) EffectLines(r, c, a, Sums{a.NGk, a.NQk1.value_or(0), a.NQk2.value_or(0)}, 'N');
  if (d.loadCase == EccentricCompression) {
    r.Append([&] {
      return "永久作用有利时（γG ＝ 1.0）：Md ＝ " + Value(c.MdFavourable) + " kN·m，Nd ＝ " + Value(c.NdFavourable) +
             " kN";
    });
  }
}

void CombineActions(DesignData& data) {
  data.combination.reset();
  if (!data.actions) return;
  const ActionInputs& a = *data.actions;
  const bool variable = a.MQk1.has_value() || a.MQk2.has_value();
  if (a.MGk < 0 && !variable) {
    throw RunTimeError(Message(MessageId::NegativePermanentAlone, {FormatFixed(a.MGk, 0, 2)}));
  }
  CheckPsi("ψc", a.psiC1);
  CheckPsi("ψq", a.psiQ1);
  CheckPsi("ψc2", a.psiC2);
  CheckPsi("ψq2", a.psiQ2);
  CombinationResult c;
  c.psiC1 = StoreDouble(a.psiC1);
  c.psiC2 = StoreDouble(a.psiC2);
  c.psiQ1 = StoreDouble(a.psiQ1);
  c.psiQ2 = StoreDouble(a.psiQ2);
  // γL of table 3.1.16 for floor and roof live loads; 1.0 for the others.
  const LD gammaL = a.life != nullptr ? a.life->gammaL : 1.0L;
  const LD gammaL1 = a.kind1 != nullptr && a.kind1->liveLoad ? gammaL : 1.0L;
  const LD gammaL2 = a.kind2 != nullptr && a.kind2->liveLoad ? gammaL : 1.0L;
  c.gammaL = StoreDouble(gammaL);
  c.gammaL1 = StoreDouble(gammaL1);
  c.gammaL2 = StoreDouble(gammaL2);
  // The sums take ψ and γL unrounded: the table's long double values.
  const Sums m{a.MGk, a.MQk1.value_or(0), a.MQk2.value_or(0)};
  const Sums n{a.NGk, a.NQk1.value_or(0), a.NQk2.value_or(0)};
  // Sk = Gk + Q1k + ψc2 Q2k, Sq = Gk + ψq1 Q1k + ψq2 Q2k and Sd = γG Gk +
  // γQ γL1 Q1k + γQ γL2 ψc2 Q2k (GB 55001-2021 3.1.7, 3.1.8, 3.1.13,
  // 3.1.16), with Q1 leading, or with Q2 leading. `leftOut` drops variable
  // actions (bit 1: Q1, bit 2: Q2).
  const auto without = [](const Sums& s, int leftOut) {
    return Sums{s.g, (leftOut & 1) ? 0 : s.q1, (leftOut & 2) ? 0 : s.q2};
  };
  const auto characteristic = [&](const Sums& all, int leading, int leftOut) {
    const Sums s = without(all, leftOut);
    return leading == 1 ? s.g + s.q1 + a.psiC2 * s.q2 : s.g + s.q2 + a.psiC1 * s.q1;
  };
  const auto quasi = [&](const Sums& all, int leftOut) {
    const Sums s = without(all, leftOut);
    return s.g + a.psiQ1 * s.q1 + a.psiQ2 * s.q2;
  };
  const auto basic = [&](const Sums& all, LD gammaG, int leading, int leftOut) {
    const Sums s = without(all, leftOut);
    const LD first = kGammaQ * gammaL1 * s.q1;
    const LD second = kGammaQ * gammaL2 * s.q2;
    return leading == 1 ? gammaG * s.g + first + a.psiC2 * second : gammaG * s.g + second + a.psiC1 * first;
  };
  c.leftOutK = Favourable(m, Governed([&](int l) { return characteristic(m, l, 0); }));
  c.leadingK = Governing([&](int l) { return characteristic(m, l, c.leftOutK); });
  c.Mk = StoreDouble(characteristic(m, c.leadingK, c.leftOutK));
  c.Nk = StoreDouble(characteristic(n, c.leadingK, c.leftOutK));
  c.leftOutQ = Favourable(m, quasi(m, 0));
  c.Mq = StoreDouble(quasi(m, c.leftOutQ));
  c.Nq = StoreDouble(quasi(n, c.leftOutQ));
  // The basic combination with the permanent action unfavourable (γG = 1.3)
  // and favourable (γG = 1.0, GB 55001-2021 3.1.13); eccentric compression
  // keeps both for the capacity check, the others the larger moment. In each
  // a variable action whose effect is of the other sign takes γQ = 0.
  const auto basicCase = [&](LD gammaG, int& leading, int& leftOut) {
    leftOut = Favourable(m, Governed([&](int l) { return basic(m, gammaG, l, 0); }));
    leading = Governing([&](int l) { return basic(m, gammaG, l, leftOut); });
  };
  basicCase(kGammaG, c.leadingD, c.leftOutD);
  c.Md = StoreDouble(basic(m, kGammaG, c.leadingD, c.leftOutD));
  c.Nd = StoreDouble(basic(n, kGammaG, c.leadingD, c.leftOutD));
  int favourableLeading = 1, favourableLeftOut = 0;
  basicCase(kGammaGFavourable, favourableLeading, favourableLeftOut);
  c.MdFavourable = StoreDouble(basic(m, kGammaGFavourable, favourableLeading, favourableLeftOut));
  c.NdFavourable = StoreDouble(basic(n, kGammaGFavourable, favourableLeading, favourableLeftOut));
  if (data.loadCase != EccentricCompression && Magnitude(c.MdFavourable) > Magnitude(c.Md)) {
    c.Md = c.MdFavourable;
    c.Nd = c.NdFavourable;
    c.gammaG = 1.0;
    c.leadingD = favourableLeading;
    c.leftOutD = favourableLeftOut;
  }
  c.combinesN = a.combinesN;
  data.combination = c;

  const CodeEdition* edition = data.edition;
  const bool quasiPermanent = edition != nullptr && QuasiPermanentEdition(*edition);
  data.Mk = quasiPermanent ? c.Mq : c.Mk;
  if (a.combinesN) data.Nk = quasiPermanent ? c.Nq : c.Nk;
  if (!quasiPermanent && data.deflectionInputs.check) data.deflectionInputs.mq = c.Mq;
  // The flexural capacity takes the basic combination's Md unless one was typed.
  // Eccentric compression tries the combination with the permanent action
  // favourable too when it takes both design values from it.
  CapacityInputs& ci = data.capacityInputs;
  if (ci.check && !ci.md && !ci.nd && c.combinesN && data.loadCase == EccentricCompression) {
    ci.mdFavourable = c.MdFavourable;
    ci.ndFavourable = c.NdFavourable;
  }
  if (ci.check && !ci.md) ci.md = c.Md;
  if (ci.check && !ci.nd && c.combinesN) ci.nd = c.Nd;
}

namespace {

// The lines of the combination, and nothing else of a sheet.
class LinesOnly : public FormView {
 public:
  std::vector<std::string> lines;
  void SetAreaText(const std::string&) override {}
  void PaintSection(const SectionOutline&) override {}
  void ClearMemo() override {}
  void AppendLine(const std::string& line) override { lines.push_back(line); }
  void SetStatus(const std::string&) override {}
};

}  // namespace

std::optional<CombinedFields> CombinedFieldsOf(const FormState& state) {
  if (!ActionsTyped(state)) return std::nullopt;
  const CodeEdition& edition = EditionAt(state.ComboBoxCode);
  DesignData data;
  data.edition = &edition;
  data.loadCase = state.ComboBox1 + 1;
  data.actions = ReadActions(state);
  CombineActions(data);
  const CombinationResult& c = *data.combination;
  CombinedFields fields;
  const bool quasiPermanent = QuasiPermanentEdition(edition);
  fields.moment = Value(quasiPermanent ? c.Mq : c.Mk);
  if (c.combinesN) fields.force = Value(quasiPermanent ? c.Nq : c.Nk);
  fields.mq = Value(c.Mq);
  fields.md = Value(c.Md);
  if (c.combinesN) fields.nd = Value(c.Nd);
  LinesOnly view;
  Report r(edition, data, view);
  CombinationLines(r);
  fields.lines = std::move(view.lines);
  return fields;
}

}  // namespace crackcheck
