// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace crackcheck {

// A panel of the status bar whose text may be longer than its room: it asks
// the bar for no more than `minimumWidth` whatever its text (so that a long
// message never widens the window nor pushes the marks beside it away), draws
// what does not fit cut with "…", and then shows the whole text as its tool
// tip. text() is the whole text. With a `maximumWidth`, it asks for the room
// of its whole text between the two.
class ElidedPanel : public QLabel {
 public:
  explicit ElidedPanel(QWidget* parent, int minimumWidth = 50, int maximumWidth = 0);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The text as drawn, and the tool tip it shows: the whole text when that
  // is cut, else none.
  QString ShownText() const;
  QString TipText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QRect TextRoom() const;
  int minimumWidth_;
  int maximumWidth_;
};

}  // namespace crackcheck
