// SPDX-License-Identifier: MIT
#include "checks/suggest.h"

#include <algorithm>

#include "checks/checks.h"
#include "design/form_items.h"
#include "design/read_input.h"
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

// Least steel first, then fewer bars, then smaller ωmax.
bool Lighter(const Suggestion& a, const Suggestion& b) {
  if (a.As != b.As) return a.As < b.As;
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

bool FitsOneLayer(const BarArrangement& a, int64_t clearWidth) {
  int64_t widths = 0;
  int32_t largest = 0;
  for (int g = 0; g < 3; ++g) {
    widths += static_cast<int64_t>(a.count[g]) * a.diameter[g];
    largest = std::max(largest, a.diameter[g]);
  }
  const int64_t gaps = static_cast<int64_t>(a.Bars() - 1) * std::max<int32_t>(25, largest);
  return widths + gaps <= clearWidth;
}

}  // namespace

SuggestResult SuggestBars(const FormState& state, const SuggestFilters& filters, size_t limit) {
  // The member as the compute button sees it, read once: input reading and
  // the sketch, which also sets the missing flanges to the web width. Only the
  // bar groups, As and deq change from one arrangement to the next.
  DesignData base;
  ReadMember(state, base);
  ComputeSectionOutline(ReadSketchInputs(state, base), base);
  const int64_t clearWidth = static_cast<int64_t>(base.b) - 2 * static_cast<int64_t>(base.c);

  SuggestResult result;
  Best passing(limit, Lighter);
  Best closest(limit, Closer);
  bool anyPasses = false;
  NumbersOnly view;
  EachArrangement([&](const BarArrangement& a, int diameters) {
    ++result.candidates;
    if (filters.twoDiameters && diameters > 2) return;
    if (filters.oneLayer && !FitsOneLayer(a, clearWidth)) return;
    ++result.checked;
    DesignData data = base;
    for (int g = 0; g < 3; ++g) {
      data.barCount[g] = a.count[g];
      data.barDiameter[g] = a.diameter[g];
    }
    try {
      SteelAreaAndDeq(data);
      RunCheck(data, view);
    } catch (const RunTimeError&) {
      return;  // an arrangement whose compute stops is no suggestion
    }
    const Suggestion s{a, data.As, data.wMax, data.wLim, data.verdict};
    if (Passes(s.verdict)) {
      anyPasses = true;
      passing.Offer(s);
    } else if (!anyPasses && s.verdict == Verdict::Exceeds) {
      closest.Offer(s);
    }
  });
  result.passing = passing.Take();
  if (!anyPasses) result.closest = closest.Take();
  return result;
}

}  // namespace crackcheck
