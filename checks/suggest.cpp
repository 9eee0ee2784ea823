// SPDX-License-Identifier: MIT
#include "checks/suggest.h"

#include <algorithm>
#include <climits>
#include <string>

#include "checks/checks.h"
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

// Least steel first, then fewer bars (bars by spacing: the larger spacing),
// then smaller ωmax.
bool Lighter(const Suggestion& a, const Suggestion& b) {
  if (a.As != b.As) return a.As < b.As;
  if (a.bars.BarSpacing() != b.bars.BarSpacing()) return a.bars.BarSpacing() > b.bars.BarSpacing();
  if (a.bars.Bars() != b.bars.Bars()) return a.bars.Bars() < b.bars.Bars();
  return a.wMax < b.wMax;
}

bool Closer(const Suggestion& a, const Suggestion& b) {
  const double ra = a.wMax / a.wLim, rb = b.wMax / b.wLim;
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

// Calls `visit` with every arrangement: a set of distinct diameters, largest
// first, each with a total count split into groups of at most six, three
// groups at most.
template <class Visit>
void EachArrangement(Visit&& visit) {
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
      visit(a, 1);
      for (int j = i - 1; j >= 0; --j) {
        for (int nj = 1; nj <= 2 * kMaxBarsInGroup; ++nj) {
          clearFrom(si);
          const int sj = place(si, diameters[j], nj);
          if (sj < 0) continue;
          visit(a, 2);
          for (int k = j - 1; k >= 0 && sj < 3; --k) {
            for (int nk = 1; nk <= kMaxBarsInGroup; ++nk) {
              clearFrom(sj);
              place(sj, diameters[k], nk);
              visit(a, 3);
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

bool FitsOneLayer(const BarArrangement& a, int32_t faces, int64_t clearWidth) {
  int64_t widths = 0, bars = 0;
  int32_t largest = 0;
  for (int g = 0; g < 3; ++g) {
    widths += static_cast<int64_t>(a.count[g]) * a.diameter[g];
    bars += a.count[g];
    largest = std::max(largest, a.diameter[g]);
  }
  // Bars round the section: one of two faces holds half of them.
  widths /= faces;
  bars /= faces;
  const int64_t gaps = (bars - 1) * std::max<int32_t>(25, largest);
  return widths + gaps <= clearWidth;
}

// The position of a diameter in the bar list.
int DiameterStep(int32_t d) {
  const std::vector<int32_t>& diameters = BarDiameters();
  return static_cast<int>(std::find(diameters.begin(), diameters.end(), d) - diameters.begin());
}

bool MeetsDetailing(const BarArrangement& a, int32_t loadCase, int32_t h) {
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
  const int32_t smallest = h >= 300 ? 10 : 8;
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

}  // namespace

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

bool MeetsFilters(const BarArrangement& bars, const SuggestFilters& filters, int32_t loadCase, int32_t b,
                  int32_t h, int32_t c) {
  if (filters.twoDiameters) {
    // Groups of one diameter are consecutive: a third kind is a change at each step.
    int kinds = 0;
    for (int g = 0; g < 3; ++g) {
      if (bars.count[g] > 0 && (g == 0 || bars.diameter[g] != bars.diameter[g - 1])) ++kinds;
    }
    if (kinds > 2) return false;
  }
  if (filters.oneLayer &&
      !FitsOneLayer(bars, loadCase == AxialTension ? 2 : 1, static_cast<int64_t>(b) - 2 * static_cast<int64_t>(c))) {
    return false;
  }
  if (filters.detailing && !MeetsDetailing(bars, loadCase, h)) return false;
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
  // The member as the compute button sees it, read once: input reading and
  // the sketch, which also sets the missing flanges to the web width. Only the
  // bar groups, As, deq, as and h0 change from one arrangement to the next.
  DesignData base;
  ReadMember(state, base);
  ComputeSectionOutline(ReadSketchInputs(state, base), base);
  const int32_t loadCase = base.loadCase;

  SuggestResult result;
  result.established = base.edition != nullptr && base.edition->established;
  Best passing(limit, Lighter);
  Best closest(limit, Closer);
  bool anyPasses = false;
  NumbersOnly view;
  // A slab or a wall takes its bars by spacing; the established report knows
  // neither.
  const bool strip = clause::Strip(base.kind) && base.edition != nullptr && !base.edition->established;
  std::optional<BarArrangement> first;
  const auto check = [&](const BarArrangement& a) {
    if (!first) first = a;
    ++result.candidates;
    if (strip ? filters.detailing && !StripDetailing(a, base.kind, base.h)
              : !MeetsFilters(a, filters, loadCase, base.b, base.h, base.c)) {
      return;
    }
    ++result.checked;
    DesignData data = base;
    for (int g = 0; g < 3; ++g) {
      data.barCount[g] = a.count[g];
      data.barDiameter[g] = a.diameter[g];
      data.barSpacing[g] = a.spacing[g];
    }
    SetTensionSteelDistance(data, AsForBars(a, base.asTens, base.c));
    MinimumSteel minimum;
    try {
      SteelAreaAndDeq(data);
      minimum = MinimumSteelOf(data, loadCase);
      if (filters.minimumSteel && !minimum.Met()) return;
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
                       data.crack->verdict};
    if (Passes(s.verdict)) {
      anyPasses = true;
      passing.Offer(s);
    } else if (!anyPasses && s.verdict == Verdict::Exceeds) {
      closest.Offer(s);
    }
  };
  if (strip) {
    EachSpacingArrangement(check);
  } else {
    EachArrangement([&](const BarArrangement& a, int) { check(a); });
  }
  result.passing = passing.Take();
  if (!anyPasses) result.closest = closest.Take();
  // No arrangement met the filters: the first computed regardless tells a
  // member that cannot be computed (its section, its actions) from one whose
  // section takes none of the arrangements.
  if (result.checked == 0 && first) {
    DesignData data = base;
    for (int g = 0; g < 3; ++g) {
      data.barCount[g] = first->count[g];
      data.barDiameter[g] = first->diameter[g];
      data.barSpacing[g] = first->spacing[g];
    }
    SetTensionSteelDistance(data, AsForBars(*first, base.asTens, base.c));
    try {
      SteelAreaAndDeq(data);
      RunCheck(data, view);
    } catch (const RunTimeError& e) {
      result.memberError = e.message();
    }
  }
  return result;
}

}  // namespace crackcheck
