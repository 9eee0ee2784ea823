// SPDX-License-Identifier: MIT
// crackcheck-cli where things go wrong: a full disk, a closed or abandoned
// output, a read error, unusable files and folders, text that is not UTF-8, a
// member without bars. No failure may end as success or leave a partial file.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "cli_run.h"

namespace {

using crackcheck_test::CliRun;
using crackcheck_test::CliSetup;
using crackcheck_test::RunCli;
using Output = CliSetup::Output;
namespace fs = std::filesystem;

const std::string kTry = "Try 'crackcheck-cli --help'.\n";
const std::string kHeader = "id,load-case,As,sigmaSk,psi,wMax,status,error,wLim,verdict,f,fLim,deflectionVerdict,crackVerdict,minimumSteelVerdict,Mu,capacityVerdict\n";
const std::string kRowL1 = "L1,bending,942,300.87041811962007,0.9587255333333333,0.438,ok,,0.3,exceeds,,,,exceeds,,,\n";
// A single member without any bar group: the message and how to give one.
const std::string kNoBarGroup =
    "no tension bars (As = 0)\ngive the bars with --bars1, e.g. --bars1 3Φ20; --help lists every option\n";
const std::string kNotComputed = ",bending,0,0,0,,not-computed,no tension bars (As = 0),,,,,,,,,\n";  // after the id
const std::string kRowL2 = "L2,bending,942,167.1502322886778,0.84570596,0.215,ok,,0.3,ok,,,,ok,,,\n";

// Identifiers of exactly the most characters and of one more.
std::string Beams(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "梁";
  return text;
}
const std::string kId200 = Beams(200), kId201 = Beams(201);
const std::string kComputedRow = kRowL1.substr(2);  // after the id
const std::string kLeastLimitRow =
    ",bending,942,300.87041811962007,0.9587255333333333,0.438,ok,,2.2250738585072014e-308,exceeds,,,,exceeds,,,\n";
const std::string kIdTooLong = "201 characters; an identifier is at most 200";

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A pseudo-terminal's master end holding `text`, whose slave end is already
// closed: reading it gives the text, then EIO, as a device failing part way.
int InputFailingAfter(const std::string& text) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
  const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  if (slave < 0) return -1;
  termios raw;
  tcgetattr(slave, &raw);
  cfmakeraw(&raw);
  tcsetattr(slave, TCSANOW, &raw);
  if (write(slave, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return -1;
  close(slave);
  return master;
}

// A member file of 100,000 keys in under 1 MiB, the last one a repeat of the
// first: every key is compared with those before it.
std::string ManyKeys() {
  std::string text = "{\"format\":\"crackcheck-member\",\"version\":1";
  for (int k = 0; k < 100000; ++k) text += ",\"" + std::to_string(k) + "\":0";
  return text + ",\"0\":0}";
}
const std::string kManyKeys = ManyKeys();

enum class Input { Inherited, Text, FailingAfterText };

// A FIFO $D/fifo whose writer comes a moment after the program starts, or
// comes at once and writes a moment later (a process substitution <(sleep; cat)).
enum class FifoWriter { None, OpensLate, WritesLate };
const std::string kMemberText = "{\"format\": \"crackcheck-member\", \"version\": 1, \"mk\": \"90\"}\n";

struct Case {
  const char* name;
  std::vector<std::string> args;  // "$D" stands for the case's folder
  Output output;
  Input input;
  std::string inputText;
  int status;
  std::string err;  // exact, "$D" as in args
  std::string out;  // exact
  std::function<void(const fs::path& dir)> check = nullptr;
  rlim_t fileSizeLimit = 0;
  const char* heldFolder = nullptr;  // a folder under $D this test process holds (flock) during the run
  FifoWriter fifo = FifoWriter::None;
  int signal = 0;  // sent once the header and the first row are out
  bool fsyncFails = false;  // every fsync of the program fails with EIO
};

// ASCII text as Windows' "Unicode text" (UTF-16, little-endian, with its
// byte order mark) or as UTF-16BE without one.
std::string Utf16(const std::string& ascii, bool littleEndian) {
  std::string out = littleEndian ? std::string("\xFF\xFE") : std::string();
  for (const char ch : ascii) {
    if (littleEndian) out += ch;
    out += '\0';
    if (!littleEndian) out += ch;
  }
  if (!littleEndian) {
    // Each character's high byte (NUL) comes first.
    for (size_t at = 0; at + 1 < out.size(); at += 2) std::swap(out[at], out[at + 1]);
  }
  return out;
}

std::string Expand(std::string text, const std::string& dir) {
  for (size_t at; (at = text.find("$D")) != std::string::npos;) text.replace(at, 2, dir);
  return text;
}

class FailureTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("crackcheck-failure-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Write("members.csv", "id,bars1,mk\nL1,3x20,90\nL2,3x20,50\n");
    Write("nobars.csv", "id,bars1\nL0,\nL1,3Φ20\n");
    Write("bad-utf8.csv", "id,bars1\nL1,3x20\n\xC3(,3x20\n");
    Write("long.csv", "id,bars1\nL1,3x20\n" + std::string((1 << 20) + 1, 'x') + ",3x20\n");
    Write("outside.txt", "keep\n");
    Write("a-file", "");
    fs::create_directories(dir_ / "used");
    Write("used/0001-old.txt", "a report of an earlier batch\n");
    fs::create_directories(dir_ / "busy");
    Write("gbk.csv", "id,bars1\n\xC1\xBA" "1,3x20\n\xD6\xF9,3x20\n");  // 梁1 and 柱 as Excel writes them (GBK)
    Write("utf16.csv", Utf16("id,bars1\nL1,3x20\n", true));
    Write("utf16be.csv", Utf16("id,bars1\nL1,3x20\n", false));
    // U+202E (shows the name reversed), DEL and the C1 NEL in identifiers;
    // a NUL in another.
    Write("controls.csv", std::string("id,bars1\nL\xE2\x80\xAE" "1\x7F\xC2\x85x,3x20\nA") + '\0' + "B,3x20\n");
    Write("huge-key.crack.json", "{\"format\": \"crackcheck-member\", \"version\": 1, \"" +
                                     std::string(1000000, 'k') + "\": \"\"}");
    Write("huge-version.crack.json",
          "{\"format\": \"crackcheck-member\", \"version\": 1" + std::string(1000000, '0') + "}");
    Write("huge-format.crack.json", "{\"format\": \"" + std::string(300000, 'f') + "梁梁\", \"version\": 1}");
    Write("many-keys.crack.json", kManyKeys);
    Write("secret.crack.json", kMemberText);
    fs::permissions(dir_ / "secret.crack.json", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_hard_link(dir_ / "secret.crack.json", dir_ / "secret-link.crack.json");
    fs::create_directories(dir_ / "planted");
    fs::create_symlink(dir_ / "outside.txt", dir_ / "planted" / "0001-L1.txt");
    fs::create_symlink(dir_ / "nowhere", dir_ / "dangling");
    Write("old.pdf", "an earlier book\n");
    Write("ids.csv", "id,bars1\n" + kId200 + ",3x20\n" + kId201 + ",3x20\nL3,3x20\n");
    Write("long-id.crack.json", "{\"format\": \"crackcheck-member\", \"version\": 1, \"id\": \"" + kId201 + "\"}");
    Write("huge-id.crack.json",
          "{\"format\": \"crackcheck-member\", \"version\": 1, \"id\": \"" + std::string(1000000, 'L') + "\"}");
    fs::create_symlink(dir_ / "outside.txt", dir_ / "linked.docx");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  fs::path dir_;
};

TEST_P(FailureTest, ExitStatusAndMessage) {
  const Case& c = GetParam();
  const std::string dir = dir_.string();
  std::vector<std::string> args;
  for (const auto& a : c.args) args.push_back(Expand(a, dir));
  CliSetup setup;
  setup.output = c.output;
  setup.fileSizeLimit = c.fileSizeLimit;
  setup.signal = c.signal;
  if (c.fsyncFails) {
#ifdef CRACKCHECK_SANITIZED
    GTEST_SKIP() << "the sanitizers' runtime must be the first library loaded";
#endif
    setup.preload = CRACKCHECK_FAIL_FSYNC;
  }
  setup.signalAfterLines = 2;
  if (c.input == Input::Text) {
    setup.hasInput = true;
    setup.input = c.inputText;
  } else if (c.input == Input::FailingAfterText) {
    setup.inputFd = InputFailingAfter(c.inputText);
    ASSERT_GE(setup.inputFd, 0) << "no pseudo-terminal";
  }
  int held = -1;
  if (c.heldFolder != nullptr) {
    held = open((dir_ / c.heldFolder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  }
  std::thread fifoWriter;
  if (c.fifo != FifoWriter::None) {
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fifoWriter = std::thread([fifo, late = c.fifo] {
      if (late == FifoWriter::OpensLate) std::this_thread::sleep_for(std::chrono::milliseconds(300));
      const int fd = open(fifo.c_str(), O_WRONLY);
      if (late == FifoWriter::WritesLate) std::this_thread::sleep_for(std::chrono::milliseconds(300));
      if (write(fd, kMemberText.data(), kMemberText.size()) < 0) ADD_FAILURE() << "cannot write the FIFO";
      close(fd);
    });
  }
  const CliRun run = RunCli(args, setup);
  if (fifoWriter.joinable()) fifoWriter.join();
  if (held >= 0) close(held);
  if (setup.inputFd >= 0) close(setup.inputFd);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.err, Expand(c.err, dir));
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(Slurp(dir_ / "outside.txt"), "keep\n") << "a file outside the report folder was written";
  if (c.check) c.check(dir_);
}

// The names of the files in a folder.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  return names;
}

// The default member with Mk = 100, as a member file.
const std::string kMemberFileMk100 =
    "{\n  \"format\": \"crackcheck-member\",\n  \"version\": 1,\n  \"id\": \"L1\",\n  \"load-case\": \"bending\",\n"
    "  \"concrete\": \"C20\",\n  \"steel\": \"HRB335\",\n  \"section\": \"rectangular\",\n  \"surface\": \"plain\",\n"
    "  \"bars1\": \"\",\n  \"bars2\": \"\",\n  \"bars3\": \"\",\n  \"psi\": \"auto\",\n  \"as\": \"35\",\n"
    "  \"as-comp\": \"35\",\n  \"b\": \"200\",\n  \"h\": \"400\",\n  \"bf-top\": \"1000\",\n  \"hf-top\": \"100\",\n"
    "  \"bf-bottom\": \"1000\",\n  \"hf-bottom\": \"100\",\n  \"mk\": \"100\",\n  \"nk\": \"90\",\n"
    "  \"cover\": \"25\",\n  \"length\": \"1000\",\n  \"code\": \"2002\",\n  \"environment\": \"1\",\n"
    "  \"wlim\": \"\",\n  \"member-type\": \"general\",\n  \"surface-mesh\": \"no\",\n  \"deflection\": \"no\",\n  \"support\": \"simple-uniform\",\n"
    "  \"deflection-coefficient\": \"\",\n  \"as-comp-area\": \"0\",\n  \"mq\": \"\",\n  \"deflection-limit\": \"floor\",\n"
    "  \"camber\": \"0\",\n  \"kind\": \"beam\"\n}\n";
const std::string kNoSpace = "crackcheck-cli: write error: No space left on device\n";
const std::string kBadFd = "crackcheck-cli: write error: Bad file descriptor\n";

const Case kCases[] = {
    // Standard output that cannot take the output.
    {"single_full_disk", {"--bars1", "3x20"}, Output::DevFull, Input::Inherited, "", 1, kNoSpace, ""},
    {"single_json_full_disk", {"--json", "--bars1", "3x20"}, Output::DevFull, Input::Inherited, "", 1, kNoSpace, ""},
    {"batch_full_disk", {"--batch", "$D/members.csv"}, Output::DevFull, Input::Inherited, "", 1, kNoSpace, ""},
    {"batch_json_full_disk", {"--batch", "$D/members.csv", "--json"}, Output::DevFull, Input::Inherited, "", 1,
     kNoSpace, ""},
    {"single_closed_stdout", {"--bars1", "3x20"}, Output::Closed, Input::Inherited, "", 1, kBadFd, ""},
    {"batch_closed_stdout", {"--batch", "$D/members.csv"}, Output::Closed, Input::Inherited, "", 1, kBadFd, ""},
    {"batch_reader_gone", {"--batch", "$D/members.csv"}, Output::ReaderGone, Input::Inherited, "", 1,
     "crackcheck-cli: write error: Broken pipe\n", ""},
    // SIGPIPE as a shell leaves it: still a message and status 1, not a death by the signal.
    {"batch_reader_gone_default_sigpipe", {"--batch", "$D/members.csv"}, Output::ReaderGoneSignalDefault,
     Input::Inherited, "", 1, "crackcheck-cli: write error: Broken pipe\n", ""},
    {"single_reader_gone_default_sigpipe", {"--bars1", "3x20"}, Output::ReaderGoneSignalDefault, Input::Inherited,
     "", 1, "crackcheck-cli: write error: Broken pipe\n", ""},

    // Input that cannot be read: no row from a cut line.
    {"batch_is_a_directory", {"--batch", "$D"}, Output::Pipe, Input::Inherited, "", 1,
     "crackcheck-cli: cannot read '$D': Is a directory\n", ""},
    {"batch_missing", {"--batch", "$D/missing.csv"}, Output::Pipe, Input::Inherited, "", 1,
     "crackcheck-cli: cannot read '$D/missing.csv': No such file or directory\n", ""},
    {"read_error_part_way", {"--batch", "-"}, Output::Pipe, Input::FailingAfterText,
     "id,bars1,h\nL1,3x20,400\nL2,3x20,76", 1,
     "crackcheck-cli: cannot read standard input: Input/output error\n", kHeader + kRowL1},

    // Empty values and values a list does not hold.
    {"empty_batch_name", {"--batch", ""}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: --batch: the file name is empty\n" + kTry, ""},
    {"empty_report_dir", {"--batch", "$D/members.csv", "--report-dir="}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: --report-dir: the folder name is empty\n" + kTry, ""},
    {"flag_with_a_value", {"--json=1"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: --json takes no value\n" + kTry, ""},
    {"list_names_only_its_values", {"--concrete", "C99"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: --concrete: 'C99' is not one of: C15, C20, C25, C30, C35, C40, C45, C50, C55, C60, C65, "
     "C70, C75, C80\n" + kTry,
     ""},
    {"control_characters_escaped", {"--batch", "-"}, Output::Pipe, Input::Text,
     "id,section\nL1,\x1b[2J\x1b]0;x\a\n", 2,
     "crackcheck-cli: line 2: --section: '\\x1b[2J\\x1b]0;x\\x07' is not one of: rectangular, t, inverted-t, i, "
     "矩形梁, Ｔ形梁, 倒Ｔ形梁, 工字形梁\n" + kTry,
     kHeader},

    // A value that is no number is echoed as far as 80 characters: 80 whole,
    // 81 cut with "…", and 100,000 digits in a batch cell the same.
    {"conversion_echo_of_80", {"--bars1", "3x20", "--mk", std::string(79, '1') + "x"}, Output::Pipe,
     Input::Inherited, "", 1, "'" + std::string(79, '1') + "x' is not a valid floating point value\n", ""},
    {"conversion_echo_of_81", {"--bars1", "3x20", "--mk", std::string(80, '1') + "x"}, Output::Pipe,
     Input::Inherited, "", 1, "'" + std::string(80, '1') + "…' is not a valid floating point value\n", ""},
    {"conversion_echo_of_100000_digits", {"--bars1", "3x20", "--mk", std::string(100000, '9')}, Output::Pipe,
     Input::Inherited, "", 1, "'" + std::string(80, '9') + "…' is not a valid floating point value\n", ""},
    {"conversion_echo_in_a_batch_cell", {"--batch", "-"}, Output::Pipe, Input::Text,
     "id,bars1,mk\nL1,3x20," + std::string(100000, 'x') + "\n", 1, "",
     kHeader + "L1,bending,0,0,0,,error,'" + std::string(80, 'x') + "…' is not a valid floating point value,,,,,,,,,\n"},
    // A bar group of neither form names both forms.
    {"bar_group_of_neither_form", {"--code", "2010", "--bars1", "12@1e9"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: --bars1: '12@1e9' is not a bar group; use \"\" or nΦd (or nxd) with n 1 to 6 and d one of 6 8 "
     "10 12 14 16 18 20 22 25 28 32 36 40, or Φd@s (or d@s): bars of d at a spacing of s mm\n" + kTry,
     ""},
    // A strip of ten million bars (12@1 across 10 km) once ran the drawing out
    // of memory: refused naming b, and the book says why, as for any member
    // that cannot be computed.
    {"strip_of_ten_million_bars_book",
     {"--code", "2010", "--kind", "slab", "--b", "10000000", "--bars1", "12@1", "--book", "$D/x.docx"},
     Output::Pipe, Input::Inherited, "", 1, "b is 10000000 mm; a member with bars by spacing is at most 100000 mm wide\n",
     "", [](const fs::path& dir) { EXPECT_EQ(Slurp(dir / "x.docx").substr(0, 4), "PK\x03\x04"); }},
    // An identifier of at most 200 characters: one longer is refused on the
    // command line and in a member file, and stops its batch row alone (the
    // summary echoes it cut), before any contents or report name is made of it.
    {"id_too_long", {"--id", kId201, "--bars1", "3x20"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: --id: " + kIdTooLong + "\n" + kTry, ""},
    {"id_too_long_in_a_member_file", {"--member", "$D/long-id.crack.json", "--bars1", "3x20"}, Output::Pipe,
     Input::Inherited, "", 2, "crackcheck-cli: '$D/long-id.crack.json': id: " + kIdTooLong + "\n" + kTry, ""},
    {"id_of_a_million_in_a_member_file", {"--member", "$D/huge-id.crack.json", "--book", "$D/b.docx"},
     Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: '$D/huge-id.crack.json': id: 1000000 characters; an identifier is at most 200\n" + kTry, "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "b.docx")); }},
    {"id_too_long_in_a_batch_row", {"--batch", "$D/ids.csv", "--book", "$D/ids.docx"}, Output::Pipe,
     Input::Inherited, "", 1, "",
     kHeader + kId200 + kComputedRow + Beams(80) + "…,bending,0,0,0,,error,line 3: id: " + kIdTooLong +
         ",,,,,,,,,\n" + "L3" + kComputedRow,
     [](const fs::path& dir) { EXPECT_EQ(Slurp(dir / "ids.docx").substr(0, 4), "PK\x03\x04"); }},

    // Text that is not UTF-8, and records beyond the bound.
    {"id_not_utf8", {"--id", "\xFF\xFE"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: --id: not valid UTF-8\n" + kTry, ""},
    {"batch_field_not_utf8", {"--batch", "$D/bad-utf8.csv"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: line 3: id: not valid UTF-8\n" + kTry, ""},
    {"long_record_in_a_file", {"--batch", "$D/long.csv"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: line 3: record longer than 1048576 bytes\n" + kTry, ""},
    // From a pipe the rows before the bad line are done and written.
    {"long_record_in_a_pipe", {"--batch", "-"}, Output::Pipe, Input::Text,
     "id,bars1\nL1,3x20\n" + std::string((1 << 20) + 1, 'x') + ",3x20\n", 2,
     "crackcheck-cli: line 3: record longer than 1048576 bytes\n" + kTry, kHeader + kRowL1},

    // The book and the member file under one name: the second would replace the first.
    {"book_and_member_file_one_name", {"--bars1", "3x20", "--book", "$D/a.docx", "--save-member", "$D/./a.docx"},
     Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: --book and --save-member name the same file '$D/a.docx'\n" + kTry, "",
     [](const fs::path& dir) { EXPECT_FALSE(fs::exists(dir / "a.docx")); }},
    {"book_and_member_file_through_a_folder_and_back",
     {"--bars1", "3x20", "--book", "$D/used/../a.docx", "--save-member", "$D/a.docx"}, Output::Pipe,
     Input::Inherited, "", 2, "crackcheck-cli: --book and --save-member name the same file '$D/used/../a.docx'\n" + kTry,
     ""},

    // An empty cell is an input not given: the default stays (b, and Nk of a
    // bending row, which it does not read); a moment or force the row's load
    // case reads stops that row alone, naming the column and the line.
    {"batch_empty_cells", {"--batch", "-"}, Output::Pipe, Input::Text,
     "id,load-case,bars1,mk,nk,b\nL1,bending,3x20,90,,\nL2,eccentric-compression,3x20,90,,\n"
     "L3,axial-tension,3x20,,,\nL4,bending,3x20,,10,\n",
     1, "",
     kHeader + kRowL1 +
         "L2,eccentric-compression,0,0,0,,error,line 3: nk is empty: an eccentric-compression member needs the axial "
         "force,,,,,,,,,\n"
         "L3,axial-tension,0,0,0,,error,line 4: nk is empty: an axial-tension member needs the axial force,,,,,,,,,\n"
         "L4,bending,0,0,0,,error,line 5: mk is empty: a bending member needs the moment,,,,,,,,,\n"},

    // A member without tension bars computes nothing, which is not success.
    {"single_without_bars", {}, Output::Pipe, Input::Inherited, "", 1,
     kNoBarGroup, ""},
    {"batch_row_without_bars", {"--batch", "$D/nobars.csv"}, Output::Pipe, Input::Inherited, "", 1, "",
     kHeader + "L0,bending,0,0,0,,not-computed,no tension bars (As = 0),,,,,,,,,\n" + kRowL1},

    // A crack width limit that stores as 0, a subnormal or an infinity is
    // refused for what it is: above 0 but too small or too large to compute
    // with; 0 and below must be greater than 0. The least normal double is
    // taken, the subnormal below it not.
    {"wlim_underflows_to_zero", {"--bars1", "3x20", "--wlim", "1e-400"}, Output::Pipe, Input::Inherited, "", 1,
     "ωlim is too small to compute with (at least 2.2e-308 mm)\n", ""},
    {"wlim_subnormal", {"--code", "2010", "--bars1", "3x20", "--wlim", "1e-320"}, Output::Pipe, Input::Inherited, "",
     1, "ωlim is too small to compute with (at least 2.2e-308 mm)\n", ""},
    {"wlim_limits_in_a_batch", {"--batch", "-"}, Output::Pipe, Input::Text,
     "id,bars1,wlim\nL1,3x20,1e-400\nL2,3x20,4e-320\nL3,3x20,1e400\nL4,3x20,0\nL5,3x20,-1\n"
     "L6,3x20,2.2250738585072014e-308\nL7,3x20,2.2250738585072009e-308\n",
     1, "",
     kHeader + "L1,bending,942,0,0,,error,ωlim is too small to compute with (at least 2.2e-308 mm),,,,,,,,,\n" +
         "L2,bending,942,0,0,,error,ωlim is too small to compute with (at least 2.2e-308 mm),,,,,,,,,\n" +
         "L3,bending,942,0,0,,error,ωlim is too large to compute with,,,,,,,,,\n" +
         "L4,bending,942,0,0,,error,ωlim must be greater than 0 mm,,,,,,,,,\n" +
         "L5,bending,942,0,0,,error,ωlim must be greater than 0 mm,,,,,,,,,\n" + "L6" + kLeastLimitRow +
         "L7,bending,942,0,0,,error,ωlim is too small to compute with (at least 2.2e-308 mm),,,,,,,,,\n"},

    // Report folders.
    {"report_dir_is_a_file", {"--batch", "$D/members.csv", "--report-dir", "$D/a-file"}, Output::Pipe,
     Input::Inherited, "", 1, "crackcheck-cli: cannot use '$D/a-file' as the report folder: Not a directory\n",
     ""},
    {"report_dir_dangling_link", {"--batch", "$D/members.csv", "--report-dir", "$D/dangling"}, Output::Pipe,
     Input::Inherited, "", 1,
     "crackcheck-cli: cannot create '$D/dangling': a symbolic link to '$D/nowhere', which does not exist\n", ""},
    {"report_dir_not_empty", {"--batch", "$D/members.csv", "--report-dir", "$D/used"}, Output::Pipe,
     Input::Inherited, "", 2,
     "crackcheck-cli: --report-dir: '$D/used' is not empty (--overwrite writes into it)\n" + kTry, ""},
    {"report_name_planted_link", {"--batch", "$D/members.csv", "--report-dir", "$D/planted", "--overwrite"},
     Output::Pipe, Input::Inherited, "", 0, "", kHeader + kRowL1 + kRowL2,
     [](const fs::path& dir) {
       // The link itself is replaced by the report; its target stays as it was.
       EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "planted" / "0001-L1.txt")));
       EXPECT_GT(fs::file_size(dir / "planted" / "0001-L1.txt"), 1000u);
     }},
    {"report_on_a_full_disk", {"--batch", "$D/members.csv", "--report-dir", "$D/reports"}, Output::Pipe,
     Input::Inherited, "", 1,
     "crackcheck-cli: cannot write '$D/reports/0001-L1.txt': File too large\n", kHeader,
     [](const fs::path& dir) {
       EXPECT_EQ(Names(dir / "reports"), std::vector<std::string>{}) << "a partial or temporary file is left";
     },
     1000},
    {"member_of_many_keys", {"--member", "$D/many-keys.crack.json"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: '$D/many-keys.crack.json' is not JSON: line 1, column " +
         std::to_string(kManyKeys.rfind("\"0\"") + 1) + ": duplicate key '0'\n" + kTry,
     ""},
    // A member file from a FIFO or a process substitution is read whole, whenever its writer comes.
    {"member_from_a_late_fifo", {"--member", "$D/fifo"}, Output::Pipe, Input::Inherited, "", 1,
     kNoBarGroup, "", nullptr, 0, nullptr, FifoWriter::OpensLate},
    {"member_from_a_slow_fifo", {"--member", "$D/fifo"}, Output::Pipe, Input::Inherited, "", 1,
     kNoBarGroup, "", nullptr, 0, nullptr, FifoWriter::WritesLate},
    // A saved member file replaces the old one with its permissions; its hard link keeps the old text.
    {"save_keeps_permissions", {"--member", "$D/secret.crack.json", "--mk", "100", "--save-member",
     "$D/secret.crack.json"}, Output::Pipe, Input::Inherited, "", 1, kNoBarGroup, "",
     [](const fs::path& dir) {
       EXPECT_EQ(fs::status(dir / "secret.crack.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
       EXPECT_NE(Slurp(dir / "secret.crack.json").find("\"mk\": \"100\""), std::string::npos);
       EXPECT_EQ(Slurp(dir / "secret-link.crack.json"),
                 "{\"format\": \"crackcheck-member\", \"version\": 1, \"mk\": \"90\"}\n");
     }},
    // A signal stops a batch after the row it is on: its report and summary row are out, nothing else.
    {"batch_sigint", {"--batch", "-", "--report-dir", "$D/reports"}, Output::Pipe, Input::Text, "id,bars1\nL1,3x20\n",
     130, "crackcheck-cli: interrupted after 1 rows\n", kHeader + kRowL1,
     [](const fs::path& dir) { EXPECT_EQ(Names(dir / "reports"), std::vector<std::string>{"0001-L1.txt"}); }, 0,
     nullptr, FifoWriter::None, SIGINT},
    {"batch_sigterm", {"--batch", "-", "--report-dir", "$D/reports"}, Output::Pipe, Input::Text,
     "id,bars1\nL1,3x20\n", 143, "crackcheck-cli: stopped by SIGTERM after 1 rows\n", kHeader + kRowL1,
     [](const fs::path& dir) { EXPECT_EQ(Names(dir / "reports"), std::vector<std::string>{"0001-L1.txt"}); }, 0,
     nullptr, FifoWriter::None, SIGTERM},
    {"batch_sighup", {"--batch", "-", "--report-dir", "$D/reports"}, Output::Pipe, Input::Text,
     "id,bars1\nL1,3x20\n", 129, "crackcheck-cli: stopped by SIGHUP after 1 rows\n", kHeader + kRowL1,
     [](const fs::path& dir) { EXPECT_EQ(Names(dir / "reports"), std::vector<std::string>{"0001-L1.txt"}); }, 0,
     nullptr, FifoWriter::None, SIGHUP},
    // A name of 255 bytes, the longest a file may have, is saved (its temporary name is short).
    {"save_under_the_longest_name", {"--save-member", "$D/" + std::string(255, 'm')}, Output::Pipe,
     Input::Inherited, "", 1, kNoBarGroup, "",
     [](const fs::path& dir) {
       EXPECT_NE(Slurp(dir / std::string(255, 'm')).find("\"format\": \"crackcheck-member\""), std::string::npos);
     }},
    // "-" is standard output, which then carries the member file alone; no file named "-" appears.
    {"save_member_to_standard_output", {"--member", "-", "--mk", "100", "--save-member", "-"}, Output::Pipe,
     Input::Text, kMemberText, 0, "", kMemberFileMk100,
     [](const fs::path&) { EXPECT_FALSE(fs::exists("-")); }},
    {"save_member_to_full_standard_output", {"--save-member", "-"}, Output::DevFull, Input::Inherited, "", 1,
     kNoSpace, ""},
    {"save_member_to_standard_output_with_json", {"--save-member", "-", "--json"}, Output::Pipe, Input::Inherited,
     "", 2,
     "crackcheck-cli: --save-member -: standard output carries the member file alone (not with --json, --suggest "
     "or --fail-on-exceed)\n" + kTry,
     ""},
    // A huge value is echoed as its first 80 characters and "…".
    {"huge_key_echoed_short", {"--member", "$D/huge-key.crack.json"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: '$D/huge-key.crack.json': unknown key '" + std::string(80, 'k') + "…'\n" + kTry, ""},
    {"huge_version_echoed_short", {"--member", "$D/huge-version.crack.json"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: '$D/huge-version.crack.json' is version 1" + std::string(79, '0') +
         "…; this program reads version 1\n" + kTry,
     ""},
    {"huge_format_echoed_short", {"--member", "$D/huge-format.crack.json"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: '$D/huge-format.crack.json' is not a crackcheck member file (format '" +
         std::string(80, 'f') + "…')\n" + kTry,
     ""},
    {"huge_list_value_echoed_short", {"--concrete", std::string(78, 'C') + "梁梁梁" + std::string(100000, 'C')},
     Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: --concrete: '" + std::string(78, 'C') + "梁梁…' is not one of: C15, C20, C25, C30, C35, C40, "
     "C45, C50, C55, C60, C65, C70, C75, C80\n" + kTry,
     ""},
    {"huge_option_echoed_short", {"--" + std::string(100000, 'o')}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: unknown option '--" + std::string(80, 'o') + "…'\n" + kTry, ""},
    {"huge_column_echoed_short", {"--batch", "-"}, Output::Pipe, Input::Text, std::string(100000, 'c') + "\nx\n", 2,
     "crackcheck-cli: line 1: unknown column '" + std::string(80, 'c') + "…'\n" + kTry, ""},
    // A batch file that is not UTF-8 is read as GBK (GB 18030) when it decodes as that, and says so.
    // UTF-16 is named as such, not read as unknown columns.
    {"batch_file_in_utf16", {"--batch", "$D/utf16.csv"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: '$D/utf16.csv' is UTF-16 text, which is not read: save it as CSV (UTF-8 or GBK)\n" + kTry, ""},
    {"batch_file_in_utf16be_without_bom", {"--batch", "$D/utf16be.csv"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: '$D/utf16be.csv' is UTF-16 text, which is not read: save it as CSV (UTF-8 or GBK)\n" + kTry,
     ""},
    // Controls and the reversing override never reach a report's name; a NUL
    // never reaches the summary.
    {"control_characters_kept_out_of_names",
     {"--batch", "$D/controls.csv", "--report-dir", "$D/named"},
     Output::Pipe, Input::Inherited, "", 0, "",
     kHeader + "L\xE2\x80\xAE" "1\x7F\xC2\x85x" + kRowL1.substr(2) + "A\xEF\xBF\xBD" "B" + kRowL1.substr(2),
     [](const fs::path& dir) {
       EXPECT_TRUE(fs::exists(dir / "named" / "0001-L_1__x.txt"));
       EXPECT_TRUE(fs::exists(dir / "named" / "0002-A_B.txt"));
     }},
    {"batch_file_in_gbk", {"--batch", "$D/gbk.csv"}, Output::Pipe, Input::Inherited, "", 0,
     "crackcheck-cli: '$D/gbk.csv' is not UTF-8: 读取为 GBK 编码\n",
     kHeader + "梁1" + kRowL1.substr(2) + "柱" + kRowL1.substr(2)},
    {"batch_pipe_in_gbk_with_bom_summary", {"--batch", "-", "--bom"}, Output::Pipe, Input::Text,
     "id,bars1\n\xC1\xBA" "1,3x20\n", 0, "crackcheck-cli: standard input is not UTF-8: 读取为 GBK 编码\n",
     "\xEF\xBB\xBF" + kHeader + "梁1" + kRowL1.substr(2)},
    // For Excel, a cell that a spreadsheet would run as a formula is text, a
    // leading tab or carriage return included (which it may skip before the sign).
    {"bom_summary_guards_formulas", {"--batch", "-", "--bom"}, Output::Pipe, Input::Text,
     "id,bars1\n=1+1,3x20\n\t=2,3x20\n\"\r=3\",3x20\n", 0, "",
     "\xEF\xBB\xBF" + kHeader + "'=1+1" + kRowL1.substr(2) + "'\t=2" + kRowL1.substr(2) + "\"'\r=3\"" +
         kRowL1.substr(2)},
    {"batch_forced_utf8", {"--batch", "$D/gbk.csv", "--input-encoding", "utf-8"}, Output::Pipe, Input::Inherited, "",
     2, "crackcheck-cli: line 2: id: not valid UTF-8\n" + kTry, ""},
    {"batch_forced_gbk_not_gbk", {"--batch", "-", "--input-encoding", "gbk"}, Output::Pipe, Input::Text,
     "id,bars1\nL1,3x20\n\xFF\xFF,3x20\n", 2, "crackcheck-cli: line 3: id: not valid GBK (GB 18030)\n" + kTry,
     kHeader + kRowL1},
    // The first text that is not ASCII decides for the whole file: UTF-8 here, so GBK later is refused.
    {"batch_utf8_then_gbk", {"--batch", "-"}, Output::Pipe, Input::Text,
     "id,bars1\n梁1,3x20\n\xC1\xBA" "2,3x20\n", 2, "crackcheck-cli: line 3: id: not valid UTF-8\n" + kTry,
     kHeader + "梁1" + kRowL1.substr(2)},
    {"encoding_not_in_its_list", {"--batch", "-", "--input-encoding", "latin1"}, Output::Pipe, Input::Inherited, "",
     2, "crackcheck-cli: --input-encoding: 'latin1' is not one of: utf-8, gbk\n" + kTry, ""},
    {"bom_with_json", {"--batch", "$D/members.csv", "--bom", "--json"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: --bom is for the CSV summary, not with --json\n" + kTry, ""},
    // In the summary for Excel (--bom) a cell that a spreadsheet would run as a formula starts with '; numbers stay.
    {"formula_ids_for_excel", {"--batch", "-", "--bom"}, Output::Pipe, Input::Text,
     "id\n=1+1\n+L1\n-L1\n@SUM(A1)\n-3\n+2.5e-3\n\"=A1,B1\"\n", 1, "",
     "\xEF\xBB\xBF" + kHeader + "'=1+1" + kNotComputed + "'+L1" + kNotComputed + "'-L1" + kNotComputed +
         "'@SUM(A1)" + kNotComputed + "-3" + kNotComputed + "+2.5e-3" + kNotComputed + "\"'=A1,B1\"" + kNotComputed},
    {"formula_ids_plain", {"--batch", "-"}, Output::Pipe, Input::Text, "id\n=1+1\n-L1\n@SUM(A1)\n", 1, "",
     kHeader + "=1+1" + kNotComputed + "-L1" + kNotComputed + "@SUM(A1)" + kNotComputed},
    {"version_to_a_full_disk", {"--version"}, Output::DevFull, Input::Inherited, "", 1, kNoSpace, ""},
    {"version_with_a_value", {"--version=1"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: --version takes no value\n" + kTry, ""},
    // A file that cannot be synced to the disk is not renamed into place: the old one stays, no temporary is left.
    {"save_when_fsync_fails", {"--bars1", "3x20", "--save-member", "$D/secret.crack.json"}, Output::Pipe,
     Input::Inherited, "", 1, "crackcheck-cli: cannot write '$D/secret.crack.json': Input/output error\n", "",
     [](const fs::path& dir) {
       EXPECT_EQ(Slurp(dir / "secret.crack.json"), kMemberText);
       for (const auto& name : Names(dir)) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
     },
     0, nullptr, FifoWriter::None, 0, true},
    {"report_when_fsync_fails", {"--batch", "$D/members.csv", "--report-dir", "$D/reports"}, Output::Pipe,
     Input::Inherited, "", 1, "crackcheck-cli: cannot write '$D/reports/0001-L1.txt': Input/output error\n", kHeader,
     [](const fs::path& dir) { EXPECT_EQ(Names(dir / "reports"), std::vector<std::string>{}); }, 0, nullptr,
     FifoWriter::None, 0, true},
    // The calculation book: a name that is not one, and a book that cannot be
    // written, which leaves the old file whole and no temporary beside it.
    {"book_of_another_type", {"--bars1", "3x20", "--book", "$D/book.txt"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: --book: '$D/book.txt' is neither a .docx nor a .pdf file name\n" + kTry, ""},
    {"book_without_a_name", {"--bars1", "3x20", "--book", ""}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: --book: the file name is empty\n" + kTry, ""},
    {"book_with_json", {"--json", "--bars1", "3x20", "--book", "$D/b.pdf"}, Output::Pipe, Input::Inherited, "", 2,
     "crackcheck-cli: --book writes the report's sheets, not with --json, --suggest or --save-member -\n" + kTry, ""},
    {"book_in_a_missing_folder", {"--batch", "$D/members.csv", "--book", "$D/missing/b.docx"}, Output::Pipe,
     Input::Inherited, "", 1, "crackcheck-cli: cannot write '$D/missing/b.docx': No such file or directory\n",
     kHeader + kRowL1 + kRowL2},
    {"book_on_a_full_disk", {"--batch", "$D/members.csv", "--book", "$D/old.pdf"}, Output::Pipe, Input::Inherited, "",
     1, "crackcheck-cli: cannot write '$D/old.pdf': File too large\n", kHeader + kRowL1 + kRowL2,
     [](const fs::path& dir) {
       EXPECT_EQ(Slurp(dir / "old.pdf"), "an earlier book\n");
       for (const auto& name : Names(dir)) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
     },
     4096},
    {"book_when_fsync_fails", {"--batch", "$D/members.csv", "--book", "$D/old.pdf"}, Output::Pipe, Input::Inherited,
     "", 1, "crackcheck-cli: cannot write '$D/old.pdf': Input/output error\n", kHeader + kRowL1 + kRowL2,
     [](const fs::path& dir) {
       EXPECT_EQ(Slurp(dir / "old.pdf"), "an earlier book\n");
       for (const auto& name : Names(dir)) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
     },
     0, nullptr, FifoWriter::None, 0, true},
    // A symbolic link at the book's name is replaced, never followed (every case checks outside.txt).
    {"book_over_a_symbolic_link", {"--batch", "$D/members.csv", "--book", "$D/linked.docx"}, Output::Pipe,
     Input::Inherited, "", 0, "", kHeader + kRowL1 + kRowL2,
     [](const fs::path& dir) {
       EXPECT_FALSE(fs::is_symlink(dir / "linked.docx"));
       EXPECT_EQ(Slurp(dir / "linked.docx").substr(0, 4), "PK\x03\x04");
     }},
    // A folder another run holds is not written, whether it was there before or not.
    {"report_dir_in_use", {"--batch", "$D/members.csv", "--report-dir", "$D/busy"}, Output::Pipe, Input::Inherited,
     "", 2, "crackcheck-cli: report folder '$D/busy' is in use by another run\n", "",
     [](const fs::path& dir) { EXPECT_EQ(Names(dir / "busy"), std::vector<std::string>{}); }, 0, "busy"},
    {"report_dir_in_use_with_overwrite", {"--batch", "$D/members.csv", "--report-dir", "$D/busy", "--overwrite"},
     Output::Pipe, Input::Inherited, "", 2, "crackcheck-cli: report folder '$D/busy' is in use by another run\n", "",
     [](const fs::path& dir) { EXPECT_EQ(Names(dir / "busy"), std::vector<std::string>{}); }, 0, "busy"},
};

INSTANTIATE_TEST_SUITE_P(Cli, FailureTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
