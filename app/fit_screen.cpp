// SPDX-License-Identifier: MIT
#include "app/fit_screen.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "presenter/window_layout.h"

namespace crackcheck {

bool FitToScreen(QMainWindow* window, const QRect& available) {
  const QSize full = window->size();
  const QSize room(available.width() - kFrameAllowanceWidth, available.height() - kFrameAllowanceHeight);
  if (full.width() <= room.width() && full.height() <= room.height()) return false;

  QWidget* content = window->takeCentralWidget();
  // The content is at least as large as its controls at the form's places (the
  // window has not been laid out yet, so the central widget's own size is not
  // known here); a larger window gives it the room, a smaller one scrolls.
  const QRect used = content->childrenRect();
  content->setMinimumSize(std::max(used.right() + 1, 0), std::max(used.bottom() + 1, 0));
  content->resize(content->minimumSize());
  int around = full.height() - content->height();  // status bar, menu bar, strip
  QWidget* scrolled = content;

  // A strip wider than the room would put its last controls behind its
  // overflow button, out of Tab's reach: it scrolls with the form instead,
  // and the member row under it with it, so that the rows keep their order.
  auto* strip = window->findChild<QToolBar*>(QStringLiteral("EditionStrip"));
  if (strip != nullptr && strip->sizeHint().width() > room.width()) {
    auto* both = new QWidget;
    both->setObjectName(QStringLiteral("StripAndForm"));
    auto* column = new QVBoxLayout(both);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const char* name : {"EditionStrip", "MemberStrip", "DeflectionStrip"}) {
      auto* bar = window->findChild<QToolBar*>(QString::fromLatin1(name));
      if (bar == nullptr) continue;
      const int barHeight = bar->height() > 0 && bar->isVisible() ? bar->height() : bar->sizeHint().height();
      window->removeToolBar(bar);
      bar->setMinimumWidth(bar->sizeHint().width());
      column->addWidget(bar);
      bar->show();
      around -= barHeight;
    }
    column->addWidget(content, 1);
    scrolled = both;
  }

  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("ScrollArea"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(scrolled);
  window->setCentralWidget(scroll);
  const QSize inside = scrolled->minimumSizeHint().expandedTo(content->minimumSize());

  // A scroll bar in one direction takes room from the other.
  const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
  const int wide = std::max(full.width(), inside.width());
  const int high = inside.height() + around;
  bool vertical = high > room.height();
  bool horizontal = wide > room.width();
  if (vertical && !horizontal) horizontal = wide + bar > room.width();
  if (horizontal && !vertical) vertical = high + bar > room.height();
  // A short screen wide enough for the report beside the form gets it there,
  // as high as the window allows, in place of a memo scrolled out of view.
  const int beside = wide + (vertical ? bar : 0) + layout::kReportBesideExtraWidth;
  const int width = beside <= room.width() ? room.width() : std::min(wide + (vertical ? bar : 0), room.width());
  const int height = std::min(high + (horizontal ? bar : 0), room.height());
  window->setMinimumSize(std::min(window->minimumWidth(), width), std::min(window->minimumHeight(), height));
  window->resize(width, height);
  window->move(available.topLeft());
  return true;
}

}  // namespace crackcheck
