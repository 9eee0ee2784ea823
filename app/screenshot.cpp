// SPDX-License-Identifier: MIT
// crackcheck-screenshot FILE.png [EDITION] [--deflection] [--capacity] [--actions] [--maximised]:
// builds the window with its defaults (no remembered settings but the
// edition), computes the default member with 3Φ20 in bar group 1 in the
// edition named by its command-line word (2002 when none) and saves the window's own rendering;
// --deflection ticks 验算挠度 with a span of 4.5 m; --capacity ticks
// 承载力验算 with Md = 100 kN·m; --actions gives the moments through
// 荷载组合… (MGk 50, MQk 30, 住宅) and saves the dialog as FILE-dialog.png;
// --maximised first makes it
// fill the screen's free room. Run it with QT_QPA_PLATFORM=offscreen, or under
// xvfb-run with the screen's size (and QT_SCALE_FACTOR) to picture, to make
// the pictures for the README.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QScreen>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>

#include "app/Unit1.h"
#include "app/application.h"
#include "design/code_edition.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool maximised = argc > 2 && std::strcmp(argv[argc - 1], "--maximised") == 0;
  if (maximised) --argc;
  const bool actions = argc > 2 && std::strcmp(argv[argc - 1], "--actions") == 0;
  if (actions) --argc;
  const bool capacity = argc > 2 && std::strcmp(argv[argc - 1], "--capacity") == 0;
  if (capacity) --argc;
  const bool deflection = argc > 2 && std::strcmp(argv[argc - 1], "--deflection") == 0;
  if (deflection) --argc;
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr,
                 "usage: crackcheck-screenshot FILE.png [2002|2002-strict|2010|2024] [--deflection] [--capacity] "
                 "[--actions] [--maximised]\n");
    return 2;
  }
  QStandardPaths::setTestModeEnabled(true);
  crackcheck::OpenSettings()->clear();
  int edition = 0;
  if (argc == 3) {
    const auto& editions = crackcheck::CodeEditions();
    edition = -1;
    for (size_t i = 0; i < editions.size(); ++i) {
      if (std::strcmp(editions[i].word, argv[2]) == 0) edition = static_cast<int>(i);
    }
    if (edition < 0) {
      std::fprintf(stderr, "crackcheck-screenshot: no edition %s\n", argv[2]);
      return 2;
    }
  }
  // The edition as the window remembers it from its last run: the window
  // starts with it and with the edition's own materials (C30 in 2024).
  crackcheck::OpenSettings()->setValue(QStringLiteral("code"), edition);
  TForm1 form;
  form.ComboBoxCode->setCurrentIndex(edition);
  form.ComboBox6->setCurrentIndex(form.ComboBox6->findText(QStringLiteral("3Φ20")));
  if (deflection) {
    form.findChild<QCheckBox*>(QStringLiteral("CheckBoxDeflection"))->setChecked(true);
    form.Edit13->setText(QStringLiteral("4500"));
  }
  form.show();
  if (maximised) {
    form.showMaximized();
    // Without a window manager nothing maximises: the free room, as it would.
    app.processEvents();
    if (const QScreen* screen = form.screen(); screen != nullptr && form.size() != screen->availableGeometry().size()) {
      form.setGeometry(screen->availableGeometry());
    }
  }
  if (capacity) {
    form.findChild<QCheckBox*>(QStringLiteral("CheckBoxCapacity"))->setChecked(true);
    form.findChild<QLineEdit*>(QStringLiteral("EditMd"))->setText(QStringLiteral("100"));
  }
  if (actions) {
    // The dialog as the user fills it, saved, then taken with 确定.
    const QString dialogFile = QString::fromLocal8Bit(argv[1]).replace(QStringLiteral(".png"), QStringLiteral("-dialog.png"));
    bool saved = false;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr) return;
      dialog->findChild<QLineEdit*>(QStringLiteral("EditMGk"))->setText(QStringLiteral("50"));
      dialog->findChild<QLineEdit*>(QStringLiteral("EditMQk"))->setText(QStringLiteral("30"));
      app.processEvents();
      saved = dialog->grab().save(dialogFile);
      dialog->findChild<QPushButton*>(QStringLiteral("ButtonOk"))->click();
    });
    form.ButtonActions->click();
    if (!saved) {
      std::fprintf(stderr, "crackcheck-screenshot: cannot write %s\n", dialogFile.toLocal8Bit().constData());
      return 1;
    }
  }
  form.Button1->click();
  // The status bar lays out its panels for their new texts, then paints.
  app.processEvents();
  app.processEvents();
  if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "crackcheck-screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
