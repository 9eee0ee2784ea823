// SPDX-License-Identifier: MIT
// Loaded into crackcheck-cli with LD_PRELOAD by the failure tests: a disk whose
// every fsync fails, as a failing device or a lost network file system does.
#include <cerrno>

extern "C" int fsync(int) {
  errno = EIO;
  return -1;
}
