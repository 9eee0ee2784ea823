// SPDX-License-Identifier: MIT
// The command line's system calls on Windows (MinGW-w64, the C runtime's
// descriptors over Win32 handles). File names go to the wide calls, so a
// UTF-8 name such as 梁-1.csv is the file Explorer shows under that name.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>

#include "runtime/platform.h"
#include "runtime/report_text.h"
#include "runtime/wide_text.h"

namespace crackcheck::os {
namespace {

std::wstring Wide(const std::string& text) {
  const std::u16string utf16 = Utf8ToUtf16(text);
  return std::wstring(utf16.begin(), utf16.end());
}

std::string Narrow(const wchar_t* text) {
  const std::u16string utf16(reinterpret_cast<const char16_t*>(text));
  return Utf16ToUtf8(utf16);
}

// The system's text for a Win32 error code, in the user's language, without
// the final full stop and line break.
std::string SystemMessage(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
      reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text = n > 0 && buffer != nullptr ? Narrow(buffer) : "error " + std::to_string(error);
  if (buffer != nullptr) LocalFree(buffer);
  for (;;) {
    if (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' || text.back() == '.')) {
      text.pop_back();
    } else if (text.size() >= 3 && text.compare(text.size() - 3, 3, "\xE3\x80\x82") == 0) {  // 。
      text.resize(text.size() - 3);
    } else {
      return text;
    }
  }
}

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

bool IsConsole(int fd) {
  const HANDLE handle = HandleOf(fd);
  DWORD mode;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

// UTF-8 to a console as UTF-16, whatever its code page; true when all was written.
// The report's U+E010 after "N/mm" is shown as "²": a console's font has no
// glyph for a private-use character and would show a box.
bool WriteConsoleText(int fd, const char* data, size_t size) {
  std::u16string text = Utf8ToUtf16(std::string(data, size));
  for (char16_t& c : text) {
    if (c == static_cast<char16_t>(UserCharAAB1CodePoint)) c = u'\u00B2';
  }
  const wchar_t* at = reinterpret_cast<const wchar_t*>(text.data());
  size_t left = text.size();
  while (left > 0) {
    DWORD written = 0;
    const DWORD chunk = left > 8192 ? 8192 : static_cast<DWORD>(left);
    if (!WriteConsoleW(HandleOf(fd), at, chunk, &written, nullptr) || written == 0) return false;
    at += written;
    left -= written;
  }
  return true;
}

// The length of `text` up to the end of its last whole UTF-8 sequence.
size_t WholeSequences(const std::string& text) {
  size_t end = text.size();
  size_t back = 0;
  while (back < 3 && back < end && (static_cast<unsigned char>(text[end - 1 - back]) & 0xC0) == 0x80) ++back;
  if (back < end) {
    const unsigned char lead = static_cast<unsigned char>(text[end - 1 - back]);
    const size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (need > back + 1) end -= back + 1;  // the sequence is not complete yet
  }
  return end;
}

// std::cerr on a console: the messages' UTF-8 shown as the characters it encodes.
class ConsoleErrorBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type ch) override {
    if (!traits_type::eq_int_type(ch, traits_type::eof())) pending_ += traits_type::to_char_type(ch);
    return traits_type::not_eof(ch);
  }
  std::streamsize xsputn(const char* data, std::streamsize size) override {
    pending_.append(data, static_cast<size_t>(size));
    return size;
  }
  int sync() override {
    const size_t whole = WholeSequences(pending_);
    const bool ok = WriteConsoleText(2, pending_.data(), whole);
    pending_.erase(0, whole);
    return ok ? 0 : -1;
  }

 private:
  std::string pending_;
};

}  // namespace

namespace {
// The C runtime's check of a bad descriptor ends the program by default; here
// the call returns its error (EBADF) as on Linux, and the caller reports it.
void IgnoreInvalidParameter(const wchar_t*, const wchar_t*, const wchar_t*, unsigned, uintptr_t) {}
}  // namespace

void OccupyClosedStandardDescriptors() {
  _set_invalid_parameter_handler(IgnoreInvalidParameter);
  for (int fd = 0; fd <= 2; ++fd) {
    const intptr_t handle = _get_osfhandle(fd);
    if (handle != -1 && handle != -2) continue;  // -2: no console for a program started without one
    const int opened = _open("NUL", fd == 0 ? _O_WRONLY : _O_RDONLY);
    if (opened >= 0 && opened != fd) {
      _dup2(opened, fd);
      _close(opened);
    }
  }
}

void UseByteStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) _setmode(fd, _O_BINARY);
  if (IsConsole(2)) {
    // Never destroyed: std::cerr is flushed after the program's statics are gone.
    static ConsoleErrorBuffer* const buffer = new ConsoleErrorBuffer;
    std::cerr.rdbuf(buffer);
  }
}

void IgnoreBrokenPipeSignal() {}

std::string ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? "" : Narrow(path.substr(0, slash).c_str());
}

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(Narrow(wide[i]));
  LocalFree(wide);
  return args;
}

int OpenForReading(const std::string& path, bool /*noWait: Windows has no FIFOs to wait on*/) {
  const std::wstring name = Wide(path);
  const int fd = _wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0 && errno == EACCES) {
    // Windows refuses to open a folder; say so as Linux does on reading one.
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) errno = EISDIR;
  }
  return fd;
}

std::optional<std::string> SpecialFileAt(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return std::nullopt;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return std::string("Is a directory");
  if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) return std::string("not a regular file");
  return std::nullopt;
}

int CreateNewFile(const std::string& path) {
  // _O_EXCL is CREATE_NEW: it fails on any name that exists, a link included.
  return _wopen(Wide(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

void KeepModeAndOwner(int /*fd*/, const std::string& /*original*/) {}

long long ReadSome(int fd, char* buffer, size_t size) {
  return _read(fd, buffer, static_cast<unsigned>(size > INT_MAX ? INT_MAX : size));
}

long long WriteSome(int fd, const char* data, size_t size) {
  if (IsConsole(fd)) {
    if (WriteConsoleText(fd, data, size)) return static_cast<long long>(size);
    errno = EIO;
    return -1;
  }
  const int n = _write(fd, data, static_cast<unsigned>(size > INT_MAX ? INT_MAX : size));
  // A pipe whose reader has gone (Windows says ERROR_NO_DATA, Wine
  // ERROR_PIPE_NOT_CONNECTED): the C runtime makes it EINVAL; it is a broken pipe.
  if (n < 0 && (_doserrno == ERROR_NO_DATA || _doserrno == ERROR_BROKEN_PIPE ||
                _doserrno == ERROR_PIPE_NOT_CONNECTED)) {
    errno = EPIPE;
  }
  return n;
}

int CloseDescriptor(int fd) { return _close(fd); }

int SyncFile(int fd) { return _commit(fd); }

std::optional<std::string> SyncFolder(const std::string& /*path*/) { return std::nullopt; }

long long RegularFileOffset(int fd) {
  struct _stati64 st;
  if (_fstati64(fd, &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) return -1;
  return _lseeki64(fd, 0, SEEK_CUR);
}

bool SeekTo(int fd, long long offset) { return _lseeki64(fd, offset, SEEK_SET) >= 0; }

std::optional<FileStamp> StampOf(int fd) {
  // The last write time in 100 ns units, as NTFS keeps it.
  HANDLE handle = HandleOf(fd);
  FILETIME written;
  LARGE_INTEGER size;
  if (handle == INVALID_HANDLE_VALUE || !GetFileTime(handle, nullptr, nullptr, &written) ||
      !GetFileSizeEx(handle, &size)) {
    return std::nullopt;
  }
  const long long ticks = (static_cast<long long>(written.dwHighDateTime) << 32) | written.dwLowDateTime;
  return FileStamp{size.QuadPart, ticks * 100};
}

bool IsTerminal(int fd) { return IsConsole(fd); }

std::optional<std::string> Cp936Of(char32_t c) {
  wchar_t wide[2];
  int units = 1;
  if (c >= 0x10000) {
    wide[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
    wide[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    units = 2;
  } else {
    wide[0] = static_cast<wchar_t>(c);
  }
  char bytes[8];
  BOOL usedDefault = FALSE;
  const int count = WideCharToMultiByte(936, WC_NO_BEST_FIT_CHARS, wide, units, bytes, sizeof bytes, nullptr,
                                        &usedDefault);
  if (count <= 0 || usedDefault) return std::nullopt;
  return std::string(bytes, static_cast<size_t>(count));
}

bool StartedOnOwnConsole() {
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) == 1 && IsConsole(0) && IsConsole(1);
}

std::optional<std::string> Gb18030ToUtf8(const std::string& bytes) {
  if (bytes.empty()) return std::string();
  if (bytes.size() > INT_MAX / 2) return std::nullopt;
  // GB 18030 where the system has it (every Windows); Wine 8 has only GBK,
  // code page 936, which holds the same two-byte characters.
  static const UINT codePage = IsValidCodePage(54936) ? 54936 : 936;
  const int size = static_cast<int>(bytes.size());
  const int n = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (n <= 0) return std::nullopt;
  std::u16string wide(static_cast<size_t>(n), u'\0');
  if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, reinterpret_cast<wchar_t*>(wide.data()),
                          n) != n) {
    return std::nullopt;
  }
  return Utf16ToUtf8(wide);
}

unsigned long ProcessId() { return GetCurrentProcessId(); }

std::optional<std::string> RenameOver(const std::string& from, const std::string& to) {
  // Replaces the name at `to`, a symbolic link included, not what a link points to.
  if (!MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return SystemMessage(GetLastError());
  }
  return std::nullopt;
}

void RemoveFile(const std::string& path) { _wunlink(Wide(path).c_str()); }

FolderInfo InspectFolder(const std::string& path) {
  FolderInfo info;
  const std::wstring name = Wide(path);
  DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
      info.kind = FolderInfo::Kind::Missing;
    } else {
      info.kind = FolderInfo::Kind::Unusable;
      info.detail = SystemMessage(error);
    }
    return info;
  }
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    // A symbolic link or junction: what it leads to decides.
    const HANDLE target = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION data;
    if (target == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(target, &data)) {
      const DWORD error = GetLastError();
      if (target != INVALID_HANDLE_VALUE) CloseHandle(target);
      info.kind = FolderInfo::Kind::Unusable;
      info.detail = SystemMessage(error);
      return info;
    }
    CloseHandle(target);
    attributes = data.dwFileAttributes;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    info.kind = FolderInfo::Kind::NotFolder;
    return info;
  }
  std::wstring pattern = name;
  if (pattern.back() != L'/' && pattern.back() != L'\\') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) {
      info.kind = FolderInfo::Kind::Folder;
    } else {
      info.kind = FolderInfo::Kind::Unreadable;
      info.detail = SystemMessage(error);
    }
    return info;
  }
  info.kind = FolderInfo::Kind::Folder;
  do {
    if (std::wcscmp(entry.cFileName, L".") != 0 && std::wcscmp(entry.cFileName, L"..") != 0 &&
        Narrow(entry.cFileName) != kLockFileName) {
      info.empty = false;
      break;
    }
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return info;
}

