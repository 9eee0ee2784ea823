// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include "presenter/window_layout.h"
#include "presenter/window_rules.h"

class QComboBox;

namespace crackcheck {

// Makes `list` open as a drop-down of at most layout::kListRows rows with a scroll
// bar, below (or above) the box, instead of the style's menu-like popup that
// shows every item and covers the screen with the 85 bar groups.
void MakeShortList(QComboBox* list);

// Typing picks a bar group of `list` (items such as "3Φ20") by its digits: the
// count then the diameter, with or without a separator in between, so "320",
// "3x20", "3*20" and "3Φ20" all pick 3Φ20 and "3x2" the first 3Φ2…. Keys come
// together as one search while they follow each other within the keyboard
// input interval; a search that matches nothing starts again from its last
// key. Works on the closed list (the pick is an activation, as Qt's own
// search) and on the open one (the pick becomes the current row, Return takes
// it).
class BarGroupTyping : public QObject {
 public:
  explicit BarGroupTyping(QComboBox* list);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QComboBox* list_;
  BarGroupSearch search_;
  QElapsedTimer sinceKey_;
};

}  // namespace crackcheck
