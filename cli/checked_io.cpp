// SPDX-License-Identifier: MIT
#include "cli/checked_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/platform.h"

namespace crackcheck::cli {

std::string ErrnoText(int error) { return std::strerror(error); }

void OccupyClosedStandardDescriptors() { os::OccupyClosedStandardDescriptors(); }

namespace {
constexpr size_t kBufferSize = 64 * 1024;
}

void FdOutput::WriteOut(const char* data, size_t size) {
  while (size > 0 && error_ == 0) {
    const long long n = os::WriteSome(fd_, data, size);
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
  if (os::CloseDescriptor(fd_) != 0 && error_ == 0 && errno != EINTR) error_ = errno;
  return error_ == 0;
}

std::optional<std::string> WriteFileReplacing(const std::string& path, const std::string& bytes) {
  const size_t slash = path.find_last_of(os::kFolderSeparators);
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);

  // A new file only, so a symbolic link planted at the temporary name is refused too.
  std::string temp;
  int fd = -1;
  for (unsigned attempt = 0; fd < 0; ++attempt) {
    temp = dir + "." + name + "." + std::to_string(os::ProcessId()) + "-" + std::to_string(attempt) + ".tmp";
    fd = os::CreateNewFile(temp);
    if (fd < 0 && (errno != EEXIST || attempt >= 100)) return ErrnoText(errno);
  }
  FdOutput out(fd);
  out.Write(bytes);
  if (!out.Close()) {
    const int error = out.error();
    os::RemoveFile(temp);
    return ErrnoText(error);
  }
  if (auto failure = os::RenameOver(temp, path)) {
    os::RemoveFile(temp);
    return failure;
  }
  return std::nullopt;
}

namespace {

// Length of the UTF-8 sequence at `at`, or 0 when it is not well formed.
size_t Utf8Length(const std::string& text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  size_t length;
  unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

void AppendHex(std::string& out, unsigned char byte) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02x", byte);
  out += hex;
}

}  // namespace

bool IsValidUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = Utf8Length(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string Printable(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char u = static_cast<unsigned char>(text[i]);
    const size_t length = Utf8Length(text, i);
    if (length == 1 && u >= 0x20 && u != 0x7F) {
      out += text[i];
    } else if (u == '\n') {
      out += "\\n";
    } else if (u == '\r') {
      out += "\\r";
    } else if (u == '\t') {
      out += "\\t";
    } else if (length == 0 || length == 1 ||
               (length == 2 && u == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)) {
      // A control, a byte that is not UTF-8, or a C1 control (U+0080 to U+009F).
      const size_t bytes = length == 2 ? 2 : 1;
      for (size_t k = 0; k < bytes; ++k) AppendHex(out, static_cast<unsigned char>(text[i + k]));
      i += bytes;
      continue;
    } else {
      out.append(text, i, length);
    }
    i += length == 0 ? 1 : length;
  }
  return out;
}

}  // namespace crackcheck::cli
