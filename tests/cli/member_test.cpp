// SPDX-License-Identifier: MIT
// crackcheck-cli with member files: --member gives what the same options give,
// --save-member writes what --member reads back, options around --member
// replace or are replaced by its values, and the files that cannot be used.
#include <unistd.h>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

using crackcheck_test::CliRun;
using crackcheck_test::CliSetup;
using crackcheck_test::RunCli;
namespace fs = std::filesystem;

const std::string kTry = "Try 'crackcheck-cli --help'.\n";

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class MemberTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("crackcheck-member-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  fs::path dir_;
};

std::vector<std::string> Plus(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Members whose options, saved and read back, must compute the same JSON: each
// load case and section, the editions with their steel and limits, bars
// written with x, and a field that is no number.
const std::vector<std::vector<std::string>> kMembers = {
    {"--bars1", "3Φ20"},
    {"--load-case", "eccentric-compression", "--section", "i", "--bars1", "4x22", "--bars2", "2Φ16", "--nk", "300",
     "--length", "4000"},
    {"--load-case", "axial-tension", "--section", "t", "--bars1", "4Φ16", "--hf-top", "120", "--id", "KL-7(甲) \"x\""},
    {"--load-case", "eccentric-tension", "--section", "inverted-t", "--bars1", "3Φ25", "--psi", "1.0", "--surface",
     "ribbed"},
    {"--code", "2010", "--steel", "HRBF500", "--concrete", "C40", "--environment", "2b", "--bars1", "3Φ20"},
    {"--steel", "RRB400", "--code", "2002-strict", "--wlim", "0.25", "--bars1", "5Φ18", "--cover", "30"},
    {"--bars1", "3Φ20", "--b", "20a"},
};

TEST_F(MemberTest, SavedMemberComputesAsItsOptions) {
  for (size_t i = 0; i < kMembers.size(); ++i) {
    const std::vector<std::string>& options = kMembers[i];
    SCOPED_TRACE(options[1]);
    const std::string file = Path("m" + std::to_string(i) + ".crack.json");
    const CliRun direct = RunCli(Plus(options, {"--json"}));
    const CliRun saving = RunCli(Plus(options, {"--json", "--save-member", file}));
    // Saving does not change what the command prints or its exit status.
    EXPECT_EQ(saving.out, direct.out);
    EXPECT_EQ(saving.err, direct.err);
    EXPECT_EQ(saving.status, direct.status);

    const CliRun read = RunCli({"--member", file, "--json"});
    EXPECT_EQ(read.out, direct.out);
    EXPECT_EQ(read.status, direct.status);
    // Read and saved again, the file is the same to the byte.
    const std::string again = Path("again.crack.json");
    EXPECT_EQ(RunCli({"--member", file, "--save-member", again}).status, direct.status);
    EXPECT_EQ(Slurp(again), Slurp(file));
  }
}

// The file's values stand where --member stands among the options.
TEST_F(MemberTest, OptionsAroundTheFile) {
  const std::string file = Path("m.crack.json");
  ASSERT_EQ(RunCli({"--bars1", "3Φ20", "--h", "500", "--code", "2010", "--steel", "HRB500", "--save-member", file}).status, 0);
  const std::string h500 = RunCli({"--json", "--bars1", "3Φ20", "--h", "500", "--code", "2010", "--steel", "HRB500"}).out;
  const std::string h600 = RunCli({"--json", "--bars1", "3Φ20", "--h", "600", "--code", "2010", "--steel", "HRB500"}).out;
  EXPECT_EQ(RunCli({"--json", "--member", file, "--h", "600"}).out, h600);
  EXPECT_EQ(RunCli({"--json", "--h", "600", "--member", file}).out, h500);
  // A file without a key leaves that input as the options before it set it.
  Write("h.crack.json", "{\"format\": \"crackcheck-member\", \"version\": 1, \"h\": \"600\"}");
  EXPECT_EQ(RunCli({"--json", "--bars1", "3Φ20", "--code", "2010", "--steel", "HRB500", "--member",
                    Path("h.crack.json")}).out,
            h600);
}

// The project information of the calculation book rides in member files as
// optional keys after the inputs, each only when it holds text: a file without
// it has exactly the keys the first releases wrote and read (which refuse a key
// they do not know), and the same inputs compute the same with or without it.
TEST_F(MemberTest, ProjectInformationKeys) {
  const std::string plain = RunCli({"--bars1", "3Φ20", "--save-member", "-"}).out;
  const std::string withProject =
      RunCli({"--bars1", "3Φ20", "--project", "某楼 \"一期\"", "--reviewer", "王五", "--save-member", "-"}).out;
  ASSERT_EQ(plain.substr(plain.size() - 4), "\"\n}\n") << plain;
  // The same text up to the last input, then the two keys given, in the table's order.
  EXPECT_EQ(withProject, plain.substr(0, plain.size() - 3) +
                             ",\n  \"project\": \"某楼 \\\"一期\\\"\",\n  \"reviewer\": \"王五\"\n}\n");
  for (const char* key : {"\"project\"", "\"part\"", "\"stage\"", "\"designer\"", "\"checker\"", "\"reviewer\"",
                          "\"date\""}) {
    EXPECT_EQ(plain.find(key), std::string::npos) << key;
  }
  const std::string file = Path("p.crack.json");
  Write("p.crack.json", withProject);
  struct Case {
    std::vector<std::string> args;
    std::string saved;  // what --save-member - writes
  };
  const std::vector<Case> cases = {
      // Read and saved again: kept to the byte.
      {{"--member", file}, withProject},
      // An option after the file replaces its field; one before it is replaced.
      {{"--member", file, "--reviewer", "赵六"},
       withProject.substr(0, withProject.find("王五")) + "赵六\"\n}\n"},
      {{"--reviewer", "赵六", "--member", file}, withProject},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(RunCli(Plus(c.args, {"--save-member", "-"})).out, c.saved);
  }
  EXPECT_EQ(RunCli({"--member", file, "--json"}).out, RunCli({"--bars1", "3Φ20", "--json"}).out);
  // A project key is a string like every input.
  Write("n.crack.json", "{\"format\": \"crackcheck-member\", \"version\": 1, \"designer\": 3}");
  const CliRun number = RunCli({"--member", Path("n.crack.json")});
  EXPECT_EQ(number.status, 2);
  EXPECT_EQ(number.err, "crackcheck-cli: '" + Path("n.crack.json") + "': designer: expected a string\n" + kTry);
}

// "-" reads the member from standard input, which only one option can read.
TEST_F(MemberTest, MemberFromStandardInput) {
  const std::string file = Path("m.crack.json");
  ASSERT_EQ(RunCli({"--bars1", "3Φ20", "--code", "2010", "--steel", "HRB500", "--save-member", file}).status, 0);
  const CliRun direct = RunCli({"--json", "--member", file});
  CliSetup piped;
  piped.hasInput = true;
  piped.input = Slurp(file);
  const CliRun read = RunCli({"--json", "--member", "-"}, piped);
  EXPECT_EQ(read.status, 0);
  EXPECT_EQ(read.out, direct.out);

  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string err;
  } cases[] = {
      {"not a member file", {"--member", "-"}, "{\"format\": \"x\"}", 2,
       "crackcheck-cli: standard input is not a crackcheck member file (format 'x')\n" + kTry},
      {"a value of another edition", {"--member", "-", "--code", "2002"}, piped.input, 2,
       "crackcheck-cli: standard input: steel: 'HRB500' is not one of: HPB235, HRB335, HRB400, RRB400\n" + kTry},
      {"twice", {"--member", "-", "--member", "-"}, piped.input, 2,
       "crackcheck-cli: --member -: standard input is already read by another option\n" + kTry},
      {"with the batch from standard input", {"--member", "-", "--batch", "-"}, piped.input, 2,
       "crackcheck-cli: --member -: standard input is already read by another option\n" + kTry},
      {"too large", {"--member", "-"}, std::string((1 << 20) + 1, ' '), 2,
       "crackcheck-cli: standard input is larger than 1048576 bytes, too large for a member file\n" + kTry},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CliSetup setup;
    setup.hasInput = true;
    setup.input = c.input;
    const CliRun run = RunCli(c.args, setup);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(MemberTest, FilesThatCannotBeUsed) {
  Write("old.crack.json", "keep");
  Write("not-json.json", "{\n  \"format\": \"crackcheck-member\",\n  \"version\" 1\n}\n");
  Write("steel.crack.json", "{\"format\": \"crackcheck-member\", \"version\": 1, \"code\": \"2010\", \"steel\": \"HRB500\"}");
  Write("members.csv", "id,bars1\nL1,3x20\n");
  const std::string d = dir_.string();
  // A FIFO stands for any special file (a device such as /dev/full): it is
  // never replaced by a regular file.
  ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  const struct {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string err;
    rlim_t fileSizeLimit = 0;
  } cases[] = {
      {"missing", {"--member", d + "/none.json"}, 1,
       "crackcheck-cli: cannot read '" + d + "/none.json': No such file or directory\n"},
      {"a folder", {"--member", d}, 1, "crackcheck-cli: cannot read '" + d + "': Is a directory\n"},
      {"not JSON", {"--member", d + "/not-json.json"}, 2,
       "crackcheck-cli: '" + d + "/not-json.json' is not JSON: line 3, column 13: expected ':'\n" + kTry},
      // The 2010 grade came from the file, which a later --code makes wrong.
      {"steel of another edition", {"--member", d + "/steel.crack.json", "--code", "2002"}, 2,
       "crackcheck-cli: '" + d + "/steel.crack.json': steel: 'HRB500' is not one of: HPB235, HRB335, HRB400, "
       "RRB400\n" + kTry},
      {"empty member name", {"--member", ""}, 2, "crackcheck-cli: --member: the file name is empty\n" + kTry},
      {"empty save name", {"--save-member="}, 2, "crackcheck-cli: --save-member: the file name is empty\n" + kTry},
      {"save with a batch", {"--batch", d + "/members.csv", "--save-member", d + "/b.crack.json"}, 2,
       "crackcheck-cli: --save-member cannot be used with --batch\n" + kTry},
      {"save into no folder", {"--bars1", "3Φ20", "--save-member", d + "/no/m.crack.json"}, 1,
       "crackcheck-cli: cannot write '" + d + "/no/m.crack.json': No such file or directory\n"},
      {"save on a full disk", {"--bars1", "3Φ20", "--save-member", d + "/old.crack.json"}, 1,
       "crackcheck-cli: cannot write '" + d + "/old.crack.json': File too large\n", 100},
      {"save over a special file", {"--bars1", "3Φ20", "--save-member", d + "/pipe"}, 1,
       "crackcheck-cli: cannot write '" + d + "/pipe': not a regular file\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CliSetup setup;
    setup.fileSizeLimit = c.fileSizeLimit;
    const CliRun run = RunCli(c.args, setup);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
  }
  // Nothing was written where a save failed, and no temporary file is left.
  EXPECT_EQ(Slurp(dir_ / "old.crack.json"), "keep");
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{"members.csv", "not-json.json", "old.crack.json", "pipe", "steel.crack.json"}));
}

}  // namespace
