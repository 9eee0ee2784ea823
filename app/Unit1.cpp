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
#include <QToolBar>
#include <array>
#include <exception>
#include <utility>

#include "app/application.h"
#include "app/edition_strip.h"
#include "app/suggestion_dialog.h"
#include "app/fit_screen.h"
#include "app/member_menu.h"
#include "app/name_only_icons.h"
#include "app/short_lists.h"
#include "checks/checks.h"
#include "checks/load_cases.h"
#include "design/code_edition.h"
#include "design/section.h"
#include "design/design_data.h"
#include "design/form_items.h"
#include "presenter/report_file.h"
#include "presenter/window_layout.h"
#include "presenter/window_texts.h"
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
      {QString::fromUtf8(crackcheck::texts::kUtf8TextFilter), ReportFormat::Utf8Text, QStringLiteral("txt")},
      {QString::fromUtf8(crackcheck::texts::kGbkTextFilter), ReportFormat::GbkText, QStringLiteral("txt")},
      {QString::fromUtf8(crackcheck::texts::kPdfFilter), ReportFormat::Pdf, QStringLiteral("pdf")},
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
  QFileDialog dialog(parent, QString::fromUtf8(crackcheck::texts::kSaveReportDialogTitle), directory);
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

std::function<std::optional<crackcheck::BarArrangement>(
    QWidget*, const crackcheck::SuggestResult&,
    const std::function<crackcheck::SuggestResult(const crackcheck::SuggestFilters&)>&)>
    TForm1::ChooseSuggestion = crackcheck::SuggestionDialog;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  LoadApplicationFonts();
  setupUi(this);

  // A tool window: small caption with a close box only, fixed size.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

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

  // Every list is filled from the core's item lists; the steel list follows
  // the edition (ComboBoxCodeChange).
  ComboBox1->addItems(ToQStringList(crackcheck::LoadCaseItems()));
  ComboBox2->addItems(ToQStringList(crackcheck::ConcreteItems()));
  ComboBox4->addItems(ToQStringList(crackcheck::SectionItems()));
  ComboBox5->addItems(ToQStringList(crackcheck::SurfaceItems()));
  ComboBox9->addItems(ToQStringList(crackcheck::PsiItems()));
  for (QComboBox* list : {ComboBox6, ComboBox7, ComboBox8}) {
    list->addItems(ToQStringList(crackcheck::BarGroupItems()));
    new crackcheck::BarGroupTyping(list);
  }

  // The edition strip grows the window by its height above the documented
  // client area; the verdict sits at the right end of the status bar.
  const crackcheck::EditionStrip strip = crackcheck::AddEditionStrip(this);
  ComboBoxCode = strip.code;
  ComboBoxEnvironment = strip.environment;
  EditWLim = strip.wLim;
  ButtonSuggest = strip.suggest;
  VerdictPanel = crackcheck::AddVerdictPanel(this);
  setFixedSize(571, 545 + strip.bar->sizeHint().height());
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

  StatusPanel[0] = new QLabel(QString::fromUtf8(crackcheck::texts::kStatusCaption), StatusBar1);
  StatusPanel[0]->setFixedWidth(crackcheck::layout::kStatusCaptionWidth);
  StatusPanel[1] = new QLabel(StatusBar1);
  StatusPanel[1]->setMinimumWidth(50);
  for (QLabel* panel : StatusPanel) panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StatusBar1->addWidget(StatusPanel[0]);
  StatusBar1->addWidget(StatusPanel[1], 1);  // the last panel reaches to the right end

  StaleMark = new QLabel(QString::fromUtf8(crackcheck::texts::kStaleMark), StatusPanel[1]);
  StaleMark->setObjectName(QStringLiteral("StaleMark"));
  QPalette grey = StaleMark->palette();
  grey.setColor(QPalette::WindowText, QColor::fromRgb(crackcheck::texts::kStaleMarkRgb));
  StaleMark->setPalette(grey);
  auto* panelLayout = new QHBoxLayout(StatusPanel[1]);
  panelLayout->setContentsMargins(0, 0, 4, 0);
  panelLayout->addStretch(1);
  panelLayout->addWidget(StaleMark);
  StaleMark->hide();

  // Any change of an input may make the report stale (ReportedInputs says
  // which inputs a report reads).
  for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit10, Edit11, Edit12, Edit13,
                          Edit14, EditWLim}) {
    connect(edit, &QLineEdit::textChanged, this, &TForm1::UpdateStaleMark);
  }
  for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7, ComboBox8,
                          ComboBox9, ComboBoxCode, ComboBoxEnvironment}) {
    connect(list, &QComboBox::currentIndexChanged, this, &TForm1::UpdateStaleMark);
  }

  picture_ = QImage(Image1->size(), QImage::Format_RGB32);
  picture_.fill(Qt::white);
  Image1->setPixmap(QPixmap::fromImage(picture_));
  Image1->installEventFilter(this);

  // The section type changes on the user's pick only, not when code sets it.
  connect(ComboBox4, &QComboBox::activated, this, &TForm1::ComboBox4Change);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(ButtonSuggest, &QPushButton::clicked, this, &TForm1::ButtonSuggestClick);
  connect(ComboBoxCode, &QComboBox::currentIndexChanged, this, &TForm1::ComboBoxCodeChange);
  connect(ComboBoxEnvironment, &QComboBox::currentIndexChanged, this, &TForm1::ComboBoxEnvironmentChange);

  // The window's defaults are the record's, with the edition and the
  // environment class of the last run.
  crackcheck::FormState defaults;
  {
    const auto settings = crackcheck::OpenSettings();
    defaults.ComboBoxCode = settings->value(QStringLiteral("code"), 0).toInt();
    defaults.ComboBoxEnvironment = settings->value(QStringLiteral("environment"), 0).toInt();
    if (defaults.ComboBoxCode < 0 || defaults.ComboBoxCode >= ComboBoxCode->count()) defaults.ComboBoxCode = 0;
    if (defaults.ComboBoxEnvironment < 0 || defaults.ComboBoxEnvironment >= ComboBoxEnvironment->count()) {
      defaults.ComboBoxEnvironment = 0;
    }
  }
  SetState(defaults);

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
  state.ComboBoxCode = ComboBoxCode->currentIndex();
  state.ComboBoxEnvironment = ComboBoxEnvironment->currentIndex();
  state.EditWLim = EditWLim->text().toStdString();
  state.barItemText[0] = ComboBox6->currentText().toStdString();
  state.barItemText[1] = ComboBox7->currentText().toStdString();
  state.barItemText[2] = ComboBox8->currentText().toStdString();
  state.Image1Width = picture_.width();
  state.Image1Height = picture_.height();
  return state;
}

