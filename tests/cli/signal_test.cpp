// SPDX-License-Identifier: MIT
// crackcheck-cli stopped by a signal at the moments that matter: while it
// waits for a batch's next row, while it writes a batch's book, and while a
// slow disk syncs one member's book. A stopped run says so, exits 128 + the
// signal, keeps the old file and leaves no temporary file.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool HasTemporaryFile(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().rfind(".crackcheck-", 0) == 0) return true;
  }
  return false;
}

// One run of the program: its standard input a pipe held open by the test,
// standard output and error files in `dir`, the environment with `variables`.
class Child {
 public:
  Child(const fs::path& dir, const std::vector<std::string>& args, const std::vector<std::string>& variables)
      : dir_(dir) {
    int in[2];
    if (pipe(in) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      close(in[0]);
      close(in[1]);
      const int out = open((dir / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int err = open((dir / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(out, 1);
      dup2(err, 2);
      for (const auto& v : variables) putenv(const_cast<char*>(v.c_str()));
      std::vector<char*> argv{const_cast<char*>(CRACKCHECK_CLI)};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(CRACKCHECK_CLI, argv.data());
      _exit(127);
    }
    close(in[0]);
    input_ = in[1];
  }
  ~Child() {
    if (input_ >= 0) close(input_);
    if (pid_ > 0 && status_ < 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  void Give(const std::string& text) {
    if (write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ADD_FAILURE() << "stdin";
  }
  // Waits, within a bound that only ends a hung run, until `ready` holds.
  template <typename Ready>
  bool WaitUntil(Ready ready) {
    for (int i = 0; i < 60000; ++i) {
      if (ready()) return true;
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }
  bool Running() {
    if (status_ >= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 255;
    return false;
  }
  void Signal(int signal) { kill(pid_, signal); }
  // The exit status once the program has ended (the bound kills a hung one: -1).
  int Status() {
    if (!WaitUntil([this] { return !Running(); })) return -1;
    return status_;
  }
  std::string Err() { return Slurp(dir_ / "stderr"); }
  std::string Out() { return Slurp(dir_ / "stdout"); }

 private:
  fs::path dir_;
  pid_t pid_ = -1;
  int input_ = -1;
  int status_ = -1;
};

class SignalTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef CRACKCHECK_SANITIZED
    GTEST_SKIP() << "the sanitizers' runtime must be the first library loaded";
#endif
    dir_ = fs::temp_directory_path() / ("crackcheck-signal-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "books");
    std::ofstream(dir_ / "books" / "book.docx", std::ios::binary) << "an earlier book\n";
    std::ofstream rows(dir_ / "rows.csv", std::ios::binary);
    rows << "id,bars1,mk\n";
    for (int i = 0; i < 20000; ++i) rows << "L" << i << ",3x20," << 40 + i % 80 << "\n";
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Book() const { return dir_ / "books" / "book.docx"; }
  bool Writing() const { return HasTemporaryFile(dir_ / "books"); }

  fs::path dir_;
};

const std::string kPreload = std::string("LD_PRELOAD=") + CRACKCHECK_SLOW_IO;

// The signal comes while the batch waits for its next row inside a slow
// read(0): the wait ends with it, whatever the read was doing when it came.
TEST_F(SignalTest, BatchWaitingForARowStopsAtOnce) {
  Child child(dir_, {"--batch", "-", "--report-dir", (dir_ / "reports").string()},
              {kPreload, "CRACKCHECK_SLOW_READ_MS=300"});
  child.Give("id,bars1\nL1,3x20\n");
  ASSERT_TRUE(child.WaitUntil([&] { return fs::exists(dir_ / "reports" / "0001-L1.txt"); }));
  child.Signal(SIGINT);
  EXPECT_EQ(child.Status(), 130) << "still running after SIGINT";
  EXPECT_EQ(child.Err(), "crackcheck-cli: interrupted after 1 rows\n");
}

// A batch file saved again between its check and its compute computes
// nothing: its rows were checked as they were before.
TEST_F(SignalTest, BatchFileEditedBetweenPassesComputesNothing) {
  const fs::path rows = dir_ / "edited.csv";
  std::ofstream(rows) << "id,bars1\nL1,3x20\n";
  Child child(dir_, {"--batch", rows.string(), "--report-dir", (dir_ / "reports").string()},
              {kPreload, "CRACKCHECK_EDIT_ON_REWIND=" + rows.string()});
  EXPECT_EQ(child.Status(), 1);
  EXPECT_EQ(child.Err(), "crackcheck-cli: '" + rows.string() +
                             "' changed while it was checked; nothing was computed: run the batch again\n");
  EXPECT_FALSE(fs::exists(dir_ / "reports" / "0001-L1.txt"));
  EXPECT_EQ(Slurp(dir_ / "stdout"), "");
}

// The book comes after the last row: stopping it keeps the old book.
TEST_F(SignalTest, BatchBookGivenUpKeepsTheOldBook) {
  Child child(dir_, {"--batch", (dir_ / "rows.csv").string(), "--book", Book().string()}, {});
  ASSERT_TRUE(child.WaitUntil([&] { return Writing() || !child.Running(); }));
  child.Signal(SIGTERM);
  EXPECT_EQ(child.Status(), 143);
  EXPECT_EQ(child.Err(), "crackcheck-cli: stopped by SIGTERM after 20000 rows\n");
  EXPECT_TRUE(Slurp(Book()) == "an earlier book\n") << "the old book was replaced";
  EXPECT_FALSE(HasTemporaryFile(dir_ / "books"));
}

// A second signal ends the program at once, and still leaves no half book.
TEST_F(SignalTest, SecondSignalDuringTheBookLeavesNoTemporaryFile) {
  Child child(dir_, {"--batch", (dir_ / "rows.csv").string(), "--book", Book().string()}, {});
  ASSERT_TRUE(child.WaitUntil([&] { return Writing() || !child.Running(); }));
  child.Signal(SIGINT);
  child.Signal(SIGINT);
  EXPECT_EQ(child.Status(), 130);
  EXPECT_TRUE(Slurp(Book()) == "an earlier book\n") << "the old book was replaced";
  EXPECT_FALSE(HasTemporaryFile(dir_ / "books"));
}

// One member's book on a disk whose fsync is slow: the new book is not put
// in place after the signal, and its temporary file goes.
TEST_F(SignalTest, OneMemberBookOnASlowDiskIsGivenUp) {
  Child child(dir_, {"--bars1", "3Φ20", "--book", Book().string()}, {kPreload, "CRACKCHECK_SLOW_FSYNC_MS=3000"});
  ASSERT_TRUE(child.WaitUntil([&] { return Writing() || !child.Running(); }));
  child.Signal(SIGTERM);
  EXPECT_EQ(child.Status(), 143);
  EXPECT_EQ(child.Err(), "crackcheck-cli: stopped by SIGTERM; '" + Book().string() + "' was not written\n");
  EXPECT_TRUE(Slurp(Book()) == "an earlier book\n") << "the old book was replaced";
  EXPECT_FALSE(HasTemporaryFile(dir_ / "books"));
  EXPECT_NE(child.Out().find("ωmax"), std::string::npos) << "the report came before the book";
}

}  // namespace
