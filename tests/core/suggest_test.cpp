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

TEST(SuggestBars, EverySuggestionComputesToItselfAndPasses) {
  for (int edition = 0; edition < 3; ++edition) {
    for (int loadCase = 0; loadCase < 4; ++loadCase) {
      SCOPED_TRACE("edition " + std::to_string(edition) + ", load case " + std::to_string(loadCase));
      FormState s = Member(loadCase);
      s.ComboBoxCode = edition;
      s.ComboBox4 = loadCase % 2 ? 3 : 1;  // I and T sections
      s.Edit2 = "300", s.Edit3 = "600", s.Edit8 = "120", s.Edit11 = "200", s.Edit13 = "9000";
      const SuggestResult result = SuggestBars(s, {}, 10);
      ASSERT_FALSE(result.passing.empty());
      for (size_t i = 0; i < result.passing.size(); ++i) {
        const Suggestion& suggestion = result.passing[i];
        FormState applied = s;
        ApplyArrangement(applied, suggestion.bars);
        DesignData d;
        RecordingView view;
        ASSERT_EQ(Press(applied, d, view), "") << suggestion.bars.Text();
        EXPECT_EQ(d.As, suggestion.As);
        EXPECT_EQ(d.wMax, suggestion.wMax) << suggestion.bars.Text();
        EXPECT_EQ(d.verdict, suggestion.verdict);
        EXPECT_TRUE(d.verdict == Verdict::Ok || d.verdict == Verdict::Exempt);
        if (i > 0) EXPECT_LE(result.passing[i - 1].As, suggestion.As);
      }
    }
  }
}

// Independently of the search: every choice of the three bar lists (as a set:
// items in list order, empty lists last), computed by the button, filtered by the same two rules written out
// here; the lightest that passes must be the first suggestion's steel.
TEST(SuggestBars, NothingLighterIsLeftOut) {
  FormState s = Member(0);
  s.ComboBoxCode = 2;
  s.Edit2 = "220", s.Edit3 = "450", s.Edit8 = "95", s.ComboBox5 = 1;
  const SuggestResult result = SuggestBars(s, {}, 3);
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
        DesignData d;
        NumbersView view;
        if (!Press(t, d, view).empty() || d.verdict != Verdict::Ok) continue;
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
  const SuggestResult all = SuggestBars(s, {false, false}, 50);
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

}  // namespace
}  // namespace crackcheck::testing