void TForm1::SetState(const crackcheck::FormState& state) {
  // The edition first: it fills the steel list.
  ComboBoxCode->setCurrentIndex(state.ComboBoxCode);
  ComboBoxCodeChange();
  const std::pair<QLineEdit*, const std::string*> edits[] = {
      {Edit1, &state.Edit1},   {Edit2, &state.Edit2},   {Edit3, &state.Edit3},   {Edit4, &state.Edit4},
      {Edit5, &state.Edit5},   {Edit6, &state.Edit6},   {Edit7, &state.Edit7},   {Edit8, &state.Edit8},
      {Edit10, &state.Edit10}, {Edit11, &state.Edit11}, {Edit12, &state.Edit12}, {Edit13, &state.Edit13},
      {Edit14, &state.Edit14}, {EditWLim, &state.EditWLim}};
  for (const auto& [edit, text] : edits) edit->setText(QString::fromStdString(*text));
  const std::pair<QComboBox*, int> lists[] = {
      {ComboBox1, state.ComboBox1}, {ComboBox2, state.ComboBox2}, {ComboBox3, state.ComboBox3},
      {ComboBox4, state.ComboBox4}, {ComboBox5, state.ComboBox5}, {ComboBox6, state.ComboBox6},
      {ComboBox7, state.ComboBox7}, {ComboBox8, state.ComboBox8}, {ComboBox9, state.ComboBox9},
      {ComboBoxEnvironment, state.ComboBoxEnvironment}};
  for (const auto& [list, item] : lists) list->setCurrentIndex(item);
  ComboBoxEnvironmentChange();
  ComboBox4Change();
}

