// SPDX-License-Identifier: MIT
// crackcheck-screenshot FILE.png: builds the window, computes the default
// member with 3Φ20 in bar group 1 and saves the window's own rendering.
// Run it with QT_QPA_PLATFORM=offscreen to make the picture for the README.
#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "app/Unit1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: crackcheck-screenshot FILE.png\n");
    return 2;
  }
  TForm1 form;
  form.ComboBox6->setCurrentIndex(form.ComboBox6->findText(QStringLiteral("3Φ20")));
  form.show();
  form.Button1->click();
  app.processEvents();
  if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "crackcheck-screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
