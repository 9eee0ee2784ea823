// SPDX-License-Identifier: MIT
// 保存文本 of the Windows window without its dialog: the session saving the
// report on Windows with Windows' code page 936 converter (win/cp936.h) into
// real files. Each file type's bytes, a file replaced whole, and the messages
// of a save that fails.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "design/form_items.h"
#include "presenter/window_session.h"
#include "win/cp936.h"
#include "win/wide.h"

namespace {

using crackcheck::FileAnswer;
using crackcheck::FileQuestion;
using crackcheck::ReportFormat;
using crackcheck::win::Cp936Of;
using crackcheck::win::W;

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

TEST(WindowSave, GbkBytesAreWindowsCodePage936) {
  // 裂 C1 D1, 缝 B7 EC, 宽 BF ED, 度 B6 C8, 验 D1 E9, 算 CB E3, σ A6 D2, ＝ A3 BD,
  // U+E010 AA B1; CR LF after each line.
  const crackcheck::GbkBytes gbk = crackcheck::ReportGbkBytes(kLines, Cp936Of);
  EXPECT_EQ(gbk.error, "");
  EXPECT_EQ(gbk.bytes,
            "\xC1\xD1\xB7\xEC\xBF\xED\xB6\xC8\xD1\xE9\xCB\xE3:L1\r\n\xA6\xD2sk \xA3\xBD  301N/mm\xAA\xB1\r\n\r\n");
}

TEST(WindowSave, Cp936HoldsOnlyItsOwnCharacters) {
  EXPECT_EQ(Cp936Of(U'裂'), std::optional<std::string>("\xC1\xD1"));
  EXPECT_EQ(Cp936Of(U'A'), std::optional<std::string>("A"));
  // No best-fit substitute: ẞ is not turned into ß or ?, nor is 😀.
  EXPECT_EQ(Cp936Of(U'ẞ'), std::nullopt);
  EXPECT_EQ(Cp936Of(U'\U0001F600'), std::nullopt);
}

class MemorySettings : public crackcheck::SettingsStore {
 public:
  int ReadInt(const std::string&, int fallback) const override { return fallback; }
  void WriteInt(const std::string&, int) override {}
  std::string ReadText(const std::string&) const override { return {}; }
  void WriteText(const std::string&, const std::string&) override {}
  std::vector<std::string> ReadList(const std::string&) const override { return {}; }
  void WriteList(const std::string&, const std::vector<std::string>&) override {}
};

// The window as the session sees it, with Windows' converter: the controls' texts
// and selections by name, the report, the boxes shown, and the file its save
// dialog answers with.
class SaveWindow : public crackcheck::WindowPort {
 public:
  std::map<std::string, std::string> texts;
  std::map<std::string, int> selected;
  std::vector<std::string> memo;
  std::vector<std::string> errors;
  FileAnswer answer;

