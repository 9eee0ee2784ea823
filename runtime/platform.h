// SPDX-License-Identifier: MIT
// The few operating-system calls the program makes, one implementation per
// system: platform_posix.cpp (Linux) and platform_windows.cpp (Windows, built
// with MinGW-w64). Descriptors are C runtime descriptors on both (0, 1, 2 the
// standard streams); text and file names are UTF-8 on both. A call that fails
// returns -1 (or false) and leaves the reason in errno, unless it says otherwise.
#pragma once

#include <csignal>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace crackcheck::os {

// The characters that end the folder part of a path.
#ifdef _WIN32
inline constexpr const char kFolderSeparators[] = "/\\";
#else
inline constexpr const char kFolderSeparators[] = "/";
#endif

// The folder that holds the running program's executable, without a
// trailing separator; "" when the system does not say.
std::string ProgramFolder();

// Standard input, output and error that the caller closed are opened on the null
// device the other way round (output read-only, input write-only), so every
// write to a closed stdout fails instead of landing in the next file opened.
void OccupyClosedStandardDescriptors();

// The standard streams carry bytes as they are: on Windows no LF to CR LF
// translation on stdin, stdout and stderr, and UTF-8 text reaches a console as
// the characters it encodes, not as code page 936 or 437 bytes. Nothing to do
// on Linux.
void UseByteStandardStreams();

// A write to a pipe whose reader has gone fails with EPIPE, which the caller
// reports, instead of ending the program with SIGPIPE: the same status and
// message as on Windows, which has no such signal.
void IgnoreBrokenPipeSignal();

// The program's arguments after its name, as UTF-8: argv on Linux; on Windows
// the wide command line, with an unpaired surrogate kept as its three bytes so
// that the UTF-8 check refuses it as it refuses bad bytes on Linux.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// An existing file opened for reading, its reads blocking. With `noWait` the
// open itself does not wait on a device that would block it; a FIFO (a named
// pipe, or /dev/fd/N of a process substitution) is opened again and waited
// for, as cat(1) does, so that it is read whole once its writer comes.
int OpenForReading(const std::string& path, bool noWait = false);

// The reason a file cannot be replaced at `path` when something other than a
// regular file or a symbolic link is there: "Is a directory", or "not a
// regular file" for a device, a FIFO or a socket; nothing otherwise.
std::optional<std::string> SpecialFileAt(const std::string& path);
// A new file opened for writing; fails when anything, a symbolic link included,
// is at `path`.
int CreateNewFile(const std::string& path);
// Gives the new file open at `fd` the permission bits, owner and group of the
// regular file at `original`, when there is one (the owner only when the
// system lets this process give it). Nothing on Windows, where a new file
// takes the folder's permissions as a replaced one had them.
void KeepModeAndOwner(int fd, const std::string& original);
// read(2) and write(2): the byte count, 0 at the end of the input, -1 with errno
// (EINTR on Linux when a signal came first).
long long ReadSome(int fd, char* buffer, size_t size);
long long WriteSome(int fd, const char* data, size_t size);
// The file's data on the disk before it is renamed into place: fsync(2),
// FlushFileBuffers on Windows (the C runtime's _commit). 0 or -1 with errno.
int SyncFile(int fd);
// The folder's entries on the disk after a rename into it: fsync(2) on the
// folder on Linux (a file system that cannot sync a folder is taken as done);
// nothing on Windows, whose file systems journal a rename themselves.
std::optional<std::string> SyncFolder(const std::string& path);
// close(2); 0 or -1 with errno.
int CloseDescriptor(int fd);

// The offset of a regular file, or -1 for anything else (a pipe, a terminal).
long long RegularFileOffset(int fd);
bool SeekTo(int fd, long long offset);

// The size and the modification time (in nanoseconds) of an open file, to
// tell whether it changed between two reads; nothing when fstat fails.
struct FileStamp {
  long long size = 0;
  long long modified = 0;
  bool operator==(const FileStamp& o) const { return size == o.size && modified == o.modified; }
  bool operator!=(const FileStamp& o) const { return !(*this == o); }
};
std::optional<FileStamp> StampOf(int fd);

// GB 18030 text (which covers GBK, code page 936, as Excel writes CSV on a
// Chinese Windows) as UTF-8; nothing when the bytes do not decode cleanly (an
// invalid or cut sequence). glibc's iconv on Linux, MultiByteToWideChar with
// code page 54936 on Windows: the same bytes on both. (Wine 8, which lacks
// 54936, decodes with GBK's code page 936: the same two-byte characters, no
// four-byte sequences.)
std::optional<std::string> Gb18030ToUtf8(const std::string& bytes);

// One character in code page 936 (GBK) as Windows converts it, or nothing when
// the code page does not hold it: WideCharToMultiByte without best-fit
// substitutes on Windows, glibc's iconv "CP936" (the same table, € at 80) on
// Linux.
std::optional<std::string> Cp936Of(char32_t c);

// Whether the program was started on a console of its own, as a double click
// in Explorer starts a console program (no other process on the console, and
// standard input and output are that console); never on Linux.
bool StartedOnOwnConsole();

// Whether the descriptor is a terminal (a console on Windows) that a person reads.
bool IsTerminal(int fd);

// A number for temporary names, different from that of every other running process.
unsigned long ProcessId();

// Renames `from` over `to` in one step, replacing a file or a symbolic link at
// `to` (never its target). Returns the OS's reason on failure.
std::optional<std::string> RenameOver(const std::string& from, const std::string& to);
// Removes a file, quietly.
void RemoveFile(const std::string& path);

// What is at a report folder's name.
struct FolderInfo {
  enum class Kind {
    Missing,       // nothing: the folder is made later
    DanglingLink,  // a symbolic link to nothing; `detail` is its target
    NotFolder,     // a file or anything else
    Unusable,      // stat failed; `detail` is the reason
    Unreadable,    // a folder whose entries cannot be listed; `detail` is the reason
    Folder,        // a folder; `empty` says whether it holds anything
  };
  Kind kind = Kind::Missing;
  std::string detail;
  bool empty = true;
};
FolderInfo InspectFolder(const std::string& path);

// An existing folder taken for this process until it ends, so that no other
// run writes into it meanwhile: flock(2) on the folder itself on Linux, which
// leaves nothing in it; on Windows a hidden lock file, kLockFileName, opened
// unshared and deleted when the process ends (its name is not counted by
// InspectFolder). InUse when another process holds it; Failed with errno.
enum class FolderHold { Taken, InUse, Failed };
FolderHold HoldFolder(const std::string& path);
inline constexpr const char kLockFileName[] = ".crackcheck-lock";

// Ctrl+C (SIGINT on Linux, the console's Ctrl+C or Ctrl+Break on Windows),
// and on Linux SIGTERM and SIGHUP, set `flag` to the signal's number (SIGINT
// for the console's keys) the first time; a second one stops the program at
// once, after removing the temporary file held by HoldTemporaryFile.
void CatchInterrupt(volatile std::sig_atomic_t* flag);
// The signal that CatchInterrupt has seen, 0 when none (or when nothing catches).
int InterruptSignal();
// read(2) that also ends, -1 with EINTR, when a caught signal has come: before
// the call or while it waits for input (on Linux the handler wakes it through a
// pipe, so a signal between the caller's check and the read is never lost).
long long ReadSomeUnlessInterrupted(int fd, char* buffer, size_t size);
// The temporary file that a second signal removes before the program stops,
// so that no half-written file is left beside its target; one at a time.
void HoldTemporaryFile(const std::string& path);
void ReleaseTemporaryFile();

}  // namespace crackcheck::os
