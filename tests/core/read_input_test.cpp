// SPDX-License-Identifier: MIT
#include "design/read_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "design/code_edition.h"
#include "design/design_data.h"
#include "design/form_items.h"
#include "design/form_state.h"
#include "design/inputs.h"
#include "runtime/runtime_error.h"
#include "error_of.h"

namespace crackcheck {
namespace {

// Selects the item with this text ("" or such as "3Φ20") in bar group `group`.
void Bars(FormState& state, int group, const std::string& text) {
  const auto& items = BarGroupItems();
  const auto it = std::find(items.begin(), items.end(), text);
  ASSERT_NE(it, items.end()) << text;
  SelectBarItem(state, group, static_cast<int>(it - items.begin()));
}

FormState WithBars(const std::string& g1, const std::string& g2 = "", const std::string& g3 = "") {
  FormState state;
  Bars(state, 0, g1);
  Bars(state, 1, g2);
  Bars(state, 2, g3);
  return state;
}

TEST(ReadInputTest, WindowDefaultsWith3Phi20) {
  FormState state = WithBars("3Φ20");
  DesignData data;
  ReadInput(state, data);

  EXPECT_EQ(data.b, 200);
  EXPECT_EQ(data.h, 400);
  EXPECT_EQ(data.bfTop, 1000);
  EXPECT_EQ(data.hfTop, 100);
  EXPECT_EQ(data.bfBottom, 1000);
  EXPECT_EQ(data.hfBottom, 100);
  EXPECT_EQ(data.loadCase, Bending);
  EXPECT_EQ(data.memberId, "L1");
  EXPECT_EQ(data.ftk, 1.54);
  EXPECT_EQ(data.Es, 200000.0);
  EXPECT_EQ(data.asTens, 35);
  EXPECT_EQ(data.asComp, 35);
  EXPECT_EQ(data.h0, 365);
  EXPECT_EQ(data.sectionType, Rectangular);
  EXPECT_EQ(data.c, 25);
  EXPECT_EQ(data.Mk, 90.0);
  EXPECT_EQ(data.Nk, 90.0);
  EXPECT_EQ(data.nu, 0.7);
  EXPECT_EQ(std::vector<int32_t>(data.barCount, data.barCount + 3), (std::vector<int32_t>{3, 0, 0}));
  EXPECT_EQ(std::vector<int32_t>(data.barDiameter, data.barDiameter + 3), (std::vector<int32_t>{20, 0, 0}));
  EXPECT_EQ(data.As, 942);
  EXPECT_EQ(state.Edit9, "942");
  // 1200 / (60 × 0.7): q rounds to 42 when stored, and 1200 / 42 to this double.
  EXPECT_EQ(data.deq, 28.571428571428573);
  // Fields that only the checks write stay untouched.
  EXPECT_EQ(data.wMax, 0.0);
  EXPECT_EQ(data.alphaCr, 0.0);
}

// As and deq by the bar groups. The sums are formed in extended precision with
// the running sum stored as a double after each group, which decides the halves.
TEST(ReadInputTest, SteelAreaAndEquivalentDiameter) {
  const struct {
    const char* g1;
    const char* g2;
    const char* g3;
    int surface;
    int32_t As;
    double deq;
  } cases[] = {
      {"3Φ20", "", "", 1, 942, 20.0},                               // ribbed: υ 1.0
      {"2Φ20", "2Φ16", "", 0, 1030, 26.03174603174603},             // 1312 / 50.4, sum 1029.92
      {"1Φ10", "", "", 0, 78, 14.285714285714286},                  // 78.5
      {"3Φ10", "", "", 0, 236, 14.285714285714286},                 // 235.5
      {"5Φ10", "", "", 0, 392, 14.285714285714286},                 // 392.5
      {"4Φ25", "", "", 0, 1962, 35.714285714285715},                // 1962.5
      {"2Φ18", "3Φ22", "", 0, 1648, 29.411764705882355},            // 1648.5
      {"1Φ14", "1Φ28", "5Φ8", 0, 1021, 22.64808362369338},          // just above 1020.5
      {"5Φ8", "1Φ14", "1Φ28", 0, 1020, 22.64808362369338},          // exactly 1020.5
      {"1Φ16", "1Φ10", "1Φ12", 0, 393, 18.79699248120301},          // just above 392.5
      {"", "6Φ40", "", 0, 7536, 57.142857142857146},                // group 2 alone
      {"6Φ40", "6Φ40", "6Φ40", 0, 22608, 57.142857142857146},       // the largest area
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.g1) + " " + c.g2 + " " + c.g3);
    FormState state = WithBars(c.g1, c.g2, c.g3);
    state.ComboBox5 = c.surface;
    DesignData data;
    ReadInput(state, data);
    EXPECT_EQ(data.As, c.As);
    EXPECT_EQ(state.Edit9, std::to_string(c.As));
    EXPECT_EQ(data.deq, c.deq);
  }
}

