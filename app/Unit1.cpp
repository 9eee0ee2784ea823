// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextDocument>
#include <array>
#include <exception>
#include <utility>

#include "app/application.h"
#include "app/fit_screen.h"
#include "app/member_menu.h"
#include "app/name_only_icons.h"
#include "app/short_lists.h"
#include "checks/checks.h"
#include "design/design_data.h"
#include "design/form_items.h"
#include "runtime/runtime_error.h"

// The font with the report's superscript two at U+E010 lives in the resources
// of this library, which a static library must register by hand.
static void LoadApplicationFonts() {
  static const bool loaded = [] {
    Q_INIT_RESOURCE(crackcheck);
    return QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/CrackcheckSuperscript.ttf")) >= 0;
  }();
  (void)loaded;
}

namespace {

// The one record of the computation. It lives as long as the program and is
// never reset: a field that a compute does not write keeps the previous value.
crackcheck::DesignData Data;

// The lists are fixed-height lists: every row of the open
// list has the same height, the list's item height.
class FixedRowDelegate : public QStyledItemDelegate {
 public:
  FixedRowDelegate(int rowHeight, QObject* parent) : QStyledItemDelegate(parent), rowHeight_(rowHeight) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), rowHeight_};
  }

 private:
  int rowHeight_;
};

QStringList ToQStringList(const std::vector<std::string>& items) {
  QStringList list;
  for (const auto& item : items) list << QString::fromStdString(item);
  return list;
}

}  // namespace

std::function<void(QWidget*, const QString&)> TForm1::ShowError = [](QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, crackcheck::MessageTitle(), message, QMessageBox::Ok, parent);
  box.exec();
};

std::function<void(QWidget*, const QString&)> TForm1::ShowInformation = [](QWidget* parent,
                                                                           const QString& message) {
  QMessageBox box(QMessageBox::Information, crackcheck::MessageTitle(), message, QMessageBox::Ok, parent);
  box.exec();
};

std::function<bool(QWidget*, const QString&)> TForm1::AskQuestion = [](QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, crackcheck::MessageTitle(), question, QMessageBox::Yes | QMessageBox::No,
                  parent);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
};

