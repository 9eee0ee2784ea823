// SPDX-License-Identifier: MIT
#include "checks/suggest.h"

#include <algorithm>
#include <climits>
#include <string>

#include "checks/checks.h"
#include "checks/clause_report.h"
#include "checks/combination.h"
#include "checks/clause_formulas.h"
#include "checks/minimum_steel.h"
#include "design/code_edition.h"
#include "design/form_state.h"
#include "design/form_items.h"
#include "design/read_input.h"
#include "runtime/arith.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "sketch/section_outline.h"

namespace crackcheck {
namespace {

// A view that wants the numbers only: the report formats nothing.
class NumbersOnly : public FormView {
 public:
  void SetAreaText(const std::string&) override {}
  void PaintSection(const SectionOutline&) override {}
  void ClearMemo() override {}
  void AppendLine(const std::string&) override {}
  void SetStatus(const std::string&) override {}
  bool WantsText() const override { return false; }
};

bool Passes(Verdict verdict) { return verdict == Verdict::Ok || verdict == Verdict::Exempt; }

// Every check the member has on passes: the crack width ok or exempt, the
// deflection and the capacity ok when they are checked (a check that is on
// and did not run passes nothing).
bool PassesAll(const Suggestion& s, bool deflection, bool capacity) {
  if (!Passes(s.verdict)) return false;
  if (deflection && !(s.deflection && s.deflection->verdict == Verdict::Ok)) return false;
  if (capacity && !(s.capacity && s.capacity->verdict == Verdict::Ok)) return false;
  return true;
}

// Each check's verdict is ok, exempt or exceeds: none says the inputs
// describe no member, so the arrangement is one that comes close.
bool Computed(const Suggestion& s, bool deflection, bool capacity) {
  if (!Passes(s.verdict) && s.verdict != Verdict::Exceeds) return false;
  if (deflection && !s.deflection) return false;
  if (capacity && !s.capacity) return false;
  return true;
}

// Least steel first, then fewer bars (bars by spacing: the larger spacing),
// then smaller ωmax.
bool Lighter(const Suggestion& a, const Suggestion& b) {
  if (a.As != b.As) return a.As < b.As;
  if (a.bars.BarSpacing() != b.bars.BarSpacing()) return a.bars.BarSpacing() > b.bars.BarSpacing();
  if (a.bars.Bars() != b.bars.Bars()) return a.bars.Bars() < b.bars.Bars();
  return a.wMax < b.wMax;
}

bool Closer(const Suggestion& a, const Suggestion& b) {
  const double ra = GoverningRatio(a), rb = GoverningRatio(b);
  if (ra != rb) return ra < rb;
  return Lighter(a, b);
}

// Keeps the best `limit` of what it is offered, in order.
class Best {
 public:
  Best(size_t limit, bool (*before)(const Suggestion&, const Suggestion&)) : limit_(limit), before_(before) {}
  void Offer(const Suggestion& s) {
    if (limit_ == 0) return;
    if (kept_.size() == limit_ && !before_(s, kept_.back())) return;
    kept_.insert(std::upper_bound(kept_.begin(), kept_.end(), s, before_), s);
    if (kept_.size() > limit_) kept_.pop_back();
  }
  std::vector<Suggestion> Take() { return std::move(kept_); }

