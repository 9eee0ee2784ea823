// SPDX-License-Identifier: MIT
// Runs crackcheck-cli as a program and looks at its output and exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"

namespace {

using crackcheck_test::CliRun;
using crackcheck_test::CliSetup;
using crackcheck_test::RunCli;

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CliTest, JsonOfTheTypicalComputation) {
  const CliRun run = RunCli({"--json", "--bars1", "3Φ20"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(Contains(run.out, "\"areaText\":\"942\"")) << run.out;
  EXPECT_TRUE(Contains(run.out, "\"error\":null")) << run.out;
  EXPECT_TRUE(Contains(run.out, ",\"As\":942,")) << run.out;
  EXPECT_TRUE(Contains(run.out, ",\"deq\":28.571428571428573,")) << run.out;
  EXPECT_TRUE(Contains(run.out, ",\"h0\":365,")) << run.out;
  EXPECT_TRUE(Contains(run.out, ",\"bfTop\":200,")) << run.out;
  EXPECT_TRUE(Contains(run.out, "\"sketch\":[[53,21],[117,21],[117,53],[117,53],[117,117],[117,117],"
                                "[117,149],[53,149],[53,117],[53,117],[53,53],[53,53],[53,21]]"))
      << run.out;
}

// A moment of the other sign is refused in the clause editions, with exit 1
// and no report, even with --fail-on-exceed: it used to print "可不验算" (a
// negative σsq, a negative e0/h0) or check the face not in tension.
TEST(CliTest, ClauseEditionsRefuseAMomentOfTheOtherSign) {
  const std::string negative = "Mq 不能为负：请按受拉钢筋一侧取弯矩的绝对值，并输入该侧的钢筋\n";
  struct Row {
    std::vector<std::string> args;
    std::string err;
  };
  const Row rows[] = {
      {{"--bars1", "3Φ20", "--surface", "ribbed", "--mk=-80", "--fail-on-exceed"}, negative},
      {{"--load-case", "eccentric-compression", "--bars1", "3Φ20", "--mk=-200", "--nk", "300"}, negative},
      {{"--load-case", "eccentric-tension", "--bars1", "3Φ20", "--mk=-10", "--nk", "100"}, negative},
      {{"--load-case", "bending", "--bars1", "3Φ20", "--mk", "0"}, "Mq 必须大于 0 kN·m\n"},
      {{"--bars1", "3Φ20", "--b", "0"}, "b 必须大于 0 mm\n"},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = {"--code", "2010"};
    args.insert(args.end(), row.args.begin(), row.args.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 1) << row.err;
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(run.out, "") << row.err;  // the reason alone, on stderr
  }
}

// What a plan reviewer found on the clause sheets, one row each: the lines the
// sheet must print (and must not), the exit status, and for --json the
// fields. Every row is GB 50010-2010 unless it names another edition.
TEST(CliTest, ClauseSheetsAReviewerCanSign) {
  const std::string scope = "本计算书适用于钢筋混凝土构件，不适用于预应力混凝土构件\n";
  const std::string usage = "\nTry 'crackcheck-cli --help'.\n";
  struct Row {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::vector<std::string> printed;   // parts of the output, each present
    std::vector<std::string> absent;    // parts that must not appear
    std::string err;
  };
  const Row rows[] = {
      // νi follows the grade: HRB335 is ribbed whatever the surface default.
      {"ribbed grade", {"--bars1", "3Φ20"}, 0,
       {"带肋钢筋的相对粘结特性系数 νi ＝ 1.0（混凝土规范表 7.1.2－2）\n",
        "ωmax ＝ 0.316 mm ＞ ωlim ＝ 0.30 mm，不满足要求（混凝土规范式 7.1.1－3）\n"},
       {"υ", "光面"}, ""},
      {"plain grade", {"--steel", "HPB300", "--bars1", "3Φ20"}, 0,
       {"光圆钢筋的相对粘结特性系数 νi ＝ 0.7（混凝土规范表 7.1.2－2）\n"}, {}, ""},
      {"surface against the grade", {"--steel", "HPB300", "--surface", "ribbed", "--bars1", "3Φ20"}, 2, {}, {},
       "crackcheck-cli: --surface: 'ribbed' contradicts the steel grade HPB300, whose bars are plain (--code 2010 "
       "takes the bar surface from the grade)" + usage},
      // The verdict shows the digits it compared, and --fail-on-exceed sees it.
      {"verdict as printed",
       {"--mk", "101.35", "--bars1", "3Φ20", "--concrete", "C30", "--b", "250", "--h", "500", "--fail-on-exceed"}, 3,
       {"ωmax ＝ 0.3002 mm ＞ ωlim ＝ 0.30 mm，不满足要求"}, {}, ""},
      // The dry class's 0.40 is for flexural members only.
      {"dry class, axial tension",
       {"--environment", "1-dry", "--load-case", "axial-tension", "--bars1", "3Φ20"}, 0,
       {"环境类别 一类（年平均相对湿度＜60%），按混凝土规范表 3.5.2\n",
        "裂缝控制等级为三级，ωlim ＝ 0.30 mm（非受弯构件不取括号内数值），见混凝土规范表 3.4.5 注 1\n"},
       {"受弯构件）"}, ""},
      {"dry class, bending", {"--environment", "1-dry", "--bars1", "3Φ20"}, 0,
       {"裂缝控制等级为三级，ωlim ＝ 0.40 mm（混凝土规范表 3.4.5 注 1）\n"}, {}, ""},
      {"2002 has no class 三a", {"--code", "2002-strict", "--environment", "3a", "--bars1", "3Φ20"}, 2, {}, {},
       "crackcheck-cli: --environment: '3a' is not one of: 1, 1-dry, 2a, 2b, 3, 一类, 一类（年平均相对湿度＜60%）, "
       "二a类, 二b类, 三类" + usage},
      {"2002 class 三", {"--code", "2002-strict", "--environment", "3", "--bars1", "3Φ20"}, 0,
       {"环境类别 三类，按混凝土规范表 3.4.1\n", "裂缝控制等级为三级，ωlim ＝ 0.20 mm（混凝土规范表 3.3.4）\n"}, {}, ""},
      {"2010 has no class 三", {"--environment", "3", "--bars1", "3Φ20"}, 2, {}, {},
       "crackcheck-cli: --environment: '3' is not one of: 1, 1-dry, 2a, 2b, 3a, 3b, 一类, 一类（年平均相对湿度＜60%）, "
       "二a类, 二b类, 三a类, 三b类" + usage},
      // cs is read as the code means it; 2002 keeps c.
      {"cs", {"--bars1", "3Φ20"}, 0, {"cs ＝ 25 mm（最外层纵向受拉钢筋外边缘至受拉区底边的距离）\n"}, {"cs ＝ c"}, ""},
      {"cs clamped", {"--bars1", "3Φ20", "--cover", "15"}, 0, {"当 cs ＜ 20 mm 时，取 cs ＝ 20 mm\n"}, {}, ""},
      {"c in 2002", {"--code", "2002-strict", "--bars1", "3Φ20"}, 0,
       {"最外层纵向受拉钢筋外边缘至受拉区底边的距离 c ＝ 25 mm\n"}, {"cs"}, ""},
      // σs above fyk is said; the verdict stays.
      {"σs above fyk",
       {"--b", "200", "--h", "250", "--as", "25", "--cover", "20", "--concrete", "C30", "--steel", "HRB400", "--bars1",
        "6Φ8", "--mk", "24", "--fail-on-exceed"},
       0,
       {"σsq ＝ 406.5 N/mm² ＞ fyk ＝ 400 N/mm²，钢筋应力已超过其强度标准值，应复核承载力\n",
        "钢筋屈服强度标准值 fyk ＝ 400 N/mm²（混凝土规范表 4.2.2－1）\n", "，满足要求"},
       {}, ""},
      // The sources, the grade and the scope; formulas without * and ^2.
      {"sources", {"--bars1", "3Φ20"}, 0,
       {"αcr 按混凝土规范表 7.1.2－1 取用\n", "（混凝土规范表 4.2.5）\n", "（混凝土规范表 4.1.3－2）\n",
        "裂缝控制等级为三级，ωlim ＝ 0.30 mm（混凝土规范表 3.4.5）\n", "构件类型：一般构件\n",
        "deq ＝ Σni di² / Σni νi di", "\n" + scope + "\n"},
       {"*", "^2"}, ""},
      {"sources in 2002", {"--code", "2002-strict", "--bars1", "3Φ20"}, 0,
       {"αcr 按混凝土规范表 8.1.2－1 取用\n", "（混凝土规范表 4.2.4）\n", "（混凝土规范表 4.1.3）\n",
        "νi ＝ 1.0（混凝土规范表 8.1.2－2）\n", "，不满足要求（混凝土规范第 8.1.1 条）\n"},
       {"*", "^2"}, ""},
      {"exempt sheets end with the scope too",
       {"--load-case", "eccentric-compression", "--bars1", "3Φ20", "--mk", "19.71", "--nk", "100"}, 0,
       {"可不验算裂缝宽度（混凝土规范第 7.1.2 条注 3）\n" + scope}, {}, ""},
      // The member types and the notes' factors.
      {"crane", {"--bars1", "3Φ20", "--member-type", "crane"}, 0,
       {"构件类型：承受吊车荷载但不需作疲劳验算的受弯构件\n",
        "承受吊车荷载但不需作疲劳验算的受弯构件，ωmax ＝ 0.85×0.316 ＝ 0.269 mm（混凝土规范第 7.1.2 条注 1）\n",
        "ωmax ＝ 0.269 mm ≤ ωlim ＝ 0.30 mm，满足要求"},
       {}, ""},
      {"crane in 2002", {"--code", "2002-strict", "--bars1", "3Φ20", "--member-type", "crane"}, 0,
       {"（混凝土规范第 8.1.2 条注 1）\n"}, {}, ""},
      {"crane, not flexural", {"--load-case", "axial-tension", "--bars1", "3Φ20", "--member-type", "crane"}, 1, {}, {},
       "构件类型“承受吊车荷载但不需作疲劳验算的受弯构件”只用于受弯构件\n"},
      {"crane beam with a fatigue check", {"--bars1", "3Φ20", "--member-type", "crane-fatigue"}, 0,
       {"裂缝控制等级为三级，ωlim ＝ 0.20 mm（混凝土规范表 3.4.5 注 2）\n"}, {}, ""},
      {"truss in 2002", {"--code", "2002-strict", "--bars1", "3Φ20", "--member-type", "truss"}, 0,
       {"ωlim ＝ 0.20 mm（混凝土规范表 3.3.4 注 3）\n"}, {}, ""},
      {"truss outside class 一", {"--bars1", "3Φ20", "--member-type", "truss", "--environment", "2b"}, 0,
       {"ωlim ＝ 0.20 mm（混凝土规范表 3.4.5）\n"}, {}, ""},
      {"roof beam in the dry class", {"--bars1", "3Φ20", "--member-type", "roof-beam", "--environment", "1-dry"}, 0,
       {"ωlim ＝ 0.30 mm（混凝土规范表 3.4.5 注 2）\n"}, {}, ""},
      // The mesh of 9.2.15 is for beams whose cover exceeds 50 mm.
      {"surface mesh", {"--bars1", "3Φ20", "--surface-mesh", "--cover", "60", "--as", "70"}, 0,
       {"构件类型：一般构件，按混凝土规范第 9.2.15 条配置表层钢筋网片\n", "cs ＝ 60 mm（",
        "配置表层钢筋网片的梁，ωmax ＝ 0.7×0.559 ＝ 0.391 mm（混凝土规范第 7.1.2 条注 2）\n",
        "ωmax ＝ 0.391 mm ＞ ωlim ＝ 0.30 mm，不满足要求"},
       {}, ""},
      {"surface mesh just over 50 mm", {"--bars1", "3Φ20", "--surface-mesh", "--cover", "51", "--as", "70"}, 0,
       {"配置表层钢筋网片的梁，ωmax ＝ 0.7×"}, {}, ""},
      {"surface mesh at a cover of 50 mm", {"--bars1", "3Φ20", "--surface-mesh", "--cover", "50", "--as", "70"}, 2,
       {}, {},
       "crackcheck-cli: --surface-mesh: the surface mesh factor is for beams whose cover exceeds 50 mm (GB 50010-2010 "
       "9.2.15); --cover is 50" + usage},
      {"surface mesh on a wall", {"--kind", "wall", "--bars1", "Φ12@150", "--h", "300", "--mk", "40", "--surface-mesh",
                                  "--cover", "60"},
       2, {}, {},
       "crackcheck-cli: --surface-mesh: the surface mesh factor (GB 50010-2010 7.1.2 note 2) is for beams with the "
       "mesh of 9.2.15, not for --kind wall" + usage},
      {"surface mesh on a slab", {"--kind", "slab", "--bars1", "Φ10@150", "--h", "200", "--mk", "10", "--surface-mesh"},
       2, {}, {},
       "crackcheck-cli: --surface-mesh: the surface mesh factor (GB 50010-2010 7.1.2 note 2) is for beams with the "
       "mesh of 9.2.15, not for --kind slab" + usage},
      {"crane on a slab", {"--kind", "slab", "--bars1", "Φ8@150", "--h", "120", "--mk", "5", "--member-type", "crane"},
       2, {}, {},
       "crackcheck-cli: --member-type: crane (ωmax × 0.85) is for the flexural beams that carry cranes (GB "
       "50010-2010 7.1.2 note 1, GB 50010-2002 8.1.2 note 1), not for --kind slab" + usage},
      {"surface mesh in 2002", {"--code", "2002-strict", "--bars1", "3Φ20", "--surface-mesh"}, 2, {}, {},
       "crackcheck-cli: --surface-mesh: --code 2002-strict has no surface mesh factor (GB 50010-2010 7.1.2 note 2); "
       "use --code 2010" + usage},
      {"member type in the established report", {"--code", "2002", "--bars1", "3Φ20", "--member-type", "truss"}, 2,
       {}, {},
       "crackcheck-cli: --member-type: --code 2002 (the established report) takes no member type; use --code "
       "2002-strict or 2010" + usage},
      // Bars by spacing: a strip at most 100 m wide, at most 10,000 bars a
      // group (12@1 for 12@100 would draw ten million bars); each exactly at
      // its bound and one over.
      {"strip at the widest", {"--kind", "slab", "--b", "100000", "--bars1", "12@100"}, 0,
       {"受拉钢筋 Φ12@100，As ＝ 100000/100 × 113.1 ＝ 113097 mm²\n"}, {}, ""},
      {"strip too wide", {"--kind", "slab", "--b", "100001", "--bars1", "12@100"}, 1, {}, {},
       "b is 100001 mm; a member with bars by spacing is at most 100000 mm wide\n"},
      {"strip of ten million", {"--kind", "slab", "--b", "10000000", "--bars1", "12@1"}, 1, {}, {},
       "b is 10000000 mm; a member with bars by spacing is at most 100000 mm wide\n"},
      {"beam by count is no strip", {"--b", "100001", "--bars1", "3Φ20"}, 0, {"截面尺寸 b×h ＝ 100001×400 mm\n"}, {},
       ""},
      {"bars at the most", {"--kind", "slab", "--b", "90000", "--bars1", "12@9"}, 0,
       {"受拉钢筋 Φ12@9，As ＝ 90000/9 × 113.1 ＝ 1130973 mm²\n"}, {}, ""},
      {"bars one over the most", {"--kind", "slab", "--b", "90009", "--bars1", "12@9"}, 1, {}, {},
       "bars1: Φ12@9 puts 10001 bars across b = 90009 mm; bars by spacing are at most 10000 in a group\n"},
      {"second group over the most", {"--kind", "slab", "--b", "90000", "--bars1", "12@100", "--bars2", "10@8"}, 1,
       {}, {}, "bars2: Φ10@8 puts 11250 bars across b = 90000 mm; bars by spacing are at most 10000 in a group\n"},
      // A camber is at most 1 m; one above f leaves the member rising, said
      // on the sheet.
      {"spacing wider apart than b", {"--bars1", "12@999999"}, 1, {}, {},
       "bars1: Φ12@999999 is wider apart than b = 200 mm, which then holds no bar (As = 0)\n"},
      {"camber at the most", {"--deflection", "--length", "6000", "--camber", "1000", "--bars1", "3Φ20"}, 0,
       {"扣除起拱值：f ＝ 51.34 - 1000.0 ＝ -948.66 mm（混凝土规范表 3.4.3 注 3）\n"
        "注：起拱值 1000.0 mm 大于挠度 51.34 mm，构件在荷载作用下仍上拱 948.66 mm，应复核起拱值\n"},
       {}, ""},
      {"camber over the most", {"--deflection", "--length", "6000", "--camber", "1000.5", "--bars1", "3Φ20"}, 1, {},
       {}, "camber is 1000.5 mm; it is at most 1000 mm\n"},
      {"camber of 1e308", {"--deflection", "--length", "6000", "--camber", "1e308", "--bars1", "3Φ20"}, 1, {}, {},
       "camber is 1e+308 mm; it is at most 1000 mm\n"},
      {"camber below f", {"--deflection", "--length", "6000", "--camber", "51.3", "--bars1", "3Φ20"}, 0,
       {"扣除起拱值：f ＝ 51.34 - 51.3 ＝ 0.04 mm（混凝土规范表 3.4.3 注 3）\n"}, {"应复核起拱值"}, ""},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = {"--code", "2010"};
    args.insert(args.end(), row.args.begin(), row.args.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, row.status) << row.name;
    EXPECT_EQ(run.err, row.err) << row.name;
    for (const std::string& part : row.printed) EXPECT_TRUE(Contains(run.out, part)) << row.name << ": " << part;
    for (const std::string& part : row.absent) EXPECT_FALSE(Contains(run.out, part)) << row.name << ": " << part;
  }
}

// The facts a reviewer asks for beside the crack width: the member's form,
// the section's position, ft and fy with their tables, cs from the concrete
// cover c (8.2.1) and the stirrup, each on the sheet and in --json; the
// cover's inputs that contradict each other or the edition are refused.
TEST(CliTest, MemberFactsAReviewerAsksFor) {
  const std::string usage = "\nTry 'crackcheck-cli --help'.\n";
  struct Row {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::vector<std::string> printed;  // parts of the output, each present
    std::vector<std::string> absent;   // parts that must not appear
    std::string err;
  };
  const Row rows[] = {
      // The member by its kind and load case.
      {"beam", {"--code", "2010", "--bars1", "3Φ20"}, 0, {"\n构件形式：梁\n"}, {"验算截面位置"}, ""},
      {"column", {"--code", "2010", "--load-case", "eccentric-compression", "--bars1", "3Φ20", "--length", "3000"}, 0,
       {"\n构件形式：柱\n"}, {}, ""},
      {"tie", {"--code", "2010", "--load-case", "axial-tension", "--bars1", "4Φ16"}, 0, {"\n构件形式：拉杆\n"}, {}, ""},
      {"eccentric tension", {"--code", "2010", "--load-case", "eccentric-tension", "--bars1", "3Φ20"}, 0,
       {"\n构件形式：受拉构件\n"}, {}, ""},
      {"slab", {"--code", "2024", "--kind", "slab", "--h", "120", "--bars1", "Φ8@150", "--mk", "8"}, 0,
       {"\n构件形式：板，取 1 m 宽板带计算\n"}, {"构件形式：梁"}, ""},
      {"wall", {"--code", "2024", "--kind", "wall", "--h", "300", "--bars1", "Φ12@150", "--mk", "40"}, 0,
       {"\n构件形式：墙，取 1 m 宽墙带计算\n"}, {"板带"}, ""},
      {"ground slab", {"--code", "2010", "--kind", "ground-slab", "--h", "300", "--bars1", "Φ12@150", "--mk", "40"}, 0,
       {"\n构件形式：地基上的板，取 1 m 宽板带计算\n"}, {}, ""},
      // The section's position, a list word kept as its item, or free text.
      {"position word", {"--code", "2010", "--bars1", "3Φ20", "--position", "support"}, 0, {"\n验算截面位置：支座\n"}, {},
       ""},
      {"position text", {"--code", "2010", "--bars1", "3Φ20", "--position", "3轴支座"}, 0,
       {"\n验算截面位置：3轴支座\n"}, {}, ""},
      // ft and fy with their tables: 2010 4.1.4-2 and 4.2.3-1, 2002 4.1.4 and
      // 4.2.3-1 (C25: 1.27; HRB400: 360, HRB335: 300).
      {"ft and fy, 2010", {"--code", "2010", "--concrete", "C25", "--steel", "HRB400", "--bars1", "3Φ20"}, 0,
       {"\n混凝土轴心抗拉强度设计值 ft ＝ 1.27 N/mm²（混凝土规范表 4.1.4－2），钢筋抗拉强度设计值 fy ＝ 360 N/mm²"
        "（混凝土规范表 4.2.3－1）\n"},
       {}, ""},
      {"ft and fy, 2002", {"--code", "2002-strict", "--concrete", "C25", "--bars1", "3Φ20"}, 0,
       {"\n混凝土轴心抗拉强度设计值 ft ＝ 1.27 N/mm²（混凝土规范表 4.1.4），钢筋抗拉强度设计值 fy ＝ 300 N/mm²"
        "（混凝土规范表 4.2.3－1）\n"},
       {}, ""},
      {"ft and fy, 2024", {"--code", "2024", "--bars1", "3Φ20"}, 0,
       {"\n混凝土轴心抗拉强度设计值 ft ＝ 1.43 N/mm²（混凝土标准表 4.1.4－2），钢筋抗拉强度设计值 fy ＝ 360 N/mm²"
        "（混凝土标准表 4.2.3－1）\n"},
       {}, ""},
      // cs = c + the stirrup's diameter.
      {"c and stirrup", {"--code", "2010", "--b", "250", "--h", "500", "--bars1", "3Φ20", "--c", "20", "--stirrup", "8"},
       0,
       {"\n混凝土保护层厚度 c ＝ 20 mm（混凝土规范第 8.2.1 条）\n箍筋直径 dv ＝ 8 mm\n"
        "cs ＝ c + dv ＝ 20 + 8 ＝ 28 mm（最外层纵向受拉钢筋外边缘至受拉区底边的距离）\n纵向受拉钢筋合力点"},
       {"\ncs ＝ 28 mm"}, ""},
      {"a beam without stirrup says 0", {"--code", "2010", "--bars1", "3Φ20", "--c", "30", "--stirrup", "0"}, 0,
       {"\ncs ＝ c ＝ 30 mm（纵向受拉钢筋为最外层钢筋）\n"}, {"箍筋直径 dv"}, ""},
      {"a slab's bars outermost", {"--code", "2024", "--kind", "slab", "--h", "120", "--bars1", "Φ8@150", "--mk", "8",
                                   "--c", "15"},
       0, {"\n混凝土保护层厚度 c ＝ 15 mm（混凝土标准第 8.2.1 条）\ncs ＝ c ＝ 15 mm（纵向受拉钢筋为最外层钢筋）\n"
           "当 cs ＜ 20 mm 时，取 cs ＝ 20 mm\n"},
       {}, ""},
      {"a wall's distribution bar outside", {"--code", "2024", "--kind", "wall", "--h", "300", "--bars1", "Φ12@150",
                                             "--mk", "40", "--c", "20", "--stirrup", "10"},
       0, {"\n分布钢筋直径 dv ＝ 10 mm\ncs ＝ c + dv ＝ 20 + 10 ＝ 30 mm"}, {}, ""},
      // The mesh reads the concrete cover c where it is typed.
      {"mesh over 50 by c", {"--code", "2010", "--bars1", "3Φ20", "--h", "600", "--c", "55", "--stirrup", "10",
                             "--surface-mesh"},
       0, {"\n配置表层钢筋网片的梁，ωmax ＝ 0.7×"}, {}, ""},
      {"mesh at 50 by c", {"--code", "2010", "--bars1", "3Φ20", "--c", "50", "--stirrup", "10", "--surface-mesh"}, 2,
       {}, {},
       "crackcheck-cli: --surface-mesh: the surface mesh factor is for beams whose cover exceeds 50 mm (GB 50010-2010 "
       "9.2.15); --c is 50" + usage},
      {"cs and c", {"--code", "2010", "--bars1", "3Φ20", "--c", "20", "--stirrup", "8", "--cover", "28"}, 2, {}, {},
       "crackcheck-cli: --c: --cover and --c cannot both be given: --cover is cs, to the tension bars; --c the concrete "
       "cover to the stirrup (GB 50010-2010 8.2.1), from which cs = c + --stirrup" + usage},
      {"stirrup alone", {"--code", "2010", "--bars1", "3Φ20", "--stirrup", "8"}, 2, {}, {},
       "crackcheck-cli: --stirrup: --stirrup needs --c" + usage},
      {"a beam's c without its stirrup", {"--code", "2010", "--bars1", "3Φ20", "--c", "20"}, 2, {}, {},
       "crackcheck-cli: --c: --c needs --stirrup" + usage},
      {"c in 2002", {"--code", "2002-strict", "--bars1", "3Φ20", "--c", "20", "--stirrup", "8"}, 2, {}, {},
       "crackcheck-cli: --c: --code 2002-strict measures its cover c to the tension bars (GB 50010-2002 9.2.1): give "
       "it as --cover; --c and --stirrup are for --code 2010 and 2024" + usage},
      {"c in the established report", {"--bars1", "3Φ20", "--c", "20", "--stirrup", "8"}, 2, {}, {},
       "crackcheck-cli: --c: --code 2002 measures its cover c to the tension bars (GB 50010-2002 9.2.1): give it as "
       "--cover; --c and --stirrup are for --code 2010 and 2024" + usage},
  };
  for (const Row& row : rows) {
    const CliRun run = RunCli(row.args);
    EXPECT_EQ(run.status, row.status) << row.name;
    EXPECT_EQ(run.err, row.err) << row.name;
    for (const std::string& part : row.printed) EXPECT_TRUE(Contains(run.out, part)) << row.name << ": " << part;
    for (const std::string& part : row.absent) EXPECT_FALSE(Contains(run.out, part)) << row.name << ": " << part;
  }
  // cs from c and the stirrup is cs typed: the same unrounded ωmax, and
  // --json names the member, its position and the cover's inputs.
  const std::vector<std::string> member = {"--code", "2010", "--b", "250", "--h", "500", "--bars1", "3Φ20", "--json"};
  std::vector<std::string> byC = member, byCs = member;
  byC.insert(byC.end(), {"--c", "20", "--stirrup", "8", "--position", "cantilever-root"});
  byCs.insert(byCs.end(), {"--cover", "28"});
  const CliRun c = RunCli(byC), cs = RunCli(byCs);
  ASSERT_EQ(c.status, 0) << c.err;
  ASSERT_EQ(cs.status, 0) << cs.err;
  const auto field = [](const std::string& json, const std::string& name) {
    const size_t at = json.find("\"" + name + "\":");
    if (at == std::string::npos) return std::string("(none)");
    const size_t from = at + name.size() + 3;
    return json.substr(from, json.find_first_of(",}", from) - from);
  };
  EXPECT_EQ(field(c.out, "wMax"), field(cs.out, "wMax"));
  EXPECT_EQ(field(c.out, "cs"), "28");
  EXPECT_EQ(field(c.out, "memberWord"), "\"梁\"");
  EXPECT_EQ(field(c.out, "position"), "\"悬挑根部\"");
  EXPECT_EQ(field(c.out, "concreteCover"), "20");
  EXPECT_EQ(field(c.out, "stirrup"), "8");
  EXPECT_EQ(field(cs.out, "position"), "null");
  EXPECT_EQ(field(cs.out, "concreteCover"), "null");
  EXPECT_EQ(field(cs.out, "stirrup"), "null");
  // A member file keeps the position, c and the stirrup, and gives them back;
  // a member without them writes no such key.
  const CliRun saved = RunCli({"--code", "2010", "--bars1", "3Φ20", "--position", "support", "--c", "20", "--stirrup",
                               "8", "--save-member", "-"});
  ASSERT_EQ(saved.status, 0) << saved.err;
  for (const char* key : {"\"position\": \"支座\"", "\"c\": \"20\"", "\"stirrup\": \"8\""}) {
    EXPECT_TRUE(Contains(saved.out, key)) << key;
  }
  const CliRun plain = RunCli({"--code", "2010", "--bars1", "3Φ20", "--save-member", "-"});
  for (const char* key : {"\"position\"", "\"c\"", "\"stirrup\""}) EXPECT_FALSE(Contains(plain.out, key)) << key;
  CliSetup input;
  input.hasInput = true;
  input.input = saved.out;
  const CliRun read = RunCli({"--member", "-"}, input);
  ASSERT_EQ(read.status, 0) << read.err;
  EXPECT_TRUE(Contains(read.out, "\n验算截面位置：支座\n")) << read.out;
  EXPECT_TRUE(Contains(read.out, "\ncs ＝ c + dv ＝ 20 + 8 ＝ 28 mm")) << read.out;
}

// --json carries the member type, the warnings and ωmax as compared (after the
// notes' factors).
TEST(CliTest, ClauseJsonHasMemberTypeWarningsAndTheComparedWidth) {
  struct Row {
    std::vector<std::string> args;
    std::vector<std::string> parts;
  };
  const std::string warning = "σsq ＝ 406.5 N/mm² ＞ fyk ＝ 400 N/mm²，钢筋应力已超过其强度标准值，应复核承载力";
  const Row rows[] = {
      {{"--bars1", "3Φ20"}, {"\"memberType\":\"general\"", "\"warnings\":[]", "\"verdict\":\"exceeds\""}},
      {{"--bars1", "3Φ20", "--member-type", "crane"},
       {"\"memberType\":\"crane\"", "\"verdict\":\"ok\"", ",\"wMax\":0.2686735345726466,"}},
      {{"--b", "200", "--h", "250", "--as", "25", "--cover", "20", "--concrete", "C30", "--steel", "HRB400", "--bars1",
        "6Φ8", "--mk", "24"},
       // Six Φ8 need 6×8 + 5×25 = 173 mm of the 160 between the covers: 4 + 2 in
       // two layers at 24 and 57 mm, as = 35 mm above the 25 given.
       {"\"warnings\":[\"按两排布置的 as ＝ 35.0 mm 大于计算所取 as ＝ 25 mm，h0 偏大，应复核\",\"" + warning + "\"]",
        "\"verdict\":\"ok\""}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = {"--code", "2010", "--json"};
    args.insert(args.end(), row.args.begin(), row.args.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 0);
    for (const std::string& part : row.parts) EXPECT_TRUE(Contains(run.out, part)) << part << "\n" << run.out;
  }
}

// The batch reads the member type and the surface mesh under their JSON names.
TEST(CliTest, BatchColumnsMemberTypeAndSurfaceMesh) {
  CliSetup setup;
  setup.hasInput = true;
  setup.input =
      "code,bars1,memberType,surfaceMesh,cover,as\n2010,3Φ20,crane,no,25,35\n2010,3Φ20,general,yes,60,70\n"
      "2002-strict,3Φ20,general,yes,60,70\n";
  const CliRun run = RunCli({"--batch", "-"}, setup);
  EXPECT_EQ(run.status, 2) << run.out << run.err;
  EXPECT_TRUE(Contains(run.err, "surface-mesh: --code 2002-strict has no surface mesh factor")) << run.err;
  CliSetup good = setup;
  good.input = "code,bars1,memberType,surfaceMesh,cover,as\n2010,3Φ20,crane,no,25,35\n2010,3Φ20,general,yes,60,70\n";
  const CliRun ok = RunCli({"--batch", "-"}, good);
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_TRUE(Contains(ok.out, ",0.269,ok,")) << ok.out;
  EXPECT_TRUE(Contains(ok.out, ",0.391,ok,")) << ok.out;
}

TEST(CliTest, GroupOrderDecidesTheHalf) {
  const CliRun first = RunCli({"--json", "--bars1", "1Φ14", "--bars2", "1Φ28", "--bars3", "5Φ8"});
  const CliRun second = RunCli({"--json", "--bars1", "5Φ8", "--bars2", "1Φ14", "--bars3", "1Φ28"});
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(second.status, 0);
  EXPECT_TRUE(Contains(first.out, ",\"As\":1021,")) << first.out;
  EXPECT_TRUE(Contains(second.out, ",\"As\":1020,")) << second.out;
}

TEST(CliTest, BarsWrittenWithXAreTheSameItem) {
  const CliRun phi = RunCli({"--json", "--bars1", "3Φ20"});
  const CliRun x = RunCli({"--json", "--bars1", "3x20"});
  EXPECT_EQ(x.status, 0);
  EXPECT_EQ(x.out, phi.out);
}

TEST(CliTest, ConversionErrorExitsOneWithTheMessage) {
  const CliRun run = RunCli({"--bars1", "3Φ20", "--b", "20a"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "'20a' is not a valid integer value\n");
}

TEST(CliTest, UsageErrorsExitTwo) {
  const CliRun section = RunCli({"--section", "square"});
  EXPECT_EQ(section.status, 2);
  EXPECT_EQ(section.out, "");
  EXPECT_TRUE(Contains(section.err, "'square'")) << section.err;
  EXPECT_TRUE(Contains(section.err, "rectangular, t, inverted-t, i")) << section.err;

  const CliRun unknown = RunCli({"--bogus", "1"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_TRUE(Contains(unknown.err, "--bogus")) << unknown.err;
}

// --encoding gbk: the report text in code page 936 in every edition, both
// superscript twos as AA B1; a character it lacks is named with its line and
// nothing is written; JSON stays UTF-8.
TEST(CliTest, GbkTextOutput) {
  for (const char* code : {"2002", "2002-strict", "2010"}) {
    SCOPED_TRACE(code);
    const CliRun gbk = RunCli({"--code", code, "--bars1", "3Φ20", "--encoding", "gbk"});
    ASSERT_EQ(gbk.status, 0) << gbk.err;
    EXPECT_TRUE(Contains(gbk.out, "N/mm\xAA\xB1")) << gbk.out;
    EXPECT_FALSE(Contains(gbk.out, "\xC2\xB2"));
    EXPECT_FALSE(Contains(gbk.out, "\xEE\x80\x90"));
    EXPECT_TRUE(Contains(gbk.out, "\xCA\xDC\xC0\xAD")) << gbk.out;  // 受拉
  }
  const CliRun lacking = RunCli({"--bars1", "3Φ20", "--id", "柱😀", "--encoding", "gbk"});
  EXPECT_EQ(lacking.status, 1);
  EXPECT_EQ(lacking.out, "");
  EXPECT_EQ(lacking.err,
            "crackcheck-cli: standard output, line 2: the character “😀” (U+1F600) is not in GBK (code page 936); "
            "--encoding utf-8 writes it\n");
  EXPECT_EQ(RunCli({"--json", "--bars1", "3Φ20", "--id", "柱😀", "--encoding", "gbk"}).out,
            RunCli({"--json", "--bars1", "3Φ20", "--id", "柱😀"}).out);

  const struct {
    std::vector<std::string> args;
    std::string err;
  } usage[] = {
      {{"--encoding", "utf-16"}, "crackcheck-cli: --encoding: 'utf-16' is not one of: utf-8, gbk\n"},
      {{"--batch", "x.csv", "--bom", "--encoding", "gbk"},
       "crackcheck-cli: --bom marks UTF-8 text, not with --encoding gbk\n"},
  };
  for (const auto& row : usage) {
    const CliRun run = RunCli(row.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, row.err + "Try 'crackcheck-cli --help'.\n");
  }
}

// The first run, with no bar group, says how to give one.
TEST(CliTest, FirstRunWithoutBarsSaysHowToGiveThem) {
  const std::string hint =
      "no tension bars (As = 0)\ngive the bars with --bars1, e.g. --bars1 3Φ20; --help lists every option\n";
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--code", "2010", "--h", "500"}}) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, hint);
  }
  // A bar group given empty (as a batch or a script gives it) knows the option.
  const CliRun empty = RunCli({"--bars1", "", "--h", "500"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "no tension bars (As = 0)\n");
}

// One rendering of the superscript two: the text output writes "²" where the
// established report's lines hold U+E010, as its files and the windows do;
// --json keeps the lines' own U+E010, the record of the report.
TEST(CliTest, TextShowsTheSuperscriptTwoJsonKeepsTheReportsCharacter) {
  const CliRun text = RunCli({"--bars1", "3Φ20"});
  ASSERT_EQ(text.status, 0);
  EXPECT_TRUE(Contains(text.out, "ftk ＝ 1.54N/mm²\n")) << text.out;
  EXPECT_TRUE(Contains(text.out, "＝  301N/mm²\n")) << text.out;
  EXPECT_FALSE(Contains(text.out, "\xEE\x80\x90"));
  const CliRun json = RunCli({"--json", "--bars1", "3Φ20"});
  EXPECT_TRUE(Contains(json.out, "ftk ＝ 1.54N/mm\xEE\x80\x90\"")) << json.out;
  EXPECT_FALSE(Contains(json.out, "N/mm²"));
  // The clause editions' lines hold "²" themselves, in text and JSON alike.
  const CliRun clause = RunCli({"--code", "2010", "--bars1", "3Φ20"});
  EXPECT_TRUE(Contains(clause.out, "ftk ＝ 1.54 N/mm²（混凝土规范表 4.1.3－2）\n")) << clause.out;
  EXPECT_TRUE(Contains(RunCli({"--json", "--code", "2010", "--bars1", "3Φ20"}).out, "ftk ＝ 1.54 N/mm²（混凝土规范表 4.1.3－2）\""));
}

// --help fits an 80-column terminal, lists the flags apart from the options
// that take a value, and names every input the options table has.
TEST(CliTest, HelpFitsEightyColumnsAndNamesEveryOption) {
  const CliRun help = RunCli({"--help"});
  ASSERT_EQ(help.status, 0);
  size_t line = 1;
  for (size_t at = 0; at < help.out.size(); ++line) {
    const size_t end = help.out.find('\n', at);
    const std::string text = help.out.substr(at, end - at);
    size_t columns = 0;
    for (const char ch : text) columns += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_LE(columns, 80u) << "line " << line << ": " << text;
    at = end + 1;
  }
  EXPECT_FALSE(Contains(help.out, "Every option takes one argument"));
  const size_t flags = help.out.find("\nFlags, without a value:\n");
  ASSERT_NE(flags, std::string::npos) << help.out;
  for (const char* flag : {"--json ", "--fail-on-exceed ", "--all-arrangements ", "--overwrite ", "--bom ", "--version "}) {
    const size_t at = help.out.find(std::string("\n  ") + flag);
    EXPECT_GT(at, flags) << flag;
    EXPECT_NE(at, std::string::npos) << flag;
  }
  // Every input a member file holds (each is an option) and the run options.
  std::vector<std::string> names = {"suggest", "member", "save-member", "batch", "report-dir", "input-encoding",
                                    "encoding"};
  const std::string member = RunCli({"--save-member", "-"}).out;
  for (size_t at = member.find("\n  \""); at != std::string::npos; at = member.find("\n  \"", at + 1)) {
    const std::string key = member.substr(at + 4, member.find('"', at + 4) - at - 4);
    if (key != "format" && key != "version") names.push_back(key);
  }
  ASSERT_GT(names.size(), 20u);
  for (const std::string& option : names) {
    const std::string name = "--" + option;
    bool listed = false;
    for (size_t at = 0; !listed && (at = help.out.find(name, at)) != std::string::npos; at += name.size()) {
      const char next = at + name.size() < help.out.size() ? help.out[at + name.size()] : '\n';
      listed = next == ' ' || next == ',' || next == '\n';
    }
    EXPECT_TRUE(listed) << name << " is not in the help";
  }
}

// The help under the spellings a Windows user tries, and the version.
TEST(CliTest, HelpSpellingsAndVersion) {
  const CliRun help = RunCli({"--help"});
  ASSERT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: crackcheck-cli [options]\n", 0), 0u);
  for (const char* spelling : {"-h", "-?", "/?"}) {
    SCOPED_TRACE(spelling);
    const CliRun run = RunCli({spelling});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, help.out);
    EXPECT_EQ(run.err, "");
  }
  const CliRun version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("crackcheck-cli ") + CRACKCHECK_VERSION +
                             "\ncode editions (--code):\n"
                             "  2002         GB 50010-2002 原报告 (the default)\n"
                             "  2002-strict  GB 50010-2002 按条文\n"
                             "  2010         GB 50010-2010（2015年版）\n"
                             "  2024         GB/T 50010-2010（2024年版）\n");
  EXPECT_EQ(version.err, "");
}

// The edition, the limit and the verdict on the command line.
TEST(CliTest, EditionsAndVerdict) {
  const std::vector<std::string> axial = {"--json", "--code", "2010", "--load-case", "axial-tension", "--b", "200",
                                          "--h", "160", "--concrete", "C40", "--steel", "HRB400", "--surface",
                                          "ribbed", "--bars1", "4Φ16", "--cover", "31", "--nk", "142"};
  const CliRun run = RunCli(axial);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Contains(run.out, "\"code\":\"2010\",\"wLim\":0.3,\"verdict\":\"ok\"")) << run.out;
  EXPECT_TRUE(Contains(run.out, ",\"wMax\":0.1963")) << run.out;

  // The established report is the default; its verdict comes beside it.
  const CliRun established = RunCli({"--json", "--bars1", "3Φ20"});
  EXPECT_TRUE(Contains(established.out, "\"code\":\"2002\",\"wLim\":0.3,\"verdict\":\"exceeds\""))
      << established.out;
  EXPECT_EQ(RunCli({"--bars1", "3Φ20"}).status, 0);
  EXPECT_EQ(RunCli({"--bars1", "3Φ20", "--fail-on-exceed"}).status, 3);
  EXPECT_EQ(RunCli({"--bars1", "3Φ20", "--fail-on-exceed", "--wlim", "0.5"}).status, 0);
  EXPECT_EQ(RunCli({"--bars1", "3Φ20", "--environment", "1-dry", "--fail-on-exceed"}).status, 3);

  // A run-time error has no verdict.
  const CliRun error = RunCli({"--json", "--bars1", "3Φ20", "--b", "20a"});
  EXPECT_TRUE(Contains(error.out, "\"wLim\":null,\"verdict\":null")) << error.out;

  // The steel list is the edition's, whichever option comes first.
  EXPECT_EQ(RunCli({"--steel", "HRB500", "--code", "2010", "--bars1", "3Φ20"}).status, 0);
  const CliRun old = RunCli({"--steel", "HRB500", "--bars1", "3Φ20"});
  EXPECT_EQ(old.status, 2);
  EXPECT_TRUE(Contains(old.err, "--steel: 'HRB500'")) << old.err;
  const CliRun edition = RunCli({"--code", "2015"});
  EXPECT_EQ(edition.status, 2);
  EXPECT_TRUE(Contains(edition.err, "2002, 2002-strict, 2010")) << edition.err;
}

// The established report of inputs that describe no member: the report as it
// has always been printed, the verdict invalid with its first reason, and
// --fail-on-exceed answers it as it answers a width over the limit.
TEST(CliTest, EstablishedVerdictInvalid) {
  const struct {
    std::vector<std::string> args;
    std::string json;  // the verdict and its reason as --json writes them
  } rows[] = {
      {{"--h=-400"}, "\"verdict\":\"invalid\",\"verdictReason\":\"h 必须大于 0 mm\""},
      {{"--as", "500"}, "\"verdict\":\"invalid\",\"verdictReason\":\"as 必须不小于 0 mm 且小于 h\""},
      {{"--load-case", "axial-tension", "--nk=-90"},
       "\"verdict\":\"invalid\",\"verdictReason\":\"Nk 必须大于 0 kN\""},
      {{"--cover=-100"}, "\"verdict\":\"invalid\",\"verdictReason\":\"ωmax ＝ -0.281 mm ＜ 0\""},
      {{"--wlim", "0.5"}, "\"verdict\":\"ok\",\"verdictReason\":null"},
  };
  for (const auto& row : rows) {
    std::vector<std::string> args = {"--bars1", "3Φ20"};
    args.insert(args.end(), row.args.begin(), row.args.end());
    const CliRun text = RunCli(args);
    std::vector<std::string> json = args;
    json.push_back("--json");
    const CliRun run = RunCli(json);
    EXPECT_EQ(run.status, 0) << row.json;
    EXPECT_TRUE(Contains(run.out, row.json)) << run.out;
    EXPECT_TRUE(Contains(run.out, "\"clauseSteps\":null")) << run.out;
    const bool invalid = Contains(row.json, "invalid");
    EXPECT_EQ(text.status, 0) << row.json;
    args.push_back("--fail-on-exceed");
    EXPECT_EQ(RunCli(args).status, invalid ? 3 : 0) << row.json;
  }
  // The review's member: its report still ends in ωmax -1.095 mm.
  const CliRun report = RunCli({"--bars1", "3Φ20", "--h=-400"});
  EXPECT_TRUE(Contains(report.out, "\n\n ωmax ＝  -1.095 mm\n")) << report.out;
}

// --suggest: every arrangement it lists, entered as --bars1/2/3, computes to the
// same ωmax (the same shortest decimal) with verdict ok.
TEST(CliTest, SuggestionsComputeToThemselves) {
  const std::vector<std::string> member = {"--code", "2010", "--load-case", "bending", "--b", "250", "--h", "500",
                                           "--concrete", "C30", "--surface", "ribbed", "--mk", "150"};
  std::vector<std::string> args = member;
  args.insert(args.end(), {"--suggest", "5", "--json"});
  const CliRun run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  size_t found = 0;
  for (size_t at = 0; (at = run.out.find("{\"bars\":[", at)) != std::string::npos; ++found) {
    const size_t end = run.out.find('}', at);
    const std::string entry = run.out.substr(at, end - at);
    std::vector<std::string> bars;
    for (size_t q = entry.find('"', 9); bars.size() < 3; q = entry.find('"', q + 1)) {
      const size_t close = entry.find('"', q + 1);
      bars.push_back(entry.substr(q + 1, close - q - 1));
      q = close;
    }
    const std::string wMax = entry.substr(entry.find("\"wMax\":") + 7);
    const std::string as = entry.substr(entry.find("\"as\":") + 5);
    std::vector<std::string> single = member;
    single.insert(single.end(), {"--json", "--bars1", bars[0], "--bars2", bars[1], "--bars3", bars[2], "--as",
                                 as.substr(0, as.find(','))});
    const CliRun check = RunCli(single);
    EXPECT_TRUE(Contains(check.out, "\"verdict\":\"ok\"")) << entry;
    EXPECT_TRUE(Contains(check.out, ",\"wMax\":" + wMax.substr(0, wMax.find(',')) + ",")) << entry;
    at = end;
  }
  EXPECT_EQ(found, 5u) << run.out;

  const CliRun table = RunCli({"--b", "150", "--mk", "900", "--suggest", "3"});
  EXPECT_EQ(table.status, 1);
  EXPECT_TRUE(Contains(table.out, "No arrangement meets the limit; the closest to ωlim = 0.30 mm:")) << table.out;
  const CliRun bad = RunCli({"--suggest", "0"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_TRUE(Contains(bad.err, "--suggest: '0' is not a number of suggestions from 1 to 1000")) << bad.err;
}

// With the capacity and the deflection on, every listed arrangement entered
// back as a batch row passes all three checks (and ρmin): the summary's
// crackVerdict, deflectionVerdict, capacityVerdict and verdict are ok, with
// the table's ωmax.
TEST(CliTest, SuggestionsWithEveryCheckOnPassEveryCheck) {
  const std::vector<std::string> member = {"--code", "2024", "--b", "250", "--h", "500", "--concrete", "C30",
                                           "--steel", "HRB400", "--mk", "120", "--bars1", "3Φ20"};
  std::vector<std::string> args = member;
  args.insert(args.end(), {"--suggest", "5", "--capacity", "--md", "200", "--deflection", "--length", "6000"});
  const CliRun run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  std::string csv = "code,b,h,concrete,steel,mk,capacity,md,deflection,length,bars1,bars2,bars3,as\n";
  std::vector<std::string> widths;
  for (size_t at = run.out.find("\n   1  "); at != std::string::npos; at = run.out.find("\n   ", at + 1)) {
    // "   1  3Φ20 + 2Φ18              1451     35    0.182 …": the bars, As, as, ωmax.
    const std::string row = run.out.substr(at + 1, run.out.find('\n', at + 1) - at - 1);
    std::vector<std::string> fields;
    for (size_t p = 0; p < row.size();) {
      const size_t start = row.find_first_not_of(' ', p);
      if (start == std::string::npos) break;
      const size_t stop = row.find("  ", start);
      fields.push_back(row.substr(start, stop == std::string::npos ? std::string::npos : stop - start));
      p = stop == std::string::npos ? row.size() : stop;
    }
    ASSERT_GE(fields.size(), 5u) << row;
    std::vector<std::string> groups;
    for (size_t p = 0;;) {
      const size_t plus = fields[1].find(" + ", p);
      groups.push_back(fields[1].substr(p, plus == std::string::npos ? std::string::npos : plus - p));
      if (plus == std::string::npos) break;
      p = plus + 3;
    }
    groups.resize(3);
    csv += "2024,250,500,C30,HRB400,120,yes,200,yes,6000," + groups[0] + "," + groups[1] + "," + groups[2] + "," +
           fields[3] + "\n";
    widths.push_back(fields[4]);
  }
  ASSERT_EQ(widths.size(), 5u) << run.out;
  CliSetup setup;
  setup.hasInput = true;
  setup.input = csv;
  const CliRun batch = RunCli({"--batch", "-"}, setup);
  ASSERT_EQ(batch.status, 0) << batch.err;
  std::vector<std::string> lines;
  for (size_t p = 0; p < batch.out.size();) {
    const size_t nl = batch.out.find('\n', p);
    lines.push_back(batch.out.substr(p, nl - p));
    p = nl + 1;
  }
  ASSERT_EQ(lines.size(), 6u) << batch.out;
  const auto cells = [](const std::string& line) {
    std::vector<std::string> out;
    for (size_t p = 0;; ) {
      const size_t comma = line.find(',', p);
      out.push_back(line.substr(p, comma == std::string::npos ? std::string::npos : comma - p));
      if (comma == std::string::npos) return out;
      p = comma + 1;
    }
  };
  const std::vector<std::string> header = cells(lines[0]);
  const auto column = [&header](const char* name) {
    return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  };
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> row = cells(lines[i]);
    SCOPED_TRACE(lines[i]);
    ASSERT_EQ(row.size(), header.size());
    EXPECT_EQ(row[column("crackVerdict")], "ok");
    EXPECT_EQ(row[column("deflectionVerdict")], "ok");
    EXPECT_EQ(row[column("capacityVerdict")], "ok");
    EXPECT_EQ(row[column("minimumSteelVerdict")], "ok");
    EXPECT_EQ(row[column("verdict")], "ok");
    EXPECT_EQ(row[column("wMax")], widths[i - 1]);
  }
}

// The machine outputs of the suggestions: a batch's JSON rows carry them as
// the single member's --json does, and a member that cannot be computed names
// the reason.
TEST(CliTest, SuggestionsInBatchRowsAndTheReasonForNone) {
  crackcheck_test::CliSetup rows;
  rows.hasInput = true;
  rows.input = "id,b,h,mk,as\nL1,250,500,150,35\nL2,200,500,20,35\nL3,20a,500,20,35\n";
  const CliRun batch = RunCli({"--batch", "-", "--json", "--suggest", "3"}, rows);
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = batch.out.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(batch.out.substr(at, end - at));
  }
  ASSERT_EQ(lines.size(), 3u) << batch.out;
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(Contains(lines[i], ",\"suggestions\":[{\"bars\":[")) << lines[i];
    EXPECT_TRUE(Contains(lines[i], ",\"suggestionError\":null}")) << lines[i];
    const CliRun single = RunCli({"--b", i ? "200" : "250", "--h", "500", "--mk", i ? "20" : "150", "--suggest", "3",
                                  "--json"});
    const std::string object = single.out.substr(1, single.out.size() - 3);  // without {, }\n
    EXPECT_TRUE(Contains(lines[i], object)) << lines[i] << "\n" << object;
  }
  EXPECT_TRUE(Contains(lines[2], "\"suggestions\":[],\"closest\":[],\"candidates\":0,\"checked\":0,"
                                 "\"suggestionError\":\"'20a' is not a valid integer value\"}"))
      << lines[2];

  // Every arrangement stops on as ≥ h: the compute's reason on stderr.
  const CliRun none = RunCli({"--code", "2010", "--h", "300", "--as", "300", "--suggest", "3"});
  EXPECT_EQ(none.status, 1);
  EXPECT_TRUE(Contains(none.out, "No arrangement meets the limit, and none could be computed.")) << none.out;
  EXPECT_EQ(none.err, "as 必须不小于 0 mm 且小于 h\n");
  const CliRun basis = RunCli({"--suggest", "1"});
  EXPECT_TRUE(Contains(basis.out, "仅按裂缝宽度、最小配筋率与构造要求筛选；承载力另行验算\n")) << basis.out;
  // None carries 900 kN·m: the closest, each exceeding, though its crack width passes.
  const CliRun heavy = RunCli({"--code", "2024", "--b", "250", "--h", "500", "--concrete", "C30", "--steel", "HRB400",
                               "--mk", "120", "--bars1", "3Φ20", "--suggest", "2", "--capacity", "--md", "900"});
  EXPECT_EQ(heavy.status, 1);
  EXPECT_TRUE(Contains(heavy.out, "No arrangement meets every check; the closest to their limits:\n")) << heavy.out;
  EXPECT_TRUE(Contains(heavy.out, "       0.33    291.5    3.09  4  exceeds\n")) << heavy.out;
  // The checks that are on join the note; a column's symmetric bars are named.
  const CliRun checked = RunCli({"--code", "2024", "--b", "250", "--h", "500", "--concrete", "C30", "--steel",
                                 "HRB400", "--mk", "120", "--bars1", "3Φ20", "--suggest", "5", "--capacity", "--md",
                                 "200", "--deflection", "--length", "6000"});
  EXPECT_TRUE(Contains(checked.out, "\n仅按裂缝宽度、挠度、正截面承载力、最小配筋率与构造要求筛选\n")) << checked.out;
  EXPECT_TRUE(Contains(checked.out, "     f mm  f/flim  Mu kN·m  γ0M/Mu  n  verdict\n")) << checked.out;
  const std::vector<std::string> column = {"--code", "2010", "--load-case", "eccentric-compression", "--b", "400",
                                           "--h", "600", "--mk", "200", "--nk", "600", "--length", "4000",
                                           "--suggest", "1"};
  std::vector<std::string> symmetric = column;
  symmetric.push_back("--symmetric");
  EXPECT_TRUE(Contains(RunCli(symmetric).out, "筛选；对称配筋，As′ ＝ As；承载力另行验算\n"));
  symmetric.back() = "--symmetric=no";
  EXPECT_EQ(RunCli(symmetric).out, RunCli(column).out);
  // Symmetric bars are a column's, of a clause edition.
  const struct {
    std::vector<std::string> args;
    std::string err;
  } refusals[] = {
      {{"--symmetric"},
       "crackcheck-cli: --symmetric: --code 2002 (the established report) takes no symmetric bars; use --code "
       "2002-strict, 2010 or 2024\n"},
      {{"--code", "2010", "--load-case", "eccentric-tension", "--symmetric=yes"},
       "crackcheck-cli: --symmetric: only members in eccentric compression (columns) take symmetric bars, not "
       "--load-case eccentric-tension\n"},
  };
  for (const auto& row : refusals) {
    const CliRun run = RunCli(row.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), row.err);
  }

  // The header counts every arrangement and those that meet the filters, all
  // checked; a member that cannot be computed whatever its bars gives its own
  // reason and no list, one whose section takes no arrangement the list's words.
  // 14 diameters, one group each, at most 18 bars, no third diameter: 14 × 18
  // single diameters and 91 pairs of 153 counts (n1 + n2 ≤ 18), 14175 in all.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string out;  // the first line, or "" for none
    std::string err;
  } headers[] = {
      {{"--code", "2010", "--suggest", "2"}, 0,
       "Bar arrangements for GB 50010-2010（2015年版） (14175 arrangements; all 50 that meet the filters checked)\n", ""},
      {{"--code", "2010", "--b", "50", "--suggest", "3"}, 1,
       "Bar arrangements for GB 50010-2010（2015年版） (14175 arrangements; none meets the filters)\n", ""},
      {{"--code", "2010", "--b", "-5", "--suggest", "3"}, 1, "", "b 必须大于 0 mm\n"},
      {{"--code", "2010", "--b", "-5", "--suggest", "3", "--json"}, 1, "", "b 必须大于 0 mm\n"},
  };
  for (const auto& row : headers) {
    const CliRun run = RunCli(row.args);
    EXPECT_EQ(run.status, row.status) << row.args[3];
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + (run.out.empty() ? 0 : 1)), row.out) << run.out;
    EXPECT_EQ(run.err, row.err);
  }
  crackcheck_test::CliSetup negative;
  negative.hasInput = true;
  negative.input = "id,code,b\nL1,2010,-5\n";
  const CliRun row = RunCli({"--batch", "-", "--json", "--suggest", "3"}, negative);
  EXPECT_TRUE(Contains(row.out, ",\"suggestionError\":\"b 必须大于 0 mm\"}")) << row.out;
}

