// SPDX-License-Identifier: MIT
#include "app/fit_screen.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

namespace crackcheck {

bool FitToScreen(QMainWindow* window, const QRect& available) {
  const QSize full = window->size();
  const QSize room(available.width() - kFrameAllowanceWidth, available.height() - kFrameAllowanceHeight);
  if (full.width() <= room.width() && full.height() <= room.height()) return false;

  QWidget* content = window->takeCentralWidget();
  // The content's size is that of its controls: the window has not been laid
  // out yet, so the central widget's own size is not known here.
  const QRect used = content->childrenRect();
  content->setFixedSize(std::max(used.right() + 1, 0), std::max(used.bottom() + 1, 0));
  const int around = full.height() - content->height();  // status bar, menu bar

  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("ScrollArea"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  window->setCentralWidget(scroll);

  // A scroll bar in one direction takes room from the other.
  const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
  bool vertical = full.height() > room.height();
  bool horizontal = full.width() > room.width();
  if (vertical && !horizontal) horizontal = full.width() + bar > room.width();
  if (horizontal && !vertical) vertical = full.height() + bar > room.height();
  const int width = std::min(full.width() + (vertical ? bar : 0), room.width());
  const int height = std::min(content->height() + around + (horizontal ? bar : 0), room.height());
  window->setFixedSize(width, height);
  window->move(available.topLeft());
  return true;
}

}  // namespace crackcheck