TEST(ReadInputTest, BarItemsAreCutIntoCountAndDiameter) {
  FormState state = WithBars("6Φ8", "1Φ40", "4Φ25");
  DesignData data;
  ReadInput(state, data);
  EXPECT_EQ(std::vector<int32_t>(data.barCount, data.barCount + 3), (std::vector<int32_t>{6, 1, 4}));
  EXPECT_EQ(std::vector<int32_t>(data.barDiameter, data.barDiameter + 3), (std::vector<int32_t>{8, 40, 25}));
}

TEST(ReadInputTest, NoBarsLeavesDeqAndShowsZero) {
  FormState state = WithBars("");
  DesignData data;
  data.deq = 12.5;
  ReadInput(state, data);
  EXPECT_EQ(data.As, 0);
  EXPECT_EQ(state.Edit9, "0");
  EXPECT_EQ(data.deq, 12.5);
}

TEST(ReadInputTest, GroupSetBackToEmptyHoldsNoBars) {
  FormState state = WithBars("2Φ20", "2Φ16");
  DesignData data;
  ReadInput(state, data);
  ASSERT_EQ(data.As, 1030);

  Bars(state, 1, "");
  ReadInput(state, data);
  EXPECT_EQ(data.barCount[1], 0);
  EXPECT_EQ(data.barDiameter[1], 0);
  EXPECT_EQ(data.As, 628);
  EXPECT_EQ(state.Edit9, "628");
  EXPECT_EQ(data.deq, 28.571428571428573);  // 800 / 28
}

TEST(ReadInputTest, MaterialTables) {
  const struct {
    int concrete;
    int steel;
    double ftk;
    double Es;
  } cases[] = {
      {0, 0, 1.27, 210000.0},  // C15, HPB235
      {5, 2, 2.40, 200000.0},  // C40 keeps 2.40
      {7, 3, 2.65, 200000.0},  // C50 keeps 2.65
      {11, 1, 3.00, 200000.0}, // C70 keeps 3.00
      {13, 1, 3.10, 200000.0}, // C80 keeps 3.10
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.concrete);
    FormState state = WithBars("3Φ20");
    state.ComboBox2 = c.concrete;
    state.ComboBox3 = c.steel;
    DesignData data;
    ReadInput(state, data);
    EXPECT_EQ(data.ftk, c.ftk);
    EXPECT_EQ(data.Es, c.Es);
  }
}

TEST(ReadInputTest, ItemOutsideATableLeavesItsField) {
  FormState state = WithBars("3Φ20");
  state.ComboBox2 = 14;
  state.ComboBox3 = -1;
  state.ComboBox5 = 2;
  DesignData data;
  data.ftk = 9.5;
  data.Es = 8.5;
  data.nu = 0.5;
  ReadInput(state, data);
  EXPECT_EQ(data.ftk, 9.5);
  EXPECT_EQ(data.Es, 8.5);
  EXPECT_EQ(data.nu, 0.5);
  EXPECT_EQ(data.steel, nullptr);  // the clause editions refuse it by name
  EXPECT_EQ(data.deq, 40.0);  // 1200 / (60 × 0.5)
}

