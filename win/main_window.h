// SPDX-License-Identifier: MIT
// The Windows window of crackcheck: the form of app/Unit1.ui built with Win32
// controls from the table win/form_layout.py writes, the strip above it, the
// 文件 menu and the status bar. The work is the session's
// (presenter/window_session.h); the window is its controls (form_controls.cpp),
// its window procedures, which pass the events to the session
// (window_procs.cpp), and its side of the session (main_window.cpp).
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "presenter/window_layout.h"
#include "presenter/window_rules.h"
#include "presenter/window_session.h"
#include "presenter/window_texts.h"
#include "win/settings.h"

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
// Rows of 28: the edition, the class, the limit and the suggestions; then
// the member type and the surface mesh; then 验算挠度 and its inputs; then,
// in the editions that have the check, 承载力验算 and its inputs (the
// established report's window keeps its three rows: a fourth would leave a
// 1024-pixel screen at 144 dpi too low for the form).
constexpr int kStripRowHeight = 28;
constexpr int kStripRows = 3;
constexpr int kDeflectionRowOfStrip = 2;
// The status bar's parts after 计算结果 (0) and the result (1): the report's
// mark and the verdict, both drawn by the window; the room a part gives its
// text beyond the text's width, at 96 dpi.
constexpr int kMarkPart = 2;
constexpr int kVerdictPart = 3;
constexpr int kStatusTextPadding = 16;
// Keys typed into a bar-group list within this time make one search.
constexpr DWORD kTypingInterval = 1000;

// Control identifiers: the form's controls by their place in the table.
constexpr int kFirstFormId = 1000;
enum : int {
  kCodeCaption = 900, kCodeList, kEnvironmentCaption, kEnvironmentList, kWLimCaption, kWLimEdit, kSuggestButton,
  kMemberTypeCaption, kMemberTypeList, kMeshCheck,
  kKindCaption, kKindList,
  kDeflectionCheck, kSupportCaption, kSupportList, kCoefficientCaption, kCoefficientEdit, kAsCompAreaCaption,
  kAsCompAreaEdit, kMqCaption, kMqEdit, kDeflectionLimitCaption, kDeflectionLimitList, kCamberCaption, kCamberEdit,
  // The member row's 截面位置, after the ids the tests know by number.
  kPositionCaption, kPositionEdit,
  kCapacityCheck, kDesignMomentCaption, kDesignMomentEdit, kSafetyClassCaption, kSafetyClassList,
  kDesignForceCaption, kDesignForceEdit, kM1RatioCaption, kM1RatioEdit, kBarsCompCaption, kBarsCompEdit,
  kStatusBar = 950,
  // The unit after a strip field: the field's identifier plus this.
  kUnitOffset = 3000,
  kMenuOpen = 2000, kMenuSave, kMenuSaveAs, kMenuQuit, kMenuNoRecent, kMenuNew, kMenuManual, kMenuAbout,
  kMenuProjectInfo, kMenuExportBook, kMenuPrint, kMenuPrintPreview,
  kZoomIn, kZoomOut, kZoomReset,  // the report's zoom: Ctrl +, Ctrl −, Ctrl+0
  kMenuRecent = 2100,
};

// The deflection row's fields and lists after its check box, each with its
// caption: the control's name in the session, its identifiers and its width.
struct DeflectionRowControl {
  const char* name;
  int id;
  int captionId;
  const char* caption;
  bool list;
  int width;
};
inline constexpr DeflectionRowControl kDeflectionRow[] = {
    {"ComboBoxSupport", kSupportList, kSupportCaption, texts::kSupportCaption, true, layout::kSupportListWidth},
    {"EditDeflectionCoefficient", kCoefficientEdit, kCoefficientCaption, texts::kCoefficientCaption, false,
     layout::kDeflectionFieldWidth},
    {"EditMq", kMqEdit, kMqCaption, texts::kMqCaption, false, layout::kDeflectionFieldWidth},
    {"ComboBoxDeflectionLimit", kDeflectionLimitList, kDeflectionLimitCaption, texts::kDeflectionLimitCaption, true,
     layout::kDeflectionLimitInRowWidth},
    {"EditCamber", kCamberEdit, kCamberCaption, texts::kCamberCaption, false, layout::kDeflectionFieldWidth},
};