 private:
  size_t limit_;
  bool (*before_)(const Suggestion&, const Suggestion&);
  std::vector<Suggestion> kept_;
};

// Calls `visit` with every arrangement: one or two distinct diameters,
// largest first, each one group of 1 to `most` bars, at most
// kMaxSuggestedBars in all; unless `two`, three diameters of 1 to
// kMaxBarsInGroup bars each.
template <class Visit>
void EachArrangement(int32_t most, bool two, Visit&& visit) {
  const std::vector<int32_t>& diameters = BarDiameters();
  const int kN = static_cast<int>(diameters.size());
  BarArrangement a;
  for (int i = kN - 1; i >= 0; --i) {
    for (int ni = 1; ni <= most; ++ni) {
      a.count = {ni, 0, 0};
      a.diameter = {diameters[i], 0, 0};
      visit(a);
      for (int j = i - 1; j >= 0; --j) {
        for (int nj = 1; nj <= most && ni + nj <= kMaxSuggestedBars; ++nj) {
          a.count = {ni, nj, 0};
          a.diameter = {diameters[i], diameters[j], 0};
          visit(a);
          // Three diameters, which no filtered search takes, keep the
          // lists' six bars a group.
          const bool third = !two && ni <= kMaxBarsInGroup && nj <= kMaxBarsInGroup;
          for (int k = j - 1; third && k >= 0; --k) {
            for (int nk = 1; nk <= kMaxBarsInGroup; ++nk) {
              a.count = {ni, nj, nk};
              a.diameter = {diameters[i], diameters[j], diameters[k]};
              visit(a);
            }
          }
        }
      }
    }
  }
}

// The established report's arrangements, which its three lists of one to six
// bars hold: a set of distinct diameters, largest first, each with a total
// count split into groups of six and the rest, three groups at most.
template <class Visit>
void EachListArrangement(Visit&& visit) {
  const std::vector<int32_t>& diameters = BarDiameters();
  const int kN = static_cast<int>(diameters.size());
  BarArrangement a;
  // Places `total` bars of diameter d in groups from `slot`; returns the next slot or -1.
  auto place = [&a](int slot, int32_t d, int total) {
    while (total > 0) {
      if (slot >= 3) return -1;
      const int n = std::min(total, kMaxBarsInGroup);
      a.count[slot] = n;
      a.diameter[slot] = d;
      total -= n;
      ++slot;
    }
    return slot;
  };
  auto clearFrom = [&a](int slot) {
    for (int g = slot; g < 3; ++g) a.count[g] = a.diameter[g] = 0;
  };
  for (int i = kN - 1; i >= 0; --i) {
    for (int ni = 1; ni <= 3 * kMaxBarsInGroup; ++ni) {
      clearFrom(0);
      const int si = place(0, diameters[i], ni);
      if (si < 0) continue;
      visit(a);
      for (int j = i - 1; j >= 0; --j) {
        for (int nj = 1; nj <= 2 * kMaxBarsInGroup; ++nj) {
          clearFrom(si);
          const int sj = place(si, diameters[j], nj);
          if (sj < 0) continue;
          visit(a);
          for (int k = j - 1; k >= 0 && sj < 3; --k) {
            for (int nk = 1; nk <= kMaxBarsInGroup; ++nk) {
              clearFrom(sj);
              place(sj, diameters[k], nk);
              visit(a);
            }
          }
        }
      }
    }
  }
}

// Calls `visit` with every arrangement by spacing: each diameter at each
// spacing, then each two neighbouring diameters alternating at it (each at
// twice the spacing, the larger first).
template <class Visit>
void EachSpacingArrangement(Visit&& visit) {
  const std::vector<int32_t>& diameters = BarDiameters();
  for (const int32_t s : kSuggestedSpacings) {
    for (size_t i = 0; i < diameters.size(); ++i) {
      BarArrangement one;
      one.diameter[0] = diameters[i];
      one.spacing[0] = s;
      visit(one);
      if (i + 1 == diameters.size()) continue;
      BarArrangement two;
      two.diameter = {diameters[i + 1], diameters[i], 0};
      two.spacing = {2 * s, 2 * s, 0};
      visit(two);
    }
  }
}

// Σ ni·di and Σ ni of an arrangement, and its largest diameter.
struct Widths {
  int64_t widths = 0, bars = 0;
  int32_t largest = 0;
};

Widths WidthsOf(const BarArrangement& a) {
  Widths w;
  for (int g = 0; g < 3; ++g) {
    w.widths += static_cast<int64_t>(a.count[g]) * a.diameter[g];
    w.bars += a.count[g];
    w.largest = std::max(w.largest, a.diameter[g]);
  }
  return w;
}

bool FitsOneLayer(const BarArrangement& a, int32_t faces, int64_t clearWidth) {
  Widths w = WidthsOf(a);
  // Bars round the section: one of two faces holds half of them.
  w.widths /= faces;
  w.bars /= faces;
  const int64_t gaps = (w.bars - 1) * std::max<int32_t>(25, w.largest);
  return w.widths + gaps <= clearWidth;
}

// A column's bars in one row across its tension face of clear width b − 2c,
// spread evenly: the clear spacing (b − 2c − Σ ni di) / (n − 1) at least
// 50 mm (GB 50010-2010 9.3.1-2, 2002 10.3.1); times n − 1, in whole
// millimetres.
bool FitsColumnFace(const BarArrangement& a, int64_t clearWidth) {
  const Widths w = WidthsOf(a);
  return w.bars < 2 ? w.widths <= clearWidth : clearWidth - w.widths >= kColumnMinClearSpacing * (w.bars - 1);
}

// And the centres (b − 2c − dmax) / (n − 1), the corner bars' span shared,
// at most `centres` (9.3.1-5, 2002 10.3.1).
bool ColumnCentres(const BarArrangement& a, int64_t clearWidth, int32_t centres) {
  const Widths w = WidthsOf(a);
  return w.bars >= 2 && clearWidth - w.largest <= static_cast<int64_t>(centres) * (w.bars - 1);
}

// The position of a diameter in the bar list.
int DiameterStep(int32_t d) {
  const std::vector<int32_t>& diameters = BarDiameters();
  return static_cast<int>(std::find(diameters.begin(), diameters.end(), d) - diameters.begin());
}

bool MeetsDetailing(const BarArrangement& a, int32_t loadCase, int32_t h, int32_t groupMost) {
  // One diameter is one group; one of more bars than a group holds fills its
  // groups in turn (6Φ10 + 4Φ10 in the established report's lists).
  for (int g = 1; g < 3; ++g) {
    for (int e = 0; e < g; ++e) {
      if (a.count[g] == 0 || a.count[e] == 0 || a.diameter[g] != a.diameter[e]) continue;
      // The same diameter in groups e and g: they are neighbours (or the one
      // between is of it too) and the earlier is full.
      if (a.diameter[g - 1] != a.diameter[g] || a.count[g - 1] != groupMost) return false;
    }
  }
  // The counts of each distinct diameter, largest first (groups of one
  // diameter are consecutive, largest first).
  int32_t diameter[3] = {0, 0, 0}, count[3] = {0, 0, 0};
  int kinds = 0;
  for (int g = 0; g < 3; ++g) {
    if (a.count[g] == 0) continue;
    if (kinds > 0 && diameter[kinds - 1] == a.diameter[g]) {
      count[kinds - 1] += a.count[g];
    } else {
      diameter[kinds] = a.diameter[g];
      count[kinds] = a.count[g];
      ++kinds;
    }
  }
  if (kinds == 0) return false;
  const int32_t smallest = loadCase == EccentricCompression ? kColumnMinDiameter : h >= 300 ? 10 : 8;
  for (int k = 0; k < kinds; ++k) {
    if (diameter[k] < smallest) return false;
  }
  const int32_t bars = a.Bars();
  if (loadCase == AxialTension) return kinds == 1 && bars >= 4 && bars % 2 == 0;
  if (count[0] < 2) return false;  // the corners take the largest diameter
  for (int k = 1; k < kinds; ++k) {
    if (DiameterStep(diameter[0]) - DiameterStep(diameter[k]) > 2) return false;
  }
  if (bars % 2 == 0) {
    for (int k = 0; k < kinds; ++k) {
      if (count[k] % 2 != 0) return false;
    }
  }
  return true;
}

// The bars of `a` in the member's record, with the as they take.
void SetBars(DesignData& data, const BarArrangement& a, const DesignData& base) {
  for (int g = 0; g < 3; ++g) {
    data.barCount[g] = a.count[g];
    data.barDiameter[g] = a.diameter[g];
    data.barSpacing[g] = a.spacing[g];
  }
  SetTensionSteelDistance(data, AsForBars(a, base.asTens, base.c));
}

// All the longitudinal bars of a column at most 5 % of the section A (GB
// 50010-2010 9.3.1-1, 2002 10.3.1): As, and As′ = As when symmetric.
bool WithinColumnRatio(const DesignData& data, long double area) {
  const long double all = data.symmetric ? 2.0L * data.steelArea : data.steelArea;
  return all <= kColumnMaxRatio * area;
}

// Why the member with the bars `a` cannot be computed; nothing when it can.
std::optional<Message> StopOf(const DesignData& base, const BarArrangement& a) {
  DesignData data = base;
  SetBars(data, a, base);
  NumbersOnly view;
  try {
    SteelAreaAndDeq(data);
    MirrorTensionBars(data);
    RunCheck(data, view);
  } catch (const RunTimeError& e) {
    return e.message();
  }
  return std::nullopt;
}

// "甲、乙与丙": the words joined as a list.
std::string ListOf(const std::vector<const char*>& words) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? "与" : "、";
    text += words[i];
  }
  return text;
}

}  // namespace