// What the checks take from the lists and the typed limit, read once into the
// record by input reading: the edition's own materials, the ψ choice, the
// environment class, and a typed limit whose conversion error waits for the
// check. The inputs are set by name, as the command line sets them.
TEST(ReadInputTest, ListsAndTypedLimitAreReadIntoTheRecord) {
  struct Row {
    std::vector<std::pair<std::string, std::string>> inputs;
    const char* edition;
    const char* steel;
    double Es;
    double ftk;
    const char* concrete;
    bool plain;
    PsiChoice psi;
    const char* environment;
    bool typed;
    long double typedValue;
    std::string typedError;
  };
  const Row rows[] = {
      {{}, "2002", "HRB335", 200000, 1.54, "C20", true, PsiChoice::Computed, "1", false, 0, ""},
      // C40: the established table's 2.40, the code's 2.39; HPB300 of the 2010 list.
      {{{"concrete", "C40"}, {"psi", "1.0"}, {"surface", "ribbed"}, {"environment", "2b"}},
       "2002", "HRB335", 200000, 2.40, "C40", false, PsiChoice::One, "2b", false, 0, ""},
      {{{"code", "2010"}, {"concrete", "C40"}, {"steel", "HPB300"}, {"wlim", " 0.25"}},
       "2010", "HPB300", 210000, 2.39, "C40", true, PsiChoice::Computed, "1", true, 0.25L, ""},
      // The clause editions take the surface from the grade: HRB400 is ribbed
      // whatever the surface list holds.
      {{{"code", "2002-strict"}, {"steel", "HRB400"}, {"wlim", "0.2mm"}},
       "2002-strict", "HRB400", 200000, 1.54, "C20", false, PsiChoice::Computed, "1", true, 0,
       "'0.2mm' is not a valid floating point value"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.edition);
    FormState state = WithBars("3Φ20");
    std::vector<int> keys;
    std::vector<std::string> values;
    for (const auto& [name, value] : row.inputs) {
      keys.push_back(FindInput(name));
      values.push_back(value);
    }
    ApplyInputs(state, keys, values);
    DesignData data;
    ReadInput(state, data);
    ASSERT_NE(data.edition, nullptr);
    EXPECT_STREQ(data.edition->word, row.edition);
    ASSERT_NE(data.steel, nullptr);
    EXPECT_STREQ(data.steel->name, row.steel);
    EXPECT_EQ(data.Es, row.Es);
    EXPECT_EQ(data.ftk, row.ftk);
    EXPECT_STREQ(data.concreteGrade, row.concrete);
    EXPECT_EQ(data.plainBars, row.plain);
    EXPECT_EQ(data.psiChoice, row.psi);
    ASSERT_NE(data.environment, nullptr);
    EXPECT_STREQ(data.environment->word, row.environment);
    EXPECT_EQ(data.typedLimit.entered, row.typed);
    EXPECT_EQ(data.typedLimit.value, row.typedValue);
    EXPECT_EQ(data.typedLimit.error ? CommandLineText(*data.typedLimit.error) : "", row.typedError);
    if (!row.typedError.empty()) {
      EXPECT_EQ(ErrorOf([&] { CrackWidthLimit(data, Bending); }), row.typedError);
    }
  }
}

// A record filled with values that input reading never produces, so that a
// field left alone is told apart from one written.
DesignData Sentinels() {
  DesignData d;
  d.b = d.h = d.bfTop = d.hfTop = d.bfBottom = d.hfBottom = -1;
  d.loadCase = d.sectionType = -2;
  d.memberId = "old";
  d.ftk = d.Es = -3.5;
  d.asTens = d.asComp = d.h0 = -4;
  d.c = -5;
  d.Mk = -6.5;
  d.Nk = -7.5;
  d.nu = -8.5;
  for (int g = 0; g < 3; ++g) {
    d.barCount[g] = 9;
    d.barDiameter[g] = 99;
  }
  d.As = -10;
  d.deq = -11.5;
  return d;
}

