// SPDX-License-Identifier: MIT
// Loaded into crackcheck-cli with LD_PRELOAD by the signal tests: a slow
// terminal or pipe whose read(0) first waits CRACKCHECK_SLOW_READ_MS, and a
// slow disk whose fsync first waits CRACKCHECK_SLOW_FSYNC_MS; a signal that
// cuts the wait short leaves the call to go on as the system would restart it.
// With CRACKCHECK_EDIT_ON_REWIND set to a file's path, the first lseek back
// to a position (a batch file read again after its check) finds that file
// edited: a row appended, as an editor saving it would.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

namespace {

void Wait(const char* variable) {
  const char* text = std::getenv(variable);
  if (text == nullptr) return;
  const long ms = std::atol(text);
  timespec left = {ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&left, nullptr);  // a signal ends it early, as it would end a read's wait
}

}  // namespace

extern "C" ssize_t read(int fd, void* buffer, size_t size) {
  using Read = ssize_t (*)(int, void*, size_t);
  static const Read real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
  if (fd == 0) Wait("CRACKCHECK_SLOW_READ_MS");
  return real(fd, buffer, size);
}

extern "C" int fsync(int fd) {
  using Sync = int (*)(int);
  static const Sync real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
  Wait("CRACKCHECK_SLOW_FSYNC_MS");
  return real(fd);
}

extern "C" off_t lseek(int fd, off_t offset, int whence) {
  using Seek = off_t (*)(int, off_t, int);
  static const Seek real = reinterpret_cast<Seek>(dlsym(RTLD_NEXT, "lseek"));
  static bool edited = false;
  const char* path = std::getenv("CRACKCHECK_EDIT_ON_REWIND");
  if (path != nullptr && whence == SEEK_SET && !edited) {
    edited = true;
    const int file = open(path, O_WRONLY | O_APPEND);
    static const char row[] = "L9,3x20\n";
    if (file >= 0) {
      if (write(file, row, sizeof row - 1) < 0) _exit(99);
      close(file);
    }
  }
  return real(fd, offset, whence);
}
