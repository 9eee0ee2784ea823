// SPDX-License-Identifier: MIT
#include "app/actions_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>

#include "app/application.h"
#include "presenter/actions_dialog.h"
#include "presenter/window_texts.h"

namespace crackcheck {

namespace {

QString Text(const char* text) { return QString::fromUtf8(text); }
QString Text(const std::string& text) { return QString::fromStdString(text); }

// The grid's columns: the row's caption, then per column a caption, the
// control and its unit.
constexpr int kCellsPerColumn = 3;

class Dialog : public QDialog {
 public:
  Dialog(QWidget* parent, const FormState& opened) : QDialog(parent), state_(opened) {
    setObjectName(QStringLiteral("ActionsDialog"));
    setWindowTitle(Text(texts::kActionsTitle));
    auto* grid = new QGridLayout;
    const std::vector<std::string>& rows = ActionsDialogRows();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      if (!rows[row].empty()) grid->addWidget(new QLabel(Text(rows[row]), this), row, 0);
    }
    for (const ActionsDialogControl& c : ActionsDialogControls()) {
      const int column = 1 + c.column * kCellsPerColumn;
      QWidget* control = nullptr;
      if (c.text != nullptr) {
        auto* edit = new QLineEdit(Text(opened.*c.text), this);
        edit->setFixedWidth(64);
        edit->setObjectName(QString::fromLatin1(c.name));
        edits_[c.name] = edit;
        control = edit;
        grid->addWidget(control, c.row, column + 1);
        grid->addWidget(new QLabel(Text(ActionsDialogUnit(c, opened)), this), c.row, column + 2);
      } else {
        auto* list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(c.name));
        for (const std::string& item : c.items()) list->addItem(Text(item));
        list->setCurrentIndex(opened.*c.item);
        lists_[c.name] = list;
        control = list;
        // A list spans the columns of the moment and the force.
        grid->addWidget(control, c.row, column + 1, 1, 2 * kCellsPerColumn - 1);
        connect(list, &QComboBox::currentIndexChanged, this, [this] { ShowPsiFields(); });
      }
      if (*c.caption) {
        auto* caption = new QLabel(Text(c.caption), this);
        caption->setBuddy(control);
        grid->addWidget(caption, c.row, column, Qt::AlignRight);
      }
    }
    auto* hint = new QLabel(Text(texts::kActionsHint), this);
    hint->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* clear = buttons->addButton(Text(texts::kClearAnswer), QDialogButtonBox::ResetRole);
    clear->setObjectName(QStringLiteral("ButtonClear"));
    QPushButton* ok = buttons->addButton(Text(texts::kOkAnswer), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ButtonOk"));
    ok->setDefault(true);
    buttons->addButton(Text(texts::kCancelAnswer), QDialogButtonBox::RejectRole);
    connect(clear, &QPushButton::clicked, this, [this] { Clear(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Accept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(hint);
    column->addWidget(buttons);
    ShowPsiFields();
  }

  // The dialog's controls as they stand, in the opened state.
  FormState Edited() const {
    FormState edited = state_;
    for (const ActionsDialogControl& c : ActionsDialogControls()) {
      if (c.text != nullptr) edited.*c.text = edits_.at(c.name)->text().toStdString();
      if (c.item != nullptr) edited.*c.item = lists_.at(c.name)->currentIndex();
    }
    return edited;
  }

 private:
  void ShowPsiFields() {
    const FormState now = Edited();
    for (const int variable : {1, 2}) {
      const bool open = PsiFieldsOpen(now, variable);
      const char* const psi[2][2] = {{"EditPsiC", "EditPsiQ"}, {"EditPsiC2", "EditPsiQ2"}};
      for (const char* name : psi[variable - 1]) edits_.at(name)->setEnabled(open);
    }
  }
  void Clear() {
    const FormState cleared = ActionsDialogOpened(ActionsCleared());
    for (const ActionsDialogControl& c : ActionsDialogControls()) {
      if (c.text != nullptr) edits_.at(c.name)->clear();
      if (c.item != nullptr) lists_.at(c.name)->setCurrentIndex(cleared.*c.item);
    }
  }
  void Accept() {
    if (const auto problem = ActionsProblem(Edited())) {
      QMessageBox box(QMessageBox::Warning, MessageTitle(), Text(*problem), QMessageBox::Ok, this);
      box.exec();
      return;
    }
    accept();
  }

  FormState state_;
  std::map<std::string, QLineEdit*> edits_;
  std::map<std::string, QComboBox*> lists_;
};

}  // namespace

std::optional<FormState> ActionsDialog(QWidget* parent, const FormState& dialog) {
  Dialog shown(parent, dialog);
  if (shown.exec() != QDialog::Accepted) return std::nullopt;
  return shown.Edited();
}

}  // namespace crackcheck
