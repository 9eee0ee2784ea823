// SPDX-License-Identifier: MIT
// window_minimal: the floor for window_start. A plain Qt Widgets window of the
// same size with the same number and kinds of controls as TForm1 (14 edits,
// 9 drop-down lists, 24 labels, 4 group boxes, 2 panels, a memo, an image
// label, a status bar with two panels, 2 buttons), default font, no resources,
// no delegates, no sketch; exits right after its first paint.
// With --zh it is a plain window with the window's own Chinese texts: every
// documented control of the form at its place with its caption (the control
// table win/form_layout.py writes from app/Unit1.ui), the lists with their
// items and first item shown, a menu bar with 文件 and 帮助, the strip's
// captions and lists above and the status bar's caption, in TForm1's family
// list (Arial, Liberation Sans, WenQuanYi Micro Hei; 8 pt): the same content
// without TForm1's own code, to tell what the content costs from what the
// code costs.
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

#include <QHBoxLayout>
#include <QMenuBar>
#include <QToolBar>
#include <map>
#include <string>

#include "bench/first_paint.h"
#include "design/form_items.h"
#include "presenter/form_fields.h"
#include "presenter/window_texts.h"

namespace {

// The control table of the Windows window, read with plain types.
struct RECT {
  int left, top, right, bottom;
};
using COLORREF = unsigned;
constexpr COLORREF RGB(int r, int g, int b) { return static_cast<COLORREF>(r | (g << 8) | (b << 16)); }
enum class ControlKind { Label, Edit, List, Button, Group, Frame, Sketch, Memo };
struct FormControl {
  const wchar_t* name;
  ControlKind kind;
  const wchar_t* parent;
  RECT rect;
  const wchar_t* caption;
  bool enabled;
  bool readOnly;
  int itemHeight;
};
#include "form_layout.inc"

QString Q(const wchar_t* text) { return QString::fromWCharArray(text); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The window's texts in plain widgets, as --zh describes.
void FillWithTheWindowsTexts(QMainWindow& window) {
  QFont font(QStringLiteral("Arial"), kFormFontPoints);
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("WenQuanYi Micro Hei")});
  window.setFont(font);
  window.setWindowTitle(Q(kFormTitle));
  QMenuBar* menu = window.menuBar();
  menu->addMenu(Q(crackcheck::texts::kFileMenu));
  menu->addMenu(Q(crackcheck::texts::kHelpMenu));
  auto* strip = new QToolBar(&window);
  auto* row = new QWidget(strip);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(Q(crackcheck::texts::kEditionCaption), row));
  auto* code = new QComboBox(row);
  for (const std::string& item : crackcheck::EditionItems()) code->addItem(Q(item));
  layout->addWidget(code);
  layout->addWidget(new QLabel(Q(crackcheck::texts::kEnvironmentCaption), row));
  auto* environment = new QComboBox(row);
  for (const std::string& item : crackcheck::EnvironmentItems()) environment->addItem(Q(item));
  layout->addWidget(environment);
  layout->addWidget(new QLabel(Q(crackcheck::texts::kWLimCaption), row));
  layout->addWidget(new QLineEdit(row));
  layout->addWidget(new QPushButton(Q(crackcheck::texts::kSuggestButton), row));
  strip->addWidget(row);
  window.addToolBar(strip);

  auto* central = new QWidget(&window);
  window.setCentralWidget(central);
  // Each control made, with its parent's place in the form.
  std::map<std::wstring, std::pair<QWidget*, QPoint>> made;
  for (const FormControl& c : kFormControls) {
    QWidget* parent = c.parent[0] ? made.at(c.parent).first : central;
    const QPoint origin = c.parent[0] ? made.at(c.parent).second : QPoint(0, 0);
    QWidget* widget = nullptr;
    switch (c.kind) {
      case ControlKind::Label: widget = new QLabel(Q(c.caption), parent); break;
      case ControlKind::Edit: widget = new QLineEdit(Q(c.caption), parent); break;
      case ControlKind::List: {
        auto* list = new QComboBox(parent);
        const crackcheck::FormField* field = crackcheck::FieldOf(QString::fromWCharArray(c.name).toStdString());
        const auto& items = field && field->items ? field->items() : crackcheck::SteelItems();
        for (const std::string& item : items) list->addItem(Q(item));
        widget = list;
        break;
      }
      case ControlKind::Button: widget = new QPushButton(Q(c.caption), parent); break;
      case ControlKind::Group: widget = new QGroupBox(Q(c.caption), parent); break;
      case ControlKind::Frame: widget = new QFrame(parent); break;
      case ControlKind::Sketch: {
        auto* image = new QLabel(parent);
        QImage picture(c.rect.right, c.rect.bottom, QImage::Format_RGB32);
        picture.fill(Qt::white);
        image->setPixmap(QPixmap::fromImage(picture));
        widget = image;
        break;
      }
      case ControlKind::Memo: widget = new QPlainTextEdit(parent); break;
    }
    widget->setGeometry(c.rect.left - origin.x(), c.rect.top - origin.y(), c.rect.right, c.rect.bottom);
    widget->setEnabled(c.enabled);
    made[c.name] = {widget, QPoint(c.rect.left, c.rect.top)};
  }
  auto* status = new QStatusBar(&window);
  window.setStatusBar(status);
  status->addWidget(new QLabel(Q(crackcheck::texts::kStatusCaption), status));
  status->addWidget(new QLabel(status), 1);
  window.setFixedSize(kFormWidth, kFormHeight + 48);
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  QApplication app(argc, argv);
  const QString option = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  // --zh-sample: the earlier floor, six Chinese captions of the window's kind
  // over the Latin program's controls.
  const bool zh = option == QStringLiteral("--zh-sample");
  // Caption texts of the window's kind and length.
  const QString zhCaptions[] = {QStringLiteral("受拉纵筋合力点距近边距离"), QStringLiteral("受力方式"),
                                QStringLiteral("混凝土强度等级"), QStringLiteral("钢筋型号"),
                                QStringLiteral("应力不均匀系数ψ"), QStringLiteral("截面类型")};
  const auto caption = [&](const QString& latin, int i) { return zh ? zhCaptions[i % 6] : latin; };

  QMainWindow window;
  if (option == QStringLiteral("--zh")) {
    FillWithTheWindowsTexts(window);
    QuitAfterFirstPaint quitter(sinceMain);
    window.installEventFilter(&quitter);
    window.show();
    return app.exec();
  }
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
