// SPDX-License-Identifier: MIT
// Every line of the clause editions' reports, pinned: the three editions, the four
// load cases on the four section shapes, and members chosen so that each branch
// of the clauses shows (ηs, γf′ with its hf′ limit, the z cap, the cs clamps,
// the ρte floor, both ψ clamps, ψ taken as 1.0, both exemptions, a typed limit,
// ok and exceeds). Each golden file is what `crackcheck-cli` prints for the
// row's options after `--code EDITION`: the memo, an empty line and the status;
// clause/numbers.txt holds each row's unrounded results, so that a change that
// moves a result by one bit without changing a printed digit fails too.
//
// CRACKCHECK_WRITE_GOLDEN=1 writes the files from the code as it stands.
#include <charconv>
#include <utility>

#include "design/inputs.h"
#include "tests/core/report_harness.h"

namespace crackcheck::testing {
namespace {

using Inputs = std::vector<std::pair<std::string, std::string>>;

struct GoldenMember {
  const char* name;  // the golden file, clause/<edition>/<name>.txt
  Inputs inputs;     // by input name, as the command line's options
};

// The rows run in both editions; the defaults are the window's (200 × 400,
// as = as′ = 35, C20, HRB335, plain bars, c 25, M 90, N 90, l0 1000).
const GoldenMember kMembers[] = {
    // Bending: the upper flange never enters Ate, the lower one does.
    {"bending_rect", {{"load-case", "bending"}, {"h", "500"}, {"surface", "ribbed"}, {"bars1", "3Φ20"}}},
    {"bending_t",
     {{"load-case", "bending"}, {"section", "t"}, {"b", "250"}, {"h", "600"}, {"bf-top", "600"}, {"hf-top", "120"},
      {"concrete", "C30"}, {"steel", "HRB400"}, {"surface", "ribbed"}, {"bars1", "4Φ22"}, {"mk", "200"},
      {"cover", "30"}}},
    {"bending_inverted_t",  // c 15 < 20
     {{"load-case", "bending"}, {"section", "inverted-t"}, {"h", "500"}, {"bf-bottom", "500"}, {"hf-bottom", "150"},
      {"bars1", "3Φ18"}, {"bars2", "2Φ16"}, {"mk", "60"}, {"cover", "15"}}},
    {"bending_i",  // c 70 > 65; C40, whose ftk the established table gives as 2.40
     {{"load-case", "bending"}, {"section", "i"}, {"h", "800"}, {"bf-top", "600"}, {"hf-top", "120"},
      {"bf-bottom", "400"}, {"hf-bottom", "150"}, {"concrete", "C40"}, {"surface", "ribbed"}, {"bars1", "6Φ25"},
      {"as", "60"}, {"mk", "500"}, {"cover", "70"}}},
    // Eccentric compression: e0/h0 2.74, l0/h 15 > 14 (ηs).
    {"eccentric_compression_rect", {{"load-case", "eccentric-compression"}, {"bars1", "3Φ20"}, {"length", "6000"}}},
    {"eccentric_compression_t",  // hf′ 100 > 0.2 h0 = 73
     {{"load-case", "eccentric-compression"}, {"section", "t"}, {"bars1", "3Φ20"}, {"length", "6000"}}},
    {"eccentric_compression_inverted_t",  // l0/h 7.5 ≤ 14, no compression flange
     {{"load-case", "eccentric-compression"}, {"section", "inverted-t"}, {"bf-bottom", "600"}, {"hf-bottom", "120"},
      {"surface", "ribbed"}, {"bars1", "4Φ20"}, {"mk", "150"}, {"nk", "300"}, {"length", "3000"}}},
    {"eccentric_compression_i",  // bf′ 3000: z above 0.87 h0; l0/h exactly 14
     {{"load-case", "eccentric-compression"}, {"section", "i"}, {"bf-top", "3000"}, {"bars1", "3Φ20"},
      {"length", "5600"}}},
    // Axial tension: Ate is the whole section.
    {"axial_tension_rect",  // the 2010 worked example: ωmax 0.196 mm, ok
     {{"load-case", "axial-tension"}, {"b", "200"}, {"h", "160"}, {"concrete", "C40"}, {"steel", "HRB400"},
      {"surface", "ribbed"}, {"bars1", "4Φ16"}, {"cover", "31"}, {"nk", "142"}}},
    {"axial_tension_t",
     {{"load-case", "axial-tension"}, {"section", "t"}, {"bf-top", "400"}, {"hf-top", "80"}, {"surface", "ribbed"},
      {"bars1", "4Φ20"}, {"bars2", "2Φ16"}, {"nk", "300"}}},
    {"axial_tension_inverted_t",  // ψ below 0.2
     {{"load-case", "axial-tension"}, {"section", "inverted-t"}, {"bf-bottom", "300"}, {"bars1", "3Φ20"},
      {"nk", "20"}}},
    {"axial_tension_i",  // ρte below 0.01
     {{"load-case", "axial-tension"}, {"section", "i"}, {"bars1", "3Φ20"}, {"nk", "500"}}},
    // Eccentric tension: yc and ys′ of each shape.
    {"eccentric_tension_rect", {{"load-case", "eccentric-tension"}, {"bars1", "3Φ20"}}},
    {"eccentric_tension_t",  // ψ taken as 1.0
     {{"load-case", "eccentric-tension"}, {"section", "t"}, {"bf-top", "500"}, {"hf-top", "80"}, {"bars1", "4Φ20"},
      {"mk", "30"}, {"nk", "400"}, {"psi", "1.0"}}},
    {"eccentric_tension_inverted_t",
     {{"load-case", "eccentric-tension"}, {"section", "inverted-t"}, {"bf-bottom", "400"}, {"hf-bottom", "120"},
      {"surface", "ribbed"}, {"bars1", "4Φ22"}, {"mk", "40"}, {"nk", "200"}}},
    {"eccentric_tension_i",
     {{"load-case", "eccentric-tension"}, {"section", "i"}, {"bf-top", "400"}, {"bf-bottom", "500"},
      {"steel", "RRB400"}, {"bars1", "2Φ25"}, {"bars2", "2Φ20"}, {"mk", "50"}, {"nk", "150"}}},
    // The remaining branches.
    {"eccentric_compression_exempt",  // e0/h0 = 197.1/365 ≤ 0.55
     {{"load-case", "eccentric-compression"}, {"bars1", "3Φ20"}, {"mk", "19.71"}, {"nk", "100"}}},
    {"bending_psi_above_one", {{"load-case", "bending"}, {"bars1", "3Φ20"}, {"mk", "200"}}},
    {"bending_typed_limit",  // the typed limit replaces the class's
     {{"load-case", "bending"}, {"h", "500"}, {"bars1", "3Φ20"}, {"environment", "2a"}, {"wlim", "0.45"}}},
    {"bending_dry_class",  // 0.40 mm for a flexural member
     {{"id", "KL-1 梁"}, {"load-case", "bending"}, {"h", "500"}, {"surface", "ribbed"}, {"bars1", "3Φ20"},
      {"environment", "1-dry"}}},
    {"eccentric_tension_dry_class",  // the dry class's 0.40 mm is for flexural members only
     {{"load-case", "eccentric-tension"}, {"bars1", "4Φ25"}, {"mk", "20"}, {"nk", "200"},
      {"environment", "1-dry"}}},
};

const char* const kEditions[] = {"2002-strict", "2010", "2024"};

FormState WithInputs(const char* edition, const Inputs& inputs) {
  std::vector<int> keys{FindInput("code")};
  std::vector<std::string> values{edition};
  for (const auto& [name, value] : inputs) {
    keys.push_back(FindInput(name));
    EXPECT_GE(keys.back(), 0) << name;
    values.push_back(value);
  }
  FormState state;
  ApplyInputs(state, keys, values);
  return state;
}

class TextFree : public RecordingView {
 public:
  bool WantsText() const override { return false; }
};

std::string Shortest(double value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

// The row's results to the last bit.
std::string Numbers(const std::string& row, const DesignData& d) {
  std::string line = row;
  const std::pair<const char*, double> values[] = {
      {"ftk", d.ftk},         {"Es", d.Es},   {"Ate", d.Ate},       {"rhoTe", d.rhoTe}, {"sigmaS", d.sigmaSk},
      {"gammaF", d.gammaF},   {"psi", d.psi}, {"wMax", d.wMax},     {"wLim", d.crack ? d.crack->wLim : 0},
      {"rho", d.minimumSteel ? d.minimumSteel->rho : 0}, {"rhoMin", d.minimumSteel ? d.minimumSteel->rhoMin : 0},
  };
  for (const auto& [name, value] : values) line += std::string(" ") + name + "=" + Shortest(value);
  return line + " verdict=" + std::to_string(static_cast<int>(CrackVerdictOf(d)));
}

TEST(ClauseGolden, EveryLineOfEveryRow) {
  std::vector<std::string> numbers;
  for (const char* edition : kEditions) {
    for (const GoldenMember& member : kMembers) {
      const std::string row = std::string(edition) + "/" + member.name;
      SCOPED_TRACE(row);
      FormState state = WithInputs(edition, member.inputs);
      DesignData data;
      RecordingView view;
      ASSERT_EQ(Press(state, data, view), "");
      std::vector<std::string> printed = view.memo;
      printed.push_back("");
      printed.push_back(view.status);
      numbers.push_back(Numbers(row, data));

      // The text-free compute that the suggestion search and the batch summary
      // use gives the same numbers to the last bit.
      FormState again = WithInputs(edition, member.inputs);
      DesignData quiet;
      TextFree none;
      ASSERT_EQ(Press(again, quiet, none), "");
      EXPECT_TRUE(none.memo.empty());
      EXPECT_EQ(Numbers(row, quiet), numbers.back());

      const std::string file = "clause/" + row + ".txt";
      if (WritingGolden()) {
        WriteGolden(file, printed);
      } else {
        EXPECT_TRUE(SameLines(printed, ReadGolden(file)));
      }
    }
  }
  if (WritingGolden()) {
    WriteGolden("clause/numbers.txt", numbers);
  } else {
    EXPECT_TRUE(SameLines(numbers, ReadGolden("clause/numbers.txt")));
  }
}

}  // namespace
}  // namespace crackcheck::testing
