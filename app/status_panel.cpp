// SPDX-License-Identifier: MIT
#include "app/status_panel.h"

#include <algorithm>

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace crackcheck {

ElidedPanel::ElidedPanel(QWidget* parent, int minimumWidth, int maximumWidth)
    : QLabel(parent), minimumWidth_(minimumWidth), maximumWidth_(maximumWidth) {
  setMinimumWidth(minimumWidth);
  if (maximumWidth > 0) setMaximumWidth(maximumWidth);
  setSizePolicy(maximumWidth > 0 ? QSizePolicy::Preferred : QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize ElidedPanel::sizeHint() const {
  const int height = QLabel::sizeHint().height();
  if (maximumWidth_ <= 0) return {minimumWidth_, height};
  // The whole text with the frame and a character's room either side.
  const int whole = fontMetrics().horizontalAdvance(text()) + 2 * frameWidth() + 2 * margin() +
                    2 * fontMetrics().averageCharWidth();
  return {std::clamp(whole, minimumWidth_, maximumWidth_), height};
}

QSize ElidedPanel::minimumSizeHint() const { return {minimumWidth_, QLabel::minimumSizeHint().height()}; }

QRect ElidedPanel::TextRoom() const { return contentsRect().adjusted(margin(), margin(), -margin(), -margin()); }

QString ElidedPanel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, TextRoom().width());
}

QString ElidedPanel::TipText() const { return ShownText() == text() ? QString() : text(); }

void ElidedPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawFrame(&painter);
  style()->drawItemText(&painter, TextRoom(), static_cast<int>(alignment()), palette(), isEnabled(), ShownText(),
                        foregroundRole());
}

bool ElidedPanel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const QString tip = TipText();
    if (tip.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
    }
    return true;
  }
  return QLabel::event(event);
}

}  // namespace crackcheck