  std::string Text(const std::string& control) const override {
    if (texts.count(control)) return texts.at(control);
    // A bar list shows the group picked, as the window's list does.
    const bool barList = control == "ComboBox6" || control == "ComboBox7" || control == "ComboBox8";
    const auto& bars = crackcheck::BarGroupItems();
    const int item = Selected(control);
    return barList && item >= 0 && item < static_cast<int>(bars.size()) ? bars[static_cast<size_t>(item)] : std::string();
  }
  void SetText(const std::string& control, const std::string& text) override { texts[control] = text; }
  int Selected(const std::string& control) const override {
    return selected.count(control) ? selected.at(control) : -1;
  }
  void Select(const std::string& control, int item) override { selected[control] = item; }
  // The items are the session's lists; only the selection matters here.
  void SetItems(const std::string& control, const std::vector<std::string>&) override { selected[control] = -1; }
  void SetEnabled(const std::string&, bool) override {}
  void SetVisible(const std::string&, bool) override {}
  void SetPlaceholder(const std::string&, const std::string&) override {}
  void SetUnit(const std::string&, const std::string&) override {}
  std::optional<crackcheck::FormState> AskActions(const crackcheck::FormState&) override { return std::nullopt; }
  AfterExport AskAfterExport(const std::string&) override { return AfterExport::Close; }
  void SetToolTip(const std::string&, const std::string&) override {}
  int SketchWidth() const override { return 184; }
  int SketchHeight() const override { return 175; }
  void PaintSketch(const crackcheck::SectionOutline&) override {}
  void PaintDrawing(const crackcheck::BookDrawing&) override {}
  void ClearReport() override { memo.clear(); }
  void AppendReportLine(const std::string& line) override { memo.push_back(line); }
  void SetStatus(const std::string&) override {}
  void SetVerdict(const crackcheck::VerdictLook&) override {}
  void SetTitle(const std::string&) override {}
  void ShowReportMark(const std::string&) override {}
  void FocusField(const std::string&) override {}
  void ShowError(const std::string& message) override { errors.push_back(message); }
  void ShowInformation(const std::string& message) override { errors.push_back(message); }
  bool AskYesNo(const std::string&) override { return true; }
  crackcheck::UnsavedAnswer AskUnsaved(const std::string&) override { return crackcheck::UnsavedAnswer::Cancel; }
  FileAnswer AskFile(const FileQuestion&) override { return answer; }
  std::optional<crackcheck::ProjectInfo> AskProjectInfo(const crackcheck::ProjectInfo&) override {
    return std::nullopt;
  }
  std::optional<std::string> PrintBook(const crackcheck::CalcBook&) override { return std::nullopt; }
  std::optional<crackcheck::BarArrangement> ChooseSuggestion(
      const crackcheck::SuggestResult&, const std::string&,
      const std::function<crackcheck::SuggestResult(const crackcheck::SuggestFilters&)>&) override {
    return std::nullopt;
  }
  std::optional<std::string> Cp936Of(char32_t c) const override { return crackcheck::win::Cp936Of(c); }
  std::string ProgramFolder() const override { return "."; }
  bool OpenDocument(const std::string&) override { return false; }
  void ShowAbout(const std::string&, const std::string&) override {}
};

// The default member with `id` and 3Φ20, computed: its report is the one to save.
struct Computed {
  explicit Computed(const std::string& id) {
    session.Start();
    window.texts["Edit10"] = id;
    const std::vector<std::string>& bars = crackcheck::BarGroupItems();
    window.selected["ComboBox6"] = static_cast<int>(std::find(bars.begin(), bars.end(), "3Φ20") - bars.begin());
    // The list's edit field shows the item picked, as the window's does; an
    // empty field holds no bars.
    window.texts["ComboBox6"] = "3Φ20";
    session.Compute();
  }
  // Saves the report as file type `type` (0 UTF-8, 1 GBK, 2 PDF) at `path`;
  // the messages shown.
  std::vector<std::string> Save(int type, const std::string& path) {
    window.errors.clear();
    window.answer = FileAnswer{path, type};
    session.SaveReport();
    return window.errors;
  }
  SaveWindow window;
  MemorySettings settings;
  crackcheck::WindowSession session{window, settings};
};

TEST(WindowSave, WritesEachFileType) {
  Computed computed("L1");
  ASSERT_GT(computed.window.memo.size(), 10u);
  ASSERT_EQ(computed.window.memo[1], "裂缝宽度验算:L1");
  struct Case {
    int type;
    std::string name;
    std::string begins;    // the file's first bytes
    std::string holds;     // bytes found further in
  };
  const Case cases[] = {
      {0, "L1-裂缝验算.txt", "(1).基本资料\u3000\n裂缝宽度验算:L1\n", "N/mm²\n"},
      // (1).基本资料　 and 裂缝宽度验算:L1 in code page 936, CR LF after each;
      // U+E010 as AA B1.
      {1, "L1-裂缝验算-gbk.txt",
       "(1).\xBB\xF9\xB1\xBE\xD7\xCA\xC1\xCF\xA1\xA1\r\n\xC1\xD1\xB7\xEC\xBF\xED\xB6\xC8\xD1\xE9\xCB\xE3:L1\r\n",
       "N/mm\xAA\xB1\r\n"},
      {2, "L1-裂缝验算.pdf", "%PDF-", "%%EOF"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const std::string path = folder.path() + "\\" + c.name;
    EXPECT_EQ(computed.Save(c.type, path), std::vector<std::string>{}) << c.name;
    const std::string bytes = Read(path);
    EXPECT_EQ(bytes.rfind(c.begins, 0), 0u) << c.name;
    EXPECT_NE(bytes.find(c.holds), std::string::npos) << c.name;
    EXPECT_EQ(folder.Files(), std::vector<std::string>{c.name});
  }
}

TEST(WindowSave, ReplacesAFileWhole) {
  Computed computed("L1");
  TempFolder folder;
  const std::string path = folder.path() + "\\report.txt";
  std::ofstream(W(path).c_str(), std::ios::binary) << std::string(10000, 'x');
  EXPECT_EQ(computed.Save(0, path), std::vector<std::string>{});
  EXPECT_EQ(Read(path), crackcheck::ReportFileBytes(computed.window.memo));
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"report.txt"});
}

TEST(WindowSave, FailuresLeaveNoFileAndSayWhy) {
  // A character code page 936 does not hold (the member's ẞ in line 2): the
  // presenter's message, no file.
  Computed computed("xẞ");
  TempFolder folder;
  EXPECT_EQ(computed.Save(1, folder.path() + "\\gbk.txt"),
            std::vector<std::string>{"第 2 行的字符“ẞ”（U+1E9E）不在 GBK（代码页 936）中，请改存为 UTF-8 文本或 PDF。"});
  EXPECT_TRUE(folder.Files().empty());

  // A folder that is not there: the file named with the system's reason.
  const std::string missing = folder.path() + "\\nowhere\\r.txt";
  const std::vector<std::string> messages = computed.Save(0, missing);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("无法保存文件 " + missing + "：", 0), 0u) << messages[0];
  EXPECT_GT(messages[0].size(), ("无法保存文件 " + missing + "：").size()) << messages[0];
  EXPECT_TRUE(folder.Files().empty());
}

}  // namespace
