// SPDX-License-Identifier: MIT
// The combinations of GB 55001-2021 that give a member's Mk, Mq and Md from
// its actions. The expected values were worked by hand from the clauses
// (3.1.7, 3.1.8, 3.1.13, 3.1.16, table 4.2.2, 4.5.7, 4.6.10), not taken from
// the program; tests/reference/combination_reference.py holds the same rules.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "book/calc_book.h"
#include "checks/member_result.h"
#include "design/inputs.h"

namespace crackcheck {
namespace {

using Named = std::vector<std::pair<std::string, std::string>>;

// A 250 × 650 beam, C30, HRB400, 3Φ20 (the textbook's beam) with the inputs
// `named` given as on the command line.
FormState Member(const Named& named, const std::string& code = "2024") {
  std::vector<int> inputs;
  std::vector<std::string> values;
  Named all{{"code", code}, {"b", "250"}, {"h", "650"}, {"concrete", "C30"}, {"bars1", "3Φ20"}};
  all.push_back({"steel", code == "2002" || code == "2002-strict" ? "HRB335" : "HRB400"});
  all.insert(all.end(), named.begin(), named.end());
  for (const auto& [name, value] : all) {
    inputs.push_back(FindInput(name));
    values.push_back(value);
  }
  FormState state;
  ApplyInputs(state, inputs, values);
  CheckActionInputs(state, inputs);
  return state;
}

MemberResult Computed(const Named& named, const std::string& code = "2024") {
  return ComputeMemberResult(Member(named, code));
}

bool HasLine(const MemberResult& r, const std::string& line) {
  for (const std::string& l : r.Lines()) {
    if (l == line) return true;
  }
  return false;
}

struct Row {
  const char* name;
  Named inputs;
  double Mk, Mq, Md;
};

// Hand-worked: Mk = MGk + MQ1k + ψc2 MQ2k (the leading action the one that
// governs), Mq = MGk + ψq1 MQ1k + ψq2 MQ2k, Md = 1.3 MGk + 1.5 γL MQ1k + 1.5
// γL ψc2 MQ2k.
TEST(Combination, TableOfUses) {
  const Row rows[] = {
      // gk 16.2, qk 8.5 kN/m, l0 6.9 m, a residential floor: 147.00 and 116.65.
      {"exam, residential", {{"mgk", "96.41"}, {"mqk", "50.59"}, {"use", "residential"}}, 147.0, 116.646, 201.218},
      {"office ψq 0.5", {{"mgk", "96.41"}, {"mqk", "50.59"}, {"use", "office"}}, 147.0, 121.705, 201.218},
      {"storage ψq 0.8", {{"mgk", "40"}, {"mqk", "20"}, {"use", "storage"}}, 60.0, 56.0, 82.0},
      {"roof ψq 0", {{"mgk", "40"}, {"mqk", "20"}, {"use", "roof"}}, 60.0, 40.0, 82.0},
      // Wind accompanies with ψc 0.6 and is not in Mq (ψq 0).
      {"wind second",
       {{"mgk", "96.41"}, {"mqk", "50.59"}, {"use", "residential"}, {"mqk2", "20"}, {"use2", "wind"}},
       159.0, 116.646, 219.218},
      // Wind leads where it governs: 10 + 20 + 0.7 × 2 > 10 + 2 + 0.6 × 20.
      {"wind leads", {{"mgk", "10"}, {"mqk", "2"}, {"use", "residential"}, {"mqk2", "20"}, {"use2", "wind"}},
       31.4, 10.8, 45.1},
      {"snow zone I", {{"mgk", "10"}, {"mqk", "5"}, {"use", "snow-1"}}, 15.0, 12.5, 20.5},
      {"snow zone II", {{"mgk", "10"}, {"mqk", "5"}, {"use", "snow-2"}}, 15.0, 11.0, 20.5},
      {"snow zone III", {{"mgk", "10"}, {"mqk", "5"}, {"use", "snow-3"}}, 15.0, 10.0, 20.5},
      {"custom ψ",
       {{"mgk", "10"}, {"mqk", "10"}, {"use", "custom"}, {"psi-c", "0.8"}, {"psi-q", "0.6"}, {"mqk2", "4"},
        {"use2", "custom"}, {"psi-c2", "0.5"}, {"psi-q2", "0.25"}},
       22.0, 17.0, 31.0},
      // γL 1.1 for 100 years on a floor live load, not on wind.
      {"100 years", {{"mgk", "10"}, {"mqk", "10"}, {"use", "residential"}, {"working-life", "100"}}, 20.0, 14.0, 29.5},
      {"100 years, wind", {{"mgk", "10"}, {"mqk", "10"}, {"use", "wind"}, {"working-life", "100"}}, 20.0, 10.0, 28.0},
      {"5 years", {{"mgk", "10"}, {"mqk", "10"}, {"use", "residential"}, {"working-life", "5"}}, 20.0, 14.0, 26.5},
      // A negative permanent moment with a variable one: the basic
      // combination takes γG 1.0 where that governs (1.0 × -10 + 1.5 × 30).
      {"favourable permanent", {{"mgk", "-10"}, {"mqk", "30"}, {"use", "office"}}, 20.0, 5.0, 35.0},
      // A variable moment of the other sign is favourable: left out of each
      // combination, γQ = 0 in the basic (130, not 1.3 × 100 - 1.5 × 20 = 100).
      {"favourable variable", {{"mgk", "100"}, {"mqk", "-20"}, {"use", "residential"}}, 100.0, 100.0, 130.0},
      // Wind of the other sign beside a floor load: 50 + 30, 50 + 0.5 × 30,
      // 1.3 × 50 + 1.5 × 30 (with wind 74, 65, 101).
      {"favourable second",
       {{"mgk", "50"}, {"mqk", "30"}, {"use", "office"}, {"mqk2", "-10"}, {"use2", "wind"}}, 80.0, 65.0, 110.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const MemberResult r = Computed(row.inputs);
    ASSERT_FALSE(r.error) << r.error->what();
    ASSERT_TRUE(r.data.combination);
    const CombinationResult& c = *r.data.combination;
    EXPECT_NEAR(c.Mk, row.Mk, 1e-9);
    EXPECT_NEAR(c.Mq, row.Mq, 1e-9);
    EXPECT_NEAR(c.Md, row.Md, 1e-9);
    // The 2024 edition checks with Mq, as if typed.
    EXPECT_EQ(r.data.Mk, c.Mq);
  }
}

// The exam problem to the double, on the sheet and in each edition.
TEST(Combination, ExamProblemInEachEdition) {
  const Named exam{{"mgk", "96.41"}, {"mqk", "50.59"}, {"use", "residential"}};
  const MemberResult r2024 = Computed(exam);
  ASSERT_TRUE(r2024.data.combination);
  EXPECT_EQ(r2024.data.combination->Mq, 116.646);
  EXPECT_EQ(r2024.data.combination->Md, 201.218);
  EXPECT_TRUE(HasLine(r2024, "荷载效应组合（GB 55001-2021 第 3.1.7、3.1.8 条）"));
  EXPECT_TRUE(HasLine(r2024, "Mk ＝ MGk + MQk ＝ 96.41 + 50.59 ＝ 147.00 kN·m（标准组合）"));
  EXPECT_TRUE(HasLine(r2024, "Mq ＝ MGk + ψq MQk ＝ 96.41 + 0.4×50.59 ＝ 116.65 kN·m（住宅，ψq ＝ 0.4，表 4.2.2）"));
  EXPECT_TRUE(HasLine(r2024, "Md ＝ γG MGk + γQ γL MQk ＝ 1.3×96.41 + 1.5×1.0×50.59 ＝ 201.22 kN·m（基本组合，γG ＝ "
                             "1.3，γQ ＝ 1.5，第 3.1.13 条；γL ＝ 1.0，设计工作年限 50 年，表 3.1.16）"));
  EXPECT_TRUE(HasLine(r2024, "按荷载准永久组合计算的弯矩值 Mq ＝ 116.65 kN·m"));

  // 2002: cracks with Mk, the deflection's B with Mq, without --mq.
  Named deflection = exam;
  deflection.push_back({"deflection", "yes"});
  deflection.push_back({"length", "6900"});
  const MemberResult r2002 = Computed(deflection, "2002-strict");
  ASSERT_FALSE(r2002.error);
  EXPECT_EQ(r2002.data.Mk, 147.0);
  EXPECT_EQ(r2002.data.deflectionInputs.mq, 116.646);
  EXPECT_TRUE(HasLine(r2002, "按荷载标准组合计算的弯矩值 Mk ＝ 147.00 kN·m"));
  EXPECT_TRUE(HasLine(r2002, "按荷载准永久组合计算的弯矩值 Mq ＝ 116.65 kN·m"));

  // The established report reads the combined Mk like a typed one.
  Named established = exam;
  established.push_back({"steel", "HRB335"});
  const MemberResult r = Computed(established, "2002");
  EXPECT_EQ(r.data.Mk, 147.0);
  EXPECT_TRUE(HasLine(r, "按荷载效应的标准组合计算的弯距值 Mk ＝     147.00kN·m"));
}

// A second action on the sheet: the characteristic with ψc2, the
// quasi-permanent with each ψq.
TEST(Combination, SecondActionLines) {
  const MemberResult r =
      Computed({{"mgk", "96.41"}, {"mqk", "50.59"}, {"use", "residential"}, {"mqk2", "20"}, {"use2", "wind"}});
  EXPECT_TRUE(HasLine(r, "Mk ＝ MGk + MQ1k + ψc2 MQ2k ＝ 96.41 + 50.59 + 0.6×20.00 ＝ 159.00 kN·m（标准组合；风荷载，ψc ＝ "
                         "0.6，第 4.6.10 条）"));
  EXPECT_TRUE(HasLine(r, "Mq ＝ MGk + ψq1 MQ1k + ψq2 MQ2k ＝ 96.41 + 0.4×50.59 + 0×20.00 ＝ 116.65 kN·m（住宅，ψq ＝ 0.4，"
                         "表 4.2.2；风荷载，ψq ＝ 0，第 4.6.10 条）"));
}

// A favourable variable action named where it is left out.
TEST(Combination, FavourableVariableActionLines) {
  const MemberResult r =
      Computed({{"mgk", "50"}, {"mqk", "30"}, {"use", "office"}, {"mqk2", "-10"}, {"use2", "wind"}});
  EXPECT_TRUE(HasLine(r, "Mk ＝ MGk + MQ1k ＝ 50.00 + 30.00 ＝ 80.00 kN·m（标准组合；MQ2k 对结构有利，不参与组合，第 "
                         "3.1.6 条）"));
  EXPECT_TRUE(HasLine(r, "Md ＝ γG MGk + γQ γL MQ1k ＝ 1.3×50.00 + 1.5×1.0×30.00 ＝ 110.00 kN·m（基本组合，γG ＝ 1.3，γQ "
                         "＝ 1.5，MQ2k 对结构有利，γQ ＝ 0，第 3.1.13 条；γL ＝ 1.0，设计工作年限 50 年，表 3.1.16）"));
  // A negative operand in brackets, γG with one decimal.
  const MemberResult f = Computed({{"mgk", "-10"}, {"mqk", "30"}, {"use", "office"}});
  EXPECT_TRUE(HasLine(f, "Md ＝ γG MGk + γQ γL MQk ＝ 1.0×(-10.00) + 1.5×1.0×30.00 ＝ 35.00 kN·m（基本组合，γG ＝ 1.0，γQ "
                         "＝ 1.5，第 3.1.13 条；γL ＝ 1.0，设计工作年限 50 年，表 3.1.16）"));
}

// Eccentric compression keeps both cases of the permanent action, and the
// forces combine beside the moments.
TEST(Combination, EccentricCompressionKeepsBothPermanentCases) {
  const MemberResult r = Computed({{"load-case", "eccentric-compression"},
                                   {"length", "4000"},
                                   {"mgk", "60"},
                                   {"ngk", "500"},
                                   {"mqk", "20"},
                                   {"nqk", "100"},
                                   {"use", "office"}});
  ASSERT_TRUE(r.data.combination);
  const CombinationResult& c = *r.data.combination;
  EXPECT_NEAR(c.Md, 1.3 * 60 + 1.5 * 20, 1e-9);
  EXPECT_NEAR(c.Nd, 1.3 * 500 + 1.5 * 100, 1e-9);
  EXPECT_NEAR(c.MdFavourable, 60 + 1.5 * 20, 1e-9);
  EXPECT_NEAR(c.NdFavourable, 500 + 1.5 * 100, 1e-9);
  EXPECT_NEAR(c.Nq, 550.0, 1e-9);
  EXPECT_EQ(r.data.Nk, c.Nq);
  EXPECT_TRUE(HasLine(r, "永久作用有利时（γG ＝ 1.0）：Md ＝ 90.00 kN·m，Nd ＝ 650.00 kN"));
}

// A typed Mk leaves no combination and the sheet as it was.
TEST(Combination, TypedMomentHasNone) {
  const MemberResult r = Computed({{"mk", "116.65"}});
  EXPECT_FALSE(r.data.combination);
  for (const std::string& line : r.Lines()) EXPECT_EQ(line.find("荷载效应组合"), std::string::npos) << line;
}

// The book's 设计依据 names GB 55001-2021 once a member combines actions,
// also in an edition that does not list it among its general codes.
TEST(Combination, BookBasisNamesTheCodeOfTheCombinations) {
  const auto basis = [](const std::vector<FormState>& members) {
    std::string text;
    for (const BookBlock& block : CalcBook(ProjectInfo{}, members).Front()) text += block.text + "\n";
    return text;
  };
  const std::string line = "　　《工程结构通用规范》GB 55001-2021\n";
  const FormState typed = Member({{"mk", "116.65"}}, "2010");
  const FormState combined = Member({{"mgk", "96.41"}, {"mqk", "50.59"}, {"use", "residential"}}, "2010");
  EXPECT_EQ(basis({typed}).find(line), std::string::npos);
  const std::string both = basis({typed, combined});
  ASSERT_NE(both.find(line), std::string::npos) << both;
  EXPECT_EQ(both.find(line), both.rfind(line));
  // The 2024 edition lists it already: once.
  const std::string text = basis({Member({{"mgk", "96.41"}, {"mqk", "50.59"}, {"use", "residential"}})});
  EXPECT_EQ(text.find(line), text.rfind(line));
}

std::string Refusal(const Named& named) {
  try {
    Member(named);
  } catch (const InputError& e) {
    return e.what();
  }
  return "";
}

TEST(Combination, Refusals) {
  EXPECT_EQ(Refusal({{"mk", "90"}, {"mgk", "60"}}),
            "mgk: --mk and --mgk cannot both be given: type the combined value, or the actions for GB 55001-2021 to "
            "combine");
  EXPECT_EQ(Refusal({{"mq", "90"}, {"mqk", "60"}, {"use", "office"}}),
            "mqk: --mq and --mqk cannot both be given: type the combined value, or the actions for GB 55001-2021 to "
            "combine");
  EXPECT_EQ(Refusal({{"nk", "90"}, {"ngk", "60"}, {"mgk", "1"}}),
            "ngk: --nk and --ngk cannot both be given: type the combined value, or the actions for GB 55001-2021 to "
            "combine");
  EXPECT_EQ(Refusal({{"mgk", "60"}, {"mqk", "20"}}), "mqk: --mqk needs --use");
  EXPECT_EQ(Refusal({{"mgk", "60"}, {"mqk", "20"}, {"use", "office"}, {"mqk2", "5"}}), "mqk2: --mqk2 needs --use2");
  EXPECT_EQ(Refusal({{"mgk", "60"}, {"mqk", "20"}, {"use", "custom"}, {"psi-c", "0.7"}}),
            "psi-q: --use custom needs --psi-q");
  EXPECT_EQ(Refusal({{"mgk", "60"}, {"mqk", "20"}, {"use", "flat"}}).rfind("use: 'flat' is not one of: residential, "
                                                                          "office, assembly,",
                                                                          0),
            0u);
  // At the compute: a negative permanent moment alone, a custom ψ above 1.
  const MemberResult negative = Computed({{"mgk", "-30"}});
  ASSERT_TRUE(negative.error);
  EXPECT_EQ(CommandLineText(negative.error->message()),
            "MGk = -30.00 kN·m is negative and no variable action is given: a permanent action alone cannot make the "
            "moment negative for this check");
  EXPECT_EQ(WindowText(negative.error->message(), false), "MGk ＝ -30.00 kN·m 为负且未输入可变作用，永久作用单独不能使弯矩为负");
  const MemberResult psi =
      Computed({{"mgk", "10"}, {"mqk", "10"}, {"use", "custom"}, {"psi-c", "0.7"}, {"psi-q", "1.2"}});
  ASSERT_TRUE(psi.error);
  EXPECT_EQ(CommandLineText(psi.error->message()), "ψq = 1.20 is not between 0 and 1");
  // Exactly at the limits ψ 0 and 1 are taken.
  EXPECT_FALSE(Computed({{"mgk", "10"}, {"mqk", "10"}, {"use", "custom"}, {"psi-c", "1"}, {"psi-q", "0"}}).error);
}

}  // namespace
}  // namespace crackcheck