// A slab below ρmin (Φ6@300 on 1000 × 200: 94/200000 = 0.047 % < 45 × 1.43/300 =
// 0.214 %) whose crack width passes: the member exceeds in --json, in the
// batch summary and for --fail-on-exceed; the crack width keeps its own.
TEST(CliTest, MinimumSteelFailsTheMember) {
  const std::vector<std::string> slab = {"--code", "2010", "--kind", "slab", "--h", "200", "--bars1", "Φ6@300",
                                         "--mk", "2", "--concrete", "C30"};
  std::vector<std::string> args = slab;
  args.push_back("--json");
  const CliRun json = RunCli(args);
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_TRUE(Contains(json.out, "\"verdict\":\"exceeds\",\"verdictReason\":null,\"checks\":{\"crackWidth\":\"ok\","
                                 "\"minimumSteel\":\"exceeds\",\"deflection\":null,\"capacity\":null}"))
      << json.out;
  args.push_back("--fail-on-exceed");
  EXPECT_EQ(RunCli(args).status, 3);
  std::vector<std::string> text = slab;
  text.push_back("--fail-on-exceed");
  const CliRun sheet = RunCli(text);
  EXPECT_EQ(sheet.status, 3);
  EXPECT_TRUE(Contains(sheet.out, "ρ ＝ As / A ＝ 94/200000 ＝ 0.047% ＜ ρmin ＝ 0.214%，不满足最小配筋率要求\n")) << sheet.out;
  CliSetup setup;
  setup.hasInput = true;
  setup.input = "id,code,kind,h,bars1,mk,concrete\nB1,2010,slab,200,Φ6@300,2,C30\nB2,2010,slab,200,Φ10@150,2,C30\n";
  const CliRun batch = RunCli({"--batch", "-", "--fail-on-exceed"}, setup);
  EXPECT_EQ(batch.status, 3) << batch.err;
  EXPECT_TRUE(Contains(batch.out, "\nB1,bending,94,")) << batch.out;
  EXPECT_TRUE(Contains(batch.out, ",0.3,exceeds,,,,ok,exceeds,,\n")) << batch.out;
  EXPECT_TRUE(Contains(batch.out, ",0.3,ok,,,,ok,ok,,\n")) << batch.out;
}