void TForm1::ComboBoxCodeChange() {
  const crackcheck::CodeEdition& edition = crackcheck::EditionAt(ComboBoxCode->currentIndex());
  // The steel list is the edition's; a grade both editions have stays chosen.
  std::vector<std::string> shown;
  for (int i = 0; i < ComboBox3->count(); ++i) shown.push_back(ComboBox3->itemText(i).toStdString());
  const crackcheck::ListChoice steel = crackcheck::SteelListAfter(edition, shown, ComboBox3->currentIndex());
  if (steel.changed) {
    ComboBox3->clear();
    ComboBox3->addItems(ToQStringList(steel.items));
    ComboBox3->setCurrentIndex(steel.index);
  }
  Label12->setText(QString::fromUtf8(edition.momentLabel));
  Label15->setText(QString::fromUtf8(edition.forceLabel));
  crackcheck::OpenSettings()->setValue(QStringLiteral("code"), ComboBoxCode->currentIndex());
}

void TForm1::ComboBoxEnvironmentChange() {
  // The class's limit shows in the empty limit field.
  const int item = ComboBoxEnvironment->currentIndex();
  const std::string placeholder = crackcheck::WLimPlaceholder(item);
  if (!placeholder.empty()) EditWLim->setPlaceholderText(QString::fromStdString(placeholder));
  crackcheck::OpenSettings()->setValue(QStringLiteral("environment"), item);
}

void TForm1::ButtonSuggestClick() {
  Run([this] {
    crackcheck::FormState state = CurrentState();
    // A field that is not a number stops here, before any list is shown.
    const crackcheck::SuggestResult first = crackcheck::SuggestBars(state, {}, 10);
    const auto chosen = ChooseSuggestion(this, first, [&state](const crackcheck::SuggestFilters& filters) {
      return crackcheck::SuggestBars(state, filters, 10);
    });
    if (!chosen) return;
    crackcheck::ApplyArrangement(state, *chosen);
    for (auto [box, item] : {std::pair{ComboBox6, state.ComboBox6}, std::pair{ComboBox7, state.ComboBox7},
                             std::pair{ComboBox8, state.ComboBox8}}) {
      box->setCurrentIndex(item);
    }
    Button1Click();
  });
}

void TForm1::FormCreate() {
  Run([this] { DrawSection(); });
}

void TForm1::ComboBox4Change() {
  Run([this] {
    // The fields of the flanges the section has: bf', hf' (Edit4, Edit5) and
    // bf, hf (Edit6, Edit7).
    const crackcheck::FlangeFields flanges = crackcheck::FlangeFieldsOf(ComboBox4->currentIndex());
    if (flanges.known) {
      Edit4->setEnabled(flanges.top);
      Edit5->setEnabled(flanges.top);
      Edit6->setEnabled(flanges.bottom);
      Edit7->setEnabled(flanges.bottom);
    }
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
    ShowInformation(this, QString::fromUtf8(crackcheck::texts::kNothingToSave));
    return;
  }
  if (freshness_.IsStale(CurrentState()) &&
      !AskQuestion(this, QString::fromUtf8(crackcheck::texts::kSaveStaleQuestion))) {
    return;
  }
  // The lines as appended, character for character (the memo's plain text
  // would turn a no-break space into a blank).
  QStringList lines;
  for (QTextBlock block = Memo1->document()->begin(); block.isValid(); block = block.next()) lines << block.text();
  const SaveChoice choice = AskSavePath(this, QString::fromStdString(crackcheck::ProposedReportFileName(
                                                 reportMemberId_.toStdString(), crackcheck::ReportFormat::Utf8Text)));
  if (choice.path.isEmpty()) return;
  const QString title = QString::fromStdString(crackcheck::ReportTitle(reportMemberId_.toStdString()));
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
  freshness_.Computed(CurrentState());
  UpdateStaleMark();
  Memo1->clear();
}

void TForm1::UpdateStaleMark() { StaleMark->setVisible(freshness_.IsStale(CurrentState())); }

void TForm1::AppendLine(const std::string& line) { Memo1->appendPlainText(QString::fromStdString(line)); }

void TForm1::SetStatus(const std::string& text) { StatusPanel[1]->setText(QString::fromStdString(text)); }

void TForm1::SetVerdict(crackcheck::Verdict verdict, double wLim) {
  const crackcheck::VerdictLook look = crackcheck::LookOf(verdict, wLim);
  VerdictPanel->setText(QString::fromStdString(look.text));
  QPalette palette = VerdictPanel->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgb(look.rgb));
  VerdictPanel->setPalette(palette);
}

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
