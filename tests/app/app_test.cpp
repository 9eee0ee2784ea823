// SPDX-License-Identifier: MIT
// The window: its start state, the flange fields of each section type, the
// compute button and its error paths, the lists, and the sketch's pixels; the
// keyboard, typing in the bar lists, the stale-report mark, the fields'
// accessible names and the window on a small screen.
#include <QAccessible>
#include <QCheckBox>
#include <QColor>
#include <QFontInfo>
#include <QIcon>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QScopeGuard>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "app/actions_dialog.h"
#include "design/inputs.h"
#include "presenter/actions_dialog.h"
#include "presenter/window_layout.h"
#include "app/application.h"
#include "app/fit_screen.h"
#include "app/short_lists.h"
#include "app/status_panel.h"
#include "app/suggestion_dialog.h"
#include "checks/checks.h"
#include "design/design_data.h"
#include "checks/load_cases.h"
#include "design/form_items.h"

namespace {

// What the core writes when it runs on its own, for comparison with the window.
struct Recorder : crackcheck::FormView {
  std::string area;
  std::vector<std::string> lines;
  std::string status;
  void SetAreaText(const std::string& text) override { area = text; }
  void PaintSection(const crackcheck::SectionOutline&) override {}
  void ClearMemo() override { lines.clear(); }
  void AppendLine(const std::string& line) override { lines.push_back(line); }
  void SetStatus(const std::string& text) override { status = text; }
};

QStringList ToQStringList(const std::vector<std::string>& items) {
  QStringList list;
  for (const auto& item : items) list << QString::fromStdString(item);
  return list;
}

// The report lines of a core run of Button1Click on `state` with a fresh record.
Recorder CoreRun(crackcheck::FormState state) {
  crackcheck::DesignData data;
  Recorder recorder;
  crackcheck::Button1Click(state, data, recorder);
  return recorder;
}

using Points = QList<QPoint>;

// Corners of the outline of each section type with the default dimensions
// (they are black), and points inside the section or on another type's
// outline (they stay white).
Points OutlineCorners(int item) {
  switch (item) {
    case 0: return {{53, 21}, {117, 21}, {117, 149}, {53, 149}, {85, 21}, {53, 85}};
    case 1: return {{21, 59}, {149, 59}, {149, 72}, {98, 72}, {98, 111}, {72, 111}, {72, 72}, {21, 72}};
    case 2: return {{72, 59}, {98, 59}, {98, 98}, {149, 98}, {149, 111}, {21, 111}, {21, 98}, {72, 98}};
    default:
      return {{21, 59}, {149, 59}, {149, 72}, {98, 72}, {98, 98}, {149, 98},
              {149, 111}, {21, 111}, {21, 98}, {72, 98}, {72, 72}, {21, 72}};
  }
}
Points WhitePoints(int item) {
  switch (item) {
    case 0: return {{85, 85}, {98, 72}, {21, 59}, {149, 111}, {50, 85}, {120, 85}};
    case 1: return {{85, 65}, {85, 90}, {53, 21}, {21, 111}, {149, 111}};
    case 2: return {{85, 105}, {85, 80}, {53, 21}, {21, 59}, {149, 59}};
    default: return {{85, 65}, {85, 85}, {85, 105}, {53, 21}, {117, 149}};
  }
}

bool IsBlack(const QImage& image, QPoint p) { return image.pixelColor(p) == QColor(Qt::black); }
bool IsWhite(const QImage& image, QPoint p) { return image.pixelColor(p) == QColor(Qt::white); }

void ExpectPixels(const QImage& image, const Points& black, const Points& white) {
  for (QPoint p : black) QVERIFY2(IsBlack(image, p), qPrintable(QStringLiteral("(%1, %2) not black").arg(p.x()).arg(p.y())));
  for (QPoint p : white) QVERIFY2(IsWhite(image, p), qPrintable(QStringLiteral("(%1, %2) not white").arg(p.x()).arg(p.y())));
}

// Types `text` into `widget` key by key, as a keyboard does (QTest::keyClicks
// cannot send a Φ).
void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    const Qt::Key key = c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
  }
}

// Picks an item of a closed list with the keyboard, as a user does: the list's
// activation signal fires, which a change made by code does not do.
void Pick(QComboBox* list, int index) {
  list->setCurrentIndex(index > 0 ? index - 1 : 1);
  QTest::keyClick(list, index > 0 ? Qt::Key_Down : Qt::Key_Up);
  QCOMPARE(list->currentIndex(), index);
}