TEST(ReadInputTest, ConversionErrorInCoverKeepsTheLaterFields) {
  FormState state = WithBars("3Φ20");
  state.Edit2 = "250";
  state.Edit3 = "500";
  state.Edit4 = "800";
  state.Edit5 = "120";
  state.Edit6 = "600";
  state.Edit7 = "90";
  state.ComboBox1 = 2;
  state.Edit10 = "KL-2";
  state.ComboBox2 = 5;
  state.ComboBox3 = 0;
  state.Edit1 = "40";
  state.Edit14 = "30";
  state.ComboBox4 = 3;
  state.Edit12 = "25 ";
  state.ComboBox5 = 1;
  state.Edit9 = "777";
  DesignData data = Sentinels();

  EXPECT_EQ(ErrorOf([&] { ReadInput(state, data); }), "'25 ' is not a valid integer value");

  // Steps 1 to 14 hold their new values.
  EXPECT_EQ(data.b, 250);
  EXPECT_EQ(data.h, 500);
  EXPECT_EQ(data.bfTop, 800);
  EXPECT_EQ(data.hfTop, 120);
  EXPECT_EQ(data.bfBottom, 600);
  EXPECT_EQ(data.hfBottom, 90);
  EXPECT_EQ(data.loadCase, AxialTension);
  EXPECT_EQ(data.memberId, "KL-2");
  EXPECT_EQ(data.ftk, 2.40);
  EXPECT_EQ(data.Es, 210000.0);
  EXPECT_EQ(data.asTens, 40);
  EXPECT_EQ(data.asComp, 30);
  EXPECT_EQ(data.h0, 460);
  EXPECT_EQ(data.sectionType, IBeam);
  // The failing step and everything after it are as before.
  EXPECT_EQ(data.c, -5);
  EXPECT_EQ(data.Mk, -6.5);
  EXPECT_EQ(data.Nk, -7.5);
  EXPECT_EQ(data.nu, -8.5);
  EXPECT_EQ(std::vector<int32_t>(data.barCount, data.barCount + 3), (std::vector<int32_t>{9, 9, 9}));
  EXPECT_EQ(std::vector<int32_t>(data.barDiameter, data.barDiameter + 3), (std::vector<int32_t>{99, 99, 99}));
  EXPECT_EQ(data.As, -10);
  EXPECT_EQ(data.deq, -11.5);
  EXPECT_EQ(state.Edit9, "777");
}

// Where a reading stops: the message, and the last field written before it.
TEST(ReadInputTest, ConversionErrorsStopAtTheirField) {
  const struct {
    const char* name;
    void (*edit)(FormState&);
    const char* message;
    int32_t b, h, asTens, c;
    double Mk, Nk;
  } cases[] = {
      {"b with a unit", [](FormState& s) { s.Edit2 = "200mm"; }, "'200mm' is not a valid integer value",
       -1, -1, -4, -5, -6.5, -7.5},
      {"h with a fraction", [](FormState& s) { s.Edit3 = "400.0"; }, "'400.0' is not a valid integer value",
       200, -1, -4, -5, -6.5, -7.5},
      {"empty as'", [](FormState& s) { s.Edit14 = ""; }, "'' is not a valid integer value",
       200, 400, 35, -5, -6.5, -7.5},
      {"Mk not a number", [](FormState& s) { s.Edit8 = "90kN"; }, "'90kN' is not a valid floating point value",
       200, 400, 35, 25, -6.5, -7.5},
      {"Mk beyond double", [](FormState& s) { s.Edit8 = "1e309"; }, "Floating point overflow",
       200, 400, 35, 25, -6.5, -7.5},
      {"Nk beyond double", [](FormState& s) { s.Edit11 = "-1e309"; }, "Floating point overflow",
       200, 400, 35, 25, 90.0, -7.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FormState state = WithBars("3Φ20");
    c.edit(state);
    DesignData data = Sentinels();
    EXPECT_EQ(ErrorOf([&] { ReadInput(state, data); }), c.message);
    EXPECT_EQ(data.b, c.b);
    EXPECT_EQ(data.h, c.h);
    EXPECT_EQ(data.asTens, c.asTens);
    EXPECT_EQ(data.c, c.c);
    EXPECT_EQ(data.Mk, c.Mk);
    EXPECT_EQ(data.Nk, c.Nk);
    EXPECT_EQ(data.As, -10);
    EXPECT_EQ(state.Edit9, "");
  }
}

TEST(ReadInputTest, BlanksAroundNumbersThatTheConversionsAccept) {
  FormState state = WithBars("3Φ20");
  state.Edit1 = "  35";
  state.Edit8 = " 85.5 ";
  DesignData data;
  ReadInput(state, data);
  EXPECT_EQ(data.asTens, 35);
  EXPECT_EQ(data.h0, 365);
  EXPECT_EQ(data.Mk, 85.5);
}

// Records what the compute button shows, in order.
class RecordingView : public FormView {
 public:
  std::vector<std::string> calls;
  void SetAreaText(const std::string& text) override { calls.push_back("area " + text); }
  void PaintSection(const SectionOutline& outline) override {
    calls.push_back("paint " + std::to_string(outline[0].x) + "," + std::to_string(outline[0].y));
  }
  void ClearMemo() override { calls.push_back("clear"); }
  void AppendLine(const std::string&) override { calls.push_back("line"); }
  void SetStatus(const std::string&) override { calls.push_back("status"); }
};

TEST(Button1ClickTest, ReadsThenSketchesThenChecks) {
  FormState state = WithBars("3Φ20");
  DesignData data;
  RecordingView view;
  Button1Click(state, data, view);
  ASSERT_GE(view.calls.size(), 5u);
  EXPECT_EQ(view.calls[0], "area 942");
  EXPECT_EQ(view.calls[1], "paint 53,21");
  EXPECT_EQ(view.calls[2], "clear");
  EXPECT_EQ(view.calls[3], "line");
  EXPECT_EQ(view.calls.back(), "status");
  EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "status"), 1);
  // The checks see the flange widths as the sketch leaves them.
  EXPECT_EQ(data.bfTop, 200);
  EXPECT_EQ(data.bfBottom, 200);
}