bool AxialCapacity(const CapacityResult& c) { return c.loadCase != 0 && c.loadCase != Bending; }

double CapacityRatio(const CapacityResult& c) { return AxialCapacity(c) ? c.gammaN / c.Nu : c.gammaM / c.Mu; }

Verdict OverallVerdict(const Suggestion& s) {
  if (!Passes(s.verdict)) return s.verdict;
  if (s.deflection && s.deflection->verdict == Verdict::Exceeds) return Verdict::Exceeds;
  if (s.capacity && s.capacity->verdict == Verdict::Exceeds) return Verdict::Exceeds;
  return s.verdict;
}

double GoverningRatio(const Suggestion& s) {
  double ratio = s.verdict == Verdict::Exempt ? 0 : s.wMax / s.wLim;
  if (s.deflection) ratio = std::max(ratio, s.deflection->f / s.deflection->fLim);
  if (s.capacity) ratio = std::max(ratio, CapacityRatio(*s.capacity));
  return ratio;
}

std::string SuggestionBasis(const SuggestResult& result) {
  std::vector<const char*> words = {"裂缝宽度"};
  if (result.deflection) words.push_back("挠度");
  if (result.capacity) words.push_back("正截面承载力");
  const SuggestFilters& f = result.filters;
  if (f.minimumSteel) words.push_back("最小配筋率");
  if (f.detailing || f.oneLayer || f.twoDiameters) words.push_back("构造要求");
  return "仅按" + ListOf(words) + "筛选" + (result.symmetric ? "；对称配筋，As′ ＝ As" : "") +
         (result.capacity ? "" : "；承载力另行验算");
}