std::function<TForm1::SaveChoice(QWidget*, const QString&)> TForm1::AskSavePath = [](QWidget* parent,
                                                                                     const QString& proposedName) {
  using crackcheck::ReportFormat;
  struct FileType {
    QString filter;
    ReportFormat format;
    QString suffix;
  };
  const FileType types[] = {
      {QStringLiteral("UTF-8 文本 (*.txt)"), ReportFormat::Utf8Text, QStringLiteral("txt")},
      {QStringLiteral("GBK 文本 (*.txt)"), ReportFormat::GbkText, QStringLiteral("txt")},
      {QStringLiteral("PDF 文档 (*.pdf)"), ReportFormat::Pdf, QStringLiteral("pdf")},
  };
  // The dialog opens where the last report went, also after a restart, at
  // first in the documents folder when there is one.
  const auto settings = crackcheck::OpenSettings();
  const QString saveFolderKey = QStringLiteral("saveFolder");
  QString directory = settings->value(saveFolderKey).toString();
  if (directory.isEmpty() || !QFileInfo(directory).isDir()) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    directory = QFileInfo(documents).isDir() ? documents : QDir::homePath();
  }

  // Declared before the dialog, which uses it until it is destroyed.
  crackcheck::NameOnlyIconProvider icons;
  QFileDialog dialog(parent, QStringLiteral("保存文本"), directory);
  dialog.setIconProvider(&icons);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  QStringList filters;
  for (const FileType& type : types) filters << type.filter;
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(types[0].filter);
  dialog.setDefaultSuffix(types[0].suffix);
  dialog.selectFile(proposedName);
  // Picking another type gives the typed name that type's suffix.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &types](const QString& filter) {
    for (const FileType& type : types) {
      if (type.filter != filter) continue;
      dialog.setDefaultSuffix(type.suffix);
      const QStringList typed = dialog.selectedFiles();
      if (typed.isEmpty()) return;
      QString name = QFileInfo(typed.first()).fileName();
      const QString suffix = QFileInfo(name).suffix().toLower();
      if (suffix == QLatin1String("txt") || suffix == QLatin1String("pdf")) {
        name.chop(suffix.size());
        dialog.selectFile(name + type.suffix);
      }
      return;
    }
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return SaveChoice{};
  // Remembering the folder is a convenience: a settings file that cannot be
  // written only means the next dialog opens elsewhere.
  settings->setValue(saveFolderKey, dialog.directory().absolutePath());
  SaveChoice choice;
  choice.path = dialog.selectedFiles().first();
  for (const FileType& type : types) {
    if (type.filter == dialog.selectedNameFilter()) choice.format = type.format;
  }
  return choice;
};

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  LoadApplicationFonts();
  setupUi(this);

  // A tool window: small caption with a close box only, fixed size.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(571, 545);

  // Arial for Latin text, or its metric twin Liberation Sans where Arial is
  // missing (Qt tries a family list in order and appends substitutes only at
  // its end, so the twin is named here), and a CJK font for the Chinese
  // captions. The memo also lists, last, the superscript font for the U+E010
  // that ends "N/mm".
  const QStringList families = {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("WenQuanYi Micro Hei")};
  QFont windowFont = font();
  windowFont.setFamilies(families);
  setFont(windowFont);
  QFont memoFont = windowFont;
  memoFont.setFamilies(families + QStringList{QStringLiteral("Crackcheck Superscript")});
  Memo1->setFont(memoFont);

  for (QComboBox* list : {ComboBox6, ComboBox7, ComboBox8}) {
    list->addItems(ToQStringList(crackcheck::BarGroupItems()));
    list->setCurrentIndex(0);
    new crackcheck::BarGroupTyping(list);
  }
  for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7, ComboBox8,
                          ComboBox9}) {
    list->setItemDelegate(new FixedRowDelegate(list->property("itemHeight").toInt(), list));
    crackcheck::MakeShortList(list);
  }

  // Each field is named after its label, for screen readers and UI tests
  // (without a buddy, Qt names a field after its group box).
  const std::pair<QLabel*, QWidget*> buddies[] = {
      {Label1, ComboBox1},                                                             // above the boxes
      {Label14, Edit10}, {Label2, ComboBox2}, {Label3, ComboBox3}, {Label4, Edit1},    // 构件属性
      {Label24, Edit14}, {Label22, ComboBox9},
      {Label5, ComboBox4},                                                             // 截面类型
      {Label6, Edit2},   {Label7, Edit3},     {Label8, Edit4},     {Label9, Edit5},    // 截面尺寸
      {Label10, Edit6},  {Label11, Edit7},
      {Label16, Edit12}, {Label18, ComboBox6}, {Label19, ComboBox7}, {Label20, ComboBox8},  // 钢筋属性
      {Label17, ComboBox5},
      {Label12, Edit8},  {Label15, Edit11},   {Label13, Edit9},    {Label21, Edit13},  // 已知条件
  };
  for (const auto& [label, field] : buddies) label->setBuddy(field);

  // Return or Enter presses the focused button (Qt does so only in dialogs
  // unless asked); elsewhere keyPressEvent makes it compute.
  Button1->setAutoDefault(true);
  Button2->setAutoDefault(true);

  StatusPanel[0] = new QLabel(QStringLiteral("计算结果"), StatusBar1);
  StatusPanel[0]->setFixedWidth(60);
  StatusPanel[1] = new QLabel(StatusBar1);
  StatusPanel[1]->setMinimumWidth(50);
  for (QLabel* panel : StatusPanel) panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StatusBar1->addWidget(StatusPanel[0]);
  StatusBar1->addWidget(StatusPanel[1], 1);  // the last panel reaches to the right end

  StaleMark = new QLabel(QStringLiteral("输入已修改，请重新计算"), StatusPanel[1]);
  StaleMark->setObjectName(QStringLiteral("StaleMark"));
  QPalette grey = StaleMark->palette();
  grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
  StaleMark->setPalette(grey);
  auto* panelLayout = new QHBoxLayout(StatusPanel[1]);
  panelLayout->setContentsMargins(0, 0, 4, 0);
  panelLayout->addStretch(1);
  panelLayout->addWidget(StaleMark);
  StaleMark->hide();

  // Every input the checks read. Edit13 (计算长度) is not one of them: no
  // check reads it, so a new length leaves the report as it is.
  freshness_ = new crackcheck::ReportFreshness(this);
  for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit10, Edit11, Edit12, Edit14}) {
    freshness_->Watch(edit);
  }
  for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7, ComboBox8,
                          ComboBox9}) {
    freshness_->Watch(list);
  }
  connect(freshness_, &crackcheck::ReportFreshness::StaleChanged, StaleMark, &QLabel::setVisible);

  picture_ = QImage(Image1->size(), QImage::Format_RGB32);
  picture_.fill(Qt::white);
  Image1->setPixmap(QPixmap::fromImage(picture_));
  Image1->installEventFilter(this);

  // The section type changes on the user's pick only, not when code sets it.
  connect(ComboBox4, &QComboBox::activated, this, &TForm1::ComboBox4Change);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);

  // The 文件 menu: member files, the title, the question before closing.
  new crackcheck::MemberFiles(this);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // On a small screen or at a large scale the content scrolls instead.
    crackcheck::FitToScreen(this, screen->availableGeometry());
  }

  FormCreate();
}

