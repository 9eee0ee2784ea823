// SPDX-License-Identifier: MIT
#include "win/actions_dialog.h"

#include <string>
#include <vector>

#include "presenter/actions_dialog.h"
#include "presenter/window_texts.h"
#include "win/dialogs.h"
#include "win/modal_dialog.h"
#include "win/wide.h"

namespace crackcheck::win {

namespace {

enum : int { kOk = 10, kCancel, kClear, kHint, kOpen, kOpenFolder, kClose, kMessage, kFirstControl = 100 };

// The grid at 96 dpi: the rows' captions, then per column a caption, the
// control and its unit.
constexpr int kRowHeight = 28;
constexpr int kTop = 12;
constexpr int kRowCaptionWidth = 84;
constexpr int kCaptionWidth = 40;
constexpr int kFieldWidth = 64;
constexpr int kUnitWidth = 48;
constexpr int kColumnWidth = kCaptionWidth + kFieldWidth + kUnitWidth;
constexpr int kWidth = 12 + kRowCaptionWidth + 2 * kColumnWidth + 12;

int ColumnX(int column) { return 12 + kRowCaptionWidth + column * kColumnWidth; }

std::wstring TextOf(HWND control) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

class ActionsDialog : public ModalDialog {
 public:
  using ModalDialog::ModalDialog;

  bool Show(const FormState& opened) {
    state_ = opened;
    const std::vector<ActionsDialogControl>& controls = ActionsDialogControls();
    const std::vector<std::string>& rows = ActionsDialogRows();
    const int gridHeight = kTop + static_cast<int>(rows.size()) * kRowHeight;
    const int height = gridHeight + 52 + 40;
    if (!Create(L"CrackcheckActions", texts::kActionsTitle, kWidth, height)) return false;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      if (rows[row].empty()) continue;
      Make(L"STATIC", W(rows[row]), SS_LEFT, -1, 12, kTop + row * kRowHeight + 3, kRowCaptionWidth, 20);
    }
    for (size_t i = 0; i < controls.size(); ++i) {
      const ActionsDialogControl& c = controls[i];
      const int id = kFirstControl + static_cast<int>(i);
      const int x = ColumnX(c.column);
      const int y = kTop + c.row * kRowHeight;
      if (*c.caption) Make(L"STATIC", W(c.caption), SS_RIGHT, -1, x, y + 3, kCaptionWidth - 6, 20);
      if (c.text != nullptr) {
        Make(L"EDIT", W(opened.*c.text), ES_AUTOHSCROLL | WS_TABSTOP, id, x + kCaptionWidth, y, kFieldWidth, 23,
             WS_EX_CLIENTEDGE);
        Make(L"STATIC", W(ActionsDialogUnit(c, opened)), SS_LEFT | SS_NOPREFIX, -1, x + kCaptionWidth + kFieldWidth + 4,
             y + 3, kUnitWidth - 4, 20);
      } else {
        HWND list = Make(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, id, x + kCaptionWidth, y,
                         2 * kColumnWidth - kCaptionWidth - kUnitWidth, 300);
        for (const std::string& item : c.items()) {
          SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(item).c_str()));
        }
        SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(opened.*c.item), 0);
      }
    }
    Make(L"STATIC", W(texts::kActionsHint), SS_LEFT, kHint, 12, gridHeight + 4, kWidth - 24, 48);
    const int buttons = height - 34;
    Make(L"BUTTON", W(texts::kClearAnswer), BS_PUSHBUTTON | WS_TABSTOP, kClear, 12, buttons, 75, 25);
    Make(L"BUTTON", W(texts::kOkAnswer), BS_DEFPUSHBUTTON | WS_TABSTOP, kOk, kWidth - 12 - 160, buttons, 75, 25);
    Make(L"BUTTON", W(texts::kCancelAnswer), BS_PUSHBUTTON | WS_TABSTOP, kCancel, kWidth - 12 - 75, buttons, 75, 25);
    ShowPsiFields();
    Run(Item(kFirstControl));
    return true;
  }

  FormState Edited() const {
    FormState edited = state_;
    const std::vector<ActionsDialogControl>& controls = ActionsDialogControls();
    for (size_t i = 0; i < controls.size(); ++i) {
      HWND control = Item(kFirstControl + static_cast<int>(i));
      if (controls[i].text != nullptr) edited.*controls[i].text = U8(TextOf(control));
      if (controls[i].item != nullptr) {
        edited.*controls[i].item = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
      }
    }
    return edited;
  }

  bool accepted = false;

 protected:
  void Command(int id, int code) override {
    if (id >= kFirstControl && code == CBN_SELCHANGE) ShowPsiFields();
    if (id == kClear && code == BN_CLICKED) Clear();
    if (id == kOk) {
      if (const auto problem = ActionsProblem(Edited())) {
        ShowInformationBox(GetParent(Item(kOk)), *problem);
        return;
      }
      accepted = true;
      End();
    }
    if (id == kCancel) End();
  }
  int DefaultButton() const override { return kOk; }

 private:
  int IdOf(const char* name) const {
    const std::vector<ActionsDialogControl>& controls = ActionsDialogControls();
    for (size_t i = 0; i < controls.size(); ++i) {
      if (std::string(controls[i].name) == name) return kFirstControl + static_cast<int>(i);
    }
    return 0;
  }
  void ShowPsiFields() {
    const FormState now = Edited();
    const char* const psi[2][2] = {{"EditPsiC", "EditPsiQ"}, {"EditPsiC2", "EditPsiQ2"}};
    for (const int variable : {1, 2}) {
      for (const char* name : psi[variable - 1]) EnableWindow(Item(IdOf(name)), PsiFieldsOpen(now, variable));
    }
  }
  void Clear() {
    const FormState cleared = ActionsDialogOpened(ActionsCleared());
    const std::vector<ActionsDialogControl>& controls = ActionsDialogControls();
    for (size_t i = 0; i < controls.size(); ++i) {
      HWND control = Item(kFirstControl + static_cast<int>(i));
      if (controls[i].text != nullptr) SetWindowTextW(control, L"");
      if (controls[i].item != nullptr) {
        SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(cleared.*controls[i].item), 0);
      }
    }
    ShowPsiFields();
  }

  FormState state_;
};

