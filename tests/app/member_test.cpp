// SPDX-License-Identifier: MIT
// Member files in the window: states that come back from their file unchanged,
// the bytes of one, the engineer's round trip (fill, save, quit, open, compute:
// the same report), the title's name and mark, the question before unsaved
// inputs are closed or replaced, refused files that change nothing, files
// dropped on the window, the recent list and the keys.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScopeGuard>
#include <QtTest>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "app/book_print.h"
#include "app/application.h"
#include "file_helpers.h"
#include "app/member_menu.h"
#include "design/form_items.h"
#include "design/inputs.h"
#include "design/member_file.h"

using crackcheck::MemberFiles;
Q_DECLARE_METATYPE(crackcheck::FormState)

namespace {

// Every input of a state and every edit text, for comparing two windows.
QStringList Inputs(const crackcheck::FormState& state) {
  QStringList list;
  for (const std::string& value : crackcheck::InputValues(state)) list << QString::fromStdString(value);
  return list;
}

crackcheck::FormState With(const std::function<void(crackcheck::FormState&)>& change) {
  crackcheck::FormState state;
  change(state);
  return state;
}

}  // namespace

class MemberWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  std::unique_ptr<QTemporaryDir> dir;
  QStringList errors;
  QStringList unsavedAsked;             // the questions asked
  MemberFiles::Unsaved answer = MemberFiles::Unsaved::Cancel;
  QString savePath;                     // what the save dialog answers
  QStringList proposed;                 // what it was asked to propose
  QString openPath;                     // what the open dialog answers
  QStringList exported;                 // the messages after 导出计算书
  crackcheck::WindowPort::AfterExport afterExport = crackcheck::WindowPort::AfterExport::Close;

  MemberFiles* Files() const { return MemberFiles::Of(form.get()); }
  QString InDir(const QString& name) const { return dir->filePath(name); }
  QStringList MemoLines() const { return form->Memo1->toPlainText().split(QLatin1Char('\n')); }
  void NewWindow() {
    form = std::make_unique<TForm1>();
    form->show();
  }
  // Fields that are not inputs: the steel area and the report.
  QStringList Outputs() const { return {form->Edit9->text(), form->Memo1->toPlainText(), form->StatusPanel[1]->text()}; }

 private slots:
  void initTestCase() {
    // The recent list goes to a test folder, not the user's, and starts empty.
    QStandardPaths::setTestModeEnabled(true);
    crackcheck::OpenSettings()->clear();
  }

  void init() {
    errors.clear();
    unsavedAsked.clear();
    proposed.clear();
    answer = MemberFiles::Unsaved::Cancel;
    savePath.clear();
    openPath.clear();
    TForm1::ShowError = [this](QWidget*, const QString& message) { errors << message; };
    TForm1::ShowInformation = [this](QWidget*, const QString& message) { errors << message; };
    TForm1::AskQuestion = [](QWidget*, const QString&) { return true; };
    exported.clear();
    afterExport = crackcheck::WindowPort::AfterExport::Close;
    TForm1::AskAfterExport = [this](QWidget*, const QString& message) {
      exported << message;
      return afterExport;
    };
    MemberFiles::AskUnsaved = [this](QWidget*, const QString& name) {
      unsavedAsked << name;
      return answer;
    };
    MemberFiles::AskSavePath = [this](QWidget*, const QString& path) {
      proposed << path;
      return savePath;
    };
    MemberFiles::AskOpenPath = [this](QWidget*, const QString&) { return openPath; };
    crackcheck::OpenSettings()->clear();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    NewWindow();
  }
  void cleanup() {
    form.reset();
    dir.reset();
  }

  // Window state → file → a fresh window: the same inputs, whatever they are.
  void roundTrip_data() {
    QTest::addColumn<crackcheck::FormState>("state");
    using crackcheck::FormState;
    for (int item = 0; item < 4; ++item) {
      QTest::addRow("load case %d", item) << With([item](FormState& s) { s.ComboBox1 = item; });
      QTest::addRow("section %d", item) << With([item](FormState& s) {
        s.ComboBox4 = item;
        s.Edit4 = "800";
        s.Edit7 = "120";
      });
    }
    QTest::newRow("lists off their defaults") << With([](FormState& s) {
      s.ComboBox2 = 13;
      s.ComboBox3 = 3;
      s.ComboBox5 = 1;
      s.ComboBox9 = 1;
      crackcheck::SelectBarItem(s, 0, 84);
      crackcheck::SelectBarItem(s, 1, 1);
      crackcheck::SelectBarItem(s, 2, 40);
    });
    QTest::newRow("texts as typed") << With([](FormState& s) {
      s.Edit2 = "20a";
      s.Edit3 = " 500";
      s.Edit10 = "KL-7(甲) \"東\"";
      s.Edit13 = "";
    });
    for (int code = 0; code < 3; ++code) {
      QTest::addRow("edition %d", code) << With([code](FormState& s) {
        s.ComboBoxCode = code;
        s.ComboBox3 = code == 2 ? 6 : 3;  // HRBF500, a 2010 grade; RRB400 in 2002
        s.ComboBox5 = code == 0 ? 0 : 1;  // the clause editions show the grade's surface: ribbed
        s.ComboBoxEnvironment = 2 + code;
        s.EditWLim = code == 1 ? "0.25" : "";
      });
    }
  }
  void roundTrip() {
    QFETCH(crackcheck::FormState, state);
    form->SetState(state);
    QCOMPARE(Inputs(form->CurrentState()), Inputs(state));
    savePath = InDir(QStringLiteral("m.crack.json"));
    QVERIFY(Files()->SaveAs());

    NewWindow();
    errors.clear();
    QVERIFY(Files()->Open(savePath));
    // The sketch is redrawn as on a pick of the section type, which says so
    // when a dimension is no number.
    QCOMPARE(errors, state.Edit2 == "20a" ? QStringList{QStringLiteral("截面宽度b：'20a' 不是有效的整数")}
                                          : QStringList());
    QCOMPARE(Inputs(form->CurrentState()), Inputs(state));
    QCOMPARE(form->Edit4->isEnabled(), state.ComboBox4 == 1 || state.ComboBox4 == 3);
    QCOMPARE(form->Edit6->isEnabled(), state.ComboBox4 == 2 || state.ComboBox4 == 3);
    QCOMPARE(form->ComboBox6->currentText(), QString::fromStdString(state.barItemText[0]));
    QVERIFY(!Files()->IsModified());
  }

  // The bytes of a window's file: the fields as typed, lists by their words.
  void bytesOfOneWindow() {
    form->Edit10->setText(QStringLiteral("KL-2"));
    form->ComboBox1->setCurrentIndex(3);
    form->ComboBox4->setCurrentIndex(1);
    form->ComboBox6->setCurrentIndex(form->ComboBox6->findText(QStringLiteral("4Φ25")));
    form->Edit3->setText(QStringLiteral("600"));
    form->Edit8->setText(QStringLiteral("12.5"));
    savePath = InDir(QStringLiteral("KL-2.crack.json"));
    QVERIFY(Files()->Save());
    QCOMPARE(proposed, QStringList{QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).exists()
                                       ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                             .filePath(QStringLiteral("KL-2.crack.json"))
                                       : QDir::home().filePath(QStringLiteral("KL-2.crack.json"))});
    QCOMPARE(ReadAll(savePath), QByteArray("{\n"
                                           "  \"format\": \"crackcheck-member\",\n"
                                           "  \"version\": 1,\n"
                                           "  \"id\": \"KL-2\",\n"
                                           "  \"load-case\": \"eccentric-tension\",\n"
                                           "  \"concrete\": \"C20\",\n"
                                           "  \"steel\": \"HRB335\",\n"
                                           "  \"section\": \"t\",\n"
                                           "  \"surface\": \"plain\",\n"
                                           "  \"bars1\": \"4\xCE\xA6" "25\",\n"
                                           "  \"bars2\": \"\",\n"
                                           "  \"bars3\": \"\",\n"
                                           "  \"psi\": \"auto\",\n"
                                           "  \"as\": \"35\",\n"
                                           "  \"as-comp\": \"35\",\n"
                                           "  \"b\": \"200\",\n"
                                           "  \"h\": \"600\",\n"
                                           "  \"bf-top\": \"1000\",\n"
                                           "  \"hf-top\": \"100\",\n"
                                           "  \"bf-bottom\": \"1000\",\n"
                                           "  \"hf-bottom\": \"100\",\n"
                                           "  \"mk\": \"12.5\",\n"
                                           "  \"nk\": \"90\",\n"
                                           "  \"cover\": \"25\",\n"
                                           "  \"length\": \"1000\",\n"
                                           "  \"code\": \"2002\",\n"
                                           "  \"environment\": \"1\",\n"
                                           "  \"wlim\": \"\",\n"
                                           "  \"member-type\": \"general\",\n"
                                           "  \"surface-mesh\": \"no\",\n"
                                           "  \"deflection\": \"no\",\n"
                                           "  \"support\": \"simple-uniform\",\n"
                                           "  \"deflection-coefficient\": \"\",\n"
                                           "  \"as-comp-area\": \"0\",\n"
                                           "  \"mq\": \"\",\n"
                                           "  \"deflection-limit\": \"floor\",\n"
                                           "  \"camber\": \"0\",\n"
                                           "  \"kind\": \"beam\"\n"
                                           "}\n"));
  }

  // Fill the window, compute, save; quit; start again with the file, compute:
  // the same report. The recent list offers the file.
  void engineersRoundTrip() {
    form->Edit10->setText(QStringLiteral("L7"));
    form->Edit3->clear();
    QTest::keyClicks(form->Edit3, QStringLiteral("500"));
    form->ComboBox5->setCurrentIndex(1);
    form->ComboBox6->setCurrentIndex(form->ComboBox6->findText(QStringLiteral("3Φ20")));
    form->ComboBox7->setCurrentIndex(form->ComboBox7->findText(QStringLiteral("2Φ16")));
    form->Button1->click();
    const QStringList report = MemoLines();
    const QString status = form->StatusPanel[1]->text();
    QVERIFY(status.startsWith(QStringLiteral(" ωmax")));

    savePath = InDir(QStringLiteral("L7.crack.json"));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(proposed.size(), 1);
    QCOMPARE(form->windowTitle(), QStringLiteral("L7.crack.json - 裂缝验算程序"));
    QVERIFY(form->close());
    QVERIFY(unsavedAsked.isEmpty());

    NewWindow();
    QVERIFY(MemberFiles::Of(form.get())->Open(savePath));  // as crackcheck FILE does
    QCOMPARE(form->windowTitle(), QStringLiteral("L7.crack.json - 裂缝验算程序"));
    // Opening computes: the report of the saved member, as 计算输出 gave it.
    QVERIFY(errors.isEmpty());
    QCOMPARE(MemoLines(), report);
    QCOMPARE(form->StatusPanel[1]->text(), status);
    QCOMPARE(MemberFiles::RecentFiles(), QStringList{QFileInfo(savePath).absoluteFilePath()});
  }

  // The title names the file and marks inputs that differ from it; closing,
  // opening another file or a drop asks first, and the answer is kept.
  void unsavedInputs() {
    QCOMPARE(form->windowTitle(), QStringLiteral("裂缝验算程序"));
    QTest::keyClicks(form->Edit8, QStringLiteral("5"));
    QCOMPARE(form->windowTitle(), QStringLiteral("无标题* - 裂缝验算程序"));
    QTest::keyClick(form->Edit8, Qt::Key_Backspace);
    QCOMPARE(form->windowTitle(), QStringLiteral("裂缝验算程序"));
    QVERIFY(form->close());  // nothing to save: no question
    QVERIFY(unsavedAsked.isEmpty());

    NewWindow();
    form->ComboBox2->setCurrentIndex(4);
    answer = MemberFiles::Unsaved::Cancel;
    QVERIFY(!form->close());
    QCOMPARE(unsavedAsked, QStringList{QStringLiteral("输入已修改，尚未保存为构件文件。是否保存？")});
    QVERIFY(form->isVisible());
    // Saving an untitled window asks for a name; cancelling that keeps it open.
    answer = MemberFiles::Unsaved::Save;
    QVERIFY(!form->close());
    QCOMPARE(proposed.size(), 1);
    savePath = InDir(QStringLiteral("a.crack.json"));
    QVERIFY(form->close());
    QCOMPARE(unsavedAsked.size(), 3);
    QCOMPARE(QString::fromStdString(crackcheck::InputValue(crackcheck::MemberState(crackcheck::ReadMemberFile(
                                                                savePath.toStdString())),
                                                            crackcheck::FindInput("concrete"))),
             QStringLiteral("C35"));

    // A file that is open: its name in the question, and the file saved in place.
    NewWindow();
    unsavedAsked.clear();
    QVERIFY(Files()->Open(savePath));
    form->Edit3->setText(QStringLiteral("450"));
    QCOMPARE(form->windowTitle(), QStringLiteral("a.crack.json* - 裂缝验算程序"));
    WriteAll(InDir(QStringLiteral("b.crack.json")), crackcheck::MemberFileText(crackcheck::FormState{}).c_str());
    answer = MemberFiles::Unsaved::Cancel;
    QVERIFY(!Files()->Open(InDir(QStringLiteral("b.crack.json"))));
    QCOMPARE(form->Edit3->text(), QStringLiteral("450"));
    answer = MemberFiles::Unsaved::Save;
    QVERIFY(Files()->Open(InDir(QStringLiteral("b.crack.json"))));
    QCOMPARE(unsavedAsked, QStringList(2, QStringLiteral("构件文件 a.crack.json 的输入已修改。是否保存？")));
    QCOMPARE(crackcheck::MemberState(crackcheck::ReadMemberFile(savePath.toStdString())).Edit3, std::string("450"));
    QCOMPARE(form->Edit3->text(), QStringLiteral("400"));
    QCOMPARE(form->windowTitle(), QStringLiteral("b.crack.json - 裂缝验算程序"));
    // 不保存 closes and leaves the file as it was.
    form->Edit3->setText(QStringLiteral("1"));
    answer = MemberFiles::Unsaved::Discard;
    QVERIFY(form->close());
    QCOMPARE(crackcheck::MemberState(crackcheck::ReadMemberFile(InDir(QStringLiteral("b.crack.json")).toStdString())).Edit3,
             std::string("400"));
  }

  // Opening sets the controls and computes as 计算输出 does: a file whose
  // inputs compute shows its report; one whose input stops the compute shows
  // the error once and says so in the status bar, the previous report gone.
  void openingComputes() {
    form->ComboBox6->setCurrentIndex(form->ComboBox6->findText(QStringLiteral("3Φ20")));
    form->Button1->click();
    QVERIFY(form->StaleMark->isHidden());
    const QStringList outputs = Outputs();
    answer = MemberFiles::Unsaved::Discard;
    WriteAll(InDir(QStringLiteral("t.crack.json")),
             "{\"format\": \"crackcheck-member\", \"version\": 1, \"bars1\": \"3Φ20\", \"section\": \"t\", "
             "\"h\": \"20a\"}");
    QVERIFY(Files()->Open(InDir(QStringLiteral("t.crack.json"))));
    const QString notANumber = QStringLiteral("截面高度h：'20a' 不是有效的整数");
    QCOMPARE(errors, QStringList{notANumber});
    // The report of the member before goes: what is on screen is no report
    // of the file's inputs.
    QCOMPARE(Outputs().at(0), outputs.at(0));
    QCOMPARE(Outputs().at(1), QString());
    QCOMPARE(Outputs().at(2), QStringLiteral("计算中止：") + notANumber);
    QCOMPARE(form->StaleMark->text(), QStringLiteral("报告未完成"));
    QCOMPARE(form->Edit3->text(), QStringLiteral("20a"));
    QVERIFY(form->Edit4->isEnabled());

    // A file that computes: its report, the same as 计算输出 gives, no mark.
    WriteAll(InDir(QStringLiteral("m.crack.json")),
             "{\"format\": \"crackcheck-member\", \"version\": 1, \"bars1\": \"3Φ20\", \"mk\": \"40\"}");
    QVERIFY(Files()->Open(InDir(QStringLiteral("m.crack.json"))));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(Outputs().at(2), QStringLiteral(" ωmax ＝  0.159 mm"));
    QVERIFY(form->StaleMark->isHidden());
    QCOMPARE(form->windowTitle(), QStringLiteral("m.crack.json - 裂缝验算程序"));
    const QStringList opened = Outputs();
    form->Button1->click();
    QCOMPARE(Outputs(), opened);
  }

  // A file that cannot be used: its message, and the window as it was.
  void refusedFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");  // "$F" for the file's path
    QTest::newRow("missing") << "none.crack.json" << QByteArray() << QStringLiteral("无法读取 '$F'：文件或文件夹不存在");
    QTest::newRow("not JSON") << "a.crack.json" << QByteArray("{\n  \"format\": \"crackcheck-member\",\n  \"version\" 1\n}")
                              << QStringLiteral("'$F' 不是 JSON 文件：第 3 行第 13 列（expected ':'）");
    QTest::newRow("another format") << "a.json" << QByteArray("{\"format\": \"foo\", \"version\": 1}")
                                    << QStringLiteral("'$F' 不是本程序的构件文件（format 为 'foo'）");
    QTest::newRow("no format") << "a.crack.json" << QByteArray("{\"version\": 1}")
                               << QStringLiteral("'$F' 不是本程序的构件文件（没有 \"format\"）");
    QTest::newRow("newer version") << "a.crack.json"
                                   << QByteArray("{\"format\": \"crackcheck-member\", \"version\": 2, \"h\": \"1\"}")
                                   << QStringLiteral("'$F' 的版本为 2，本程序读取版本 1");
    QTest::newRow("unknown key") << "a.crack.json"
                                 << QByteArray("{\"format\": \"crackcheck-member\", \"version\": 1, \"b\": \"300\", \"hh\": \"1\"}")
                                 << QStringLiteral("'$F'：未知的键 'hh'");
    QTest::newRow("value not an item") << "a.crack.json"
                                       << QByteArray("{\"format\": \"crackcheck-member\", \"version\": 1, \"b\": \"300\", "
                                                     "\"section\": \"square\"}")
                                       << QStringLiteral("'$F'：section：'square' 不是可选值之一：rectangular, t, inverted-t, i, 矩形梁, "
                                                         "Ｔ形梁, 倒Ｔ形梁, 工字形梁");
    QTest::newRow("bar spacing refused") << "a.crack.json"
                                         << QByteArray("{\"format\": \"crackcheck-member\", \"version\": 1, \"code\": "
                                                       "\"2010\", \"bars2\": \"Φ12@0\"}")
                                         << QStringLiteral("'$F'：bars2：第二种钢筋 Φ12@0：钢筋间距必须大于 0 mm");
    QTest::newRow("bar group not one") << "a.crack.json"
                                       << QByteArray("{\"format\": \"crackcheck-member\", \"version\": 1, \"bars1\": \"7Φ20\"}")
                                       << QStringLiteral("'$F'：bars1：'7Φ20' 不是钢筋组，应为空或 nΦd（或 nxd），n 为 1～6，d 为 "
                                                         "6 8 10 12 14 16 18 20 22 25 28 32 36 40 之一，或 Φd@s（或 d@s）：直径 d、间距 s mm");
  }
  void refusedFiles() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = InDir(name);
    if (!bytes.isEmpty()) WriteAll(path, bytes);
    form->Edit10->setText(QStringLiteral("L9"));
    const QStringList inputs = Inputs(form->CurrentState());
    const QString title = form->windowTitle();
    answer = MemberFiles::Unsaved::Discard;
    QVERIFY(!Files()->Open(path));
    QCOMPARE(errors, QStringList{QString(message).replace(QStringLiteral("$F"), path)});
    QCOMPARE(Inputs(form->CurrentState()), inputs);
    QCOMPARE(form->windowTitle(), title);
    QCOMPARE(Files()->FilePath(), QString());
    QVERIFY(MemberFiles::RecentFiles().isEmpty());
  }

  // A save that fails names the file and the reason and keeps the mark.
  void failedSave() {
    form->Edit3->setText(QStringLiteral("450"));
    savePath = InDir(QStringLiteral("gone/a.crack.json"));
    QVERIFY(!Files()->SaveAs());
    QCOMPARE(errors, QStringList{QStringLiteral("无法保存文件 %1：文件或文件夹不存在").arg(savePath)});
    QCOMPARE(form->windowTitle(), QStringLiteral("无标题* - 裂缝验算程序"));
    QVERIFY(!QFileInfo::exists(savePath));
  }

  // A file dropped on the window, or on a field that would take text, opens.
  void drop_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("window") << "";
    QTest::newRow("a field") << "Edit2";
    QTest::newRow("the memo") << "Memo1";
  }
  void drop() {
    QFETCH(QString, target);
    const QString path = InDir(QStringLiteral("d.crack.json"));
    WriteAll(path, "{\"format\": \"crackcheck-member\", \"version\": 1, \"b\": \"333\"}");
    QWidget* widget = target.isEmpty() ? static_cast<QWidget*>(form.get()) : form->findChild<QWidget*>(target);
    QVERIFY(widget);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) widget = area->viewport();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(QUrl::fromLocalFile(path).toString());
    const QPoint at = widget->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(form->Edit2->text(), QStringLiteral("333"));
    QCOMPARE(Files()->FilePath(), path);
    QVERIFY(errors.isEmpty());
  }

  // The recent list: latest first, each once, eight at most; a pick opens.
  void recentFiles() {
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
      paths << InDir(QStringLiteral("r%1.crack.json").arg(i));
      form->Edit10->setText(QStringLiteral("R%1").arg(i));
      savePath = paths.last();
      QVERIFY(Files()->SaveAs());
    }
    QVERIFY(Files()->Open(paths[4]));  // again: moves to the top
    QStringList expected = {paths[4], paths[9], paths[8], paths[7], paths[6], paths[5], paths[3], paths[2]};
    QCOMPARE(MemberFiles::RecentFiles(), expected);

    NewWindow();  // the list outlives the window
    emit Files()->RecentMenu->aboutToShow();
    const QList<QAction*> actions = Files()->RecentMenu->actions();
    QCOMPARE(actions.size(), 8);
    // Each with its folder, whose end is shown.
    const QString folderEnd = QFileInfo(paths[4]).dir().dirName() + QStringLiteral(")");
    QVERIFY2(actions[0]->text().startsWith(QStringLiteral("&1 r4.crack.json  (")) &&
                 actions[0]->text().endsWith(folderEnd),
             qPrintable(actions[0]->text()));
    QVERIFY2(actions[7]->text().startsWith(QStringLiteral("&8 r2.crack.json  (")) &&
                 actions[7]->text().endsWith(folderEnd),
             qPrintable(actions[7]->text()));
    actions[1]->trigger();
    QCOMPARE(form->Edit10->text(), QStringLiteral("R9"));
    QCOMPARE(form->windowTitle(), QStringLiteral("r9.crack.json - 裂缝验算程序"));

    // A file that is gone leaves the list when picked; one with a wrong value
    // stays, to be mended.
    QVERIFY(QFile::remove(paths[8]));
    WriteAll(paths[7], "{\"format\": \"crackcheck-member\", \"version\": 1, \"h\": 5}");
    emit Files()->RecentMenu->aboutToShow();
    Files()->RecentMenu->actions()[2]->trigger();  // r8, gone
    Files()->RecentMenu->actions()[3]->trigger();  // r7, wrong
    QCOMPARE(errors.size(), 2);
    QVERIFY(errors[0].contains(QStringLiteral("文件或文件夹不存在")));
    expected = {paths[9], paths[4], paths[7], paths[6], paths[5], paths[3], paths[2]};
    QCOMPARE(MemberFiles::RecentFiles(), expected);
  }

  // A stored list with empty entries and repeats (written by another program
  // or an older one) is shown cleaned, as the Windows window shows it.
  void recentListCleanedWhenShown() {
    const QString a = InDir(QStringLiteral("a.crack.json"));
    const QString b = InDir(QStringLiteral("b.crack.json"));
    crackcheck::OpenSettings()->setValue(QStringLiteral("recentMemberFiles"), QStringList{QString(), a, a, b, a});
    QCOMPARE(MemberFiles::RecentFiles(), QStringList({a, b}));
    emit Files()->RecentMenu->aboutToShow();
    QStringList texts;
    for (QAction* action : Files()->RecentMenu->actions()) texts << action->text();
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[0].startsWith(QStringLiteral("&1 a.crack.json  (")), qPrintable(texts[0]));
    QVERIFY2(texts[1].startsWith(QStringLiteral("&2 b.crack.json  (")), qPrintable(texts[1]));
  }

  // The 文件 menu's entries and keys; 打开… opens what its dialog answers.
  void menuAndKeys() {
    QCOMPARE(Files()->FileMenu->title(), QStringLiteral("文件(&F)"));
    QCOMPARE(Files()->OpenAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(Files()->SaveAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(Files()->SaveAsAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    WriteAll(InDir(QStringLiteral("o.crack.json")), "{\"format\": \"crackcheck-member\", \"version\": 1, \"id\": \"O1\"}");
    openPath = InDir(QStringLiteral("o.crack.json"));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(form->Edit10->text(), QStringLiteral("O1"));
    savePath = InDir(QStringLiteral("o2.crack.json"));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(proposed, QStringList{openPath});
    QCOMPARE(Files()->FilePath(), savePath);
    Files()->QuitAction->trigger();
    QVERIFY(!form->isVisible());
  }

  // 文件 → 工程信息… edits the project of the book, which 另存为 keeps in
  // the member file; 导出计算书… (Ctrl+E) writes the book of the inputs as
  // they stand, Word or PDF as the dialog's type says.
  void projectInfoAndBook() {
    QCOMPARE(Files()->ProjectInfoAction->text(), QStringLiteral("工程信息(&I)…"));
    QCOMPARE(Files()->ExportBookAction->text(), QStringLiteral("导出计算书(&E)…"));
    crackcheck::ProjectInfo shown;
    crackcheck::ProjectInfo entered;
    entered.project = "某办公楼";
    entered.designer = "张三";
    MemberFiles::AskProject = [&](QWidget*, const crackcheck::ProjectInfo& current) {
      shown = current;
      return std::optional<crackcheck::ProjectInfo>(entered);
    };
    Files()->ProjectInfoAction->trigger();
    QCOMPARE(form->Session().Project().project, std::string("某办公楼"));
    savePath = InDir(QStringLiteral("p.crack.json"));
    Files()->SaveAsAction->trigger();
    QVERIFY(ReadAll(savePath).contains("\"project\": \"某办公楼\",\n  \"designer\": \"张三\""));
    // The dialog shows what is remembered.
    Files()->ProjectInfoAction->trigger();
    QCOMPARE(shown, entered);

    form->ComboBox6->setCurrentText(QStringLiteral("3Φ20"));
    QStringList bookProposed;
    for (const int type : {0, 1}) {
      const QString path = InDir(type == 0 ? QStringLiteral("book.docx") : QStringLiteral("book.pdf"));
      MemberFiles::AskBookPath = [&](QWidget*, const QString& proposedPath) {
        bookProposed << QFileInfo(proposedPath).fileName();
        return MemberFiles::BookChoice{path, type};
      };
      form->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(form.get()));
      QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
      QCOMPARE(ReadAll(path).left(4), type == 0 ? QByteArray("PK\x03\x04") : QByteArray("%PDF"));
    }
    QCOMPARE(bookProposed, (QStringList{QStringLiteral("L1-计算书.docx"), QStringLiteral("L1-计算书.docx")}));
    QCOMPARE(exported, (QStringList{QStringLiteral("计算书已导出：") + InDir(QStringLiteral("book.docx")),
                                    QStringLiteral("计算书已导出：") + InDir(QStringLiteral("book.pdf"))}));
    // Ctrl+E from a field, which would take it as the end of its line, and
    // from a bar list's edit field (the dialog cancelled).
    MemberFiles::AskBookPath = [&](QWidget*, const QString& proposedPath) {
      bookProposed << QFileInfo(proposedPath).fileName();
      return MemberFiles::BookChoice{};
    };
    for (QWidget* field : {static_cast<QWidget*>(form->Edit8), static_cast<QWidget*>(form->ComboBox6->lineEdit())}) {
      bookProposed.clear();
      field->setFocus(Qt::TabFocusReason);
      QVERIFY(field->hasFocus());
      QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
      QCOMPARE(bookProposed.size(), 1);
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
  }

  // After 导出计算书 the message's 打开 hands the book to the desktop and
  // 打开所在文件夹 its folder; 打印预览 shows the book's pages.
  void afterExportAndPrintPreview() {
    QStringList opened;
    const auto openDocument = TForm1::OpenDocument;
    const auto restore = qScopeGuard([&] { TForm1::OpenDocument = openDocument; });
    TForm1::OpenDocument = [&](QWidget*, const QString& path) {
      opened << path;
      return true;
    };
    form->ComboBox6->setCurrentText(QStringLiteral("3Φ20"));
    const QString path = InDir(QStringLiteral("open.pdf"));
    MemberFiles::AskBookPath = [&](QWidget*, const QString&) { return MemberFiles::BookChoice{path, 1}; };
    afterExport = crackcheck::WindowPort::AfterExport::Open;
    Files()->ExportBookAction->trigger();
    afterExport = crackcheck::WindowPort::AfterExport::OpenFolder;
    Files()->ExportBookAction->trigger();
    QCOMPARE(opened, (QStringList{path, dir->path()}));
    // The preview lays out the book's pages as printing does.
    QCOMPARE(Files()->PrintPreviewAction->text(), QStringLiteral("打印预览(&V)…"));
    int pages = -1;
    QTimer::singleShot(0, [&] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(top);
        if (preview == nullptr || !preview->isVisible()) continue;
        if (auto* widget = preview->findChild<QPrintPreviewWidget*>()) pages = widget->pageCount();
        QCOMPARE(preview->windowTitle(), QStringLiteral("打印预览"));
        preview->reject();
      }
    });
    Files()->PrintPreviewAction->trigger();
    QVERIFY2(pages > 0, qPrintable(QString::number(pages)));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
  }

  // 工程信息 is saved with the member: an edit marks the title and is asked
  // about before the window closes; 不保存 closes it.
  void projectInfoEditIsAskedAboutOnClosing() {
    crackcheck::ProjectInfo entered;
    entered.project = "某办公楼";
    MemberFiles::AskProject = [&](QWidget*, const crackcheck::ProjectInfo&) {
      return std::optional<crackcheck::ProjectInfo>(entered);
    };
    QCOMPARE(form->windowTitle(), QStringLiteral("裂缝验算程序"));
    Files()->ProjectInfoAction->trigger();
    QCOMPARE(form->windowTitle(), QStringLiteral("无标题* - 裂缝验算程序"));
    answer = MemberFiles::Unsaved::Cancel;
    QVERIFY(!form->close());
    QCOMPARE(unsavedAsked, QStringList{QStringLiteral("输入已修改，尚未保存为构件文件。是否保存？")});
    savePath = InDir(QStringLiteral("p.crack.json"));
    answer = MemberFiles::Unsaved::Save;
    QVERIFY(form->close());
    QVERIFY(ReadAll(savePath).contains("\"project\": \"某办公楼\""));

    // In an open file, the same: the file's name in the question.
    NewWindow();
    unsavedAsked.clear();
    QVERIFY(Files()->Open(savePath));
    entered.project = "某办公楼二期";
    Files()->ProjectInfoAction->trigger();
    QCOMPARE(form->windowTitle(), QStringLiteral("p.crack.json* - 裂缝验算程序"));
    answer = MemberFiles::Unsaved::Discard;
    QVERIFY(form->close());
    QCOMPARE(unsavedAsked, QStringList{QStringLiteral("构件文件 p.crack.json 的输入已修改。是否保存？")});
    QVERIFY(ReadAll(savePath).contains("\"project\": \"某办公楼\""));
  }

  // 文件 → 打印… (Ctrl+P) draws the book's pages on the printer the print
  // dialog sets up: here a PDF printer (QPrinter::PdfFormat), read back with
  // pdftotext, which must find the title, the footer and every report line.
  void printBook() {
    QCOMPARE(Files()->PrintAction->text(), QStringLiteral("打印(&P)…"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
      QSKIP("pdftotext (poppler-utils) is not installed");
    }
    const QString path = InDir(QStringLiteral("printed.pdf"));
    crackcheck::AskPrinter = [&](QWidget*, QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(path);
      return true;
    };
    form->ComboBox6->setCurrentText(QStringLiteral("3Φ20"));
    form->Button1->click();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                               path, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000) && process.exitCode() == 0);
    const auto squeezed = [](QString text) {
      text.replace(QChar(0xE010), QLatin1Char('2')).replace(QChar(0xB2), QLatin1Char('2'));
      text.remove(QRegularExpression(QStringLiteral("[\\s\u3000]")));
      return text;
    };
    const QString read = squeezed(QString::fromUtf8(process.readAllStandardOutput()));
    QVERIFY2(read.contains(squeezed(QStringLiteral("混凝土构件裂缝宽度验算计算书"))), qPrintable(read.left(400)));
    const auto pagesOf = [](const QString& file) {
      QProcess info;
      info.start(QStringLiteral("pdfinfo"), {file});
      info.waitForFinished(30000);
      const QRegularExpressionMatch m =
          QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
      return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    const int all = pagesOf(path);
    QVERIFY(all >= 3);
    // The characters themselves, whatever CJK face the printer took: no
    // Kangxi radical (U+2F00 …) for the 一 or 土 of the text.
    QVERIFY2(!read.contains(QRegularExpression(QStringLiteral("[\\x{2F00}-\\x{2FDF}\\x{2E80}-\\x{2EFF}]"))),
             qPrintable(read.left(400)));
    // The cover is counted, not numbered.
    QVERIFY(!read.contains(QStringLiteral("第1页共")) && read.contains(QStringLiteral("第2页共")));
    qsizetype at = 0;
    for (const QString& line : MemoLines()) {
      const QString wanted = squeezed(line);
      if (wanted.isEmpty()) continue;
      const qsizetype found = read.indexOf(wanted, at);
      QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing or out of order: ") + line));
      at = found;
    }

    // The page range the dialog chose: pages 2 to 3 alone.
    const QString range = InDir(QStringLiteral("range.pdf"));
    crackcheck::AskPrinter = [&](QWidget*, QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(range);
      printer.setPrintRange(QPrinter::PageRange);
      printer.setFromTo(2, 3);
      return true;
    };
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QCOMPARE(pagesOf(range), 2);
    QProcess ranged;
    ranged.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                              range, QStringLiteral("-")});
    QVERIFY(ranged.waitForFinished(30000) && ranged.exitCode() == 0);
    const QString rangedText = squeezed(QString::fromUtf8(ranged.readAllStandardOutput()));
    QVERIFY2(rangedText.contains(QStringLiteral("第2页共")) && !rangedText.contains(QStringLiteral("第4页共")),
             qPrintable(rangedText.left(400)));
  }

  // 新建 (Ctrl+N) asks about unsaved inputs, then shows the defaults with no
  // file and no report; 帮助 → 使用说明 (F1) hands the user guide to the desktop,
  // 关于 names the program, its version, editions and licence.
  void newMemberAndHelp() {
    QCOMPARE(Files()->NewAction->text(), QStringLiteral("新建(&N)"));
    QCOMPARE(Files()->FileMenu->actions().first(), Files()->NewAction);
    QCOMPARE(Files()->HelpMenu->title(), QStringLiteral("帮助(&H)"));
    QCOMPARE(Files()->ManualAction->text(), QStringLiteral("使用说明(&M)"));
    QCOMPARE(Files()->AboutAction->text(), QStringLiteral("关于(&A)"));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));

    form->Edit2->setText(QStringLiteral("250"));
    form->ComboBox6->setCurrentIndex(form->ComboBox6->findText(QStringLiteral("3Φ20")));
    form->Button1->click();
    QVERIFY(!form->Memo1->toPlainText().isEmpty());
    answer = MemberFiles::Unsaved::Cancel;
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(unsavedAsked, QStringList{QStringLiteral("输入已修改，尚未保存为构件文件。是否保存？")});
    QCOMPARE(form->Edit2->text(), QStringLiteral("250"));
    answer = MemberFiles::Unsaved::Discard;
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(form->Edit2->text(), QStringLiteral("200"));
    QCOMPARE(form->ComboBox6->currentText(), QString());
    QCOMPARE(Outputs(), (QStringList{QString(), QString(), QString()}));
    QCOMPARE(form->windowTitle(), QStringLiteral("裂缝验算程序"));
    QVERIFY(form->StaleMark->isHidden());
    QVERIFY(errors.isEmpty());

    QStringList opened;
    TForm1::OpenDocument = [&](QWidget*, const QString& path) {
      opened << path;
      return true;
    };
    const QString readme = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("guide.md"));
    QFile::remove(readme);
    QTest::keyClick(form.get(), Qt::Key_F1);
    QCOMPARE(errors, QStringList{QStringLiteral("找不到使用说明：") +
                                 QDir::toNativeSeparators(QDir(QCoreApplication::applicationDirPath())
                                                              .filePath(QStringLiteral("guide.txt")))});
    WriteAll(readme, "# crackcheck\n");
    errors.clear();
    Files()->ManualAction->trigger();
    QFile::remove(readme);
    QCOMPARE(opened, QStringList{readme});
    QVERIFY(errors.isEmpty());

    QString aboutTitle, aboutText;
    TForm1::ShowAbout = [&](QWidget*, const QString& title, const QString& text) {
      aboutTitle = title;
      aboutText = text;
    };
    Files()->AboutAction->trigger();
    QCOMPARE(aboutTitle, QStringLiteral("关于裂缝验算程序"));
    QVERIFY2(aboutText.startsWith(QStringLiteral("裂缝验算程序（crackcheck）\n版本 ") +
                                  QStringLiteral(CRACKCHECK_TEST_VERSION) + QLatin1Char('\n')),
             qPrintable(aboutText));
    for (const std::string& item : crackcheck::EditionItems()) {
      QVERIFY2(aboutText.contains(QString::fromStdString(item)), item.c_str());
    }
    QVERIFY(aboutText.endsWith(QStringLiteral("许可证：MIT")));
  }

  // Closing the window ends the program (a tool window would not by itself).
  // Last: the application is then on its way out.
  void closingTheWindowEndsTheProgram() {
    // The program's event loop, as main() runs it: the close ends it with 0;
    // a window that stays open, or a loop that goes on, ends it with 7.
    QTimer::singleShot(0, form.get(), [this] { QVERIFY(form->close()); });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
    watchdog.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    watchdog.stop();
  }
};

QTEST_MAIN(MemberWindowTest)
#include "member_test.moc"