long double MaxBarSpacing(MemberKind kind, int32_t h) {
  switch (kind) {
    // GB 50010-2010 9.1.3: the bars of a slab no more than 200 mm apart when
    // h ≤ 150 mm, otherwise no more than 1.5 h and 250 mm.
    case MemberKind::Slab:
    case MemberKind::GroundSlab: return h <= 150 ? 200.0L : std::min(1.5L * h, 250.0L);
    // GB 50010-2010 9.4.4: a wall's distributed bars no more than 300 mm apart.
    case MemberKind::Wall: return 300;
    case MemberKind::Beam: break;
  }
  return 0;
}

bool StripDetailing(const BarArrangement& bars, MemberKind kind, int32_t h) {
  for (int g = 0; g < 3; ++g) {
    if (bars.spacing[g] > 0 && bars.diameter[g] < kStripMinDiameter) return false;
  }
  return bars.BarSpacing() <= MaxBarSpacing(kind, h);
}

int32_t MaxBarsOfADiameter(const CodeEdition& edition) {
  return edition.established ? kMaxBarsInGroup : kMaxSuggestedBars;
}

// GB 50010-2010 9.3.1-5: 300 mm; GB 50010-2002 10.3.1: 350 mm.
int32_t ColumnBarCentres(const CodeEdition& edition) { return edition.columnBarCentres; }

bool MeetsFilters(const BarArrangement& bars, const SuggestFilters& filters, int32_t loadCase, int32_t b,
                  int32_t h, int32_t c, int32_t centres, int32_t groupMost) {
  if (filters.twoDiameters) {
    // Groups of one diameter are consecutive: a third kind is a change at each step.
    int kinds = 0;
    for (int g = 0; g < 3; ++g) {
      if (bars.count[g] > 0 && (g == 0 || bars.diameter[g] != bars.diameter[g - 1])) ++kinds;
    }
    if (kinds > 2) return false;
  }
  const int64_t clearWidth = static_cast<int64_t>(b) - 2 * static_cast<int64_t>(c);
  const bool column = loadCase == EccentricCompression;
  if (filters.oneLayer && !(column ? FitsColumnFace(bars, clearWidth)
                                   : FitsOneLayer(bars, loadCase == AxialTension ? 2 : 1, clearWidth))) {
    return false;
  }
  if (filters.detailing && column && !ColumnCentres(bars, clearWidth, centres)) return false;
  if (filters.detailing && !MeetsDetailing(bars, loadCase, h, groupMost)) return false;
  return true;
}