// The flexural capacity on the command line: the "capacity" object of --json
// (null without the check), the summary's Mu and capacityVerdict, --fail-on-exceed
// answering for it, and the established report refusing it.
TEST(CliTest, CapacityJsonSummaryAndExitStatus) {
  const std::vector<std::string> beam = {"--code", "2024", "--b", "250", "--h", "500", "--as", "35", "--concrete",
                                         "C30", "--steel", "HRB400", "--bars1", "4Φ20"};
  struct Row {
    std::vector<std::string> args;
    std::vector<std::string> parts;
    int status;  // with --fail-on-exceed
  };
  const Row rows[] = {
      {{}, {"\"capacity\":null", "\"verdict\":\"ok\""}, 0},
      {{"--capacity", "--md", "180"}, {"\"capacity\":{\"Mu\":181737810.9569", "\"gamma0\":1,", "\"verdict\":\"ok\"}"}, 0},
      // γ0 1.1 × 180 = 198 kN·m > Mu.
      {{"--capacity", "--md", "180", "--safety-class", "1"},
       {"\"gamma0\":1.1,", "\"verdict\":\"exceeds\",\"verdictReason\":null,\"checks\":{\"crackWidth\":\"ok\","
        "\"minimumSteel\":\"ok\",\"deflection\":null,\"capacity\":\"exceeds\"}"},
       3},
      {{"--capacity=no", "--md", "190"}, {"\"capacity\":null"}, 0},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = beam;
    args.insert(args.end(), row.args.begin(), row.args.end());
    args.push_back("--json");
    args.push_back("--fail-on-exceed");
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, row.status) << run.err;
    for (const std::string& part : row.parts) EXPECT_TRUE(Contains(run.out, part)) << part << "\n" << run.out;
  }
  const CliRun refused = RunCli({"--code", "2002", "--bars1", "3Φ20", "--capacity", "--md", "100"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_TRUE(Contains(refused.err, "--capacity: --code 2002 (the established report) checks no flexural capacity; "
                                    "use --code 2002-strict, 2010 or 2024\n"))
      << refused.err;

  CliSetup setup;
  setup.hasInput = true;
  setup.input =
      "id,code,b,h,concrete,steel,bars1,capacity,md\n"
      "C1,2024,250,500,C30,HRB400,4Φ20,1,180\n"
      "C2,2024,250,500,C30,HRB400,4Φ20,yes,190\n"
      "C3,2024,250,500,C30,HRB400,4Φ20,0,190\n";
  const CliRun batch = RunCli({"--batch", "-", "--fail-on-exceed"}, setup);
  EXPECT_EQ(batch.status, 3) << batch.err;
  EXPECT_TRUE(Contains(batch.out, ",crackVerdict,minimumSteelVerdict,Mu,capacityVerdict\n")) << batch.out;
  EXPECT_TRUE(Contains(batch.out, ",0.3,ok,,,,ok,ok,181.7378109569615,ok\n")) << batch.out;
  EXPECT_TRUE(Contains(batch.out, ",0.3,exceeds,,,,ok,ok,181.7378109569615,exceeds\n")) << batch.out;
  EXPECT_TRUE(Contains(batch.out, "\nC3,bending,1257,")) << batch.out;
  EXPECT_TRUE(Contains(batch.out, ",0.3,ok,,,,ok,ok,,\n")) << batch.out;
}

// The deflection check on the command line: the "deflection" object of
// --json (null where it did not run), the summary's three columns, and
// --fail-on-exceed answering for either check.
TEST(CliTest, DeflectionJsonSummaryAndExitStatus) {
  const std::vector<std::string> beam = {"--code", "2010", "--b", "250", "--h", "500", "--concrete", "C30",
                                         "--steel", "HRB400", "--bars1", "3Φ20", "--mk", "100", "--length", "6000"};
  struct Row {
    std::vector<std::string> args;
    std::vector<std::string> parts;
    int status;  // with --fail-on-exceed
  };
  const Row rows[] = {
      {{}, {"\"deflection\":null", "\"verdict\":\"ok\""}, 0},
      {{"--deflection"},
       {"\"deflection\":{\"Ec\":30000,", "\"theta\":2,", "\"fLim\":30,\"verdict\":\"ok\"}",
        "\"verdict\":\"ok\""},
       0},
      // A cantilever of 6 m: f 62.3 mm over 2·6000/300 = 40 mm; the member's
      // verdict is the worst of its checks', each given beside it.
      {{"--deflection", "--support", "cantilever-uniform"},
       {"\"S\":0.25,", "\"fLim\":40,\"verdict\":\"exceeds\"}",
        "\"verdict\":\"exceeds\",\"verdictReason\":null,\"checks\":{\"crackWidth\":\"ok\",\"minimumSteel\":\"ok\","
        "\"deflection\":\"exceeds\",\"capacity\":null}"},
       3},
      {{"--deflection=no", "--support", "cantilever-uniform"}, {"\"deflection\":null"}, 0},
      {{"--deflection", "--load-case", "axial-tension", "--nk", "200"}, {"\"deflection\":null"}, 0},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = beam;
    args.insert(args.end(), row.args.begin(), row.args.end());
    args.push_back("--json");
    args.push_back("--fail-on-exceed");
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, row.status) << run.err;
    for (const std::string& part : row.parts) EXPECT_TRUE(Contains(run.out, part)) << part << "\n" << run.out;
  }

  CliSetup setup;
  setup.hasInput = true;
  setup.input =
      "id,code,b,h,concrete,steel,bars1,mk,length,deflection,support,deflection-limit,camber\n"
      "L1,2010,250,500,C30,HRB400,3Φ20,100,6000,1,simple-uniform,floor,5\n"
      "L2,2010,250,500,C30,HRB400,3Φ20,100,6000,0,simple-uniform,floor,0\n"
      "L3,2010,250,500,C30,HRB400,3Φ20,100,6000,yes,simple-uniform,crane-electric,0\n";
  const CliRun batch = RunCli({"--batch", "-", "--fail-on-exceed"}, setup);
  EXPECT_EQ(batch.status, 3) << batch.err;
  EXPECT_TRUE(Contains(batch.out, ",verdict,f,fLim,deflectionVerdict,crackVerdict,minimumSteelVerdict,Mu,capacityVerdict\n")) << batch.out;
  EXPECT_TRUE(Contains(batch.out, ",ok,20.935171533536373,30,ok,ok,ok,,\n")) << batch.out;
  EXPECT_TRUE(Contains(batch.out, "\nL2,bending,942,")) << batch.out;
  EXPECT_TRUE(Contains(batch.out, ",ok,,,,ok,ok,,\n")) << batch.out;
  // L3's deflection fails: the member's verdict exceeds, its crack width is ok.
  EXPECT_TRUE(Contains(batch.out, ",exceeds,25.935171533536373,10,exceeds,ok,ok,,\n")) << batch.out;
}

