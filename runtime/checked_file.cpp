// SPDX-License-Identifier: MIT
#include "runtime/checked_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace crackcheck {

std::string ErrnoText(int error) { return std::strerror(error); }

namespace {
constexpr size_t kBufferSize = 64 * 1024;
}

void FdOutput::WriteOut(const char* data, size_t size) {
  while (size > 0 && error_ == 0) {
    const ssize_t n = ::write(fd_, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
    } else {
      data += n;
      size -= static_cast<size_t>(n);
    }
  }
}

void FdOutput::Write(const std::string& text) {
  if (error_ != 0) return;
  if (buffer_.size() + text.size() > kBufferSize) {
    WriteOut(buffer_.data(), buffer_.size());
    buffer_.clear();
    if (text.size() > kBufferSize) {
      WriteOut(text.data(), text.size());
      return;
    }
  }
  buffer_ += text;
}

bool FdOutput::Flush() {
  if (!buffer_.empty()) {
    WriteOut(buffer_.data(), buffer_.size());
    buffer_.clear();
  }
  return error_ == 0;
}

bool FdOutput::Close() {
  Flush();
  if (::close(fd_) != 0 && error_ == 0 && errno != EINTR) error_ = errno;
  return error_ == 0;
}

std::optional<std::string> WriteFileReplacing(const std::string& path, const std::string& bytes) {
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

  // Only a regular file (or a symbolic link, which is replaced, never
  // followed) is replaced: a rename over a device, a FIFO or a socket would
  // put a file where the system expects the special one.
  struct stat target;
  if (lstat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode) && !S_ISLNK(target.st_mode)) {
    return std::string(S_ISDIR(target.st_mode) ? "Is a directory" : "not a regular file");
  }

  // O_EXCL also refuses a symbolic link planted at the temporary name.
  std::string temp;
  int fd = -1;
  for (unsigned attempt = 0; fd < 0; ++attempt) {
    temp = dir + "." + name + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || attempt >= 100)) return ErrnoText(errno);
  }
  FdOutput out(fd);
  out.Write(bytes);
  if (!out.Close()) {
    const int error = out.error();
    unlink(temp.c_str());
    return ErrnoText(error);
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temp.c_str());
    return ErrnoText(error);
  }
  return std::nullopt;
}

FileBytes ReadFileUpTo(const std::string& path, size_t limit) {
  FileBytes file;
  // O_NONBLOCK: a FIFO without a writer must not hang the open; a regular
  // file ignores it.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    file.error = errno;
    return file;
  }
  char buffer[16 * 1024];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      file.error = errno;
      break;
    }
    if (n == 0) break;
    file.bytes.append(buffer, static_cast<size_t>(n));
    if (file.bytes.size() > limit) {
      file.bytes.resize(limit);
      file.overLimit = true;
      break;
    }
  }
  close(fd);  // read-only: nothing of ours can be lost at close
  return file;
}

}  // namespace crackcheck
