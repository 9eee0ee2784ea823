// SPDX-License-Identifier: MIT
// window_start: starts the real window as the program does (QApplication,
// Qt's Chinese texts, TForm1, shown where it was last closed) and exits right
// after its first paint. Timed from outside.
// With --app-font the window's font (its family list, 8 pt) is made the
// application font before TForm1 is created, as main() could do: an
// experiment on the cost of TForm1 setting its font after its controls exist.
#include <QApplication>
#include <QElapsedTimer>

#include "app/Unit1.h"
#include "app/application.h"
#include "bench/first_paint.h"

int main(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  QApplication app(argc, argv);
  if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--app-font")) {
    QFont font(QStringLiteral("Arial"), 8);
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    QApplication::setFont(font);
  }
  crackcheck::InstallQtChinese(app);
  TForm1 form;
  QuitAfterFirstPaint quitter(sinceMain);
  form.installEventFilter(&quitter);
  form.ShowAsRemembered();
  return app.exec();
}