// The capacity row's fields and lists after its check box, as the
// deflection row's; As′, which both checks read, last.
inline constexpr DeflectionRowControl kCapacityRow[] = {
    {"EditMd", kDesignMomentEdit, kDesignMomentCaption, texts::kDesignMomentCaption, false,
     layout::kDesignMomentFieldWidth},
    {"EditNd", kDesignForceEdit, kDesignForceCaption, texts::kDesignForceCaption, false,
     layout::kDesignMomentFieldWidth},
    {"EditM1Ratio", kM1RatioEdit, kM1RatioCaption, texts::kM1RatioCaption, false, layout::kM1RatioFieldWidth},
    {"EditBarsComp", kBarsCompEdit, kBarsCompCaption, texts::kBarsCompCaption, false, layout::kBarsCompFieldWidth},
    {"ComboBoxSafetyClass", kSafetyClassList, kSafetyClassCaption, texts::kSafetyClassCaption, true,
     layout::kSafetyClassListWidth},
    {"EditAsCompArea", kAsCompAreaEdit, kAsCompAreaCaption, texts::kAsCompAreaCaption, false,
     layout::kDeflectionFieldWidth},
};

inline const wchar_t* const kMainClass = L"CrackcheckForm";
inline const wchar_t* const kSketchClass = L"CrackcheckSketch";

// The window: its controls, dialogs and wiring, and WindowPort for the
// session, which does the work.
class MainWindow : public WindowPort {
 public:
  bool Create(int show);
  void OpenAtStart(const std::wstring& path);
  bool Translate(MSG& message);

