// SPDX-License-Identifier: MIT
// 保存文本 of the Windows window, without its dialog: the bytes of the UTF-8
// and the GBK report file as Windows' code page 936 converter gives them, a
// file replaced whole, and the messages of a save that fails.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "win/report_save.h"
#include "win/wide.h"

namespace {

using crackcheck::ReportFormat;
using crackcheck::win::Cp936Of;
using crackcheck::win::W;
using crackcheck::win::WriteReportFile;

// A new empty folder under the temporary folder, removed with its files.
class TempFolder {
 public:
  TempFolder() {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    for (unsigned n = 0;; ++n) {
      path_ = crackcheck::win::U8(base) + "crackcheck-save-" + std::to_string(GetCurrentProcessId()) + "-" +
              std::to_string(n);
      if (CreateDirectoryW(W(path_).c_str(), nullptr)) break;
    }
  }
  ~TempFolder() {
    for (const std::string& name : Files()) DeleteFileW(W(path_ + "\\" + name).c_str());
    RemoveDirectoryW(W(path_).c_str());
  }
  const std::string& path() const { return path_; }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(W(path_ + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..") names.push_back(crackcheck::win::U8(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
  }

 private:
  std::string path_;
};

std::string Read(const std::string& path) {
  std::ifstream in(W(path).c_str(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Two lines of a report: Chinese, ω, and the user character U+E010 that ends
// "N/mm" (the memo shows it as ²).
const std::vector<std::string> kLines = {"裂缝宽度验算:L1", "σsk ＝  301N/mm\xEE\x80\x90", ""};

TEST(WindowSave, WritesEachFormatsBytes) {
  struct Case {
    ReportFormat format;
    std::string bytes;
  };
  const Case cases[] = {
      {ReportFormat::Utf8Text, "裂缝宽度验算:L1\nσsk ＝  301N/mm²\n\n"},
      // Code page 936: 裂 C1 D1, 缝 B7 EC, 宽 BF ED, 度 B6 C8, 验 D1 E9, 算 CB E3,
      // σ A6 D2, ＝ A3 BD, U+E010 AA B1; CR LF after each line.
      {ReportFormat::GbkText,
       "\xC1\xD1\xB7\xEC\xBF\xED\xB6\xC8\xD1\xE9\xCB\xE3:L1\r\n\xA6\xD2sk \xA3\xBD  301N/mm\xAA\xB1\r\n\r\n"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string path = folder.path() + "\\L1-裂缝验算.txt";
    EXPECT_EQ(WriteReportFile(kLines, c.format, path), "");
    EXPECT_EQ(Read(path), c.bytes);
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"L1-裂缝验算.txt"});
  }
}

TEST(WindowSave, WritesAPdf) {
  TempFolder folder;
  const std::string path = folder.path() + "\\L1-裂缝验算.pdf";
  crackcheck::PdfSketch sketch;
  for (size_t i = 0; i < sketch.outline.size(); ++i) sketch.outline[i] = {static_cast<int>(10 * i), 20};
  EXPECT_EQ(WriteReportFile(kLines, ReportFormat::Pdf, path, "L1 裂缝宽度验算", sketch), "");
  const std::string pdf = Read(path);
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"L1-裂缝验算.pdf"});
}

TEST(WindowSave, ReplacesAFileWhole) {
  TempFolder folder;
  const std::string path = folder.path() + "\\report.txt";
  std::ofstream(W(path).c_str(), std::ios::binary) << std::string(10000, 'x');
  EXPECT_EQ(WriteReportFile({"一"}, ReportFormat::Utf8Text, path), "");
  EXPECT_EQ(Read(path), "一\n");
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"report.txt"});
}

TEST(WindowSave, Cp936HoldsOnlyItsOwnCharacters) {
  EXPECT_EQ(Cp936Of(U'裂'), std::optional<std::string>("\xC1\xD1"));
  EXPECT_EQ(Cp936Of(U'A'), std::optional<std::string>("A"));
  // No best-fit substitute: ẞ is not turned into ß or ?, nor is 😀.
  EXPECT_EQ(Cp936Of(U'ẞ'), std::nullopt);
  EXPECT_EQ(Cp936Of(U'\U0001F600'), std::nullopt);
}

TEST(WindowSave, FailuresLeaveNoFileAndSayWhy) {
  TempFolder folder;
  // A character code page 936 does not hold: the presenter's message, no file.
  const std::string gbkPath = folder.path() + "\\gbk.txt";
  EXPECT_EQ(WriteReportFile({"ok", "x\xE1\xBA\x9E"}, ReportFormat::GbkText, gbkPath),
            "第 2 行的字符“ẞ”（U+1E9E）不在 GBK（代码页 936）中，请改存为 UTF-8 文本或 PDF。");
  EXPECT_TRUE(folder.Files().empty());

  // A folder that is not there: the file named with the system's reason.
  const std::string missing = folder.path() + "\\nowhere\\r.txt";
  const std::string message = WriteReportFile(kLines, ReportFormat::Utf8Text, missing);
  EXPECT_EQ(message.rfind("无法保存文件 " + missing + "：", 0), 0u) << message;
  EXPECT_GT(message.size(), ("无法保存文件 " + missing + "：").size()) << message;
}

}  // namespace
