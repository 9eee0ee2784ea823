// SPDX-License-Identifier: MIT
// The bar search: each suggestion, entered in the bar lists and computed as
// the button computes, gives the same ωmax bit for bit and passes; nothing
// lighter that passes is left out; the filters hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "checks/suggest.h"
#include "report_harness.h"

namespace crackcheck::testing {
namespace {

class NumbersView : public RecordingView {
 public:
  bool WantsText() const override { return false; }
};

// The filters written out from GB 50010-2010 9.2.1 and 8.5.1 as the search
// states them; returns the first rule the arrangement breaks, or "".
std::string BrokenRule(const Suggestion& s, const DesignData& d) {
  std::vector<std::pair<int32_t, int32_t>> kinds;  // diameter, count
  for (int g = 0; g < 3; ++g) {
    if (s.bars.count[g] == 0) continue;
    if (!kinds.empty() && kinds.back().first == s.bars.diameter[g]) {
      kinds.back().second += s.bars.count[g];
    } else {
      kinds.push_back({s.bars.diameter[g], s.bars.count[g]});
    }
  }
  const int32_t n = s.bars.Bars();
  int64_t widths = 0;
  for (const auto& [diameter, count] : kinds) {
    if (diameter < (d.h >= 300 ? 10 : 8)) return "smallest diameter";
    widths += int64_t{diameter} * count;
  }
  const int32_t dmax = kinds.front().first;
  const int faces = d.loadCase == AxialTension ? 2 : 1;
  if (widths / faces + (n / faces - 1) * std::max(25, dmax) > d.b - 2 * d.c) return "one layer";
  if (kinds.size() > 2) return "two diameters";
  if (d.loadCase == AxialTension) {
    if (kinds.size() != 1 || n < 4 || n % 2 != 0) return "bars round the section";
  } else {
    if (kinds.front().second < 2) return "corners";
    const auto& list = BarDiameters();
    const auto step = [&list](int32_t diameter) { return std::find(list.begin(), list.end(), diameter) - list.begin(); };
    if (kinds.size() == 2 && step(kinds[0].first) - step(kinds[1].first) > 2) return "close diameters";
    if (n % 2 == 0 && kinds.size() == 2 && kinds[0].second % 2 != 0) return "symmetry";
  }
  if (!(s.rho >= s.rhoMin) || s.rhoMin < 0.002) return "minimum steel";
  return "";
}

TEST(SuggestBars, EverySuggestionMeetsTheFiltersAndComputesToItself) {
  for (int edition = 0; edition < 3; ++edition) {
    for (int loadCase = 0; loadCase < 4; ++loadCase) {
      for (int section = 0; section < 4; ++section) {
        SCOPED_TRACE("edition " + std::to_string(edition) + ", load case " + std::to_string(loadCase) +
                     ", section " + std::to_string(section));
        FormState s = Member(loadCase);
        s.ComboBoxCode = edition;
        s.ComboBox4 = section;
        s.Edit1 = "30", s.Edit12 = "28";
        s.Edit2 = "300", s.Edit3 = "600", s.Edit8 = "120", s.Edit11 = "200", s.Edit13 = "9000";
        const SuggestResult result = SuggestBars(s, {}, 10);
        ASSERT_FALSE(result.passing.empty());
        for (size_t i = 0; i < result.passing.size(); ++i) {
          const Suggestion& suggestion = result.passing[i];
          SCOPED_TRACE(suggestion.bars.Text());
          FormState applied = s;
          ApplySuggestion(applied, suggestion.bars);
          // as = max(30, 28 + dmax/2), whole millimetres rounded up.
          const int32_t dmax = suggestion.bars.diameter[0];
          EXPECT_EQ(applied.Edit1, std::to_string(std::max(30, 28 + (dmax + 1) / 2)));
          EXPECT_EQ(suggestion.as, std::stoi(applied.Edit1));
          EXPECT_EQ(suggestion.asRaised, suggestion.as != 30);
          DesignData d;
          RecordingView view;
          ASSERT_EQ(Press(applied, d, view), "");
          EXPECT_EQ(d.As, suggestion.As);
          EXPECT_EQ(d.wMax, suggestion.wMax);
          EXPECT_EQ(CrackVerdictOf(d), suggestion.verdict);
          EXPECT_TRUE(CrackVerdictOf(d) == Verdict::Ok || CrackVerdictOf(d) == Verdict::Exempt);
          EXPECT_EQ(BrokenRule(suggestion, d), "");
          if (edition > 0) {  // the clause sheets print the same check
            ASSERT_TRUE(d.minimumSteel);
            EXPECT_EQ(d.minimumSteel->rho, suggestion.rho);
            EXPECT_EQ(d.minimumSteel->rhoMin, suggestion.rhoMin);
          }
          if (i > 0) {
            EXPECT_LE(result.passing[i - 1].As, suggestion.As);
          }
        }
      }
    }
  }
}

// Independently of the search: every choice of the three bar lists (as a set:
// items in list order, empty lists last), with as = max(as, c + dmax/2),
// computed by the button, filtered by the one-layer and two-diameter rules
// written out here; the lightest that passes must be the first suggestion's
// steel. (tests/suggest_reference/ holds the brute force of every filter.)
TEST(SuggestBars, NothingLighterIsLeftOut) {
  FormState s = Member(0);
  s.ComboBoxCode = 2;
  s.Edit2 = "220", s.Edit3 = "450", s.Edit8 = "95", s.ComboBox5 = 1;
  const SuggestResult result = SuggestBars(s, {true, true, false, false}, 3);
  ASSERT_FALSE(result.passing.empty());

  const auto& items = BarGroupItems();
  const int n = static_cast<int>(items.size());
  int32_t lightest = -1;
  int lightestBars = 0;
  for (int i = 1; i < n; ++i) {
    std::vector<int> seconds = {0};
    for (int j = i; j < n; ++j) seconds.push_back(j);
    for (const int j : seconds) {
      std::vector<int> thirds = {0};
      for (int k = j; j > 0 && k < n; ++k) thirds.push_back(k);
      for (const int k : thirds) {
        FormState t = s;
        SelectBarItem(t, 0, i), SelectBarItem(t, 1, j), SelectBarItem(t, 2, k);
        int32_t largest = 0;
        for (const std::string& item : t.barItemText) {
          if (!item.empty()) largest = std::max(largest, std::stoi(item.substr(item.find("Φ") + 2)));
        }
        t.Edit1 = std::to_string(std::max(35, 25 + (largest + 1) / 2));
        DesignData d;
        NumbersView view;
        if (!Press(t, d, view).empty() || CrackVerdictOf(d) != Verdict::Ok) continue;
        std::set<int32_t> diameters;
        int64_t widths = 0, bars = 0;
        int32_t dmax = 0;
        for (int g = 0; g < 3; ++g) {
          if (d.barCount[g] == 0) continue;
          diameters.insert(d.barDiameter[g]);
          widths += int64_t{d.barCount[g]} * d.barDiameter[g];
          bars += d.barCount[g];
          dmax = std::max(dmax, d.barDiameter[g]);
        }
        if (diameters.size() > 2) continue;
        if (widths + (bars - 1) * std::max<int64_t>(25, dmax) > 220 - 2 * 25) continue;
        if (lightest < 0 || d.As < lightest || (d.As == lightest && bars < lightestBars)) {
          lightest = d.As;
          lightestBars = static_cast<int>(bars);
        }
      }
    }
  }
  EXPECT_EQ(result.passing.front().As, lightest);
  EXPECT_EQ(result.passing.front().bars.Bars(), lightestBars);
}

TEST(SuggestBars, FiltersAndMembersThatCannotPass) {
  // A 160 mm web with 25 mm covers leaves 110 mm: three Φ20 need 3·20 + 2·25 = 110.
  FormState s = Member(0);
  s.ComboBoxCode = 2;
  s.Edit2 = "160", s.Edit8 = "40";
  const SuggestResult narrow = SuggestBars(s, {}, 50);
  ASSERT_FALSE(narrow.passing.empty());
  for (const Suggestion& suggestion : narrow.passing) {
    int64_t widths = 0;
    int32_t dmax = 0;
    std::set<int32_t> diameters;
    for (int g = 0; g < 3; ++g) {
      widths += int64_t{suggestion.bars.count[g]} * suggestion.bars.diameter[g];
      dmax = std::max(dmax, suggestion.bars.diameter[g]);
      if (suggestion.bars.count[g]) diameters.insert(suggestion.bars.diameter[g]);
    }
    EXPECT_LE(widths + (suggestion.bars.Bars() - 1) * std::max(25, dmax), 110) << suggestion.bars.Text();
    EXPECT_LE(diameters.size(), 2u) << suggestion.bars.Text();
    // Groups list the largest diameter first.
    EXPECT_GE(suggestion.bars.diameter[0], suggestion.bars.diameter[1]);
  }
  const SuggestResult all = SuggestBars(s, SuggestFilters::None(), 50);
  EXPECT_EQ(all.checked, all.candidates);
  EXPECT_LT(narrow.checked, all.checked);
  EXPECT_LE(all.passing.front().As, narrow.passing.front().As);

  // No arrangement carries 900 kN·m on a 200 × 400 beam within 0.20 mm.
  FormState hopeless = Member(0);
  hopeless.Edit8 = "900", hopeless.ComboBoxEnvironment = 2;
  const SuggestResult none = SuggestBars(hopeless, {}, 5);
  EXPECT_TRUE(none.passing.empty());
  ASSERT_EQ(none.closest.size(), 5u);
  for (size_t i = 1; i < none.closest.size(); ++i) {
    EXPECT_LE(none.closest[i - 1].wMax / none.closest[i - 1].wLim, none.closest[i].wMax / none.closest[i].wLim);
  }

  // A field that is not a number stops before the search.
  FormState bad = Member(0);
  bad.Edit3 = "4o0";
  EXPECT_THROW(SuggestBars(bad, {}, 5), RunTimeError);
}

// Arrangements no engineer builds, from members that used to list them: single
// bars, bars under Φ10 in a beam of h ≥ 300, a corner of the smaller bar,
// diameters far apart, an even layout that is not symmetric.
TEST(SuggestBars, UnbuildableArrangementsAreNotListed) {
  struct Row {
    const char* b;
    const char* h;
    const char* mk;
    std::vector<std::string> absent;
  };
  const Row rows[] = {
      {"200", "500", "20", {"2Φ8 + 1Φ6", "1Φ16", "2Φ8", "3Φ8"}},
      {"250", "500", "150", {"4Φ20 + 1Φ6", "1Φ25 + 4Φ16", "2Φ25 + 3Φ12", "3Φ25 + 1Φ20"}},
      {"200", "250", "15", {"1Φ14", "2Φ6", "2Φ6 + 1Φ8"}},
  };
  for (const Row& row : rows) {
    for (int edition = 0; edition < 3; ++edition) {
      SCOPED_TRACE(std::string(row.b) + " × " + row.h + ", M " + row.mk + ", edition " + std::to_string(edition));
      FormState s = Member(0);
      s.ComboBoxCode = edition;
      s.Edit2 = row.b, s.Edit3 = row.h, s.Edit8 = row.mk;
      const SuggestResult result = SuggestBars(s, {}, 40);
      ASSERT_FALSE(result.passing.empty());
      const int32_t smallest = std::stoi(row.h) >= 300 ? 10 : 8;
      for (const Suggestion& suggestion : result.passing) {
        const std::string text = suggestion.bars.Text();
        EXPECT_GE(suggestion.bars.Bars(), 2) << text;
        for (int g = 0; g < 3; ++g) {
          if (suggestion.bars.count[g]) {
            EXPECT_GE(suggestion.bars.diameter[g], smallest) << text;
          }
        }
        EXPECT_EQ(std::find(row.absent.begin(), row.absent.end(), text), row.absent.end()) << text;
      }
    }
  }
}

// as follows the bars: with cover 30, Φ32 puts the bars' centre 46 mm from
// the edge, not at the 35 entered, and the arrangement is computed so.
TEST(SuggestBars, AsFollowsTheLargestBar) {
  FormState s = Member(0);
  s.ComboBoxCode = 2;
  s.Edit2 = "250", s.Edit3 = "500", s.Edit8 = "150", s.Edit12 = "30", s.ComboBox2 = 3, s.ComboBox5 = 1;
  const SuggestResult all = SuggestBars(s, SuggestFilters::None(), 2000);
  BarArrangement bars;
  bars.count = {1, 2, 0};
  bars.diameter = {32, 20, 0};
  const auto found = std::find_if(all.passing.begin(), all.passing.end(), [&](const Suggestion& x) {
    return x.bars.count == bars.count && x.bars.diameter == bars.diameter;
  });
  ASSERT_EQ(found, all.passing.end()) << "1Φ32 + 2Φ20 exceeds 0.30 mm with as = 46";
  struct Case {
    const char* as;
    int32_t used;
  };
  for (const Case& c : {Case{"35", 46}, Case{"46", 46}, Case{"50", 50}}) {
    SCOPED_TRACE(c.as);
    FormState entered = s;
    entered.Edit1 = c.as;
    ApplySuggestion(entered, bars);
    EXPECT_EQ(entered.Edit1, std::to_string(c.used));
    EXPECT_EQ(AsForBars(bars, std::stoi(c.as), 30), c.used);
  }
  // c + dmax/2 rounds up for Φ25: 30 + 12.5 is 43.
  BarArrangement odd;
  odd.count = {2, 0, 0};
  odd.diameter = {25, 0, 0};
  EXPECT_EQ(AsForBars(odd, 35, 30), 43);

  FormState entered = s;
  ApplySuggestion(entered, bars);
  DesignData d, kept;
  RecordingView view;
  ASSERT_EQ(Press(entered, d, view), "");
  FormState old = s;
  ApplyArrangement(old, bars);
  ASSERT_EQ(Press(old, kept, view), "");
  EXPECT_EQ(d.h0, 500 - 46);
  EXPECT_GT(d.wMax, kept.wMax);  // a smaller h0, a larger crack
}

// ρ ≥ ρmin: a small moment is met by less steel than 0.20 % of the section.
TEST(SuggestBars, NothingBelowTheMinimumRatio) {
  struct Row {
    int edition, loadCase, section;
    double area;  // A of the ratio
  };
  // 200 × 500 and a 600 × 100 upper flange: bending leaves the compression
  // flange out, axial tension takes the whole section and half of As.
  for (const Row& row : {Row{2, 0, 0, 100000}, Row{1, 0, 1, 100000}, Row{0, 0, 0, 100000}, Row{2, 2, 1, 140000}}) {
    SCOPED_TRACE(std::to_string(row.edition) + "/" + std::to_string(row.loadCase) + "/" + std::to_string(row.section));
    FormState s = Member(row.loadCase);
    s.ComboBoxCode = row.edition;
    s.ComboBox4 = row.section;
    s.Edit2 = "200", s.Edit3 = "500", s.Edit4 = "600", s.Edit5 = "100", s.Edit8 = "5", s.Edit11 = "5";
    const SuggestResult result = SuggestBars(s, {}, 5);
    const SuggestResult without = SuggestBars(s, {true, true, true, false}, 5);
    ASSERT_FALSE(result.passing.empty());
    ASSERT_FALSE(without.passing.empty());
    const double half = row.loadCase == 2 ? 0.5 : 1.0;
    // C20 and HRB335: 45 × 1.10/300 = 0.165 % < 0.20 %.
    EXPECT_GE(half * result.passing.front().As, 0.002 * row.area);
    EXPECT_LT(half * without.passing.front().As, 0.002 * row.area);
    EXPECT_DOUBLE_EQ(result.passing.front().rhoMin, 0.002);
    // ρ takes the area unrounded (Σ n π d²/4), which As shows to whole mm².
    EXPECT_NEAR(result.passing.front().rho * row.area / half, result.passing.front().As, 0.5);
    EXPECT_NE(result.passing.front().rho * row.area / half, result.passing.front().As);
  }
}

}  // namespace
}  // namespace crackcheck::testing