TForm1::~TForm1() = default;

template <class Work>
void TForm1::Run(Work&& work) {
  try {
    work();
  } catch (const crackcheck::RunTimeError& e) {
    ShowError(this, QString::fromStdString(e.what()));
  } catch (const std::exception& e) {
    // Nothing else is expected from the core; an exception must not cross the
    // event loop in any case.
    ShowError(this, QString::fromLocal8Bit(e.what()));
  }
}

crackcheck::FormState TForm1::CurrentState() const {
  crackcheck::FormState state;
  state.Edit1 = Edit1->text().toStdString();
  state.Edit2 = Edit2->text().toStdString();
  state.Edit3 = Edit3->text().toStdString();
  state.Edit4 = Edit4->text().toStdString();
  state.Edit5 = Edit5->text().toStdString();
  state.Edit6 = Edit6->text().toStdString();
  state.Edit7 = Edit7->text().toStdString();
  state.Edit8 = Edit8->text().toStdString();
  state.Edit9 = Edit9->text().toStdString();
  state.Edit10 = Edit10->text().toStdString();
  state.Edit11 = Edit11->text().toStdString();
  state.Edit12 = Edit12->text().toStdString();
  state.Edit13 = Edit13->text().toStdString();
  state.Edit14 = Edit14->text().toStdString();
  state.ComboBox1 = ComboBox1->currentIndex();
  state.ComboBox2 = ComboBox2->currentIndex();
  state.ComboBox3 = ComboBox3->currentIndex();
  state.ComboBox4 = ComboBox4->currentIndex();
  state.ComboBox5 = ComboBox5->currentIndex();
  state.ComboBox6 = ComboBox6->currentIndex();
  state.ComboBox7 = ComboBox7->currentIndex();
  state.ComboBox8 = ComboBox8->currentIndex();
  state.ComboBox9 = ComboBox9->currentIndex();
  state.barItemText[0] = ComboBox6->currentText().toStdString();
  state.barItemText[1] = ComboBox7->currentText().toStdString();
  state.barItemText[2] = ComboBox8->currentText().toStdString();
  state.Image1Width = picture_.width();
  state.Image1Height = picture_.height();
  return state;
}

void TForm1::SetState(const crackcheck::FormState& state) {
  const auto text = [](const std::string& value) { return QString::fromStdString(value); };
  // The edition, its environment class and limit, by their names: the window
  // shows them where it has those controls.
  if (auto* list = findChild<QComboBox*>(QStringLiteral("ComboBoxCode"))) list->setCurrentIndex(state.ComboBoxCode);
  if (auto* list = findChild<QComboBox*>(QStringLiteral("ComboBoxEnvironment"))) {
    list->setCurrentIndex(state.ComboBoxEnvironment);
  }
  if (auto* edit = findChild<QLineEdit*>(QStringLiteral("EditWLim"))) edit->setText(text(state.EditWLim));
  Edit1->setText(text(state.Edit1));
  Edit2->setText(text(state.Edit2));
  Edit3->setText(text(state.Edit3));
  Edit4->setText(text(state.Edit4));
  Edit5->setText(text(state.Edit5));
  Edit6->setText(text(state.Edit6));
  Edit7->setText(text(state.Edit7));
  Edit8->setText(text(state.Edit8));
  Edit9->setText(text(state.Edit9));
  Edit10->setText(text(state.Edit10));
  Edit11->setText(text(state.Edit11));
  Edit12->setText(text(state.Edit12));
  Edit13->setText(text(state.Edit13));
  Edit14->setText(text(state.Edit14));
  ComboBox1->setCurrentIndex(state.ComboBox1);
  ComboBox2->setCurrentIndex(state.ComboBox2);
  ComboBox3->setCurrentIndex(state.ComboBox3);
  ComboBox4->setCurrentIndex(state.ComboBox4);
  ComboBox5->setCurrentIndex(state.ComboBox5);
  ComboBox6->setCurrentIndex(state.ComboBox6);
  ComboBox7->setCurrentIndex(state.ComboBox7);
  ComboBox8->setCurrentIndex(state.ComboBox8);
  ComboBox9->setCurrentIndex(state.ComboBox9);
  EnableFlangeFields();
}

