// SPDX-License-Identifier: MIT
#include "win/suggestion_dialog.h"

#include <string>
#include <vector>

#include "presenter/suggestion_list.h"
#include "presenter/window_texts.h"
#include "win/modal_dialog.h"
#include "win/wide.h"

namespace crackcheck::win {

namespace {

enum : int { kHeading = 10, kOneLayer, kTwoDiameters, kList, kTake, kCancel, kDetailing, kMinimumSteel, kHelp, kBasis };

class SuggestionDialog : public ModalDialog {
 public:
  SuggestionDialog(HWND owner, HFONT font, UINT dpi, const SuggestResult& first, const std::string& rules,
                   const std::function<SuggestResult(const SuggestFilters&)>& search)
      : ModalDialog(owner, font, dpi), result_(first), rules_(rules), search_(search) {}

  // Client area 500 × 440 at 96 dpi; the list's first row has the focus.
  std::optional<BarArrangement> Show() {
    if (!Create(L"CrackcheckSuggestions", texts::kSuggestionTitle, 500, 440)) return std::nullopt;
    Make(L"STATIC", L"", SS_LEFT, kHeading, 10, 10, 480, 18);
    Make(L"BUTTON", W(texts::kDetailingFilter), BS_AUTOCHECKBOX | WS_TABSTOP, kDetailing, 10, 32, 230, 20);
    Make(L"BUTTON", W(texts::kMinimumSteelFilter), BS_AUTOCHECKBOX | WS_TABSTOP, kMinimumSteel, 250, 32, 230, 20);
    Make(L"BUTTON", W(texts::kOneLayerFilter), BS_AUTOCHECKBOX | WS_TABSTOP, kOneLayer, 10, 54, 230, 20);
    Make(L"BUTTON", W(texts::kTwoDiametersFilter), BS_AUTOCHECKBOX | WS_TABSTOP, kTwoDiameters, 250, 54, 230, 20);
    Make(L"STATIC", W(rules_), SS_LEFT, kHelp, 10, 78, 480, 66);
    Make(L"STATIC", W(SuggestionNote(result_)), SS_LEFT, kBasis, 10, 148, 480, 18);
    HWND list = Make(WC_LISTVIEWW, L"", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP | WS_BORDER,
                     kList, 10, 170, 480, 228);
    Make(L"BUTTON", W(texts::kTakeSuggestion), BS_DEFPUSHBUTTON | WS_TABSTOP, kTake, 330, 406, 75, 25);
    Make(L"BUTTON", W(texts::kCancelAnswer), BS_PUSHBUTTON | WS_TABSTOP, kCancel, 415, 406, 75, 25);
    // The boxes as the first search took them: the filters last used.
    const std::pair<int, bool> boxes[] = {{kDetailing, result_.filters.detailing},
                                          {kMinimumSteel, result_.filters.minimumSteel},
                                          {kOneLayer, result_.filters.oneLayer},
                                          {kTwoDiameters, result_.filters.twoDiameters}};
    for (const auto& [box, on] : boxes) SendMessageW(Item(box), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    MakeColumns(list);
    Fill();
    Run(list);
    return chosen_;
  }

 protected:
  void Command(int id, int code) override {
    switch (id) {
      case kOneLayer:
      case kTwoDiameters:
      case kDetailing:
      case kMinimumSteel:
        // The search throws nothing for inputs its first run took; should
        // it, the list stays as it was and the error is shown.
        if (code == BN_CLICKED) SearchAgain();
        break;
      case kTake:
        if (IsWindowEnabled(Item(kTake))) Take();
        break;
      case kCancel:
        End();
        break;
    }
  }
  void Notified(const NMHDR& header) override {
    if (header.idFrom == kList && header.code == NM_DBLCLK) Take();
  }
  int DefaultButton() const override { return kTake; }

 private:
  void MakeColumns(HWND list) {
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const int widths[] = {170, 80, 80, 80, 60};
    for (int column = 0; column < 5; ++column) {
      std::wstring text = W(texts::kSuggestionColumns[column]);
      LVCOLUMNW item{};
      item.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
      item.fmt = column == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT;
      item.cx = S(widths[column]);
      item.pszText = text.data();
      SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&item));
    }
  }

  void Fill() {
    SetWindowTextW(Item(kHeading), W(SuggestionHeading(result_)).c_str());
    SetWindowTextW(Item(kBasis), W(SuggestionNote(result_)).c_str());
    HWND list = Item(kList);
    ListView_DeleteAllItems(list);
    const std::vector<Suggestion>& shown = ShownSuggestions(result_);
    for (int row = 0; row < static_cast<int>(shown.size()); ++row) {
      const auto cells = SuggestionCells(shown[row]);
      for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
        std::wstring text = W(cells[column]);
        LVITEMW item{};
        item.iItem = row;
        item.iSubItem = column;
        item.pszText = text.data();
        if (column == 0) {
          item.mask = LVIF_TEXT;
          SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        } else {
          SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        }
      }
    }
    if (!shown.empty()) {
      ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    EnableWindow(Item(kTake), CanTakeSuggestion(result_));
  }

  bool Checked(int id) const { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

  void SearchAgain() {
    result_ = search_(
        SuggestFilters{Checked(kTwoDiameters), Checked(kOneLayer), Checked(kDetailing), Checked(kMinimumSteel)});
    Fill();
  }

  // Only a passing row is taken: with nothing passing a double click and
  // Return do nothing.
  void Take() {
    if (!CanTakeSuggestion(result_)) return;
    const std::vector<Suggestion>& shown = ShownSuggestions(result_);
    const int row = ListView_GetNextItem(Item(kList), -1, LVNI_SELECTED);
    if (row < 0 || row >= static_cast<int>(shown.size())) return;
    chosen_ = shown[row].bars;
    End();
  }

  SuggestResult result_;
  const std::string& rules_;
  const std::function<SuggestResult(const SuggestFilters&)>& search_;
  std::optional<BarArrangement> chosen_;
};

}  // namespace

std::optional<BarArrangement> ChooseSuggestion(HWND owner, HFONT font, UINT dpi, const SuggestResult& first,
                                               const std::string& rules,
                                               const std::function<SuggestResult(const SuggestFilters&)>& search) {
  SuggestionDialog dialog(owner, font, dpi, first, rules, search);
  return dialog.Show();
}

}  // namespace crackcheck::win