  // WindowPort
  std::string Text(const std::string& control) const override;
  void SetText(const std::string& control, const std::string& text) override;
  int Selected(const std::string& control) const override;
  void Select(const std::string& control, int item) override;
  void SetItems(const std::string& control, const std::vector<std::string>& items) override;
  void SetEnabled(const std::string& control, bool enabled) override;
  void SetVisible(const std::string& control, bool visible) override;
  void SetPlaceholder(const std::string& control, const std::string& text) override;
  void SetUnit(const std::string& control, const std::string& unit) override;
  void SetToolTip(const std::string& control, const std::string& text) override;
  int SketchWidth() const override { return pictureWidth_; }
  int SketchHeight() const override { return pictureHeight_; }
  void PaintSketch(const SectionOutline& outline) override;
  void PaintDrawing(const BookDrawing& drawing) override;
  void ClearReport() override;
  void AppendReportLine(const std::string& line) override;
  void SetStatus(const std::string& text) override;
  void SetVerdict(const VerdictLook& look) override;
  void SetTitle(const std::string& title) override;
  void ShowReportMark(const std::string& mark) override;
  void FocusField(const std::string& control) override;
  void ShowError(const std::string& message) override;
  void ShowInformation(const std::string& message) override;
  bool AskYesNo(const std::string& question) override;
  UnsavedAnswer AskUnsaved(const std::string& question) override;
  FileAnswer AskFile(const FileQuestion& question) override;
  std::optional<ProjectInfo> AskProjectInfo(const ProjectInfo& current) override;
  std::optional<FormState> AskActions(const FormState& dialog) override;
  AfterExport AskAfterExport(const std::string& message) override;
  std::optional<std::string> PrintBook(const CalcBook& book) override;
  std::optional<BarArrangement> ChooseSuggestion(
      const SuggestResult& first, const std::string& rules,
      const std::function<SuggestResult(const SuggestFilters&)>& search) override;
  void RecentFilesChanged() override { FillRecentMenu(); }
  std::string ProgramFolder() const override;
  bool OpenDocument(const std::string& path) override;
  void ShowAbout(const std::string& title, const std::string& text) override;
  std::optional<std::string> Cp936Of(char32_t c) const override;

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SketchProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK BarListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR);
  static LRESULT CALLBACK MemoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR);
  // A form field with a unit draws it grey at its right end, in the margin
  // kept for it.
  static LRESULT CALLBACK UnitFieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR);
  // The units the form's fields show, by field; the margin each keeps.
  std::map<HWND, std::wstring> units_;
  void KeepUnitMargin(HWND field);
  // The form's messages, each to its handler; what a handler leaves (no
  // result) goes to the system's default.
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // WM_COMMAND: a form control's notification, the strip's, the menu's.
  std::optional<LRESULT> OnCommand(int id, int code);
  void FormCommand(const FormControl& control, int code);
  // False for an identifier that is not the strip's or the menu's.
  bool StripCommand(int id, int code);
  bool MenuCommand(int id);
  // The memo's grey background (WM_CTLCOLORSTATIC), the verdict panel of the
  // status bar (WM_DRAWITEM), the frames and the line under the strip.
  std::optional<LRESULT> OnStaticColour(HDC dc, HWND control);
  std::optional<LRESULT> OnDrawItem(const DRAWITEMSTRUCT& item);
  LRESULT OnPaint();
  LRESULT OnDropFiles(HDROP drop);
  LRESULT OnDpiChanged(UINT dpi, const RECT& suggested);
  LRESULT OnSize(WPARAM kind);
  std::optional<LRESULT> OnMinMaxInfo(MINMAXINFO& limits);
  // The question before closing; the place remembered.
  LRESULT OnClose();
  // The window's fonts, brush and surface freed.
  LRESULT OnNcDestroy(WPARAM wParam, LPARAM lParam);
  // The identifier of a form control by its name; 0 for none.
  static int FormId(const wchar_t* name);
  // Runs a procedure's work; an exception ends it with the error box.
  template <class Work>
  LRESULT Guarded(Work&& work);

  // Registers the window classes and makes the window with its fonts, menu
  // and controls in their places; false when the system refuses.
  bool MakeWindow();
  void MakeControls();
  void MakeMenu();
  void FillRecentMenu();
  // The window's size at its DPI, then PlaceControls.
  void Layout();
  // The controls at the form's places, the extra room of a larger client
  // area given to the memo and the sketch (presenter/window_layout.h); the
  // status bar's panels.
  void PlaceControls();
  // The status bar's parts for the mark and the verdict shown now.
  void PlaceStatusParts();
  // The strip's deflection row with the controls shown now.
  void PlaceDeflectionRow();
  // The form's size at the window's DPI with its frame and menu: the size it
  // opens at and the smallest it can be made where the screen allows.
  SIZE FormFrameSize() const;
  // A form control's place in the client area, in pixels at the window's DPI.
  RECT PlaceOf(const FormControl& c) const;
  // The form's font at the window's DPI, or null when the system refuses;
  // `points` more than the form's (the report's zoom).
  HFONT MakeFont(int points = 0) const;
  // The report's zoom by `steps` more (0: back to the form's size); its font
  // made again, remembered.
  void ZoomMemo(int steps);
  void ShowMemoFont();
  int memoZoom_ = 0;
  int wheelZoom_ = 0;  // a wheel's turn not yet a whole step
  HFONT memoFont_ = nullptr;
  int S(int value) const { return MulDiv(value, static_cast<int>(dpi_), 96); }
  // The strip's height at 96 dpi: three rows, four with the capacity's.
  int StripHeight() const { return kStripRowHeight * (kStripRows + (capacityRow_ ? 1 : 0)); }
  bool capacityRow_ = false;
  // The extra room of the client area beyond the form's, at 96 dpi.
  int extraWidth_ = 0;
  int extraHeight_ = 0;
  HWND Control(const wchar_t* name) const { return controls_.at(name); }
  // A control by the session's name: the form's by their names in the form,
  // the strip's as the Qt window names them (ComboBoxCode, EditWLim …).
  HWND Named(const std::string& control) const;
  HWND Strip(int id) const { return GetDlgItem(window_, id); }
  static int SelectedOf(HWND list) { return static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)); }

  HWND window_ = nullptr;
  HWND status_ = nullptr;
  HWND tip_ = nullptr;  // the tool tips: the typed limit's, the cover field's
  HMENU recentMenu_ = nullptr;
  HACCEL accelerators_ = nullptr;
  std::map<std::wstring, HWND> controls_;
  UINT dpi_ = 96;
  std::wstring fontFace_;
  // Every control holds this font (WM_SETFONT does not copy it): a new one
  // replaces it only after Layout has given it to them all.
  HFONT font_ = nullptr;
  HBRUSH memoBrush_ = nullptr;

  // The book's drawing of the member computed last in a clause edition,
  // drawn in Image1's box in place of the surface until the outline is
  // painted again.
  std::optional<BookDrawing> drawing_;
  void DrawBookDrawing(HDC dc, const RECT& box) const;
  // The sketch's surface, 184 × 175 as the form's Image1.
  HBITMAP picture_ = nullptr;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
  // Whether the memo holds a line: the next one starts a new line.
  bool memoHasLine_ = false;
  std::wstring reportMark_;  // drawn at the right of panel 1; empty for none
  std::wstring verdictText_;
  COLORREF verdictColour_ = 0;

  std::vector<BarGroupSearch> typing_{3};
  // The number of its own items of each list the session filled; a text set
  // that is none of them stands after them.
  std::map<std::string, size_t> listSizes_;
  DWORD lastKeyTime_[3] = {0, 0, 0};
  // A bar group by spacing being typed into a list ("12@15" after 1, 2, @, 1,
  // 5), shown as the list's extra item "Φ12@15"; empty when none is.
  std::string spacingTyped_[3];

  RegistrySettings settings_;
  WindowSession session_{*this, settings_};
};

}  // namespace crackcheck::win
