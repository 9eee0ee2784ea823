// SPDX-License-Identifier: MIT
// The command line's system calls on Linux (and other POSIX systems).
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <iconv.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/platform.h"

namespace crackcheck::os {

void OccupyClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int opened = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

void UseByteStandardStreams() {}

void IgnoreBrokenPipeSignal() { signal(SIGPIPE, SIG_IGN); }

std::string ProgramFolder() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<size_t>(length) >= path.size()) return "";
  path.resize(static_cast<size_t>(length));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

int OpenForReading(const std::string& path, bool noWait) {
  if (!noWait) return open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fd;
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
    // Opened without waiting, a FIFO reads as empty until its writer comes,
    // and then gives EAGAIN between writes: open it again the ordinary way.
    close(fd);
    return open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

std::optional<std::string> SpecialFileAt(const std::string& path) {
  struct stat target;
  if (lstat(path.c_str(), &target) != 0 || S_ISREG(target.st_mode) || S_ISLNK(target.st_mode)) return std::nullopt;
  return std::string(S_ISDIR(target.st_mode) ? "Is a directory" : "not a regular file");
}

int CreateNewFile(const std::string& path) {
  // O_EXCL also refuses a symbolic link planted at the name.
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

void KeepModeAndOwner(int fd, const std::string& original) {
  struct stat st;
  if (lstat(original.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  // The owner first: a change of owner clears the set-user-ID bits the mode restores.
  if (fchown(fd, st.st_uid, st.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
    // Neither: the file stays this user's, as a file an editor saves does.
  }
  fchmod(fd, st.st_mode & 07777);
}

long long ReadSome(int fd, char* buffer, size_t size) { return ::read(fd, buffer, size); }

long long WriteSome(int fd, const char* data, size_t size) { return ::write(fd, data, size); }

int CloseDescriptor(int fd) { return ::close(fd); }

int SyncFile(int fd) {
  int result;
  do {
    result = fsync(fd);
  } while (result != 0 && errno == EINTR);
  return result;
}

std::optional<std::string> SyncFolder(const std::string& path) {
  const int fd = open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::string(std::strerror(errno));
  const int result = SyncFile(fd);
  const int error = errno;
  close(fd);
  if (result != 0 && error != EINVAL) return std::string(std::strerror(error));
  return std::nullopt;
}

long long RegularFileOffset(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return lseek(fd, 0, SEEK_CUR);
}

bool SeekTo(int fd, long long offset) { return lseek(fd, static_cast<off_t>(offset), SEEK_SET) >= 0; }

std::optional<FileStamp> StampOf(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0) return std::nullopt;
  return FileStamp{static_cast<long long>(st.st_size),
                   static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

std::optional<std::string> Gb18030ToUtf8(const std::string& bytes) {
  static const iconv_t converter = iconv_open("UTF-8", "GB18030");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);  // the initial state
  std::string out(bytes.size() * 2 + 16, '\0');  // a GB 18030 character is never more than twice as long in UTF-8
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char* at = out.data();
  size_t outLeft = out.size();
  if (iconv(converter, &in, &inLeft, &at, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

std::optional<std::string> Cp936Of(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  static const iconv_t converter = iconv_open("CP936", "UTF-32LE");
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  const char point[4] = {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                         static_cast<char>((c >> 16) & 0xFF), static_cast<char>((c >> 24) & 0xFF)};
  char* in = const_cast<char*>(point);
  size_t inLeft = sizeof point;
  char bytes[8];
  char* at = bytes;
  size_t outLeft = sizeof bytes;
  if (iconv(converter, &in, &inLeft, &at, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return std::nullopt;
  return std::string(bytes, sizeof bytes - outLeft);
}

bool IsTerminal(int fd) { return isatty(fd) == 1; }

bool StartedOnOwnConsole() { return false; }

unsigned long ProcessId() { return static_cast<unsigned long>(getpid()); }

std::optional<std::string> RenameOver(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) != 0) return std::string(std::strerror(errno));
  return std::nullopt;
}

void RemoveFile(const std::string& path) { unlink(path.c_str()); }

FolderInfo InspectFolder(const std::string& path) {
  FolderInfo info;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    const int error = errno;
    struct stat link;
    if (error == ENOENT && lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      char target[4096];
      const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
      info.kind = FolderInfo::Kind::DanglingLink;
      info.detail.assign(target, n > 0 ? static_cast<size_t>(n) : 0);
    } else if (error == ENOENT) {
      info.kind = FolderInfo::Kind::Missing;
    } else {
      info.kind = FolderInfo::Kind::Unusable;
      info.detail = std::strerror(error);
    }
    return info;
  }
  if (!S_ISDIR(st.st_mode)) {
    info.kind = FolderInfo::Kind::NotFolder;
    return info;
  }
  DIR* folder = opendir(path.c_str());
  if (folder == nullptr) {
    info.kind = FolderInfo::Kind::Unreadable;
    info.detail = std::strerror(errno);
    return info;
  }
  info.kind = FolderInfo::Kind::Folder;
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") {
      info.empty = false;
      break;
    }
  }
  closedir(folder);
  return info;
}

FolderHold HoldFolder(const std::string& path) {
  // The descriptor stays open, and the lock held, until the process ends.
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return FolderHold::Failed;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(fd);
    errno = error;
    return error == EWOULDBLOCK ? FolderHold::InUse : FolderHold::Failed;
  }
  return FolderHold::Taken;
}

namespace {
volatile std::sig_atomic_t* g_flag = nullptr;
// The pipe whose write end the handler writes one byte to, waking a read.
int g_wakeRead = -1;
int g_wakeWrite = -1;
// The held temporary file: its path, then the mark that it may be removed.
char g_heldPath[4096];
volatile std::sig_atomic_t g_held = 0;

extern "C" void OnInterrupt(int signal) {
  const int saved = errno;
  if (*g_flag == 0) {
    *g_flag = signal;
    if (g_wakeWrite >= 0) {
      const ssize_t ignored = ::write(g_wakeWrite, "!", 1);
      (void)ignored;
    }
  } else {
    // The second one: nothing is left half written, then the signal's own end.
    if (g_held) ::unlink(g_heldPath);
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);  // delivered, and fatal, when this handler returns
  }
  errno = saved;
}
}  // namespace

void CatchInterrupt(volatile std::sig_atomic_t* flag) {
  g_flag = flag;
  if (g_wakeRead < 0) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
      g_wakeRead = ends[0];
      g_wakeWrite = ends[1];
    }
  }
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  // Each of the three waits while the handler runs for another.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, signal);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int InterruptSignal() { return g_flag == nullptr ? 0 : static_cast<int>(*g_flag); }

long long ReadSomeUnlessInterrupted(int fd, char* buffer, size_t size) {
  for (;;) {
    if (InterruptSignal() != 0) {
      errno = EINTR;
      return -1;
    }
    if (g_wakeRead < 0) return ::read(fd, buffer, size);
    pollfd waits[2] = {{fd, POLLIN, 0}, {g_wakeRead, POLLIN, 0}};
    if (poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (waits[1].revents != 0) continue;  // the flag is set: said above
    if (waits[0].revents != 0) return ::read(fd, buffer, size);
  }
}

void HoldTemporaryFile(const std::string& path) {
  g_held = 0;
  if (path.size() >= sizeof g_heldPath) return;  // too long to hold: the rename's own cleanup stays
  std::memcpy(g_heldPath, path.c_str(), path.size() + 1);
  g_held = 1;
}

void ReleaseTemporaryFile() { g_held = 0; }

}  // namespace crackcheck::os
