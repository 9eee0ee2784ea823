// SPDX-License-Identifier: MIT
// Runs crackcheck-cli as a child process and collects what it prints.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace crackcheck_test {

struct CliRun {
  std::string out;
  std::string err;
  int status = -1;
  long maxRssKiB = 0;  // the child's peak resident set size
};

// Where the child's standard output goes and what it reads.
struct CliSetup {
  enum class Output { Pipe, DevFull, Closed, ReaderGone, ReaderGoneSignalDefault };
  // ReaderGone: a pipe already closed at its reading end, SIGPIPE ignored;
  // ReaderGoneSignalDefault: the same with SIGPIPE's default action, as a shell starts a program.
  Output output = Output::Pipe;
  bool hasInput = false;         // `input` is written to the child's standard input through a pipe
  std::string input;
  int inputFd = -1;              // otherwise this descriptor is its standard input (inherited when -1)
  rlim_t fileSizeLimit = 0;      // RLIMIT_FSIZE when not 0, SIGXFSZ ignored: a full disk for files
  // When not 0: this signal is sent once `signalAfterLines` lines have come on
  // standard output; the input pipe stays open until the child ends, so a
  // batch from it waits for more rows when the signal comes.
  int signal = 0;
  size_t signalAfterLines = 0;
  std::string preload;  // LD_PRELOAD for the child when not empty
};

inline std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  return text;
}

// Runs the program with these arguments; stderr goes to a temporary file so
// that neither pipe can fill up while the other is read.
inline CliRun RunCli(const std::vector<std::string>& args, const CliSetup& setup = {}) {
  using Output = CliSetup::Output;
  CliRun run;
  char errPath[] = "/tmp/crackcheck-cli-test-XXXXXX";
  const int errFd = mkstemp(errPath);
  int outPipe[2];
  int inPipe[2] = {-1, -1};
  if (errFd < 0 || pipe(outPipe) != 0 || (setup.hasInput && pipe(inPipe) != 0)) {
    ADD_FAILURE() << "cannot set up the child's output";
    return run;
  }
  // The input's writer must not die when the child stops reading early.
  signal(SIGPIPE, SIG_IGN);
  if (setup.output == Output::ReaderGone || setup.output == Output::ReaderGoneSignalDefault) {
    close(outPipe[0]);  // before the fork, so that no process can read the pipe
    outPipe[0] = -1;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGPIPE, setup.output == Output::ReaderGone ? SIG_IGN : SIG_DFL);
    if (setup.fileSizeLimit != 0) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit = {setup.fileSizeLimit, setup.fileSizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (setup.output == Output::DevFull) {
      const int full = open("/dev/full", O_WRONLY);
      dup2(full, STDOUT_FILENO);
      close(full);
    } else if (setup.output == Output::Closed) {
      close(STDOUT_FILENO);
    } else {
      dup2(outPipe[1], STDOUT_FILENO);
    }
    if (setup.hasInput) {
      dup2(inPipe[0], STDIN_FILENO);
      close(inPipe[0]);
      close(inPipe[1]);
    } else if (setup.inputFd >= 0) {
      dup2(setup.inputFd, STDIN_FILENO);
    }
    dup2(errFd, STDERR_FILENO);
    if (outPipe[0] >= 0) close(outPipe[0]);
    close(outPipe[1]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(CRACKCHECK_CLI));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (!setup.preload.empty()) setenv("LD_PRELOAD", setup.preload.c_str(), 1);
    execv(CRACKCHECK_CLI, argv.data());
    _exit(127);
  }
  close(outPipe[1]);
  std::thread writer;
  if (setup.hasInput) {
    close(inPipe[0]);
    writer = std::thread([fd = inPipe[1], &input = setup.input, keepOpen = setup.signal != 0] {
      for (size_t at = 0; at < input.size();) {
        const ssize_t n = write(fd, input.data() + at, input.size() - at);
        if (n <= 0) break;
        at += static_cast<size_t>(n);
      }
      if (!keepOpen) close(fd);
    });
  }
  if (outPipe[0] >= 0 && setup.signal != 0) {
    char buffer[4096];
    bool sent = false;
    for (ssize_t n; (n = read(outPipe[0], buffer, sizeof buffer)) > 0;) {
      run.out.append(buffer, static_cast<size_t>(n));
      if (!sent && static_cast<size_t>(std::count(run.out.begin(), run.out.end(), '\n')) >= setup.signalAfterLines) {
        kill(pid, setup.signal);
        sent = true;
      }
    }
    close(outPipe[0]);
  } else if (outPipe[0] >= 0) {
    run.out = ReadAll(outPipe[0]);
    close(outPipe[0]);
  }
  int status = 0;
  rusage usage = {};
  wait4(pid, &status, 0, &usage);
  if (writer.joinable()) writer.join();
  if (setup.hasInput && setup.signal != 0) close(inPipe[1]);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
  run.maxRssKiB = usage.ru_maxrss;
  lseek(errFd, 0, SEEK_SET);
  run.err = ReadAll(errFd);
  close(errFd);
  unlink(errPath);
  return run;
}

}  // namespace crackcheck_test