int32_t AsForBars(const BarArrangement& bars, int32_t enteredAs, int32_t c) {
  const int64_t dmax = std::max({bars.diameter[0], bars.diameter[1], bars.diameter[2]});
  const int64_t centre = (2 * static_cast<int64_t>(c) + dmax + 1) / 2;  // c + dmax/2, rounded up
  return static_cast<int32_t>(std::clamp<int64_t>(std::max<int64_t>(enteredAs, centre), INT32_MIN, INT32_MAX));
}

void ApplySuggestion(FormState& state, const BarArrangement& bars) {
  ApplyArrangement(state, bars);
  const int32_t entered = StrToInt(state.Edit1);
  const int32_t as = AsForBars(bars, entered, StrToInt(state.Edit12));
  if (as != entered) state.Edit1 = std::to_string(as);
}

SuggestResult SuggestBars(const FormState& state, const SuggestFilters& filters, size_t limit) {
  // The member as the compute button sees it, read once: input reading, the
  // sketch, which also sets the missing flanges to the web width, and the
  // actions combined. Only the bar groups, As, deq, as and h0 change from
  // one arrangement to the next.
  DesignData base;
  ReadMember(state, base);
  ComputeSectionOutline(ReadSketchInputs(state, base), base);
  CombineActions(base);
  const int32_t loadCase = base.loadCase;
  const CodeEdition& edition = base.edition != nullptr ? *base.edition : EditionAt(0);

  SuggestResult result;
  result.established = edition.established;
  result.filters = filters;
  result.deflection = ChecksDeflection(base, edition);
  result.capacity = ChecksCapacity(base, edition);
  result.symmetric = base.symmetric;
  result.loadCase = loadCase;
  Best passing(limit, Lighter);
  Best closest(limit, Closer);
  bool anyPasses = false;
  NumbersOnly view;
  // A slab or a wall takes its bars by spacing; the established report knows
  // neither.
  const bool strip = clause::Strip(base.kind) && !edition.established;
  // A column's bars lie across its tension face: a bottom flange's width
  // where the section has one.
  const clause::Section section = clause::SectionOf(base);
  const int32_t face = loadCase == EccentricCompression && section.flanges.bottom ? base.bfBottom : base.b;
  std::optional<BarArrangement> first;
  const auto check = [&](const BarArrangement& a) {
    if (!first) first = a;
    ++result.candidates;
    if (strip ? filters.detailing && !StripDetailing(a, base.kind, base.h)
              : !MeetsFilters(a, filters, loadCase, face, base.h, base.c, ColumnBarCentres(edition),
                              MaxBarsOfADiameter(edition))) {
      return;
    }
    ++result.checked;
    DesignData data = base;
    SetBars(data, a, base);
    MinimumSteel minimum;
    try {
      SteelAreaAndDeq(data);
      MirrorTensionBars(data);
      minimum = MinimumSteelOf(data, loadCase);
      if (filters.minimumSteel && !minimum.Met()) return;
      if (filters.detailing && loadCase == EccentricCompression && !WithinColumnRatio(data, minimum.area)) return;
      RunCheck(data, view);
    } catch (const RunTimeError& e) {
      // An arrangement whose compute stops is no suggestion; the first
      // reason is kept for a member none of whose arrangements computes.
      if (!result.firstError) result.firstError = e.message();
      return;
    }
    if (!data.crack) return;  // a load case outside the list: no check ran
    const Suggestion s{a,
                       data.As,
                       data.asTens,
                       data.asTens != base.asTens,
                       data.crack->wMax,
                       data.crack->wLim,
                       StoreDouble(minimum.rho),
                       StoreDouble(minimum.rhoMin),
                       data.crack->verdict,
                       data.deflection,
                       data.capacity};
    if (PassesAll(s, result.deflection, result.capacity)) {
      anyPasses = true;
      passing.Offer(s);
    } else if (!anyPasses && Computed(s, result.deflection, result.capacity)) {
      closest.Offer(s);
    }
  };
  if (strip) {
    EachSpacingArrangement(check);
  } else if (edition.established) {
    EachListArrangement(check);
  } else {
    EachArrangement(kMaxSuggestedBars, filters.twoDiameters, check);
  }
  result.passing = passing.Take();
  if (!anyPasses) result.closest = closest.Take();
  // No arrangement met the filters: the first computed regardless tells a
  // member that cannot be computed (its section, its actions) from one whose
  // section takes none of the arrangements.
  if (result.checked == 0 && first) result.memberError = StopOf(base, *first);
  return result;
}

}  // namespace crackcheck