// The deflection's inputs are refused where they have no clause, and its
// refusals are the sheet's, in Chinese, naming the field.
TEST(CliTest, DeflectionRefusals) {
  const CliRun established = RunCli({"--bars1", "3Φ20", "--deflection"});
  EXPECT_EQ(established.status, 2);
  EXPECT_TRUE(Contains(established.err, "--deflection: --code 2002 (the established report) checks no deflection"))
      << established.err;
  const CliRun support = RunCli({"--code", "2010", "--bars1", "3Φ20", "--deflection", "--support", "fixed"});
  EXPECT_EQ(support.status, 2);
  EXPECT_TRUE(Contains(support.err, "simple-uniform, simple-point, cantilever-uniform, cantilever-point"))
      << support.err;
  const CliRun mq = RunCli({"--code", "2002-strict", "--bars1", "3Φ20", "--deflection", "--mq", "95"});
  EXPECT_EQ(mq.status, 1);
  EXPECT_EQ(mq.err, "准永久组合弯矩 Mq 不能大于标准组合弯矩 Mk\n");
}

}  // namespace

// Mk and Mq combined from the actions by GB 55001-2021: the textbook beam (gk
// 16.2, qk 8.5 kN/m, l0 6.9 m, residential: MGk 96.41, MQk 50.59).
TEST(CliTest, ActionsFromLoadCases) {
  const std::vector<std::string> beam = {"--b", "250", "--h", "650", "--concrete", "C30", "--steel", "HRB400",
                                         "--bars1", "3Φ20", "--mgk", "96.41", "--mqk", "50.59", "--use", "residential"};
  const auto with = [&](std::vector<std::string> head, std::vector<std::string> tail = {}) {
    head.insert(head.end(), beam.begin(), beam.end());
    head.insert(head.end(), tail.begin(), tail.end());
    return RunCli(head);
  };
  const CliRun sheet = with({"--code", "2024"});
  EXPECT_EQ(sheet.status, 0) << sheet.err;
  EXPECT_NE(sheet.out.find("荷载效应组合（GB 55001-2021 第 3.1.7、3.1.8 条）\n"), std::string::npos);
  EXPECT_NE(sheet.out.find("\nMq ＝ MGk + ψq MQk ＝ 96.41 + 0.4×50.59 ＝ 116.65 kN·m（住宅，ψq ＝ 0.4，表 4.2.2）\n"),
            std::string::npos)
      << sheet.out;
  EXPECT_NE(sheet.out.find("σsq ＝ 116646000/(0.87×615×942)"), std::string::npos) << sheet.out;

  const CliRun json = with({"--code", "2024", "--json"});
  EXPECT_NE(json.out.find("\"combination\":{\"Mk\":147,\"Mq\":116.646,\"Md\":201.218,\"Nk\":null,"), std::string::npos)
      << json.out;

  // 2002: the crack check with Mk, the deflection's B with Mq, no --mq typed.
  const CliRun strict = with({"--code", "2002-strict"}, {"--steel", "HRB335", "--deflection", "--length", "6900"});
  EXPECT_EQ(strict.status, 0) << strict.err;
  EXPECT_NE(strict.out.find("按荷载标准组合计算的弯矩值 Mk ＝ 147.00 kN·m\n"), std::string::npos) << strict.out;
  EXPECT_NE(strict.out.find("按荷载准永久组合计算的弯矩值 Mq ＝ 116.65 kN·m\n"), std::string::npos) << strict.out;
  EXPECT_NE(strict.out.find("147.00/[116.65×("), std::string::npos) << strict.out;

  // The refusals: usage errors that name the options.
  struct Row {
    std::vector<std::string> args;
    std::string err;
  };
  const Row rows[] = {
      {{"--mk", "90"},
       "crackcheck-cli: --mgk: --mk and --mgk cannot both be given: type the combined value, or the actions for GB "
       "55001-2021 to combine\n"},
      {{"--use2", "wind", "--mqk2", "10", "--mq", "80"},
       "crackcheck-cli: --mgk: --mq and --mgk cannot both be given: type the combined value, or the actions for GB "
       "55001-2021 to combine\n"},
      {{"--mqk2", "10"}, "crackcheck-cli: --mqk2: --mqk2 needs --use2\n"},
      {{"--use", "custom", "--psi-q", "0.3"}, "crackcheck-cli: --psi-c: --use custom needs --psi-c\n"},
  };
  for (const Row& row : rows) {
    const CliRun run = with({"--code", "2024"}, row.args);
    EXPECT_EQ(run.status, 2) << row.err;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), row.err);
    EXPECT_EQ(run.out, "");
  }
  // A member file's actions and a typed Mk: refused, not the Mk ignored.
  const std::string file = ::testing::TempDir() + "actions.crack.json";
  ASSERT_EQ(with({"--code", "2024", "--save-member", file}).status, 0);
  const CliRun typed = RunCli({"--member", file, "--mk", "80"});
  EXPECT_EQ(typed.status, 2);
  EXPECT_EQ(typed.err.substr(0, typed.err.find('\n') + 1),
            "crackcheck-cli: --mgk: --mk and --mgk cannot both be given: type the combined value, or the actions for "
            "GB 55001-2021 to combine\n");
  const CliRun unknown = with({"--code", "2024"}, {"--use", "flat"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err.rfind("crackcheck-cli: --use: 'flat' is not one of: residential, office, assembly, shop,", 0), 0u)
      << unknown.err;
  // A negative permanent moment alone: refused at the compute, exit 1.
  const CliRun negative = RunCli({"--code", "2024", "--bars1", "3Φ20", "--mgk=-30"});
  EXPECT_EQ(negative.status, 1);
  EXPECT_EQ(negative.err,
            "MGk = -30.00 kN·m is negative and no variable action is given: a permanent action alone cannot make the "
            "moment negative for this check\n");
}

// The batch's columns of the same names; a row with actions needs no mk.
TEST(CliTest, BatchColumnsOfTheActions) {
  CliSetup setup;
  setup.hasInput = true;
  setup.input =
      "id,code,concrete,steel,b,h,bars1,mgk,mqk,use,mk\n"
      "L1,2024,C30,HRB400,250,650,3Φ20,96.41,50.59,residential,\n"
      "L2,2024,C30,HRB400,250,650,3Φ20,96.41,50.59,office,\n"
      "L3,2024,C30,HRB400,250,650,3Φ20,,,,116.646\n";
  const CliRun run = RunCli({"--batch", "-", "--json"}, setup);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"Mq\":116.646"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"Mq\":121.705"), std::string::npos) << run.out;
  // The typed Mq and the combined one give the same crack width.
  const auto width = [&](size_t from) {
    const size_t at = run.out.find("\"wMax\":", from);
    return run.out.substr(at, run.out.find(',', at) - at);
  };
  const size_t l1 = run.out.find("{\"lines\"");
  const size_t l3 = run.out.rfind("{\"lines\"");
  EXPECT_EQ(width(l1), width(l3));
}
