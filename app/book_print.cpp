// SPDX-License-Identifier: MIT
#include "app/book_print.h"

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <climits>

#include "book/book_pages.h"

namespace crackcheck {

std::function<bool(QWidget*, QPrinter&)> AskPrinter = [](QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
};

QString PrintBookPages(QPrinter& printer, const CalcBook& book) {
  // The whole A4 sheet is the page: the book's margins are its own.
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  printer.setFullPage(true);
  printer.setDocName(QString::fromStdString(book.Title()));
  QPainter painter;
  if (!painter.begin(&printer)) return QStringLiteral("the printer cannot be opened");
  painter.setRenderHint(QPainter::Antialiasing);
  // Points to the printer's pixels.
  const double k = printer.resolution() / 72.0;
  bool first = true;
  bool ok = true;
  // The pages the print dialog chose (its numbers are the book's, the cover
  // counted as page 1), else all.
  const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
  const int from = range ? printer.fromPage() : 1;
  const int to = range && printer.toPage() >= from ? printer.toPage() : INT_MAX;
  ForEachBookPage(book, [&](const BookPage& page, int) {
    if (!ok || page.number < from || page.number > to) return;
    if (!first && !printer.newPage()) {
      ok = false;
      return;
    }
    first = false;
    for (const PageItem& item : page.items) {
      switch (item.kind) {
        case PageItem::Kind::Text: {
          // The faces the PDF embeds and the pages were measured with
          // (book/pdf_font.h): Liberation Serif for Latin, AR PL UMing for
          // the Chinese, which Qt falls back to for what the serif lacks.
          QFont font;
          font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("AR PL UMing CN")});
          font.setPointSizeF(item.size);
          font.setBold(item.heavy);
          painter.setFont(font);
          painter.setPen(QColor::fromRgb(item.rgb));
          // Each character where the pages put it, at the advances they
          // were measured with: a face the printer's fonts set wider or
          // narrower cannot run one text over the next (a raised ² over
          // "（混凝").
          double x = item.x;
          for (const char32_t c : item.text) {
            painter.drawText(QPointF(x * k, (item.y - item.rise) * k), QString::fromUcs4(&c, 1));
            x += BookAdvance(c, item.size);
          }
          break;
        }
        case PageItem::Kind::Line:
          painter.setPen(QPen(Qt::black, item.size * k, Qt::SolidLine, Qt::RoundCap));
          painter.drawLine(QPointF(item.x * k, item.y * k), QPointF(item.x2 * k, item.y2 * k));
          break;
        case PageItem::Kind::Circle:
          painter.setPen(Qt::NoPen);
          painter.setBrush(Qt::black);
          painter.drawEllipse(QPointF(item.x * k, item.y * k), item.size * k, item.size * k);
          painter.setBrush(Qt::NoBrush);
          break;
      }
    }
  });
  if (!painter.end() || !ok) return QStringLiteral("the printer stopped");
  return QString();
}

}  // namespace crackcheck