TEST(Button1ClickTest, NoSteelStopsAfterTheSketch) {
  FormState state = WithBars("");
  DesignData data;
  RecordingView view;
  Button1Click(state, data, view);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"area 0", "paint 53,21"}));
  EXPECT_EQ(state.Edit9, "0");
  EXPECT_EQ(data.alphaCr, 0.0);
}

TEST(Button1ClickTest, ConversionErrorShowsNothing) {
  FormState state = WithBars("3Φ20");
  state.Edit9 = "628";
  state.Edit12 = "x";
  DesignData data;
  RecordingView view;
  EXPECT_EQ(ErrorOf([&] { Button1Click(state, data, view); }), "'x' is not a valid integer value");
  EXPECT_TRUE(view.calls.empty());
  EXPECT_EQ(state.Edit9, "628");
}

TEST(Button1ClickTest, ZeroExtentStopsBeforeThePaintAndTheCheck) {
  FormState state = WithBars("3Φ20");
  state.Edit2 = "0";
  state.Edit3 = "0";
  DesignData data;
  RecordingView view;
  EXPECT_EQ(ErrorOf([&] { Button1Click(state, data, view); }), "Floating point division by zero");
  EXPECT_EQ(view.calls, (std::vector<std::string>{"area 942"}));
  EXPECT_EQ(data.alphaCr, 0.0);
}

// A bar count typed beyond the lists (8Φ28): one to three digits, Φ, φ, x or
// X, then one or two digits; anything else is no bar count.
TEST(ParseBarCount, CountLetterDiameter) {
  const struct {
    const char* text;
    int32_t count;  // 0: no bar count
    int32_t diameter;
  } rows[] = {
      {"8Φ28", 8, 28},  {"12φ25", 12, 25}, {"100x12", 100, 12}, {"999X40", 999, 40}, {"08Φ08", 8, 8},
      {"8Φ6", 8, 6},    {"1000Φ12", 0, 0}, {"Φ12", 0, 0},       {"8Φ", 0, 0},        {"8Φ123", 0, 0},
      {"8Φ2a", 0, 0},   {"8@28", 0, 0},    {"8 Φ28", 0, 0},     {"8Φ@28", 0, 0},     {"", 0, 0},
      {"8\xCE", 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const std::optional<BarCount> bars = ParseBarCount(row.text);
    if (row.count == 0) {
      EXPECT_FALSE(bars.has_value());
    } else {
      ASSERT_TRUE(bars.has_value());
      EXPECT_EQ(bars->count, row.count);
      EXPECT_EQ(bars->diameter, row.diameter);
    }
  }
}

}  // namespace
}  // namespace crackcheck