void TForm1::FormCreate() {
  Run([this] { DrawSection(); });
}

void TForm1::EnableFlangeFields() {
  // Which flanges the section has: bf', hf' (Edit4, Edit5) and bf, hf (Edit6, Edit7).
  static const bool kFlanges[4][2] = {{false, false}, {true, false}, {false, true}, {true, true}};
  const int item = ComboBox4->currentIndex();
  if (item >= 0 && item < 4) {
    Edit4->setEnabled(kFlanges[item][0]);
    Edit5->setEnabled(kFlanges[item][0]);
    Edit6->setEnabled(kFlanges[item][1]);
    Edit7->setEnabled(kFlanges[item][1]);
  }
}

void TForm1::ComboBox4Change() {
  Run([this] {
    EnableFlangeFields();
    DrawSection();
  });
}

void TForm1::Image1Click() {
  Run([this] { DrawSection(); });
}

void TForm1::Button1Click() {
  Run([this] {
    crackcheck::FormState state = CurrentState();
    crackcheck::Button1Click(state, Data, *this);
  });
}

void TForm1::Button2Click() {
  if (Memo1->document()->isEmpty()) {
    ShowInformation(this, QStringLiteral("还没有计算结果，无法保存。"));
    return;
  }
  if (freshness_->IsStale() &&
      !AskQuestion(this, QStringLiteral("输入已在计算后修改，报告仍是上次计算的结果。仍要保存这份报告吗？"))) {
    return;
  }
  // The lines as appended, character for character (the memo's plain text
  // would turn a no-break space into a blank).
  QStringList lines;
  for (QTextBlock block = Memo1->document()->begin(); block.isValid(); block = block.next()) lines << block.text();
  const SaveChoice choice =
      AskSavePath(this, crackcheck::ProposedReportFileName(reportMemberId_, crackcheck::ReportFormat::Utf8Text));
  if (choice.path.isEmpty()) return;
  const QString title = reportMemberId_.isEmpty() ? QStringLiteral("裂缝宽度验算")
                                                  : reportMemberId_ + QStringLiteral(" 裂缝宽度验算");
  const QString error =
      crackcheck::WriteReport(choice.format, lines, title, reportPicture_, choice.path);
  if (!error.isEmpty()) ShowError(this, error);
}

void TForm1::ReadInput() {
  crackcheck::FormState state = CurrentState();
  crackcheck::ReadInput(state, Data, *this);
}

void TForm1::DrawSection() { crackcheck::DrawSection(CurrentState(), Data, *this); }

void TForm1::SetAreaText(const std::string& text) { Edit9->setText(QString::fromStdString(text)); }

void TForm1::PaintSection(const crackcheck::SectionOutline& outline) {
  // Whiten the whole surface, then the outline with a 3-pixel solid black pen,
  // without antialiasing, as one open polyline P0 … P12.
  picture_.fill(Qt::white);
  QPainter painter(&picture_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  std::array<QPoint, std::tuple_size<crackcheck::SectionOutline>::value> points;
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = QPoint(outline[i].x, outline[i].y);
  painter.drawPolyline(points.data(), static_cast<int>(points.size()));
  painter.end();
  Image1->setPixmap(QPixmap::fromImage(picture_));
}

void TForm1::ClearMemo() {
  // A check empties the memo after input reading and the sketch, so the record
  // and the picture belong to the report that follows; saving uses them.
  reportMemberId_ = QString::fromStdString(Data.memberId);
  reportPicture_ = picture_;
  freshness_->Computed();
  Memo1->clear();
}

void TForm1::AppendLine(const std::string& line) { Memo1->appendPlainText(QString::fromStdString(line)); }

void TForm1::SetStatus(const std::string& text) { StatusPanel[1]->setText(QString::fromStdString(text)); }

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // A click is a release over the image after a press on it; the press is
  // taken here so that the release comes back to the image.
  if (watched == Image1 && event->type() == QEvent::MouseButtonPress) return true;
  if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && Image1->rect().contains(mouse->position().toPoint())) {
      Image1Click();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Return or keypad Enter that no control took (a field, a closed list)
  // computes, as 计算输出 does. A focused button takes the key itself, and the
  // memo's Return stays the memo's.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == 0 && focusWidget() != Memo1) {
    Button1->click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}
