// SPDX-License-Identifier: MIT
// Runs crackcheck-cli as a child process and collects what it prints.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace crackcheck_test {

struct CliRun {
  std::string out;
  std::string err;
  int status = -1;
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
inline CliRun RunCli(const std::vector<std::string>& args) {
  CliRun run;
  char errPath[] = "/tmp/crackcheck-cli-test-XXXXXX";
  const int errFd = mkstemp(errPath);
  int outPipe[2];
  if (errFd < 0 || pipe(outPipe) != 0) {
    ADD_FAILURE() << "cannot set up the child's output";
    return run;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(outPipe[1], STDOUT_FILENO);
    dup2(errFd, STDERR_FILENO);
    close(outPipe[0]);
    close(outPipe[1]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(CRACKCHECK_CLI));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(CRACKCHECK_CLI, argv.data());
    _exit(127);
  }
  close(outPipe[1]);
  run.out = ReadAll(outPipe[0]);
  close(outPipe[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  lseek(errFd, 0, SEEK_SET);
  run.err = ReadAll(errFd);
  close(errFd);
  unlink(errPath);
  return run;
}

}  // namespace crackcheck_test
