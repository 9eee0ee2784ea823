// SPDX-License-Identifier: MIT
// The Windows window of crackcheck: the form of app/Unit1.ui built with Win32
// controls from the table win/form_layout.py writes, the strip above it, the
// 文件 menu and the status bar. Its pieces live in three files: the form's
// controls (form_controls.cpp), the window procedures (window_procs.cpp) and
// the handlers with the 文件 menu (main_window.cpp).
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "checks/form_view.h"
#include "design/design_data.h"
#include "design/form_state.h"
#include "presenter/member_document.h"
#include "presenter/report_pdf.h"
#include "presenter/window_rules.h"

namespace crackcheck::win {

enum class ControlKind { Label, Edit, List, Button, Group, Frame, Sketch, Memo };

struct FormControl {
  const wchar_t* name;
  ControlKind kind;
  const wchar_t* parent;  // the group box or panel it sits in, "" for the form
  RECT rect;              // left, top, width, height in the form's client area at 96 dpi
  const wchar_t* caption;
  bool enabled;
  bool readOnly;
  int itemHeight;  // a list's row height
};

#include "form_layout.inc"

// The strip above the documented form (the Qt window's tool bar): its height
// at 96 dpi; the widths of its controls, of the status bar's panels and the
// rows of an open list are both windows' (presenter/window_layout.h).
constexpr int kStripHeight = 28;
// Keys typed into a bar-group list within this time make one search.
constexpr DWORD kTypingInterval = 1000;

// Control identifiers: the form's controls by their place in the table.
constexpr int kFirstFormId = 1000;
enum : int {
  kCodeCaption = 900, kCodeList, kEnvironmentCaption, kEnvironmentList, kWLimCaption, kWLimEdit, kSuggestButton,
  kStatusBar = 950,
  kMenuOpen = 2000, kMenuSave, kMenuSaveAs, kMenuQuit, kMenuNoRecent, kMenuRecent = 2100,
};

inline const wchar_t* const kMainClass = L"CrackcheckForm";
inline const wchar_t* const kSketchClass = L"CrackcheckSketch";

class MainWindow : public FormView {
 public:
  bool Create(int show);
  void OpenAtStart(const std::wstring& path);
  bool Translate(MSG& message);

  // FormView
  void SetAreaText(const std::string& text) override;
  void PaintSection(const SectionOutline& outline) override;
  void ClearMemo() override;
  void AppendLine(const std::string& line) override;
  void SetStatus(const std::string& text) override;
  void SetVerdict(Verdict verdict, double wLim) override;

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SketchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK StatusProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
  static LRESULT CALLBACK BarListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR);
  static LRESULT CALLBACK MemoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // Runs a procedure's work; an exception ends it with the error box.
  template <class Work>
  LRESULT Guarded(Work&& work);

  // Registers the window classes and makes the window with its fonts, menu
  // and controls in their places; false when the system refuses.
  bool MakeWindow();
  void MakeControls();
  void MakeMenu();
  void Layout();
  // The form's font at the window's DPI, or null when the system refuses.
  HFONT MakeFont() const;
  int S(int value) const { return MulDiv(value, static_cast<int>(dpi_), 96); }
  HWND Control(const wchar_t* name) const { return controls_.at(name); }
  HWND Strip(int id) const { return GetDlgItem(window_, id); }

  FormState CurrentState() const;
  void SetState(const FormState& state);
  void FillList(HWND list, const std::vector<std::string>& items);
  static std::vector<std::string> ItemsOf(HWND list);
  static int Selected(HWND list) { return static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)); }

  template <class Work>
  void Run(Work&& work);
  void ShowError(const std::string& message);
  // A file dialog that failed other than by Cancel (`error` not 0) says so.
  void DialogFailed(DWORD error);
  void InputChanged();

  // The handlers, named as in the Qt window.
  void FormCreate();
  void DrawSection();
  void ComboBox4Change();
  void Image1Click();
  void Button1Click();
  void Button2Click();
  void ComboBoxCodeChange();
  void ComboBoxEnvironmentChange();
  void ButtonSuggestClick();

  // The 文件 menu.
  bool MayReplaceInputs();
  void OpenMember();
  bool OpenFile(const std::string& path);
  bool SaveMember();
  bool SaveMemberAs();
  void Remember(const std::string& path);
  void Forget(const std::string& path);
  void FillRecentMenu();
  void UpdateTitle();

  HWND window_ = nullptr;
  HWND status_ = nullptr;
  HWND tip_ = nullptr;  // the typed limit's tool tip
  HMENU recentMenu_ = nullptr;
  HACCEL accelerators_ = nullptr;
  std::map<std::wstring, HWND> controls_;
  UINT dpi_ = 96;
  std::wstring fontFace_;
  // Every control holds this font (WM_SETFONT does not copy it): a new one
  // replaces it only after Layout has given it to them all.
  HFONT font_ = nullptr;
  HBRUSH memoBrush_ = nullptr;
  bool building_ = true;  // no input-change handling while the controls are made

  // The one record of the computation, for the program's life.
  DesignData data_;
  // The sketch's surface, 184 × 175 as the form's Image1.
  HBITMAP picture_ = nullptr;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;

  // The report as the checks appended it: what 保存文本 writes, never read back
  // from the memo.
  std::vector<std::string> lines_;
  // The member identifier and the sketch of the compute whose check wrote the
  // memo: a later compute that stops before its check changes them but not
  // the report.
  std::string reportMemberId_;
  std::optional<PdfSketch> sketch_;
  std::optional<PdfSketch> reportSketch_;
  ReportFreshness freshness_;
  bool stale_ = false;
  std::wstring verdictText_;
  COLORREF verdictColour_ = 0;

  MemberDocument document_{FormState{}};
  std::vector<BarGroupSearch> typing_{3};
  DWORD lastKeyTime_[3] = {0, 0, 0};
};

}  // namespace crackcheck::win
