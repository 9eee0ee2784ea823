// SPDX-License-Identifier: MIT
// window_minimal: the floor for window_start. A plain Qt Widgets window of the
// same size with the same number and kinds of controls as TForm1 (14 edits,
// 9 drop-down lists, 24 labels, 4 group boxes, 2 panels, a memo, an image
// label, a status bar with two panels, 2 buttons), default font, no resources,
// no delegates, no sketch; exits right after its first paint.
// With --zh the captions are Chinese and the window font is TForm1's family
// list (Arial, Liberation Sans, WenQuanYi Micro Hei; 8 pt): the same plain
// program with the window's text content, to tell what the content costs from
// what TForm1's own code costs.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

#include "bench/first_paint.h"

int main(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  QApplication app(argc, argv);
  const bool zh = argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--zh");
  // Caption texts of the window's kind and length.
  const QString zhCaptions[] = {QStringLiteral("受拉纵筋合力点距近边距离"), QStringLiteral("受力方式"),
                                QStringLiteral("混凝土强度等级"), QStringLiteral("钢筋型号"),
                                QStringLiteral("应力不均匀系数ψ"), QStringLiteral("截面类型")};
  const auto caption = [&](const QString& latin, int i) { return zh ? zhCaptions[i % 6] : latin; };

  QMainWindow window;
  if (zh) {
    QFont font(QStringLiteral("Arial"), 8);
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    window.setFont(font);
  }
  auto* central = new QWidget(&window);
  window.setCentralWidget(central);
  window.setFixedSize(571, 545);

  QGroupBox* groups[4];
  for (int g = 0; g < 4; ++g) {
    groups[g] = new QGroupBox(caption(QStringLiteral("Group %1").arg(g + 1), g), central);
    groups[g]->setGeometry(8 + (g % 2) * 280, 8 + (g / 2) * 200, 270, 190);
  }
  for (int p = 0; p < 2; ++p) {
    auto* panel = new QFrame(central);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(8 + p * 280, 400, 270, 24);
  }
  for (int i = 0; i < 24; ++i) {
    auto* label = new QLabel(caption(QStringLiteral("Label %1").arg(i + 1), i), groups[i % 4]);
    label->setGeometry(6 + (i / 4 % 2) * 130, 18 + (i / 8) * 24, 60, 16);
  }
  for (int i = 0; i < 14; ++i) {
    auto* edit = new QLineEdit(QString::number(100 + i), groups[i % 4]);
    edit->setGeometry(70 + (i / 4 % 2) * 130, 18 + (i / 8) * 24 + 90, 56, 20);
  }
  // The item counts of TForm1's nine lists.
  const int itemCounts[9] = {4, 14, 4, 4, 2, 85, 85, 85, 2};
  for (int i = 0; i < 9; ++i) {
    auto* list = new QComboBox(groups[i % 4]);
    for (int n = 0; n < itemCounts[i]; ++n) list->addItem(caption(QStringLiteral("item %1").arg(n), n));
    list->setGeometry(140 + (i / 4 % 2) * 60, 18 + (i / 8) * 24 + 150 - 120 * (i % 2), 70, 20);
  }
  auto* memo = new QPlainTextEdit(central);
  memo->setReadOnly(true);
  memo->setGeometry(8, 430, 400, 80);
  auto* image = new QLabel(central);
  image->setGeometry(420, 430, 140, 80);
  QImage picture(image->size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  image->setPixmap(QPixmap::fromImage(picture));
  for (int b = 0; b < 2; ++b) {
    auto* button = new QPushButton(caption(QStringLiteral("Button %1").arg(b + 1), b), central);
    button->setGeometry(300 + b * 90, 400, 80, 24);
  }
  auto* status = new QStatusBar(&window);
  window.setStatusBar(status);
  for (int p = 0; p < 2; ++p) {
    auto* panel = new QLabel(p == 0 ? caption(QString(), 1) : QString(), status);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status->addWidget(panel, p);
  }

  QuitAfterFirstPaint quitter(sinceMain);
  window.installEventFilter(&quitter);
  window.show();
  return app.exec();
}