FolderHold HoldFolder(const std::string& path) {
  std::wstring name = Wide(path);
  if (name.back() != L'/' && name.back() != L'\\') name += L'\\';
  name += Wide(kLockFileName);
  // Unshared: another run's open of the same file fails until this process
  // ends, and the system deletes the file then, however the process ends.
  const HANDLE lock = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (lock != INVALID_HANDLE_VALUE) return FolderHold::Taken;  // the handle stays open until the end
  const DWORD error = GetLastError();
  if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED) return FolderHold::InUse;
  errno = error == ERROR_PATH_NOT_FOUND || error == ERROR_FILE_NOT_FOUND ? ENOENT : EACCES;
  return FolderHold::Failed;
}

namespace {
volatile std::sig_atomic_t* g_flag = nullptr;

// Runs on a thread of its own when Ctrl+C or Ctrl+Break reaches the console.
BOOL WINAPI OnControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  if (g_flag == nullptr || *g_flag) return FALSE;  // a second one: the system ends the program
  *g_flag = SIGINT;
  return TRUE;
}
}  // namespace

void CatchInterrupt(volatile std::sig_atomic_t* flag) {
  g_flag = flag;
  SetConsoleCtrlHandler(OnControl, TRUE);
}

int InterruptSignal() { return g_flag == nullptr ? 0 : static_cast<int>(*g_flag); }

// The console's handler runs on a thread of its own and a waiting ReadFile is
// not woken by it; the flag is seen at the next read.
long long ReadSomeUnlessInterrupted(int fd, char* buffer, size_t size) {
  if (InterruptSignal() != 0) {
    errno = EINTR;
    return -1;
  }
  return ReadSome(fd, buffer, size);
}

// A second Ctrl+C ends the program through the system, which runs nothing of
// ours; the temporary file is removed by the writer when the first one is seen.
void HoldTemporaryFile(const std::string&) {}
void ReleaseTemporaryFile() {}

}  // namespace crackcheck::os
