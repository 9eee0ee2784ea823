// SPDX-License-Identifier: MIT
// The command line's system layer, run on Linux and, cross-built, under Wine:
// UTF-16 text as the Windows calls give it, and files and folders under
// non-ASCII names written, replaced and read back byte for byte.
#include <gtest/gtest.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#endif

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/checked_io.h"
#include "runtime/platform.h"
#include "runtime/report_text.h"
#include "runtime/wide_text.h"

namespace {

using crackcheck::cli::IsValidUtf8;
using crackcheck::Utf16ToUtf8;
using crackcheck::Utf8ToUtf16;
namespace os = crackcheck::os;
namespace fs = std::filesystem;

struct TextCase {
  const char* name;
  std::u16string utf16;
  std::string utf8;
  bool validUtf8;  // what the option check says of the UTF-8 form
};

class WideTextTest : public testing::TestWithParam<TextCase> {};

// Both ways exact: what a Windows command line or file name holds comes
// through as these bytes and goes back to the same UTF-16.
TEST_P(WideTextTest, ConvertsBothWays) {
  const TextCase& c = GetParam();
  EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
  EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
  EXPECT_EQ(IsValidUtf8(c.utf8), c.validUtf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WideTextTest,
    testing::Values(TextCase{"empty", u"", "", true}, TextCase{"ascii", u"--bars1", "--bars1", true},
                    TextCase{"bar_group", u"3\u03A620", "3\xCE\xA6" "20", true},
                    TextCase{"chinese_id", u"\u6881-1 \u8F74\u2462", "\xE6\xA2\x81-1 \xE8\xBD\xB4\xE2\x91\xA2", true},
                    TextCase{"user_character", u"N/mm\uE010", "N/mm\xEE\x80\x90", true},
                    TextCase{"surrogate_pair", u"\U0001D714max", "\xF0\x9D\x9C\x94max", true},
                    TextCase{"last_code_point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF", true},
                    // Unpaired surrogates keep their own bytes, which the UTF-8
                    // check refuses, as it refuses bad bytes on Linux.
                    TextCase{"lone_high", std::u16string(u"a") + char16_t(0xD800) + u"b", "a\xED\xA0\x80" "b", false},
                    TextCase{"lone_low", std::u16string(1, char16_t(0xDFFF)), "\xED\xBF\xBF", false},
                    TextCase{"high_at_end", std::u16string(u"x") + char16_t(0xDBFF), "x\xED\xAF\xBF", false},
                    TextCase{"swapped_pair", std::u16string{char16_t(0xDC00), char16_t(0xD800)},
                             "\xED\xB0\x80\xED\xA0\x80", false}),
    [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// Bytes that are not UTF-8 become U+FFFD, one for each byte that starts no sequence.
// GB 18030 as Excel writes CSV on a Chinese Windows (GBK), decoded by glibc's
// iconv on Linux and by code page 54936 under Wine: the same UTF-8 on both, and
// the same refusals.
struct Gb18030Case {
  const char* name;
  std::string bytes;
  std::optional<std::string> utf8;
};

class Gb18030Test : public testing::TestWithParam<Gb18030Case> {};

TEST_P(Gb18030Test, DecodesAsOnTheOtherSystem) {
#ifdef _WIN32
  // Wine 8 has GBK (code page 936) but not GB 18030 (54936), which every Windows has.
  if (!IsValidCodePage(54936) && std::string(GetParam().name).rfind("gb18030_", 0) == 0) {
    GTEST_SKIP() << "no code page 54936 on this system";
  }
#endif
  EXPECT_EQ(os::Gb18030ToUtf8(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Gb18030Test,
    testing::Values(
        Gb18030Case{"empty", "", std::string()}, Gb18030Case{"ascii", "L1,3x20", std::string("L1,3x20")},
        Gb18030Case{"two_bytes", "\xC1\xBA" "1 \xD6\xF9 \xD6\xD0\xCE\xC4", std::string("梁1 柱 中文")},
        Gb18030Case{"symbols", "\xA1\xA4\xA6\xB8", std::string("·Ω")},
        // GB 18030 proper: the euro sign (GBK, code page 936, has a private-use
        // character there) and the four-byte sequences.
        Gb18030Case{"gb18030_euro_sign", "\xA2\xE3", std::string("€")},
        Gb18030Case{"gb18030_four_bytes_beyond_the_bmp", "\x95\x32\x82\x36", std::string("\xF0\xA0\x80\x80")},
        Gb18030Case{"gb18030_four_bytes_in_the_bmp", "\x81\x30\x81\x30", std::string("\xC2\x80")},
        Gb18030Case{"cut_sequence", "\xC1", std::nullopt},
        Gb18030Case{"bad_trail_byte", "\xC3(", std::nullopt},
        Gb18030Case{"ff_lead_byte", "\xFF\xFF", std::nullopt}),
    [](const testing::TestParamInfo<Gb18030Case>& info) { return std::string(info.param.name); });

TEST(WideText, BadBytesBecomeReplacementCharacters) {
  const struct {
    std::string bytes;
    std::u16string utf16;
  } cases[] = {
      {"\xFF", u"\uFFFD"},
      {"a\xC0\x80z", u"a\uFFFD\uFFFDz"},           // overlong NUL
      {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},      // overlong three-byte form
      {"\xE6\xA2", u"\uFFFD\uFFFD"},                // cut before its last byte
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.bytes), c.utf16) << testing::PrintToString(c.bytes);
}

std::string ReadWhole(const std::string& path) {
  const int fd = os::OpenForReading(path);
  EXPECT_GE(fd, 0) << path << ": " << crackcheck::cli::ErrnoText(errno);
  if (fd < 0) return {};
  std::string text;
  char buffer[7];  // small, so that the loop runs
  long long n;
  while ((n = os::ReadSome(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  EXPECT_EQ(n, 0);
  os::CloseDescriptor(fd);
  return text;
}

class PlatformFiles : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() / fs::u8path(std::string("crackcheck-平台-") + info->name());
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string Path(const std::string& utf8) const { return (root_ / fs::u8path(utf8)).u8string(); }

  fs::path root_;
};

// A report under a Chinese name: written beside its place, renamed into it,
// replaced by a second write, and read back with every byte as written (no
// LF to CR LF, no code page).
TEST_F(PlatformFiles, ReportsUnderChineseNamesAreReplacedWhole) {
  using Kind = os::FolderInfo::Kind;
  const std::string folder = Path("报告");
  EXPECT_EQ(os::InspectFolder(folder).kind, Kind::Missing);
  fs::create_directories(fs::u8path(folder));
  os::FolderInfo info = os::InspectFolder(folder);
  EXPECT_EQ(info.kind, Kind::Folder);
  EXPECT_TRUE(info.empty);

  const std::string report = Path("报告/0001-梁 KL-1.txt");
  const std::string first = "ωmax ＝ 0.438 mm\nN/mm²\r\n\x1A\n";
  ASSERT_EQ(crackcheck::cli::WriteFileReplacing(report, first), std::nullopt);
  EXPECT_EQ(ReadWhole(report), first);
  const std::string second = "second\n";
  ASSERT_EQ(crackcheck::cli::WriteFileReplacing(report, second), std::nullopt);
  EXPECT_EQ(ReadWhole(report), second);

  info = os::InspectFolder(folder);
  EXPECT_EQ(info.kind, Kind::Folder);
  EXPECT_FALSE(info.empty);
  size_t entries = 0;
  for (const auto& entry : fs::directory_iterator(fs::u8path(folder))) {
    EXPECT_EQ(entry.path().filename().u8string(), "0001-梁 KL-1.txt");  // no temporary left
    ++entries;
  }
  EXPECT_EQ(entries, 1u);
  EXPECT_EQ(os::InspectFolder(report).kind, Kind::NotFolder);
}

// A batch file is read twice: its offset is found and gone back to.
TEST_F(PlatformFiles, RegularFileOffsetAndSeek) {
  fs::create_directories(root_);
  const std::string path = Path("成员.csv");
  ASSERT_EQ(crackcheck::cli::WriteFileReplacing(path, "id\nL1\n"), std::nullopt);
  const int fd = os::OpenForReading(path);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(os::RegularFileOffset(fd), 0);
  char buffer[3];
  EXPECT_EQ(os::ReadSome(fd, buffer, sizeof buffer), 3);
  EXPECT_EQ(os::RegularFileOffset(fd), 3);
  EXPECT_TRUE(os::SeekTo(fd, 0));
  EXPECT_EQ(os::ReadSome(fd, buffer, 2), 2);
  EXPECT_EQ(std::string(buffer, 2), "id");
  os::CloseDescriptor(fd);
}

// A new file is never created over a name that exists.
TEST_F(PlatformFiles, CreateNewFileRefusesAnExistingName) {
  fs::create_directories(root_);
  const std::string path = Path("已有.txt");
  ASSERT_EQ(crackcheck::cli::WriteFileReplacing(path, "kept"), std::nullopt);
  errno = 0;
  EXPECT_LT(os::CreateNewFile(path), 0);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(ReadWhole(path), "kept");
}

TEST_F(PlatformFiles, MissingFileIsNamedByTheSystemsReason) {
  errno = 0;
  EXPECT_LT(os::OpenForReading(Path("无.csv")), 0);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(crackcheck::cli::ErrnoText(errno), "No such file or directory");
}

// A report folder held by one run is refused to the next, and the hold leaves
// the folder empty as far as the emptiness check sees.
TEST(PlatformFolders, HeldFolderIsInUseForAnotherHold) {
  const fs::path folder =
      fs::temp_directory_path() / fs::u8path("crackcheck-占用-" + std::to_string(os::ProcessId()));
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  const std::string path = folder.u8string();
  EXPECT_EQ(os::HoldFolder(path), os::FolderHold::Taken);
  EXPECT_EQ(os::HoldFolder(path), os::FolderHold::InUse);
  const os::FolderInfo info = os::InspectFolder(path);
  EXPECT_EQ(info.kind, os::FolderInfo::Kind::Folder);
  EXPECT_TRUE(info.empty);
  EXPECT_EQ(os::HoldFolder(path + "/none"), os::FolderHold::Failed);
  // Held until the process ends: on Windows the lock file goes then, and the folder can be left.
  fs::remove_all(folder, ec);
}

}  // namespace

#ifdef _WIN32
namespace {

// A console of the test's own, its screen buffer read back after a write
// through the standard output's path (os::WriteSome on a console descriptor).
TEST(Console, ReportSuperscriptTwoShownAsTheCharacter) {
  FreeConsole();
  ASSERT_TRUE(AllocConsole());
  const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(screen, INVALID_HANDLE_VALUE);
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(screen), _O_WRONLY | _O_BINARY);
  ASSERT_GE(fd, 0);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  ASSERT_TRUE(GetConsoleScreenBufferInfo(screen, &info));
  const COORD start = info.dwCursorPosition;
  const std::string line = std::string("ftk = 1.54N/mm") + crackcheck::UserCharAAB1 + " ok";
  EXPECT_EQ(os::WriteSome(fd, line.data(), line.size()), static_cast<long long>(line.size()));
  wchar_t shown[32] = {};
  DWORD read = 0;
  ASSERT_TRUE(ReadConsoleOutputCharacterW(screen, shown, 18, start, &read));
  EXPECT_EQ(std::wstring(shown, read), L"ftk = 1.54N/mm\u00B2 ok");
  _close(fd);
  FreeConsole();
}

}  // namespace
#endif
