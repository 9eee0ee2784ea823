// SPDX-License-Identifier: MIT
// The bar search: each suggestion, entered in the bar lists and computed as
// the button computes, gives the same ωmax bit for bit and passes; nothing
// lighter that passes is left out; the filters hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "checks/suggest.h"
#include "checks/verdict.h"
#include "runtime/arith.h"
#include "report_harness.h"

namespace crackcheck::testing {
namespace {

class NumbersView : public RecordingView {
 public:
  bool WantsText() const override { return false; }
};

// The filters written out from GB 50010-2010 9.2.1, 9.3.1 and 8.5.1 as the
// search states them; returns the first rule the arrangement breaks, or "".
// `edition` is the list item: 0 and 1 GB 50010-2002 (10.3.1: a column's bars
// at most 350 mm apart), 2 and 3 GB 50010-2010 (9.3.1: 300 mm).
std::string BrokenRule(const Suggestion& s, const DesignData& d, int edition) {
  std::vector<std::pair<int32_t, int32_t>> kinds;  // diameter, count
  for (int g = 0; g < 3; ++g) {
    if (s.bars.count[g] == 0) continue;
    // The established report's lists hold six bars: a diameter of more takes
    // the next list once this one is full.
    if (edition == 0 && !kinds.empty() && kinds.back().first == s.bars.diameter[g] && s.bars.count[g - 1] == 6) {
      kinds.back().second += s.bars.count[g];
      continue;
    }
    for (const auto& [diameter, count] : kinds) {
      if (diameter == s.bars.diameter[g]) return "one diameter in two groups";
    }
    kinds.push_back({s.bars.diameter[g], s.bars.count[g]});
  }
  const int32_t n = s.bars.Bars();
  const bool column = d.loadCase == EccentricCompression;
  int64_t widths = 0;
  for (const auto& [diameter, count] : kinds) {
    if (diameter < (column ? 12 : d.h >= 300 ? 10 : 8)) return "smallest diameter";
    widths += int64_t{diameter} * count;
  }
  const int32_t dmax = kinds.front().first;
  const int faces = d.loadCase == AxialTension ? 2 : 1;
  if (column) {
    // The bars across the tension face, the bottom flange where there is one.
    const bool flange = d.sectionType == 3 || d.sectionType == 4;
    const int64_t clear = (flange ? d.bfBottom : d.b) - 2 * d.c;
    if (n < 2) return "corners";
    if ((clear - widths) / double(n - 1) < 50) return "clear spacing of a column";
    if ((clear - dmax) / double(n - 1) > (edition < 2 ? 350 : 300)) return "centres of a column";
  } else if (widths / faces + (n / faces - 1) * std::max(25, dmax) > d.b - 2 * d.c) {
    return "one layer";
  }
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
          EXPECT_EQ(BrokenRule(suggestion, d, edition), "");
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

// The member of the deflection and capacity rows: 250 × 500 (as 35, cover
// 25), C30, HRB400, Mq 120 kN·m, to the code in force.
std::vector<std::pair<std::string, std::string>> CheckedBeam(
    const std::vector<std::pair<std::string, std::string>>& more) {
  std::vector<std::pair<std::string, std::string>> in = {
      {"code", "2024"}, {"b", "250"}, {"h", "500"}, {"as", "35"}, {"cover", "25"},
      {"concrete", "C30"}, {"steel", "HRB400"}, {"mk", "120"}, {"bars1", "3Φ20"}};
  in.insert(in.end(), more.begin(), more.end());
  return in;
}

// With the deflection and the capacity on, every suggestion entered back
// gives the same f, Mu and ωmax bit for bit, and every check passes; the
// crack width alone would have taken less steel that fails them.
TEST(SuggestBars, EveryCheckThatIsOnPassesEnteredBack) {
  const FormState s = Given(CheckedBeam({{"deflection", "yes"}, {"length", "6000"}, {"capacity", "yes"}, {"md", "200"}}));
  const SuggestResult result = SuggestBars(s, {}, 20);
  ASSERT_TRUE(result.deflection);
  ASSERT_TRUE(result.capacity);
  ASSERT_EQ(result.passing.size(), 20u);
  for (const Suggestion& suggestion : result.passing) {
    SCOPED_TRACE(suggestion.bars.Text());
    FormState applied = s;
    ApplySuggestion(applied, suggestion.bars);
    DesignData d;
    RecordingView view;
    ASSERT_EQ(Press(applied, d, view), "");
    EXPECT_EQ(d.wMax, suggestion.wMax);
    EXPECT_EQ(CrackVerdictOf(d), Verdict::Ok);
    ASSERT_TRUE(d.deflection && suggestion.deflection);
    EXPECT_EQ(d.deflection->f, suggestion.deflection->f);
    EXPECT_EQ(d.deflection->verdict, Verdict::Ok);
    ASSERT_TRUE(d.capacity && suggestion.capacity);
    EXPECT_EQ(d.capacity->Mu, suggestion.capacity->Mu);
    EXPECT_EQ(d.capacity->verdict, Verdict::Ok);
    EXPECT_EQ(ConclusionOf(d).overall, Verdict::Ok);
  }
  // The lightest by the crack width alone (5Φ16, 1005 mm²) carries 150 kN·m
  // and sags 30.9 mm against l0/200 = 30 mm.
  const SuggestResult crackOnly = SuggestBars(Given(CheckedBeam({})), {}, 1);
  ASSERT_FALSE(crackOnly.passing.empty());
  EXPECT_LT(crackOnly.passing.front().As, result.passing.front().As);
  FormState lighter = s;
  ApplySuggestion(lighter, crackOnly.passing.front().bars);
  DesignData d;
  RecordingView view;
  ASSERT_EQ(Press(lighter, d, view), "");
  EXPECT_EQ(CrackVerdictOf(d), Verdict::Ok);
  EXPECT_EQ(d.deflection->verdict, Verdict::Exceeds);
  EXPECT_EQ(d.capacity->verdict, Verdict::Exceeds);
}

// Nothing lighter passes every check: the arrangements of the search's own
// enumeration that meet the filters, computed one by one by the button, the
// lightest passing the crack width, the deflection and the capacity.
TEST(SuggestBars, NothingLighterPassesEveryCheck) {
  const FormState s = Given(CheckedBeam({{"deflection", "yes"}, {"length", "6600"}, {"capacity", "yes"}, {"md", "190"}}));
  const SuggestResult result = SuggestBars(s, {}, 1);
  ASSERT_FALSE(result.passing.empty());
  const SuggestResult all = SuggestBars(s, {}, 100000);
  const auto& diameters = BarDiameters();
  int32_t lightest = -1;
  for (size_t i = 0; i < diameters.size(); ++i) {
    for (size_t j = 0; j <= i; ++j) {
      for (int ni = 2; ni <= 8; ++ni) {
        for (int nj = j == i ? 0 : 1; nj <= (j == i ? 0 : 6); ++nj) {
          BarArrangement bars;
          bars.count = {ni, nj, 0};
          bars.diameter = {diameters[i], nj ? diameters[j] : 0, 0};
          if (!MeetsFilters(bars, {}, Bending, 250, 500, 25)) continue;
          FormState t = s;
          ApplySuggestion(t, bars);
          DesignData d;
          NumbersView view;
          if (!Press(t, d, view).empty() || !(d.minimumSteel && d.minimumSteel->verdict == Verdict::Ok)) continue;
          if (CrackVerdictOf(d) != Verdict::Ok || d.deflection->verdict != Verdict::Ok || d.capacity->verdict != Verdict::Ok) {
            continue;
          }
          if (lightest < 0 || d.As < lightest) lightest = d.As;
        }
      }
    }
  }
  EXPECT_EQ(result.passing.front().As, lightest);
  EXPECT_EQ(all.passing.front().As, lightest);
}

// At the capacity's boundary, by hand: 4Φ20 (As = 1256.64 mm²) in 250 × 500,
// h0 = 465, C30, HRB400: x = 360 × 1256.64 / (14.3 × 250) = 126.54 mm, Mu =
// 360 × 1256.64 × (465 − 63.27) = 181.74 kN·m. With Md 181.7 it is listed,
// with 181.8 not.
TEST(SuggestBars, CapacityAtItsBoundary) {
  const auto listed = [](const char* md) {
    const SuggestResult r = SuggestBars(Given(CheckedBeam({{"capacity", "yes"}, {"md", md}})), {}, 100);
    for (const Suggestion& s : r.passing) {
      if (s.bars.Text() == "4Φ20") return true;
    }
    return false;
  };
  EXPECT_TRUE(listed("181.7"));
  EXPECT_FALSE(listed("181.8"));
}

// At the deflection's boundary: f = S Mq l0² / B grows with l0², flim =
// l0/200 with l0, B does not depend on l0; so an arrangement of f/flim = r at
// 6 m passes up to l0 = 6 m / r and no further.
TEST(SuggestBars, DeflectionAtItsBoundary) {
  const FormState at6 = Given(CheckedBeam({{"deflection", "yes"}, {"length", "6000"}, {"bars1", "4Φ20"}}));
  DesignData d;
  RecordingView view;
  FormState pressed = at6;
  ASSERT_EQ(Press(pressed, d, view), "");
  const double ratio = d.deflection->f / d.deflection->fLim;
  const double most = 6000 / ratio;  // the longest span 4Φ20 takes
  const auto listed = [](double length) {
    const SuggestResult r = SuggestBars(
        Given(CheckedBeam({{"deflection", "yes"}, {"length", std::to_string(length)}})), {}, 200);
    for (const Suggestion& s : r.passing) {
      if (s.bars.Text() == "4Φ20") return true;
    }
    return false;
  };
  EXPECT_TRUE(listed(std::floor(most) - 1));
  EXPECT_FALSE(listed(std::ceil(most) + 1));
}

// When nothing passes every check the closest are those nearest their
// limits, each failing one of them.
TEST(SuggestBars, ClosestWhenTheCapacityCannotBeMet) {
  const SuggestResult r = SuggestBars(Given(CheckedBeam({{"capacity", "yes"}, {"md", "900"}})), {}, 5);
  EXPECT_TRUE(r.passing.empty());
  ASSERT_EQ(r.closest.size(), 5u);
  for (size_t i = 0; i < r.closest.size(); ++i) {
    ASSERT_TRUE(r.closest[i].capacity);
    EXPECT_EQ(r.closest[i].capacity->verdict, Verdict::Exceeds);
    EXPECT_EQ(r.closest[i].verdict, Verdict::Ok);  // the crack width alone would pass
    EXPECT_EQ(OverallVerdict(r.closest[i]), Verdict::Exceeds);
    EXPECT_GT(GoverningRatio(r.closest[i]), 1.0);
    if (i > 0) {
      EXPECT_LE(GoverningRatio(r.closest[i - 1]), GoverningRatio(r.closest[i]));
    }
  }
}

// Moments combined from actions are the search's as the compute's: the
// suggestions of MGk 80 + MQk 40 (office, ψq 0.5, Mq 100) are those of Mq
// 100 typed.
TEST(SuggestBars, ActionsCombinedAsTheComputeCombinesThem) {
  const SuggestResult combined =
      SuggestBars(Given(CheckedBeam({{"mgk", "80"}, {"mqk", "40"}, {"use", "office"}})), {}, 5);
  const SuggestResult typed = SuggestBars(Given(CheckedBeam({{"mk", "100"}})), {}, 5);
  ASSERT_EQ(combined.passing.size(), 5u);
  ASSERT_EQ(typed.passing.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(combined.passing[i].bars.Text(), typed.passing[i].bars.Text());
    EXPECT_EQ(combined.passing[i].wMax, typed.passing[i].wMax);
  }
}

// One diameter is one group: a wide beam takes 10Φ14 as one group, entered
// back as the typed group "10Φ14"; the established report's groups keep to
// its lists' six, a diameter of more filling them in turn (6Φ14 + 4Φ14).
TEST(SuggestBars, OneDiameterOneGroup) {
  for (const char* code : {"2024", "2002"}) {
    SCOPED_TRACE(code);
    const FormState s = Given({{"code", code}, {"b", "600"}, {"h", "500"}, {"mk", "260"}, {"bars1", "3Φ20"}});
    const SuggestResult r = SuggestBars(s, {}, 40);
    ASSERT_FALSE(r.passing.empty());
    bool many = false;
    for (const Suggestion& suggestion : r.passing) {
      SCOPED_TRACE(suggestion.bars.Text());
      for (int g = 0; g < 3; ++g) {
        for (int e = 0; e < g; ++e) {
          if (suggestion.bars.count[g] && suggestion.bars.count[e] &&
              suggestion.bars.diameter[g] == suggestion.bars.diameter[e]) {
            EXPECT_EQ(std::string(code), "2002");
            EXPECT_EQ(suggestion.bars.count[g - 1], 6);
          }
        }
        EXPECT_LE(suggestion.bars.count[g], std::string(code) == "2002" ? 6 : 18);
        many = many || suggestion.bars.count[g] > 6;
      }
      FormState applied = s;
      ApplySuggestion(applied, suggestion.bars);
      DesignData d;
      RecordingView view;
      ASSERT_EQ(Press(applied, d, view), "");
      EXPECT_EQ(d.wMax, suggestion.wMax);
      EXPECT_EQ(d.As, suggestion.As);
    }
    EXPECT_EQ(many, std::string(code) == "2024");
  }
  // Every arrangement, by hand: 14 single diameters and 91 pairs, one group
  // each, at most 18 bars (14 × 18 + 91 × 153 = 14175), and 364 triples of
  // 1 to 6 bars each (364 × 216 = 78624). The established report's three
  // lists: a diameter of 1 to 18 bars (252), pairs of 1 to 6 with 1 to 12 and
  // of 7 to 12 with 1 to 6 (91 × 108 = 9828) and the triples: 88704.
  const FormState clause = Given({{"code", "2010"}, {"mk", "150"}, {"bars1", "3Φ20"}});
  EXPECT_EQ(SuggestBars(clause, {}, 1).candidates, 14175);
  EXPECT_EQ(SuggestBars(clause, SuggestFilters::None(), 1).candidates, 14175 + 78624);
  const FormState established = Given({{"code", "2002"}, {"mk", "150"}, {"bars1", "3Φ20"}});
  EXPECT_EQ(SuggestBars(established, SuggestFilters::None(), 1).candidates, 88704);
}

// A slab's suggestions are at the spacings drawings use.
TEST(SuggestBars, SlabSpacingsFromTheDrawnSet) {
  const std::set<int32_t> drawn = {100, 120, 125, 130, 140, 150, 160, 180, 200, 220, 250, 300};
  for (const char* mk : {"6", "13.239", "30"}) {
    const SuggestResult r = SuggestBars(
        Given({{"code", "2024"}, {"kind", "slab"}, {"h", "120"}, {"mk", mk}, {"cover", "15"}, {"as", "20"},
               {"bars1", "Φ10@150"}}),
        {}, 30);
    ASSERT_FALSE(r.passing.empty()) << mk;
    for (const Suggestion& s : r.passing) {
      EXPECT_EQ(drawn.count(s.bars.BarSpacing()), 1u) << s.bars.Text();
    }
  }
}

// A column of symmetric bars: as′ follows as (a Φ25 raises both to 30 + 12.5
// → 43 mm), each suggestion entered back computes to itself, and all the
// bars, 2 As, stay within 5 % of the section (9.3.1-1): on 250 × 250 (A =
// 62500 mm²) As ≤ 1562.5 mm², where one side alone may take up to 3125.
TEST(SuggestBars, SymmetricColumnBars) {
  const std::vector<std::pair<std::string, std::string>> column = {
      {"code", "2010"}, {"load-case", "eccentric-compression"}, {"b", "250"}, {"h", "250"}, {"cover", "30"},
      {"as", "35"}, {"as-comp", "35"}, {"mk", "30"}, {"nk", "150"}, {"length", "3000"}, {"concrete", "C30"},
      {"steel", "HRB400"}, {"bars1", "3Φ20"}};
  auto symmetric = column;
  symmetric.push_back({"symmetric", "yes"});
  const SuggestResult one = SuggestBars(Given(column), {}, 1000);
  const SuggestResult both = SuggestBars(Given(symmetric), {}, 1000);
  ASSERT_FALSE(both.passing.empty());
  EXPECT_TRUE(both.symmetric);
  EXPECT_EQ(SuggestionBasis(both), "仅按裂缝宽度、最小配筋率与构造要求筛选；对称配筋，As′ ＝ As；承载力另行验算");
  int32_t most = 0, mostOne = 0;
  for (const Suggestion& s : one.passing) mostOne = std::max(mostOne, s.As);
  bool raised = false;
  for (const Suggestion& suggestion : both.passing) {
    SCOPED_TRACE(suggestion.bars.Text());
    most = std::max(most, suggestion.As);
    FormState applied = Given(symmetric);
    ApplySuggestion(applied, suggestion.bars);
    DesignData d;
    RecordingView view;
    ASSERT_EQ(Press(applied, d, view), "");
    EXPECT_EQ(d.asComp, d.asTens);
    EXPECT_EQ(d.capacityInputs.asCompArea, StoreDouble(d.steelArea));
    EXPECT_EQ(d.wMax, suggestion.wMax);
    raised = raised || d.asComp == 43;
  }
  // The window's words of the refusals.
  EXPECT_EQ(WindowText(Message(MessageId::SymmetricNotInCompression, {"bending", "受弯构件"}), false),
            "对称配筋只用于偏心受压构件，受弯构件不取");
  EXPECT_EQ(WindowText(Message(MessageId::SymmetricNotInEdition, {"2002", "GB 50010-2002 原报告"}), false),
            "“GB 50010-2002 原报告”不取对称配筋，请选用按条文的规范");
  EXPECT_LE(most, 1562);
  EXPECT_GT(mostOne, 1563);
  EXPECT_LE(mostOne, 3125);
  EXPECT_TRUE(raised);
}

// A column whose capacity decides (γ0 N against Nu, 6.2.17): every suggestion
// entered back carries Nd with Nu to the bit, symmetric bars or not; without
// compression bars the lightest by the crack width alone does not, and with
// symmetric bars (As′ = As in 6.2.17) it does.
TEST(SuggestBars, ColumnCapacityEnteredBack) {
  const std::vector<std::pair<std::string, std::string>> column = {
      {"code", "2024"}, {"load-case", "eccentric-compression"}, {"b", "400"}, {"h", "600"}, {"cover", "30"},
      {"as", "40"}, {"as-comp", "40"}, {"mk", "200"}, {"nk", "600"}, {"length", "4000"}, {"concrete", "C30"},
      {"steel", "HRB400"}, {"bars1", "4Φ20"}, {"capacity", "yes"}, {"md", "300"}, {"nd", "1200"}};
  for (const char* symmetric : {"no", "yes"}) {
    SCOPED_TRACE(symmetric);
    auto inputs = column;
    inputs.push_back({"symmetric", symmetric});
    const FormState s = Given(inputs);
    const SuggestResult result = SuggestBars(s, {}, 10);
    ASSERT_TRUE(result.capacity);
    ASSERT_FALSE(result.passing.empty());
    for (const Suggestion& suggestion : result.passing) {
      SCOPED_TRACE(suggestion.bars.Text());
      FormState applied = s;
      ApplySuggestion(applied, suggestion.bars);
      DesignData d;
      RecordingView view;
      ASSERT_EQ(Press(applied, d, view), "");
      ASSERT_TRUE(d.capacity && suggestion.capacity);
      EXPECT_TRUE(AxialCapacity(*d.capacity));
      EXPECT_EQ(d.capacity->Nu, suggestion.capacity->Nu);
      EXPECT_EQ(d.capacity->verdict, Verdict::Ok);
      EXPECT_LE(CapacityRatio(*suggestion.capacity), 1.0);
    }
    auto crackOnly = inputs;
    crackOnly.push_back({"capacity", "no"});
    const SuggestResult lighter = SuggestBars(Given(crackOnly), {}, 1);
    ASSERT_FALSE(lighter.passing.empty());
    if (std::string(symmetric) == "no") {
      EXPECT_LT(lighter.passing.front().As, result.passing.front().As);
    } else {
      EXPECT_EQ(lighter.passing.front().As, result.passing.front().As);
    }
  }
}

}  // namespace
}  // namespace crackcheck::testing