class ExportedDialog : public ModalDialog {
 public:
  using ModalDialog::ModalDialog;

  bool Show(const std::string& message) {
    constexpr int width = 420;
    constexpr int height = 12 + 52 + 12 + 25 + 12;
    if (!Create(L"CrackcheckExported", texts::kProgramTitle, width, height)) return false;
    Make(L"STATIC", W(message), SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL, kMessage, 12, 12, width - 24, 52);
    const int y = height - 12 - 25;
    Make(L"BUTTON", W(texts::kOpenBookAnswer), BS_DEFPUSHBUTTON | WS_TABSTOP, kOpen, width - 12 - 75 - 8 - 120 - 8 - 75,
         y, 75, 25);
    Make(L"BUTTON", W(texts::kOpenFolderAnswer), BS_PUSHBUTTON | WS_TABSTOP, kOpenFolder, width - 12 - 75 - 8 - 120, y,
         120, 25);
    Make(L"BUTTON", W(texts::kCloseAnswer), BS_PUSHBUTTON | WS_TABSTOP, kClose, width - 12 - 75, y, 75, 25);
    Run(Item(kOpen));
    return true;
  }

  WindowPort::AfterExport answer = WindowPort::AfterExport::Close;

 protected:
  void Command(int id, int) override {
    // Esc and the close box come as IDCANCEL.
    if (id == kOpen || id == IDOK) answer = WindowPort::AfterExport::Open;
    if (id == kOpenFolder) answer = WindowPort::AfterExport::OpenFolder;
    if (id == kOpen || id == IDOK || id == kOpenFolder || id == kClose || id == IDCANCEL) End();
  }
  int DefaultButton() const override { return kOpen; }
};

}  // namespace

std::optional<FormState> AskActions(HWND owner, HFONT font, UINT dpi, const FormState& dialog) {
  ActionsDialog shown(owner, font, dpi);
  if (!shown.Show(dialog) || !shown.accepted) return std::nullopt;
  return shown.Edited();
}

WindowPort::AfterExport AskAfterExport(HWND owner, HFONT font, UINT dpi, const std::string& message) {
  ExportedDialog shown(owner, font, dpi);
  if (!shown.Show(message)) return WindowPort::AfterExport::Close;
  return shown.answer;
}

}  // namespace crackcheck::win