// Counts the times a widget is shown and hidden.
class ShowCounter : public QObject {
 public:
  explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
  int shown = 0;
  int hidden = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shown;
    if (event->type() == QEvent::Hide) ++hidden;
    return false;
  }
};

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  QStringList messages;
  int saveDialogs = 0;

  QStringList MemoLines() const {
    const QString text = form->Memo1->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  }
  QString Panel1() const { return form->StatusPanel[1]->text(); }
  // The documented client area starts below the edition strip.
  int ClientTop() const { return form->centralWidget()->y(); }
  QList<QLineEdit*> Edits() const {
    return {form->Edit1, form->Edit2, form->Edit3, form->Edit4,  form->Edit5,  form->Edit6,  form->Edit7,
            form->Edit8, form->Edit9, form->Edit10, form->Edit11, form->Edit12, form->Edit13, form->Edit14};
  }
  QStringList EditTexts() const {
    QStringList texts;
    for (QLineEdit* edit : Edits()) texts << edit->text();
    return texts;
  }
  void SelectBars(int group, const QString& text) {
    QComboBox* lists[3] = {form->ComboBox6, form->ComboBox7, form->ComboBox8};
    const int index = lists[group]->findText(text);
    QVERIFY(index >= 0);
    lists[group]->setCurrentIndex(index);
  }

 private slots:
  // The window's own icon, drawn from packaging/crackcheck.svg at every size a
  // desktop asks for, each a real picture of its size.
  void programIconHasEverySize() {
    const QIcon icon = crackcheck::ProgramIcon();
    for (const int size : {16, 32, 48, 64, 128, 256}) {
      QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
      const QImage image = icon.pixmap(QSize(size, size)).toImage();
      QCOMPARE(image.size(), QSize(size, size));
      QVERIFY(image.pixelColor(size / 2, size / 2).alpha() > 0);
    }
  }

  void initTestCase() {
    // The edition and environment class are remembered between runs; tests
    // start from none.
    QStandardPaths::setTestModeEnabled(true);
    crackcheck::OpenSettings()->clear();
  }

  void init() {
    messages.clear();
    TForm1::ShowError = [this](QWidget*, const QString& message) { messages << message; };
    TForm1::ShowInformation = [this](QWidget*, const QString& message) { messages << message; };
    TForm1::AskQuestion = [this](QWidget*, const QString& question) {
      messages << question;
      return false;
    };
    // Saving is covered by save_test; here a save dialog is always cancelled.
    saveDialogs = 0;
    TForm1::AskSavePath = [this](QWidget*, const QString&) {
      ++saveDialogs;
      return TForm1::SaveChoice{};
    };
    form = std::make_unique<TForm1>();
    form->show();
  }
  void cleanup() { form.reset(); }

  void startState() {
    QCOMPARE(form->windowTitle(), QStringLiteral("裂缝验算程序"));
    // The menu bar across the top, the edition strip below it.
    QVERIFY(form->menuWidget() && form->menuWidget()->height() > 0);
    QCOMPARE(form->menuWidget()->geometry(), QRect(0, 0, 571, form->menuWidget()->height()));
    QCOMPARE(form->size(), QSize(571, 545 + ClientTop()));
    QCOMPARE(EditTexts(), QStringList({"35", "200", "400", "1000", "100", "1000", "100", "90", "", "L1", "90",
                                       "25", "1000", "35"}));
    for (QLineEdit* edit : Edits()) {
      const bool flange = edit == form->Edit4 || edit == form->Edit5 || edit == form->Edit6 || edit == form->Edit7;
      QCOMPARE(edit->isEnabled(), !flange);
      QCOMPARE(edit->isReadOnly(), edit == form->Edit9);
    }
    QVERIFY(MemoLines().isEmpty());
    QCOMPARE(form->StatusPanel[0]->text(), QStringLiteral("计算结果"));
    QCOMPARE(Panel1(), QString());
    QCOMPARE(form->Image1Picture().size(), QSize(184, 175));
    ExpectPixels(form->Image1Picture(), OutlineCorners(0), WhitePoints(0));
    QVERIFY(messages.isEmpty());
  }

  // Places that decide what the user sees and the sketch's size, in the
  // window's client coordinates (below the menu bar).
  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 569, 525);
    QTest::newRow("StatusBar1") << "StatusBar1" << QRect(0, 525, 571, 20);
    QTest::newRow("Edit14") << "Edit14" << QRect(168, 120, 73, 22);
    QTest::newRow("Panel2") << "Panel2" << QRect(256, 184, 305, 177);
    QTest::newRow("Image1") << "Image1" << QRect(256 + 64, 184 + 1, 184, 175);
    QTest::newRow("Memo1") << "Memo1" << QRect(8, 400, 553, 121);
    QTest::newRow("Button1") << "Button1" << QRect(400, 368, 75, 25);
    QTest::newRow("ComboBox8") << "ComboBox8" << QRect(256 + 72, 32 + 88, 73, 20);
  }
  void layout() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    auto* widget = form->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(QRect(widget->mapTo(form.get(), QPoint(0, 0)) - QPoint(0, ClientTop()), widget->size()), place);
  }

  void memoAndFonts() {
    QVERIFY(form->Memo1->isReadOnly());
    QCOMPARE(form->Memo1->palette().color(QPalette::Base), QColor(166, 202, 240));
    QCOMPARE(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(form->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(form->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Arial 8 pt, 11 pixels at 96 dpi, or its metric twin.
    const QFontInfo windowFont(form->font());
    QVERIFY2(windowFont.family() == "Arial" || windowFont.family() == "Liberation Sans", qPrintable(windowFont.family()));
    QCOMPARE(windowFont.pixelSize(), 11);
    QCOMPARE(QFontInfo(form->Memo1->font()).family(), windowFont.family());

    // The memo draws "N/mm" in the window's font, the Chinese in a CJK font and
    // U+E010 as the superscript two of the bundled font.
    QTextLayout layout(QStringLiteral("ftk ＝ 1.54N/mm\uE010 裂缝"), form->Memo1->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList runFonts;
    for (const QGlyphRun& run : layout.glyphRuns()) runFonts << run.rawFont().familyName();
    runFonts.removeDuplicates();
    runFonts.sort();
    QStringList expected = {"Crackcheck Superscript", windowFont.family(), "WenQuanYi Micro Hei"};
    expected.sort();
    QCOMPARE(runFonts, expected);
    QVERIFY(QFontMetrics(QFont(QStringLiteral("Crackcheck Superscript"))).inFontUcs4(0xE010));
  }

  void lists_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("defaultItem");
    QTest::addColumn<int>("itemHeight");
    // Only the bar lists take a typed text, a spacing group such as Φ12@150.
    QTest::addColumn<bool>("editable");
    QTest::newRow("load case") << "ComboBox1" << ToQStringList(crackcheck::LoadCaseItems()) << 0 << 13 << false;
    QTest::newRow("concrete") << "ComboBox2" << ToQStringList(crackcheck::ConcreteItems()) << 1 << 13 << false;
    QTest::newRow("steel") << "ComboBox3" << ToQStringList(crackcheck::SteelItems()) << 1 << 13 << false;
    QTest::newRow("section") << "ComboBox4" << ToQStringList(crackcheck::SectionItems()) << 0 << 13 << false;
    QTest::newRow("surface") << "ComboBox5" << ToQStringList(crackcheck::SurfaceItems()) << 0 << 14 << false;
    QTest::newRow("bars 1") << "ComboBox6" << ToQStringList(crackcheck::BarGroupItems()) << 0 << 14 << true;
    QTest::newRow("bars 2") << "ComboBox7" << ToQStringList(crackcheck::BarGroupItems()) << 0 << 14 << true;
    QTest::newRow("bars 3") << "ComboBox8" << ToQStringList(crackcheck::BarGroupItems()) << 0 << 14 << true;
    QTest::newRow("psi") << "ComboBox9" << ToQStringList(crackcheck::PsiItems()) << 0 << 16 << false;
    QTest::newRow("kind") << "ComboBoxKind" << ToQStringList(crackcheck::MemberKindItems()) << 0 << 13 << false;
  }
  void lists() {
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(int, defaultItem);
    QFETCH(int, itemHeight);
    QFETCH(bool, editable);
    auto* list = form->findChild<QComboBox*>(name);
    QVERIFY(list);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    QCOMPARE(shown, items);
    QCOMPARE(list->currentIndex(), defaultItem);
    QCOMPARE(list->isEditable(), editable);
    QCOMPARE(list->view()->sizeHintForRow(list->count() - 1), itemHeight);
  }

  void listTextsAreTheDocumentedOnes() {
    QCOMPARE(form->ComboBox4->itemText(1), QStringLiteral("Ｔ形梁"));
    QCOMPARE(form->ComboBox6->count(), 85);
    QCOMPARE(form->ComboBox6->itemText(0), QString());
    QCOMPARE(form->ComboBox6->itemText(1), QStringLiteral("1Φ6"));
    QCOMPARE(form->ComboBox6->itemText(14), QStringLiteral("1Φ40"));
    QCOMPARE(form->ComboBox6->itemText(15), QStringLiteral("2Φ6"));
    QCOMPARE(form->ComboBox6->itemText(84), QStringLiteral("6Φ40"));
  }

  // Each pick sets the four flange fields, keeps their texts and redraws.
  void sectionType_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("item");
    QTest::addColumn<QList<bool>>("enabled");  // Edit4 … Edit7
    QTest::newRow("T after rectangular") << 0 << 1 << QList<bool>{true, true, false, false};
    QTest::newRow("inverted T after T") << 1 << 2 << QList<bool>{false, false, true, true};
    QTest::newRow("I after inverted T") << 2 << 3 << QList<bool>{true, true, true, true};
    QTest::newRow("rectangular after I") << 3 << 0 << QList<bool>{false, false, false, false};
  }
  void sectionType() {
    QFETCH(int, before);
    QFETCH(int, item);
    QFETCH(QList<bool>, enabled);
    if (before != 0) Pick(form->ComboBox4, before);
    const QStringList texts = EditTexts();
    Pick(form->ComboBox4, item);
    QCOMPARE(QList<bool>({form->Edit4->isEnabled(), form->Edit5->isEnabled(), form->Edit6->isEnabled(),
                          form->Edit7->isEnabled()}),
             enabled);
    QCOMPARE(EditTexts(), texts);
    ExpectPixels(form->Image1Picture(), OutlineCorners(item), WhitePoints(item));
    QVERIFY(messages.isEmpty());
  }

  void sectionTypeSetByCodeIsNoPick() {
    form->ComboBox4->setCurrentIndex(3);
    QVERIFY(!form->Edit4->isEnabled());
    ExpectPixels(form->Image1Picture(), OutlineCorners(0), WhitePoints(0));
  }

  // A disabled flange field is still read: the pick that disables it fails in
  // the sketch after the fields are set, and the picture stays as it was.
  void badTextInADisabledFlangeField() {
    Pick(form->ComboBox4, 1);
    form->Edit4->setText(QStringLiteral("x"));
    Pick(form->ComboBox4, 0);
    QCOMPARE(messages, QStringList({QStringLiteral("上翼缘宽度bf'：'x' 不是有效的整数")}));
    QVERIFY(!form->Edit4->isEnabled());
    QVERIFY(!form->Edit5->isEnabled());
    QCOMPARE(form->Edit4->text(), QStringLiteral("x"));
    ExpectPixels(form->Image1Picture(), OutlineCorners(1), WhitePoints(1));

    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.last(), QStringLiteral("上翼缘宽度bf'：'x' 不是有效的整数"));
    QVERIFY(MemoLines().isEmpty());
    QCOMPARE(Panel1(), QStringLiteral("计算中止：上翼缘宽度bf'：'x' 不是有效的整数"));
  }

  void computeDefaults() {
    SelectBars(0, QStringLiteral("3Φ20"));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QVERIFY(messages.isEmpty());
    QCOMPARE(form->Edit9->text(), QStringLiteral("942"));

    crackcheck::FormState state;
    crackcheck::SelectBarItem(state, 0, form->ComboBox6->currentIndex());
    const Recorder core = CoreRun(state);
    QCOMPARE(MemoLines(), ToQStringList(core.lines));
    QCOMPARE(Panel1(), QString::fromStdString(core.status));
    QVERIFY(Panel1().startsWith(QStringLiteral(" ωmax ＝  0.")));
    QVERIFY(Panel1().endsWith(QStringLiteral(" mm")));
    // The unit N/mm² is kept as N/mm and U+E010 in the memo's text.
    QVERIFY(MemoLines().filter(QStringLiteral("N/mm\uE010")).size() > 0);
    ExpectPixels(form->Image1Picture(), OutlineCorners(0), WhitePoints(0));
  }

  // One click reads the form once, whatever the click writes: Edit9, the
  // steel area it shows, is an output and changes nothing of the inputs; so
  // does Return in a field, which clicks 计算输出.
  void aClickReadsTheFormOnce_data() {
    QTest::addColumn<QString>("bars");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("byReturn");
    QTest::addColumn<QString>("area");
    QTest::newRow("3Φ20") << QStringLiteral("3Φ20") << QStringLiteral("200") << false << QStringLiteral("942");
    QTest::newRow("3Φ20 by Return") << QStringLiteral("3Φ20") << QStringLiteral("200") << true
                                     << QStringLiteral("942");
    QTest::newRow("2Φ16 after 3Φ20") << QStringLiteral("2Φ16") << QStringLiteral("200") << false
                                     << QStringLiteral("402");
    QTest::newRow("b = 0, stopped halfway") << QStringLiteral("3Φ20") << QStringLiteral("0") << false
                                            << QStringLiteral("942");
    QTest::newRow("b no number") << QStringLiteral("3Φ20") << QStringLiteral("2oo") << false << QString();
  }
  void aClickReadsTheFormOnce() {
    QFETCH(QString, bars);
    QFETCH(QString, b);
    QFETCH(bool, byReturn);
    QFETCH(QString, area);
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    QCOMPARE(form->Edit9->text(), QStringLiteral("942"));
    SelectBars(0, bars);
    form->Edit2->setText(b);
    form->Edit9->clear();
    QCoreApplication::processEvents();
    const int before = form->Session().FormReads();
    if (byReturn) {
      QTest::keyClick(form->Edit1, Qt::Key_Return);
    } else {
      form->Button1->click();
    }
    QCoreApplication::processEvents();
    QCOMPARE(form->Session().FormReads() - before, 1);
    QCOMPARE(form->Edit9->text(), area);
  }

  // The report's mark changes at most once in a click, to what the click
  // leaves: it is not shown while the report is written and taken away when
  // it is done, which would make the window lay out its bars again.
  void aClickChangesTheMarkOnceAtMost_data() {
    QTest::addColumn<QString>("b");  // after a first click with b = 200
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("hidden");
    QTest::addColumn<QString>("mark");
    QTest::newRow("the same inputs again") << QStringLiteral("200") << 0 << 0 << QString();
    QTest::newRow("changed inputs") << QStringLiteral("250") << 0 << 1 << QString();
    QTest::newRow("changed, stopped halfway") << QStringLiteral("0") << 0 << 0 << QStringLiteral("报告未完成");
  }
  void aClickChangesTheMarkOnceAtMost() {
    QFETCH(QString, b);
    QFETCH(int, shown);
    QFETCH(int, hidden);
    QFETCH(QString, mark);
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    form->Edit2->setText(b);
    QCoreApplication::processEvents();
    QCOMPARE(form->StaleMark->isVisible(), b != QStringLiteral("200"));
    ShowCounter counter(form->StaleMark);
    form->Button1->click();
    QCoreApplication::processEvents();
    QCOMPARE(counter.shown, shown);
    QCOMPARE(counter.hidden, hidden);
    QCOMPARE(form->StaleMark->isVisible() ? form->StaleMark->text() : QString(), mark);
  }

  // Rectangular 200 × 500, 3Φ20 ribbed (deq 20.0), C20, HRB335, Mk 90: ωmax
  // 0.287 with ψ computed, 0.328 with ψ taken as 1.0.
  void workedBendingCase_data() {
    QTest::addColumn<int>("psiChoice");
    QTest::addColumn<QString>("status");
    QTest::newRow("psi computed") << 0 << QStringLiteral(" ωmax ＝  0.287 mm");
    QTest::newRow("psi 1.0") << 1 << QStringLiteral(" ωmax ＝  0.328 mm");
  }
  void workedBendingCase() {
    QFETCH(int, psiChoice);
    QFETCH(QString, status);
    form->Edit3->setText(QStringLiteral("500"));
    form->ComboBox5->setCurrentIndex(1);
    form->ComboBox9->setCurrentIndex(psiChoice);
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    QVERIFY(messages.isEmpty());
    QCOMPARE(form->Edit9->text(), QStringLiteral("942"));
    QCOMPARE(Panel1(), status);
    QCOMPARE(MemoLines().value(1), QStringLiteral("裂缝宽度验算:L1"));
  }

  // The list order is not the order of the checks: item 1 is eccentric
  // compression, item 2 axial tension.
  void loadCase_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("kindLine");
    QTest::newRow("bending") << 0 << QStringLiteral("此构件为受弯构件 构件受力特征系数 αcr ＝ 2.1");
    QTest::newRow("eccentric compression") << 1 << QStringLiteral("此构件为偏心受压构件 构件受力特征系数 αcr ＝ 2.1");
    QTest::newRow("axial tension") << 2 << QStringLiteral("此构件为轴心受拉构件 构件受力特征系数 αcr ＝ 2.7");
    QTest::newRow("eccentric tension") << 3 << QStringLiteral("此构件为偏心受拉构件 构件受力特征系数 αcr ＝ 2.4");
  }
  void loadCase() {
    QFETCH(int, item);
    QFETCH(QString, kindLine);
    form->ComboBox1->setCurrentIndex(item);
    SelectBars(0, QStringLiteral("4Φ22"));
    form->Button1->click();
    QCOMPARE(MemoLines().value(2), kindLine);

    crackcheck::FormState state;
    state.ComboBox1 = item;
    crackcheck::SelectBarItem(state, 0, form->ComboBox6->currentIndex());
    const Recorder core = CoreRun(state);
    QCOMPARE(MemoLines(), ToQStringList(core.lines));
    QCOMPARE(Panel1(), QString::fromStdString(core.status));
  }

  // No bars: As is 0, Edit9 shows it, the sketch is redrawn, and the previous
  // report stays, without a message; panel 1 says why nothing was computed.
  void computeWithoutBars() {
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    const QStringList memo = MemoLines();
    const QString result = Panel1();
    QVERIFY(!memo.isEmpty());

    SelectBars(0, QString());
    form->Edit3->setText(QStringLiteral("200"));
    form->Button1->click();
    QVERIFY(messages.isEmpty());
    QCOMPARE(form->Edit9->text(), QStringLiteral("0"));
    QCOMPARE(MemoLines(), memo);
    QVERIFY(Panel1() != result);
    QCOMPARE(Panel1(), QStringLiteral("未选择受拉钢筋，未计算"));
    // 200 × 200: the square spans 85 ± 64.
    ExpectPixels(form->Image1Picture(), {{21, 21}, {149, 21}, {149, 149}, {21, 149}}, {{85, 85}, {53, 53}, {17, 85}});
  }

  void conversionErrorInAField() {
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    const QStringList memo = MemoLines();
    const QString result = Panel1();

    form->Edit2->setText(QStringLiteral("20a"));
    form->Edit3->setText(QStringLiteral("500"));
    form->ComboBox5->setCurrentIndex(1);
    const QStringList texts = EditTexts();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->Edit8->setFocus();
    form->Button1->click();
    // The message names the field by its label, the report of the inputs
    // before goes, and the focus is in the field with its text selected.
    QCOMPARE(messages, QStringList({QStringLiteral("截面宽度b：'20a' 不是有效的整数")}));
    QVERIFY(!memo.isEmpty());
    QCOMPARE(MemoLines(), QStringList());
    QCOMPARE(form->StaleMark->text(), QStringLiteral("报告未完成"));
    QVERIFY(Panel1() != result);
    QCOMPARE(Panel1(), QStringLiteral("计算中止：截面宽度b：'20a' 不是有效的整数"));
    QCOMPARE(EditTexts(), texts);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->Edit2));
    QCOMPARE(form->Edit2->selectedText(), QStringLiteral("20a"));
    QVERIFY(form->isEnabled());
    // The window goes on: a corrected field computes again.
    form->Edit2->setText(QStringLiteral("200"));
    form->Button1->click();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(Panel1(), QStringLiteral(" ωmax ＝  0.287 mm"));
  }

  // A cancelled save and a change of the effective length change nothing.
  // 构件编号 takes 200 characters at most, typed or pasted.
  void memberIdKeepsToItsLimit() {
    form->Edit10->clear();
    QTest::keyClicks(form->Edit10, QString(201, QLatin1Char('L')));
    QCOMPARE(form->Edit10->text().size(), 200);
    form->Edit10->clear();
    form->Edit10->insert(QString(150, QChar(0x6881)) + QString(60, QLatin1Char('1')));  // 梁…
    QCOMPARE(form->Edit10->text().size(), 200);
  }

  void cancelledSaveAndEffectiveLengthChangeNothing() {
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    const QStringList memo = MemoLines();
    const QString result = Panel1();
    const QImage picture = form->Image1Picture();

    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QCOMPARE(saveDialogs, 1);
    form->Edit13->clear();
    QTest::keyClicks(form->Edit13, QStringLiteral("abc"));
    QCOMPARE(MemoLines(), memo);
    QCOMPARE(Panel1(), result);
    QCOMPARE(form->Image1Picture(), picture);
    QCOMPARE(form->Edit9->text(), QStringLiteral("942"));

    // Edit13 is never read: a compute with a text that is no number at all
    // gives the same report.
    form->Button1->click();
    QVERIFY(messages.isEmpty());
    QCOMPARE(MemoLines(), memo);
  }

  // Return and keypad Enter press the focused button; in a field or a closed
  // list they compute as 计算输出 does; the memo keeps its own Return.
  void keyboard_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("computes");
    QTest::addColumn<QStringList>("shown");
    const QStringList none;
    const QStringList nothingToSave = {QStringLiteral("还没有计算结果，无法保存。")};
    QTest::newRow("Return on 计算输出") << "Button1" << int(Qt::Key_Return) << 0 << true << none;
    QTest::newRow("keypad Enter on 计算输出") << "Button1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << none;
    QTest::newRow("Space on 计算输出") << "Button1" << int(Qt::Key_Space) << 0 << true << none;
    QTest::newRow("Return on 保存文本") << "Button2" << int(Qt::Key_Return) << 0 << false << nothingToSave;
    QTest::newRow("keypad Enter on 保存文本") << "Button2" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false
                                          << nothingToSave;
    QTest::newRow("Return in Mk") << "Edit8" << int(Qt::Key_Return) << 0 << true << none;
    QTest::newRow("keypad Enter in b") << "Edit2" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << none;
    QTest::newRow("Return in a closed list") << "ComboBox1" << int(Qt::Key_Return) << 0 << true << none;
    QTest::newRow("Return in the memo") << "Memo1" << int(Qt::Key_Return) << 0 << false << none;
    QTest::newRow("Ctrl+Return in a field") << "Edit8" << int(Qt::Key_Return) << int(Qt::ControlModifier) << false
                                            << none;
  }
  void keyboard() {
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, computes);
    QFETCH(QStringList, shown);
    SelectBars(0, QStringLiteral("3Φ20"));
    auto* widget = form->findChild<QWidget*>(name);
    QVERIFY(widget);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    widget->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), widget);
    QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(!MemoLines().isEmpty(), computes);
    QCOMPARE(form->Edit9->text(), computes ? QStringLiteral("942") : QString());
    QCOMPARE(messages, shown);
    QCOMPARE(saveDialogs, 0);
  }

  // Typing the digits of a bar group, with or without a separator, picks it in
  // the closed list (an activation, as a user's pick) and in the open one
  // (Return then takes it).
  void barListTyping_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("picked");
    QTest::newRow("320") << "320" << false << QStringLiteral("3Φ20");
    QTest::newRow("3x20") << "3x20" << false << QStringLiteral("3Φ20");
    QTest::newRow("3X20") << "3X20" << false << QStringLiteral("3Φ20");
    QTest::newRow("3*25") << "3*25" << false << QStringLiteral("3Φ25");
    QTest::newRow("3Φ20") << QStringLiteral("3Φ20") << false << QStringLiteral("3Φ20");
    QTest::newRow("3 alone") << "3" << false << QStringLiteral("3Φ6");
    QTest::newRow("3x2, the first 3Φ2…") << "3x2" << false << QStringLiteral("3Φ20");
    QTest::newRow("322") << "322" << false << QStringLiteral("3Φ22");
    QTest::newRow("16 is 1Φ6, not 1Φ16") << "16" << false << QStringLiteral("1Φ6");
    QTest::newRow("1x16") << "1x16" << false << QStringLiteral("1Φ16");
    QTest::newRow("6x40, the last") << "6x40" << false << QStringLiteral("6Φ40");
    QTest::newRow("29: no 2Φ9…, 9 no count") << "29" << false << QStringLiteral("2Φ6");
    QTest::newRow("7 starts again: no count 7") << "7" << false << QString();
    QTest::newRow("x alone picks nothing") << "x" << false << QString();
    QTest::newRow("open, 3x20") << "3x20" << true << QStringLiteral("3Φ20");
    QTest::newRow("open, 425") << "425" << true << QStringLiteral("4Φ25");
  }
  void barListTyping() {
    QFETCH(QString, typed);
    QFETCH(bool, open);
    QFETCH(QString, picked);
    QComboBox* list = form->ComboBox6;
    QSignalSpy activated(list, &QComboBox::activated);
    if (open) {
      list->showPopup();
      QVERIFY(QTest::qWaitForWindowExposed(list->view()->window()));
      Type(list->view(), typed);
      QTest::keyClick(list->view(), Qt::Key_Return);
      QVERIFY(!list->view()->isVisible());
    } else {
      Type(list, typed);
    }
    QCOMPARE(list->currentText(), picked);
    QCOMPARE(activated.isEmpty(), picked.isEmpty());
    if (!activated.isEmpty()) QCOMPARE(activated.last().first().toInt(), list->currentIndex());
  }

  // A spacing group typed into a bar list keeps every digit typed, at any
  // speed, and reads as the sheet writes it once the field is left.
  void typedSpacing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("delay");  // ms between keys
    QTest::addColumn<QString>("shown");
    for (const int delay : {30, 400, 1200}) {
      const QString after = QStringLiteral(", %1 ms a key").arg(delay);
      for (const char* typed : {"10@200", "20@200", "25@200", "12@150", "8@200"}) {
        QTest::newRow(qPrintable(typed + after)) << QString::fromLatin1(typed) << delay
                                                 << QStringLiteral("Φ") + QString::fromLatin1(typed);
      }
      QTest::newRow(qPrintable(QStringLiteral("Φ10@200") + after)) << QStringLiteral("Φ10@200") << delay
                                                                   << QStringLiteral("Φ10@200");
    }
  }
  void typedSpacing() {
    QFETCH(QString, typed);
    QFETCH(int, delay);
    QFETCH(QString, shown);
    // The edition is remembered between runs: the next test starts in the established one.
    const auto restore = qScopeGuard([this] { form->ComboBoxCode->setCurrentIndex(0); });
    Pick(form->ComboBoxCode, 2);  // the established report takes no spacing groups
    QComboBox* list = form->ComboBox7;
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    list->setFocus(Qt::TabFocusReason);
    QVERIFY(list->hasFocus());
    for (QChar c : typed) {
      Type(list, QString(c));
      QTest::qWait(delay);
    }
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(list->currentText(), shown);
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
    QVERIFY(MemoLines().join(QLatin1Char('\n')).contains(shown));
  }

  // A bar list emptied by hand holds no bars: by Ctrl+A and Delete, by its
  // clear button, and by the blank row, picked after such a clear.
  void emptiedBarList_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+A, Delete, Return") << "keys";
    QTest::newRow("the clear button") << "button";
    QTest::newRow("cleared, then the blank row") << "blank";
  }
  void emptiedBarList() {
    QFETCH(QString, how);
    SelectBars(0, QStringLiteral("3Φ20"));
    SelectBars(1, QStringLiteral("2Φ16"));
    form->Button1->click();
    QCOMPARE(form->Edit9->text(), QStringLiteral("1344"));
    QComboBox* list = form->ComboBox7;
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    list->setFocus(Qt::TabFocusReason);
    if (how == QLatin1String("button")) {
      // The field's clear button, clicked as a user does.
      auto* clear = list->lineEdit()->findChild<QToolButton*>();
      QVERIFY(clear != nullptr);
      QTRY_VERIFY(clear->isVisible());
      QTest::mouseClick(clear, Qt::LeftButton);
      form->Button1->click();
    } else {
      QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(list, Qt::Key_Delete);
      if (how == QLatin1String("blank")) {
        QTest::keyClick(list, Qt::Key_Return);
        list->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(list->view()->window()));
        list->view()->setCurrentIndex(list->model()->index(0, list->modelColumn(), list->rootModelIndex()));
        QTest::keyClick(list->view(), Qt::Key_Return);
        QVERIFY(!list->view()->isVisible());
      }
      QTest::keyClick(list, Qt::Key_Return);
    }
    QCOMPARE(list->currentText(), QString());
    QCOMPARE(form->Edit9->text(), QStringLiteral("942"));
    QVERIFY(!MemoLines().join(QLatin1Char('\n')).contains(QStringLiteral("2Φ16")));
    QVERIFY(MemoLines().join(QLatin1Char('\n')).contains(QStringLiteral("3Φ20")));
  }

  // An edition change never changes the bar surface the user set: the clause
  // edition shows the one its grade has, greyed, and the established edition
  // gets the user's back, with its report.
  void editionChangeKeepsTheSurface_data() {
    QTest::addColumn<int>("surface");
    QTest::addColumn<int>("derived");
    QTest::addColumn<QString>("nu");
    QTest::newRow("光面钢筋, HRB335 ribbed in 2010") << 0 << 1 << QStringLiteral("光面钢筋的相对粘结特性系数 υ ＝ 0.7");
    QTest::newRow("带肋钢筋") << 1 << 1 << QStringLiteral("光面钢筋的相对粘结特性系数 υ ＝ 1.0");
  }
  void editionChangeKeepsTheSurface() {
    QFETCH(int, surface);
    QFETCH(int, derived);
    QFETCH(QString, nu);
    // The edition is remembered between runs: the next test starts in the established one.
    const auto restore = qScopeGuard([this] { form->ComboBoxCode->setCurrentIndex(0); });
    Pick(form->ComboBox5, surface);
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    const QStringList established = MemoLines();
    QVERIFY(established.contains(nu));
    Pick(form->ComboBoxCode, 2);
    QCOMPARE(form->ComboBox5->currentIndex(), derived);
    QVERIFY(!form->ComboBox5->isEnabled());
    form->Button1->click();
    Pick(form->ComboBoxCode, 0);
    QCOMPARE(form->ComboBox5->currentIndex(), surface);
    QVERIFY(form->ComboBox5->isEnabled());
    QVERIFY(form->StaleMark->isVisibleTo(form.get()));
    form->Button1->click();
    QCOMPARE(MemoLines(), established);
  }

  // The 85 bar groups open as a short list with a scroll bar.
  void barListOpensShort() {
    QComboBox* list = form->ComboBox6;
    list->showPopup();
    QAbstractItemView* view = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const int rows = view->viewport()->height() / view->sizeHintForRow(0);
    QVERIFY2(rows >= 12 && rows <= 16, qPrintable(QString::number(rows)));
    QCOMPARE(rows, crackcheck::layout::kListRows);
    QVERIFY(view->verticalScrollBar()->isVisible());
    list->hidePopup();
  }

  // Once an input differs from the one the report was computed from, panel 1
  // keeps the result and a grey mark says so, and saving asks first.
  void staleReport_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("stale");
    QTest::newRow("Mk typed") << "Mk typed" << true;
    QTest::newRow("bars picked") << "bars picked" << true;
    QTest::newRow("section picked") << "section picked" << true;
    QTest::newRow("psi picked") << "psi picked" << true;
    QTest::newRow("member renamed") << "member renamed" << true;
    QTest::newRow("Mk typed and typed back") << "Mk typed and typed back" << false;
    QTest::newRow("changed and computed again") << "changed and computed again" << false;
    QTest::newRow("a compute without bars writes no report") << "compute without bars" << true;
    // It leaves no report of other inputs, and its own is not complete.
    QTest::newRow("a compute stopped by a bad field") << "bad field computed" << false;
    QTest::newRow("effective length, never read") << "effective length" << false;
    QTest::newRow("sketch clicked") << "sketch clicked" << false;
  }
  void staleReport() {
    QFETCH(QString, change);
    QFETCH(bool, stale);
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    QVERIFY(form->StaleMark->isHidden());
    const QString result = Panel1();

    const std::map<QString, std::function<void()>> changes = {
        {"Mk typed", [&] { QTest::keyClick(form->Edit8, Qt::Key_5); }},
        {"bars picked", [&] { SelectBars(0, QStringLiteral("4Φ22")); }},
        {"section picked", [&] { Pick(form->ComboBox4, 1); }},
        {"psi picked", [&] { Pick(form->ComboBox9, 1); }},
        {"member renamed", [&] { form->Edit10->setText(QStringLiteral("L2")); }},
        {"Mk typed and typed back",
         [&] {
           QTest::keyClick(form->Edit8, Qt::Key_5);
           QTest::keyClick(form->Edit8, Qt::Key_Backspace);
         }},
        {"changed and computed again",
         [&] {
           form->Edit8->setText(QStringLiteral("100"));
           form->Button1->click();
         }},
        {"compute without bars",
         [&] {
           SelectBars(0, QString());
           form->Button1->click();
         }},
        {"bad field computed",
         [&] {
           form->Edit2->setText(QStringLiteral("20a"));
           form->Button1->click();
           QCOMPARE(messages, QStringList{QStringLiteral("截面宽度b：'20a' 不是有效的整数")});
           messages.clear();
         }},
        {"effective length", [&] { form->Edit13->setText(QStringLiteral("3000")); }},
        {"sketch clicked",
         [&] { QTest::mouseClick(form->Image1, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }},
    };
    changes.at(change)();
    const bool stopped = change == "bad field computed";
    QCOMPARE(form->StaleMark->isHidden(), !stale && !stopped);
    if (stale) QCOMPARE(form->StaleMark->text(), QStringLiteral("输入已修改，请重新计算"));
    if (stopped) QCOMPARE(form->StaleMark->text(), QStringLiteral("报告未完成"));
    // A compute that wrote no report says why in panel 1 (computeWithoutAReport).
    const bool computed = change == "changed and computed again" || change == "compute without bars" ||
                          change == "bad field computed";
    if (!computed) QCOMPARE(Panel1(), result);

    // Saving a stale report asks first; the answer here is no.
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    if (stale) {
      QCOMPARE(messages, QStringList{QStringLiteral("输入已在计算后修改，报告仍是上次计算的结果。仍要保存这份报告吗？")});
      QCOMPARE(saveDialogs, 0);
    } else if (stopped) {
      QCOMPARE(messages, QStringList{QStringLiteral("还没有计算结果，无法保存。")});
      QCOMPARE(saveDialogs, 0);
    } else {
      QVERIFY(messages.isEmpty());
      QCOMPARE(saveDialogs, 1);
    }
  }

  // A compute that stops with an error or finds no tension bars: panel 1 says
  // why, the verdict goes, and the report on screen is marked; saving a report
  // stopped halfway asks first.
  void computeWithoutAReport_data() {
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("bars");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("lines");  // the memo's lines, -1 for the previous report's
    QTest::newRow("b = 0, stopped halfway")
        << "0" << "3Φ20" << QStringLiteral("计算中止：浮点除数为零") << QStringLiteral("浮点除数为零") << QStringLiteral("报告未完成") << 21;
    QTest::newRow("b not a number, stopped before the report")
        << "20a" << "3Φ20" << QStringLiteral("计算中止：截面宽度b：'20a' 不是有效的整数")
        << QStringLiteral("截面宽度b：'20a' 不是有效的整数") << QStringLiteral("报告未完成") << 0;
    QTest::newRow("no tension bars") << "200" << "" << QStringLiteral("未选择受拉钢筋，未计算") << ""
                                     << QStringLiteral("输入已修改，请重新计算") << -1;
  }
  void computeWithoutAReport() {
    QFETCH(QString, b);
    QFETCH(QString, bars);
    QFETCH(QString, status);
    QFETCH(QString, message);
    QFETCH(QString, mark);
    QFETCH(int, lines);
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Edit8->setText(QStringLiteral("40"));
    form->Button1->click();
    QCOMPARE(Panel1(), QStringLiteral(" ωmax ＝  0.159 mm"));
    QVERIFY(form->VerdictPanel->text().startsWith(QStringLiteral("满足要求")));
    const QStringList before = MemoLines();

    form->Edit2->setText(b);
    SelectBars(0, bars);
    form->Button1->click();
    QCOMPARE(Panel1(), status);
    QCOMPARE(form->VerdictPanel->text(), QString());
    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(form->StaleMark->isVisibleTo(form.get()));
    QCOMPARE(form->StaleMark->text(), mark);
    if (lines < 0) {
      QCOMPARE(MemoLines(), before);
    } else {
      QCOMPARE(MemoLines().size(), lines);
    }

    messages.clear();
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QCOMPARE(messages, QStringList{lines < 0    ? QStringLiteral("输入已在计算后修改，报告仍是上次计算的结果。仍要保存这份报告吗？")
                                   : lines == 0 ? QStringLiteral("还没有计算结果，无法保存。")
                                                : QStringLiteral("计算因错误中止，报告未完成。仍要保存这份不完整的报告吗？")});
    QCOMPARE(saveDialogs, 0);
  }

  // No control of the strip covers another or lies outside the window, at the
  // form's width and wider, in every edition with 验算挠度 ticked (every
  // field of the deflection shown, Mq in 2002): a caption sits just before
  // its control, and a hidden field leaves no gap.
  void stripControlsNeverOverlap_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("the form's width") << 0;
    QTest::newRow("800") << 800;
    QTest::newRow("1366") << 1366;
    QTest::newRow("1920") << 1920;
  }
  void stripControlsNeverOverlap() {
    QFETCH(int, width);
    form->resize(std::max(width, form->minimumWidth()), form->height());
    form->ComboBox1->setCurrentIndex(1);  // 偏心受压
    for (int edition = 0; edition < form->ComboBoxCode->count(); ++edition) {
      const QByteArray row = form->ComboBoxCode->itemText(edition).toUtf8();
      form->ComboBoxCode->setCurrentIndex(edition);
      auto* deflection = form->findChild<QCheckBox*>(QStringLiteral("CheckBoxDeflection"));
      if (deflection->isEnabled()) deflection->setChecked(true);
      // The capacity of a column shows every field of its row: Md, Nd, M1/M2,
      // the compression bars, the safety class and As′.
      auto* capacity = form->findChild<QCheckBox*>(QStringLiteral("CheckBoxCapacity"));
      if (capacity->isEnabled()) capacity->setChecked(true);
      QApplication::processEvents();
      std::vector<QWidget*> shown;
      for (const char* strip :
           {"EditionStripControls", "MemberStripControls", "DeflectionStripControls", "CapacityStripControls"}) {
        auto* controls = form->findChild<QWidget*>(QString::fromLatin1(strip));
        QVERIFY(controls != nullptr);
        for (QWidget* control : controls->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
          if (control->isVisibleTo(form.get()) && qobject_cast<QFrame*>(control) == nullptr) shown.push_back(control);
          if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && control->isVisibleTo(form.get())) {
            shown.push_back(control);
          }
        }
      }
      const auto place = [&](QWidget* control) { return QRect(control->mapTo(form.get(), QPoint(0, 0)), control->size()); };
      const QRect window = form->rect();
      for (QWidget* control : shown) {
        const QByteArray name = row + " " + control->objectName().toUtf8() + " " +
                                (qobject_cast<QLabel*>(control) ? qobject_cast<QLabel*>(control)->text().toUtf8() : "");
        QVERIFY2(window.contains(place(control)), name.constData());
        for (QWidget* other : shown) {
          if (other != control && place(other).intersects(place(control))) {
            QFAIL((name + " covers " + other->objectName().toUtf8()).constData());
          }
        }
        // A caption ends within 12 px of its control's left edge.
        if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && label->buddy() != nullptr) {
          const int gap = place(label->buddy()).left() - place(label).right();
          QVERIFY2(gap >= 0 && gap <= 12, (name + " is " + QByteArray::number(gap) + " px from its control").constData());
        }
      }
      if (deflection->isEnabled()) deflection->setChecked(false);
      if (capacity->isEnabled()) capacity->setChecked(false);
    }
    form->ComboBox1->setCurrentIndex(0);
    // The next window opens in the established edition again.
    crackcheck::OpenSettings()->clear();
  }

  // The report zooms with Ctrl + wheel over it and Ctrl +/− from any field, a
  // point a step within its bounds, Ctrl+0 back to the form's size; the zoom
  // is remembered by the next window.
  void memoZoom() {
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const qreal base = form->Memo1->font().pointSizeF();
    QCOMPARE(base, 8.0);
    form->Edit8->setFocus();
    QTest::keyClick(form->Edit8, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form->Memo1->font().pointSizeF(), base + 1);
    QTest::keyClick(form->Edit8, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(form->Memo1->font().pointSizeF(), base + 2);
    QTest::keyClick(form->Edit8, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form->Memo1->font().pointSizeF(), base + 1);
    // Two notches of the wheel with Ctrl, then one without, which scrolls.
    const QPoint middle = form->Memo1->viewport()->rect().center();
    for (int notch = 0; notch < 3; ++notch) {
      QWheelEvent wheel(middle, form->Memo1->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton,
                        notch < 2 ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(form->Memo1->viewport(), &wheel);
    }
    QCOMPARE(form->Memo1->font().pointSizeF(), base + 3);
    QCOMPARE(form->MemoZoom(), 3);
    // The bounds.
    for (int i = 0; i < 30; ++i) form->ZoomMemo(1);
    QCOMPARE(form->MemoZoom(), crackcheck::layout::kMemoZoomIn);
    for (int i = 0; i < 40; ++i) form->ZoomMemo(-1);
    QCOMPARE(form->MemoZoom(), -crackcheck::layout::kMemoZoomOut);
    QCOMPARE(form->Memo1->font().pointSizeF(), base - crackcheck::layout::kMemoZoomOut);
    QTest::keyClick(form->Edit8, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form->Memo1->font().pointSizeF(), base);
    // Remembered.
    form->ZoomMemo(4);
    form = std::make_unique<TForm1>();
    QCOMPARE(form->MemoZoom(), 4);
    QCOMPARE(form->Memo1->font().pointSizeF(), base + 4);
    crackcheck::OpenSettings()->clear();
  }

  // The status bar gives the result, the report's mark and the verdict each
  // its own room, at the form's width and wider: a message longer than its
  // panel is cut there with "…" and whole in the panel's tool tip, and never
  // drawn under the mark; a long message does not widen the window.
  void statusBarGivesEachItsRoom_data() {
    QTest::addColumn<int>("extraWidth");
    QTest::newRow("the form's width") << 0;
    QTest::newRow("400 px wider") << 400;
  }
  void statusBarGivesEachItsRoom() {
    QFETCH(int, extraWidth);
    form->resize(form->minimumWidth() + extraWidth, form->height());
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    const int width = form->width();
    // A moment of 60 characters: the message names the field and the text.
    form->Edit8->setText(QString(60, QLatin1Char('9')) + QStringLiteral("x"));
    form->Button1->click();
    messages.clear();
    const QString stopped = QStringLiteral("计算中止：弯矩值MK：'") + QString(60, QLatin1Char('9')) +
                            QStringLiteral("x' 不是有效的浮点数");
    const auto* panel = dynamic_cast<crackcheck::ElidedPanel*>(form->StatusPanel[1]);
    QVERIFY(panel != nullptr);
    for (const char* step : {"stopped", "an input changed after"}) {
      if (QByteArray(step) == "an input changed after") QTest::keyClick(form->Edit10, Qt::Key_2);
      QApplication::processEvents();
      QCOMPARE(form->width(), width);
      QCOMPARE(Panel1(), stopped);
      const bool fits = panel->fontMetrics().horizontalAdvance(stopped) <= panel->contentsRect().width();
      if (extraWidth == 0) QVERIFY(!fits);
      QCOMPARE(panel->ShownText().endsWith(QChar(0x2026)), !fits);
      QCOMPARE(panel->TipText(), fits ? QString() : stopped);
      QVERIFY(form->StaleMark->isVisible());
      const QRect bar = form->StatusBar1->rect();
      const QRect result = panel->geometry();
      const QRect mark = form->StaleMark->geometry();
      const QRect verdict = form->VerdictPanel->geometry();
      QVERIFY2(bar.contains(result) && bar.contains(mark) && bar.contains(verdict), step);
      QVERIFY2(result.right() < mark.left() && mark.right() < verdict.left(), step);
      // The mark's whole text fits its room.
      QVERIFY2(form->StaleMark->fontMetrics().horizontalAdvance(form->StaleMark->text()) <=
                   form->StaleMark->contentsRect().width(),
               step);
    }
    // A message that fits shows whole, with no tip.
    form->Edit8->setText(QStringLiteral("90"));
    form->Button1->click();
    QCOMPARE(panel->ShownText(), Panel1());
    QCOMPARE(panel->TipText(), QString());
  }

  // Before the first report there is nothing to mark.
  void noStaleMarkBeforeAReport() {
    form->Edit8->setText(QStringLiteral("100"));
    SelectBars(0, QString());
    form->Button1->click();
    QVERIFY(form->StaleMark->isHidden());
  }

  // Each field carries its own label's text as its accessible name.
  void accessibleNames_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    const std::pair<const char*, const char*> fields[] = {
        {"ComboBox1", "受力方式"},     {"Edit10", "构件编号"},     {"ComboBox2", "混凝土强度等级"},
        {"ComboBox3", "钢筋型号"},     {"Edit1", "受拉纵筋合力点距近边距离"}, {"Edit14", "受压纵筋合力点距近边距离"},
        {"ComboBox9", "应力不均匀系数ψ"}, {"ComboBox4", "截面类型"},   {"Edit2", "截面宽度b"},
        {"Edit3", "截面高度h"},        {"Edit4", "上翼缘宽度bf'"},  {"Edit5", "上翼缘高度hf'"},
        {"Edit6", "下翼缘宽度bf"},     {"Edit7", "下翼缘高度hf"},   {"Edit12", "保护层厚度"},
        {"ComboBox6", "第一种钢筋"},   {"ComboBox7", "第二种钢筋"}, {"ComboBox8", "第三种钢筋"},
        {"ComboBox5", "钢筋类型"},     {"Edit8", "弯矩值MK"},       {"Edit11", "轴力值NK"},
        {"Edit9", "纵筋面积"},         {"Edit13", "计算长度"},
    };
    for (const auto& [field, name] : fields) QTest::newRow(field) << field << QString::fromUtf8(name);
  }
  void accessibleNames() {
    QFETCH(QString, field);
    QFETCH(QString, name);
    auto* widget = form->findChild<QWidget*>(field);
    QVERIFY(widget);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
      // On Linux a list's name is its current item, as AT-SPI expects, and its
      // label is the Label relation; an empty list takes the label as name.
      const auto labels = accessible->relations(QAccessible::Label);
      QVERIFY(!labels.isEmpty());
      QCOMPARE(labels.first().first->text(QAccessible::Name), name);
      QCOMPARE(accessible->text(QAccessible::Name), list->currentText().isEmpty() ? name : list->currentText());
    } else {
      QCOMPARE(accessible->text(QAccessible::Name), name);
    }
  }

  // Tab walks the form column by column (受力方式 heads the right column),
  // then the buttons and the memo, then the strip, and comes round again; the
  // read-only 纵筋面积 is no stop. Shift+Tab walks back the same way.
  void tabOrder() {
    const QStringList form_ = {"Edit10", "ComboBox2", "ComboBox3", "Edit1",     "Edit14",    "ComboBox9", "ComboBox4",
                               "Edit2",  "Edit3",     "Edit4",     "Edit5",     "Edit6",     "Edit7",     "ComboBox1",
                               "Edit12", "ComboBox6", "ComboBox7", "ComboBox8", "ComboBox5", "Edit8",     "Edit11",
                               "Edit13", "ButtonActions", "Button1", "Button2", "Memo1"};
    // Every flange field takes part, as in a T section.
    form->ComboBox4->setCurrentIndex(3);
    form->Session().SectionChanged();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->Edit10->setFocus(Qt::TabFocusReason);
    QStringList visited = {QApplication::focusWidget()->objectName()};
    QWidget* strip = form->findChild<QWidget*>(QStringLiteral("EditionStrip"));
    // The member row's 截面位置 is an input of every edition.
    QWidget* memberStrip = form->findChild<QWidget*>(QStringLiteral("MemberStrip"));
    QVERIFY(memberStrip);
    for (int i = 0; i < 60; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* now = QApplication::focusWidget();
      QVERIFY(now);
      if (now == form->Edit10) break;
      visited << now->objectName();
      // Past the form only the strip's controls, each in view.
      if (visited.size() > form_.size()) {
        QVERIFY2(strip->isAncestorOf(now) || memberStrip->isAncestorOf(now), qPrintable(now->objectName()));
        QVERIFY2(now->isVisible(), qPrintable(now->objectName()));
      }
    }
    QCOMPARE(visited.mid(0, form_.size()), form_);
    const QStringList stripShown = visited.mid(form_.size());
    const QStringList stripOrder = {"ComboBoxCode", "ComboBoxEnvironment", "EditWLim", "ButtonSuggest"};
    QStringList stripKnown;
    for (const QString& name : stripShown) {
      if (stripOrder.contains(name)) stripKnown << name;
    }
    QCOMPARE(stripKnown, stripOrder);
    QVERIFY(!visited.contains(QStringLiteral("Edit9")));
    QCOMPARE(form->Edit9->focusPolicy(), Qt::ClickFocus);

    QStringList back;
    for (int i = 0; i < visited.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      back.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(back, visited);
  }

  // On a screen too small for the window (1280 × 1024 at scale 2 leaves about
  // 640 × 480) the content scrolls inside a window that fits, every control
  // keeps its place in the content, and the status bar stays in view.
  void smallScreen() {
    QVERIFY(!crackcheck::FitToScreen(form.get(), QRect(0, 0, 1280, 1024)));
    QCOMPARE(form->size(), QSize(571, 545 + ClientTop()));
    QVERIFY(!qobject_cast<QScrollArea*>(form->centralWidget()));

    const QRect available(0, 30, 640, 480);
    QVERIFY(crackcheck::FitToScreen(form.get(), available));
    auto* scroll = qobject_cast<QScrollArea*>(form->centralWidget());
    QVERIFY(scroll);
    QVERIFY(form->width() <= available.width() - crackcheck::kFrameAllowanceWidth);
    QVERIFY(form->height() <= available.height() - crackcheck::kFrameAllowanceHeight);
    QCOMPARE(form->pos(), available.topLeft());
    QApplication::processEvents();
    QVERIFY(form->rect().contains(form->StatusBar1->geometry()));
    QCOMPARE(form->StatusBar1->width(), form->width());
    QCOMPARE(form->Panel1->mapTo(scroll->widget(), QPoint(0, 0)), QPoint(0, 0));
    QCOMPARE(form->Memo1->geometry(), QRect(8, 400, 553, 121));
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    // Each control can be scrolled into full view: scrolled to its top, or as
    // far as the bar goes.
    QScrollBar* bar = scroll->verticalScrollBar();
    for (QWidget* control : {static_cast<QWidget*>(form->ComboBox1), static_cast<QWidget*>(form->Button1),
                             static_cast<QWidget*>(form->Memo1)}) {
      bar->setValue(std::min(bar->maximum(), control->mapTo(scroll->widget(), QPoint(0, 0)).y()));
      const QRect shown(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
      QVERIFY2(scroll->viewport()->rect().contains(shown), qPrintable(control->objectName()));
    }
    // The window works as before.
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    QCOMPARE(form->Edit9->text(), QStringLiteral("942"));
  }

  // A laptop at 125 %: 1366 × 768 gives 1093 × 614 device-independent pixels,
  // 584 above the task bar. The form does not fit the height; the window
  // takes the width, with the report beside the form as high as the window,
  // at least 12 of its lines in view with the form scrolled to its top.
  void reportBesideOnAShortWideScreen() {
    const QRect available(0, 0, 1093, 584);
    QVERIFY(crackcheck::FitToScreen(form.get(), available));
    QApplication::processEvents();
    QVERIFY(form->width() <= available.width() - crackcheck::kFrameAllowanceWidth);
    QVERIFY(form->height() <= available.height() - crackcheck::kFrameAllowanceHeight);
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    QApplication::processEvents();
    auto* scroll = qobject_cast<QScrollArea*>(form->centralWidget());
    QVERIFY(scroll);
    QCOMPARE(form->Memo1->x(), 569);
    QVERIFY(form->Memo1->width() >= 300);
    const QRect memo(form->Memo1->viewport()->mapTo(scroll->viewport(), QPoint(0, 0)), form->Memo1->viewport()->size());
    const int shown = memo.intersected(scroll->viewport()->rect()).height();
    const int lines = shown / QFontMetrics(form->Memo1->font()).lineSpacing();
    QVERIFY2(lines >= 12, qPrintable(QString::number(lines)));
    // Every control of the form column lies left of the report.
    for (QWidget* control : {static_cast<QWidget*>(form->Button1), static_cast<QWidget*>(form->Button2),
                             static_cast<QWidget*>(form->Panel2), static_cast<QWidget*>(form->GroupBox3)}) {
      QVERIFY2(control->geometry().right() < form->Memo1->x(), qPrintable(control->objectName()));
      QVERIFY2(!control->geometry().intersects(form->Memo1->geometry()), qPrintable(control->objectName()));
    }
  }

  // At scale 2 on an 800 × 600 screen (400 × 300 left) the strip is wider than
  // the room: it scrolls with the form instead of hiding its last controls
  // behind an overflow button; each is shown, reached by Tab and scrolled into
  // view; the status bar with the verdict stays in view.
  void narrowScreen() {
    const QRect available(0, 0, 400, 300);
    QVERIFY(crackcheck::FitToScreen(form.get(), available));
    QApplication::processEvents();
    auto* scroll = qobject_cast<QScrollArea*>(form->centralWidget());
    QVERIFY(scroll);
    QVERIFY(form->width() <= available.width() - crackcheck::kFrameAllowanceWidth);
    QVERIFY(form->height() <= available.height() - crackcheck::kFrameAllowanceHeight);
    QWidget* strip = form->findChild<QWidget*>(QStringLiteral("EditionStrip"));
    QVERIFY(strip && scroll->widget()->isAncestorOf(strip));
    QVERIFY(form->rect().contains(form->StatusBar1->geometry()));
    QVERIFY(form->VerdictPanel->isVisible());
    const QList<QWidget*> stripControls = {form->ComboBoxCode, form->ComboBoxEnvironment, form->EditWLim,
                                           form->ButtonSuggest};
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->Memo1->setFocus(Qt::TabFocusReason);
    for (QWidget* control : stripControls) {
      QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
      for (int i = 0; i < 10 && QApplication::focusWidget() != control; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      QCOMPARE(QApplication::focusWidget(), control);
      QApplication::processEvents();
      const QRect shown(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
      QVERIFY2(scroll->viewport()->rect().contains(shown), qPrintable(control->objectName()));
    }
    // The window works as before.
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    QCOMPARE(form->Edit9->text(), QStringLiteral("942"));
    QVERIFY(!form->VerdictPanel->text().isEmpty());
  }

  // A larger window gives its room to the memo and the sketch: the memo the
  // width and three quarters of the height, the sketch's box the width and a
  // quarter, drawn to scale in its middle; the buttons move with the box; the
  // status bar stays at the bottom. Back at the form's size, the form's places.
  void resizedWindow() {
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    const QSize start = form->size();
    form->resize(start + QSize(200, 400));
    QApplication::processEvents();
    const struct {
      QWidget* control;
      QRect place;
    } grown[] = {
        {form->Memo1, QRect(8, 400 + 100, 553 + 200, 121 + 300)},
        {form->Panel2, QRect(256, 184, 305 + 200, 177 + 100)},
        {form->Image1, QRect(64, 1, 184 + 200, 175 + 100)},
        {form->Button1, QRect(400 + 200, 368 + 100, 75, 25)},
        {form->Button2, QRect(480 + 200, 368 + 100, 75, 25)},
        {form->Panel1, QRect(0, 0, 569 + 200, 525 + 400)},
        {form->Edit14, QRect(160, 112, 73, 22)},
    };
    for (const auto& g : grown) QCOMPARE(g.control->geometry(), g.place);
    QCOMPARE(form->StatusBar1->geometry().bottom(), form->height() - 1);
    QVERIFY(form->VerdictPanel->isVisible());
    // The memo shows the whole report of this member.
    const QFontMetrics metrics(form->Memo1->font());
    QVERIFY2(form->Memo1->viewport()->height() >= MemoLines().size() * metrics.lineSpacing(),
             qPrintable(QString::number(MemoLines().size())));
    // The sketch: the surface keeps the form's size (the core's input); the
    // box shows the outline scaled by min(384/184, 275/175), centred.
    QCOMPARE(form->Image1Picture().size(), QSize(184, 175));
    const QImage shown = form->Image1->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(384, 275));
    const double scale = std::min(384.0 / 184, 275.0 / 175);
    const int dx = (384 - int(184 * scale + 0.5)) / 2;
    const int dy = (275 - int(175 * scale + 0.5)) / 2;
    for (QPoint p : OutlineCorners(0)) {
      const QPoint at(dx + int(p.x() * scale + 0.5), dy + int(p.y() * scale + 0.5));
      QVERIFY2(shown.pixelColor(at).value() < 128, qPrintable(QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y())));
    }
    const QPoint inside(dx + int(85 * scale), dy + int(85 * scale));
    QCOMPARE(shown.pixelColor(inside), QColor(Qt::white));

    form->resize(start);
    QApplication::processEvents();
    QCOMPARE(form->Memo1->geometry(), QRect(8, 400, 553, 121));
    QCOMPARE(form->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             form->Image1Picture().convertToFormat(QImage::Format_RGB32));
  }

  // The window opens where and as large as it was closed, maximised when it
  // was, and inside the screen when the screen has shrunk.
  void rememberedPlacement() {
    crackcheck::OpenSettings()->clear();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    form->resize(form->size() + QSize(50, 40));
    QApplication::processEvents();
    const QSize larger = form->size();
    QVERIFY(form->close());
    form = std::make_unique<TForm1>();
    form->ShowAsRemembered();
    QApplication::processEvents();
    QCOMPARE(form->size(), larger);
    QVERIFY(!form->isMaximized());

    form->showMaximized();
    QApplication::processEvents();
    QVERIFY(form->close());
    form = std::make_unique<TForm1>();
    form->ShowAsRemembered();
    QTRY_VERIFY(form->isMaximized());
    QVERIFY(room.contains(form->geometry()));
    QVERIFY(form->Memo1->height() > 121);

    // A place off the screen comes back inside it.
    auto settings = crackcheck::OpenSettings();
    settings->setValue(QStringLiteral("windowMaximized"), 0);
    settings->setValue(QStringLiteral("windowX"), room.right() + 500);
    settings->setValue(QStringLiteral("windowY"), room.bottom() + 500);
    settings.reset();
    form = std::make_unique<TForm1>();
    form->ShowAsRemembered();
    QApplication::processEvents();
    QVERIFY(room.intersects(QRect(form->pos(), form->size())));
    crackcheck::OpenSettings()->clear();
  }

  // A click on the sketch redraws it from the current dimension fields and
  // touches nothing else.
  // The edition strip: the steel list and the load labels follow the edition,
  // the verdict shows beside the result, and the choice is remembered.
  void editionsAndVerdict() {
    QCOMPARE(form->ComboBoxCode->currentIndex(), 0);
    QCOMPARE(form->Label12->text(), QStringLiteral("弯矩值MK"));
    Pick(form->ComboBox3, 2);  // HRB400
    form->ComboBoxCode->setCurrentIndex(2);
    QCOMPARE(form->ComboBox3->count(), 7);
    QCOMPARE(form->ComboBox3->itemText(0), QStringLiteral("HPB300"));
    QCOMPARE(form->ComboBox3->currentText(), QStringLiteral("HRB400"));  // a grade both have stays
    QCOMPARE(form->Label12->text(), QStringLiteral("弯矩值Mq"));
    QCOMPARE(form->Label15->text(), QStringLiteral("轴力值Nq"));
    form->ComboBox3->setCurrentIndex(4);  // HRB500, 2010 only
    form->ComboBoxCode->setCurrentIndex(0);
    QCOMPARE(form->ComboBox3->count(), 4);
    QVERIFY(form->ComboBox3->currentIndex() >= 0);

    form->ComboBoxCode->setCurrentIndex(2);
    SelectBars(0, QStringLiteral("3Φ20"));
    form->Button1->click();
    // The sheet ends with the verdict and its scope; the bars are ribbed, as
    // the grade says, and the list shows so, greyed.
    QCOMPARE(MemoLines().at(MemoLines().size() - 2),
             QStringLiteral("ωmax ＝ 0.316 mm ＞ ωlim ＝ 0.30 mm，不满足要求（混凝土规范式 7.1.1－3）"));
    QCOMPARE(MemoLines().last(), QStringLiteral("本计算书适用于钢筋混凝土构件，不适用于预应力混凝土构件"));
    QCOMPARE(form->ComboBox5->currentIndex(), 1);
    QVERIFY(!form->ComboBox5->isEnabled());
    QCOMPARE(form->Label16->text(), QStringLiteral("保护层cs"));
    QVERIFY(form->Edit12->toolTip().contains(QStringLiteral("最外层纵向受拉钢筋外边缘")));
    QVERIFY(form->ComboBoxMemberType->isEnabled());
    QVERIFY(form->CheckBoxMesh->isEnabled());
    QCOMPARE(form->VerdictPanel->text(), QStringLiteral("不满足要求 ωlim＝0.30 mm"));
    QCOMPARE(form->VerdictPanel->palette().color(QPalette::WindowText), QColor(0xC6, 0x28, 0x28));
    // A typed limit replaces the class's; the report is out of date until computed.
    QTest::keyClicks(form->EditWLim, QStringLiteral("0.4"));
    QVERIFY(form->StaleMark->isVisibleTo(form.get()));
    form->Button1->click();
    QCOMPARE(form->VerdictPanel->text(), QStringLiteral("满足要求 ωlim＝0.40 mm"));
    QVERIFY(!form->StaleMark->isVisibleTo(form.get()));
    // The effective length is an input of the clause editions' eccentric
    // compression alone: of this bending member's report it is not.
    form->Edit13->setText(QStringLiteral("6000"));
    QVERIFY(!form->StaleMark->isVisibleTo(form.get()));
    Pick(form->ComboBox1, 1);
    QVERIFY(form->StaleMark->isVisibleTo(form.get()));
    form->Button1->click();
    QVERIFY(messages.isEmpty());
    QVERIFY(!form->StaleMark->isVisibleTo(form.get()));
    form->Edit13->setText(QStringLiteral("3000"));
    QVERIFY(form->StaleMark->isVisibleTo(form.get()));

    form->ComboBoxEnvironment->setCurrentIndex(2);
    form.reset();
    form = std::make_unique<TForm1>();
    QCOMPARE(form->ComboBoxCode->currentIndex(), 2);
    QCOMPARE(form->ComboBoxEnvironment->currentIndex(), 2);
    QCOMPARE(form->EditWLim->placeholderText(), QStringLiteral("0.20"));
    crackcheck::OpenSettings()->clear();
  }

  // The real list: it opens with the focus on its first row, so Down, Down,
  // Return takes row 3; with nothing passing 采用 is disabled and neither
  // Return nor a double click takes a row.
  void suggestionDialogKeys() {
    crackcheck::FormState member;
    member.Edit2 = "250", member.Edit3 = "500", member.Edit8 = "150";
    // Searched with the boxes last used: one layer and ρmin off.
    crackcheck::SuggestFilters used;
    used.oneLayer = false;
    used.minimumSteel = false;
    const crackcheck::SuggestResult passing = crackcheck::SuggestBars(member, used, 10);
    QVERIFY(passing.passing.size() >= 3);
    const std::string rules = crackcheck::texts::kSuggestionStripHelp;
    const auto search = [](const crackcheck::SuggestFilters&) { return crackcheck::SuggestResult{}; };
    // What the open list shows, read inside it; the list is always closed.
    QWidget* focus = nullptr;
    QWidget* tableSeen = nullptr;
    int currentRow = -1;
    QString basis, help;
    QList<bool> boxes;
    bool takeEnabled = true, openAfterKeys = false;
    const auto inspect = [&](bool keys) {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("SuggestionTable"));
      tableSeen = table;
      focus = dialog->focusWidget();
      currentRow = table ? table->currentRow() : -1;
      if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("SuggestionBasis"))) basis = label->text();
      if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("SuggestionHelp"))) help = label->text();
      boxes.clear();
      for (const char* text : {crackcheck::texts::kDetailingFilter, crackcheck::texts::kMinimumSteelFilter,
                               crackcheck::texts::kOneLayerFilter, crackcheck::texts::kTwoDiametersFilter}) {
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
          if (box->text() == QString::fromUtf8(text)) boxes << box->isChecked();
        }
      }
      for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("采用")) takeEnabled = button->isEnabled();
      }
      if (table && keys) {
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Return);
        return;
      }
      if (table) {
        QTest::keyClick(table, Qt::Key_Return);
        emit table->cellDoubleClicked(0, 0);
      }
      openAfterKeys = dialog->isVisible();
      dialog->reject();
    };
    QTimer::singleShot(0, [&] { inspect(true); });
    const auto taken = crackcheck::SuggestionDialog(nullptr, passing, rules, search);
    QVERIFY(tableSeen != nullptr);
    // The boxes as the list was searched, the rules given.
    QCOMPARE(boxes, QList<bool>({true, false, false, true}));
    QCOMPARE(help, QString::fromStdString(rules));
    QCOMPARE(focus, tableSeen);
    QCOMPARE(currentRow, 0);
    QVERIFY(takeEnabled);
    QCOMPARE(basis, QStringLiteral("仅按裂缝宽度与构造要求筛选；承载力另行验算"));
    QVERIFY(taken.has_value());
    QCOMPARE(QString::fromStdString(taken->Text()), QString::fromStdString(passing.passing[2].bars.Text()));

    member.EditWLim = "0.01";
    const crackcheck::SuggestResult none = crackcheck::SuggestBars(member, {}, 10);
    QVERIFY(none.passing.empty() && !none.closest.empty());
    tableSeen = nullptr;
    QTimer::singleShot(0, [&] { inspect(false); });
    QVERIFY(!crackcheck::SuggestionDialog(nullptr, none, crackcheck::texts::kSuggestionHelp, search).has_value());
    QVERIFY(tableSeen != nullptr);
    QVERIFY(!takeEnabled);
    QVERIFY(openAfterKeys);  // Return and a double click left it open
  }

  // 配筋建议: a member that exceeds the limit gets the lightest passing bars,
  // which the window sets in the bar lists and computes.
  void suggestion() {
    form->ComboBoxCode->setCurrentIndex(2);
    form->Edit2->setText(QStringLiteral("250"));
    form->Edit3->setText(QStringLiteral("500"));
    form->Edit8->setText(QStringLiteral("150"));
    crackcheck::SuggestResult shown, unfiltered;
    TForm1::ChooseSuggestion = [&](QWidget*, const crackcheck::SuggestResult& result, const std::string&,
                                   const auto& search) {
      shown = result;
      unfiltered = search(crackcheck::SuggestFilters::None());
      return std::optional<crackcheck::BarArrangement>(result.passing.at(1).bars);
    };
    form->ButtonSuggest->click();
    QVERIFY(messages.isEmpty());
    QVERIFY(shown.passing.size() >= 2);
    // Without the filters every arrangement is checked, and none is heavier.
    QCOMPARE(unfiltered.checked, unfiltered.candidates);
    QVERIFY(shown.checked < unfiltered.checked);
    QVERIFY(unfiltered.passing.front().As <= shown.passing.front().As);
    const auto items = shown.passing[1].bars.Items();
    QCOMPARE(form->ComboBox6->currentText(), QString::fromStdString(items[0]));
    QCOMPARE(form->ComboBox7->currentText(), QString::fromStdString(items[1]));
    QCOMPARE(form->ComboBox8->currentText(), QString::fromStdString(items[2]));
    // 采用 puts the as the row was computed with in the as field.
    QCOMPARE(form->Edit1->text(), QString::number(shown.passing[1].as));
    QVERIFY(MemoLines().at(MemoLines().size() - 2).contains(QStringLiteral("，满足要求")));
    QCOMPARE(Panel1(), QStringLiteral(" ωmax ＝  %1 mm").arg(shown.passing[1].wMax, 0, 'f', 3));

    // A field that is not a number stops before the search, with the usual box.
    form->Edit3->setText(QStringLiteral("5oo"));
    shown = {};
    form->ButtonSuggest->click();
    QCOMPARE(messages, QStringList{QStringLiteral("截面高度h：'5oo' 不是有效的整数")});
    QCOMPARE(shown.candidates, 0);
    crackcheck::OpenSettings()->clear();
  }

  void imageClick() {
    form->Edit2->setText(QStringLiteral("400"));
    QTest::mouseClick(form->Image1, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // 400 × 400: 85 ± 64.
    ExpectPixels(form->Image1Picture(), {{21, 21}, {149, 149}}, {{85, 85}, {53, 53}, {17, 85}});
    QCOMPARE(form->Edit9->text(), QString());
    QVERIFY(MemoLines().isEmpty());
    QCOMPARE(Panel1(), QString());
    QVERIFY(messages.isEmpty());
  }

  // The member of the command line with its inputs applied in order.
  static crackcheck::FormState CommandLine(const std::vector<std::pair<std::string, std::string>>& inputs) {
    crackcheck::FormState state;
    std::vector<int> names;
    std::vector<std::string> values;
    for (const auto& [name, value] : inputs) {
      names.push_back(crackcheck::FindInput(name));
      values.push_back(value);
    }
    crackcheck::ApplyInputs(state, names, values);
    return state;
  }
  void ExamMember() {
    form->ComboBoxCode->setCurrentIndex(3);  // GB/T 50010-2010（2024年版）
    form->Edit2->setText(QStringLiteral("250"));
    form->Edit3->setText(QStringLiteral("650"));
    form->ComboBox2->setCurrentText(QStringLiteral("C30"));
    form->ComboBox3->setCurrentText(QStringLiteral("HRB400"));
    form->ComboBox6->setCurrentText(QStringLiteral("3Φ20"));
  }

  // 荷载组合… beside the moment field: the member through the dialog gives
  // the command line's report of --mgk/--mqk/--use; the moment field shows
  // Mq greyed with the combination as its tool tip until the dialog is
  // cleared, which gives back the moment typed before.
  void actionsButton() {
    QCOMPARE(form->ButtonActions->text(), QStringLiteral("荷载组合…"));
    QVERIFY(form->GroupBox3->isAncestorOf(form->ButtonActions));
    const auto ask = TForm1::AskActions;
    const auto restore = qScopeGuard([&] {
      TForm1::AskActions = ask;
      form->ComboBoxCode->setCurrentIndex(0);
    });
    ExamMember();
    form->Edit8->setText(QStringLiteral("77"));
    std::function<void(crackcheck::FormState&)> answer = [](crackcheck::FormState& d) {
      d.EditMGk = "96.41";
      d.EditMQk = "50.59";
    };
    TForm1::AskActions = [&](QWidget*, const crackcheck::FormState& dialog) {
      if (!answer) return std::optional<crackcheck::FormState>();
      crackcheck::FormState edited = dialog;
      answer(edited);
      return std::optional<crackcheck::FormState>(edited);
    };
    QTest::mouseClick(form->ButtonActions, Qt::LeftButton);
    QCOMPARE(form->Edit8->text(), QStringLiteral("116.65"));
    QVERIFY(!form->Edit8->isEnabled());
    QVERIFY2(form->Edit8->toolTip().contains(
                 QStringLiteral("Mq ＝ MGk + ψq MQk ＝ 96.41 + 0.4×50.59 ＝ 116.65 kN·m（住宅，ψq ＝ 0.4，表 4.2.2）")),
             qPrintable(form->Edit8->toolTip()));
    form->Button1->click();
    const Recorder cli = CoreRun(CommandLine({{"code", "2024"}, {"b", "250"}, {"h", "650"}, {"concrete", "C30"},
                                              {"steel", "HRB400"}, {"bars1", "3Φ20"}, {"mgk", "96.41"},
                                              {"mqk", "50.59"}, {"use", "residential"}}));
    QCOMPARE(MemoLines(), ToQStringList(cli.lines));
    // Cleared: the field is the user's again.
    answer = [](crackcheck::FormState& d) { d = crackcheck::ActionsDialogOpened(crackcheck::ActionsCleared()); };
    form->ButtonActions->click();
    QCOMPARE(form->Edit8->text(), QStringLiteral("77"));
    QVERIFY(form->Edit8->isEnabled());
    QCOMPARE(form->Edit8->toolTip(), QString());
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
  }

  // The dialog itself: its rows and units, ψ open for a custom use only,
  // 清除 empties it, 确定 gives what it holds.
  void actionsDialog() {
    crackcheck::FormState opened = crackcheck::ActionsDialogOpened(crackcheck::FormState{});
    opened.EditMGk = "96.41";
    opened.ComboBoxCode = 2;
    opened.ComboBoxKind = 1;  // a slab: per metre
    bool inspected = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      QCOMPARE(dialog->windowTitle(), QStringLiteral("荷载组合（GB 55001-2021）"));
      QStringList labels;
      for (QLabel* label : dialog->findChildren<QLabel*>()) labels << label->text();
      for (const char* text : {"永久荷载效应", "第一可变荷载", "第二可变荷载", "设计工作年限", "MGk", "kN·m/m", "kN/m"}) {
        QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
      }
      auto* mgk = dialog->findChild<QLineEdit*>(QStringLiteral("EditMGk"));
      auto* psiC = dialog->findChild<QLineEdit*>(QStringLiteral("EditPsiC"));
      auto* use = dialog->findChild<QComboBox*>(QStringLiteral("ComboBoxUse"));
      QCOMPARE(mgk->text(), QStringLiteral("96.41"));
      QCOMPARE(use->currentText(), QStringLiteral("住宅、宿舍、旅馆、病房、托幼"));
      QVERIFY(!psiC->isEnabled());
      use->setCurrentIndex(use->count() - 1);
      QVERIFY(psiC->isEnabled());
      dialog->findChild<QPushButton*>(QStringLiteral("ButtonClear"))->click();
      QCOMPARE(mgk->text(), QString());
      QCOMPARE(use->currentIndex(), 0);
      mgk->setText(QStringLiteral("80"));
      dialog->findChild<QLineEdit*>(QStringLiteral("EditMQk"))->setText(QStringLiteral("20"));
      dialog->findChild<QComboBox*>(QStringLiteral("ComboBoxWorkingLife"))->setCurrentIndex(2);
      inspected = true;
      dialog->findChild<QPushButton*>(QStringLiteral("ButtonOk"))->click();
    });
    const std::optional<crackcheck::FormState> edited = crackcheck::ActionsDialog(form.get(), opened);
    QVERIFY(inspected);
    QVERIFY(edited.has_value());
    QCOMPARE(edited->EditMGk, std::string("80"));
    QCOMPARE(edited->EditMQk, std::string("20"));
    QCOMPARE(edited->ComboBoxWorkingLife, 2);
    QCOMPARE(edited->ComboBoxUse, 0);
  }

  // 承载力验算 in the strip: greyed in the established report; ticked in a
  // clause edition it shows Md and the safety class, and part (4) comes in
  // the memo as the command line writes it. Units stand beside the fields;
  // fields the load case does not read are greyed.
  void capacityRowUnitsAndGreying() {
    const auto restore = qScopeGuard([&] { form->ComboBoxCode->setCurrentIndex(0); });
    auto* md = form->findChild<QLineEdit*>(QStringLiteral("EditMd"));
    QVERIFY(!form->CheckBoxCapacity->isEnabled());
    QVERIFY(form->Edit11->isEnabled());
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("UnitEdit8"))->text(), QStringLiteral("kN·m"));
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("UnitEdit2"))->text(), QStringLiteral("mm"));
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("UnitEditWLim"))->text(), QStringLiteral("mm"));
    form->ComboBoxCode->setCurrentIndex(3);
    QVERIFY(form->CheckBoxCapacity->isEnabled());
    QVERIFY(!form->Edit11->isEnabled());
    QVERIFY(md->isHidden());
    form->CheckBoxCapacity->click();
    QVERIFY(!md->isHidden());
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("UnitEditMd"))->text(), QStringLiteral("kN·m"));
    QVERIFY(!form->findChild<QLineEdit*>(QStringLiteral("EditAsCompArea"))->isHidden());
    form->Edit2->setText(QStringLiteral("250"));
    form->Edit3->setText(QStringLiteral("500"));
    form->ComboBox2->setCurrentText(QStringLiteral("C30"));
    form->ComboBox3->setCurrentText(QStringLiteral("HRB400"));
    form->ComboBox6->setCurrentText(QStringLiteral("4Φ20"));
    QTest::keyClicks(md, QStringLiteral("180"));
    form->Button1->click();
    const Recorder cli = CoreRun(CommandLine({{"code", "2024"}, {"b", "250"}, {"h", "500"}, {"concrete", "C30"},
                                              {"steel", "HRB400"}, {"bars1", "4Φ20"}, {"capacity", "1"},
                                              {"md", "180"}}));
    QCOMPARE(MemoLines(), ToQStringList(cli.lines));
    QVERIFY(MemoLines().join('\n').contains(QStringLiteral("正截面")));
    form->ComboBoxKind->setCurrentIndex(1);
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("UnitEdit8"))->text(), QStringLiteral("kN·m/m"));
    form->ComboBoxKind->setCurrentIndex(0);
    form->CheckBoxCapacity->click();
    QVERIFY(messages.isEmpty());
  }
};

QTEST_MAIN(WindowTest)
#include "app_test.moc"
