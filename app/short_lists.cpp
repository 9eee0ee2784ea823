// SPDX-License-Identifier: MIT
#include "app/short_lists.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>

namespace crackcheck {

namespace {

// The application's style, except that lists drop down with a bounded number
// of rows (Fusion, like macOS, opens a list as a menu of all its items and
// ignores QComboBox::maxVisibleItems).
class DropDownListStyle : public QProxyStyle {
 public:
  DropDownListStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QString DigitsOf(const QString& text) {
  QString digits;
  for (QChar c : text) {
    if (c.isDigit()) digits += c;
  }
  return digits;
}

// What may stand between the count and the diameter.
bool IsSeparator(QChar c) {
  return c == u'x' || c == u'X' || c == u'*' || c == u'×' || c == u'Φ' || c == u'φ';
}

}  // namespace

void MakeShortList(QComboBox* list) {
  // One style for all lists of the window, owned by the application.
  static DropDownListStyle* const style = [] {
    auto* s = new DropDownListStyle;
    s->setParent(qApp);
    return s;
  }();
  list->setStyle(style);
  list->setMaxVisibleItems(kListRows);
  // The menu-like popup had switched the list's scroll bar off.
  list->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

BarGroupTyping::BarGroupTyping(QComboBox* list) : QObject(list), list_(list) {
  list->installEventFilter(this);
  list->view()->installEventFilter(this);
}

int BarGroupTyping::Find(const QComboBox* list, const QString& digits) {
  if (digits.isEmpty()) return -1;
  int prefix = -1;
  for (int row = 0; row < list->count(); ++row) {
    const QString item = DigitsOf(list->itemText(row));
    if (item == digits) return row;
    if (prefix < 0 && item.startsWith(digits)) prefix = row;
  }
  return prefix;
}

bool BarGroupTyping::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if ((key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != 0 || key->text().size() != 1) return false;
  const QChar c = key->text().front();
  if (!c.isDigit() && !IsSeparator(c)) {
    typed_.clear();
    return false;
  }

  if (!sinceKey_.isValid() || sinceKey_.elapsed() > QApplication::keyboardInputInterval()) typed_.clear();
  sinceKey_.start();
  typed_ += c;
  int row = Find(list_, DigitsOf(typed_));
  if (row < 0 && typed_.size() > 1) {
    typed_ = c;
    row = Find(list_, DigitsOf(typed_));
  }
  if (row < 0) return true;  // a separator alone, or digits no item has

  QAbstractItemView* view = list_->view();
  if (watched == view) {
    view->setCurrentIndex(list_->model()->index(row, list_->modelColumn(), list_->rootModelIndex()));
  } else if (row != list_->currentIndex()) {
    list_->setCurrentIndex(row);
    emit list_->activated(row);
    emit list_->textActivated(list_->itemText(row));
  }
  return true;
}

}  // namespace crackcheck
