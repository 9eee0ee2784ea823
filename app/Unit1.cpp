// SPDX-License-Identifier: MIT
#include "app/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QUrl>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QPushButton>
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
#include <QScrollArea>
#include <QShortcut>
#include <QWheelEvent>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <array>
#include <map>
#include <utility>

#include "app/actions_dialog.h"
#include "design/inputs.h"
#include "app/application.h"
#include "app/edition_strip.h"
#include "app/suggestion_dialog.h"
#include "app/fit_screen.h"
#include "app/book_print.h"
#include "app/member_menu.h"
#include "app/report_export.h"
#include "app/name_only_icons.h"
#include "app/short_lists.h"
#include "app/status_panel.h"
#include "presenter/form_fields.h"
#include "presenter/window_layout.h"
#include "presenter/window_placement.h"
#include "presenter/window_texts.h"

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

std::function<bool(QWidget*, const QString&)> TForm1::OpenDocument = [](QWidget*, const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
};

std::function<void(QWidget*, const QString&, const QString&)> TForm1::ShowAbout =
    [](QWidget* parent, const QString& title, const QString& text) { QMessageBox::about(parent, title, text); };

std::function<TForm1::SaveChoice(QWidget*, const QString&)> TForm1::AskSavePath = [](QWidget* parent,
                                                                                     const QString& proposed) {
  const std::vector<crackcheck::ReportFileType>& types = crackcheck::ReportFileTypes();
  const auto filterOf = [](const crackcheck::ReportFileType& type) { return QString::fromStdString(type.type.filter); };
  const auto suffixOf = [](const crackcheck::ReportFileType& type) { return QString::fromStdString(type.type.suffix); };
  // A bare name opens the dialog in the documents folder when there is one.
  QString directory = QFileInfo(proposed).path();
  if (!proposed.contains(QLatin1Char('/'))) {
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
  for (const auto& type : types) filters << filterOf(type);
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(filters.first());
  dialog.setDefaultSuffix(suffixOf(types.front()));
  dialog.selectFile(QFileInfo(proposed).fileName());
  // Picking another type gives the typed name that type's suffix.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
    for (const auto& type : types) {
      if (filterOf(type) != filter) continue;
      dialog.setDefaultSuffix(suffixOf(type));
      const QStringList typed = dialog.selectedFiles();
      if (typed.isEmpty()) return;
      QString name = QFileInfo(typed.first()).fileName();
      const QString suffix = QFileInfo(name).suffix().toLower();
      if (suffix == QLatin1String("txt") || suffix == QLatin1String("pdf")) {
        name.chop(suffix.size());
        dialog.selectFile(name + suffixOf(type));
      }
      return;
    }
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return SaveChoice{};
  SaveChoice choice;
  choice.path = dialog.selectedFiles().first();
  for (const auto& type : types) {
    if (filterOf(type) == dialog.selectedNameFilter()) choice.format = type.format;
  }
  return choice;
};

std::function<std::optional<crackcheck::BarArrangement>(
    QWidget*, const crackcheck::SuggestResult&, const std::string&,
    const std::function<crackcheck::SuggestResult(const crackcheck::SuggestFilters&)>&)>
    TForm1::ChooseSuggestion = crackcheck::SuggestionDialog;

std::function<std::optional<crackcheck::FormState>(QWidget*, const crackcheck::FormState&)> TForm1::AskActions =
    crackcheck::ActionsDialog;

std::function<crackcheck::WindowPort::AfterExport(QWidget*, const QString&)> TForm1::AskAfterExport =
    [](QWidget* parent, const QString& message) {
      using AfterExport = crackcheck::WindowPort::AfterExport;
      QMessageBox box(QMessageBox::Information, crackcheck::MessageTitle(), message, QMessageBox::NoButton, parent);
      QPushButton* open = box.addButton(QString::fromUtf8(crackcheck::texts::kOpenBookAnswer), QMessageBox::AcceptRole);
      QPushButton* folder =
          box.addButton(QString::fromUtf8(crackcheck::texts::kOpenFolderAnswer), QMessageBox::ActionRole);
      QPushButton* close = box.addButton(QString::fromUtf8(crackcheck::texts::kCloseAnswer), QMessageBox::RejectRole);
      box.setDefaultButton(open);
      box.setEscapeButton(close);
      box.exec();
      if (box.clickedButton() == open) return AfterExport::Open;
      if (box.clickedButton() == folder) return AfterExport::OpenFolder;
      return AfterExport::Close;
    };

std::function<QString(QWidget*, const crackcheck::CalcBook&)> TForm1::PreviewBook =
    [](QWidget* parent, const crackcheck::CalcBook& book) {
      QPrinter printer(QPrinter::HighResolution);
      QPrintPreviewDialog preview(&printer, parent);
      preview.setWindowTitle(QString::fromUtf8(crackcheck::texts::kPrintPreviewTitle));
      QString failure;
      // The preview draws the pages as printing does; printing from it
      // draws them on the printer chosen.
      QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                       [&](QPrinter* target) { failure = crackcheck::PrintBookPages(*target, book); });
      preview.exec();
      return failure;
    };

namespace {

// Paints a section outline on a white surface: a 3-pixel solid black pen,
// without antialiasing, as one open polyline P0 … P12; on a larger surface
// scaled as `fit` says.
void PaintOutline(QPaintDevice& surface, const crackcheck::SectionOutline& outline,
                  const crackcheck::layout::SketchFit& fit = {}) {
  QPainter painter(&surface);
  painter.fillRect(QRect(0, 0, surface.width(), surface.height()), Qt::white);
  painter.translate(fit.dx, fit.dy);
  painter.scale(fit.scale, fit.scale);
  painter.setRenderHint(QPainter::Antialiasing, fit.scale != 1);
  painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  std::array<QPoint, std::tuple_size<crackcheck::SectionOutline>::value> points;
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = QPoint(outline[i].x, outline[i].y);
  painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

// Paints the book's section drawing on a white surface, scaled to fit it
// with a margin of 4 pixels and centred: the outline heavy, dimension lines
// thin, the bars filled, the labels at the drawing's character height (at
// least 8 pixels, so that they stay readable in a small box).
void PaintDrawing(QPaintDevice& surface, const crackcheck::BookDrawing& d, const QStringList& families) {
  QPainter painter(&surface);
  painter.fillRect(QRect(0, 0, surface.width(), surface.height()), Qt::white);
  if (!(d.width > 0) || !(d.height > 0)) return;
  const double scale = std::min((surface.width() - 8) / d.width, (surface.height() - 8) / d.height);
  if (!(scale > 0)) return;
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.translate((surface.width() - d.width * scale) / 2, (surface.height() - d.height * scale) / 2);
  const auto at = [scale](double x, double y) { return QPointF(x * scale, y * scale); };
  for (const crackcheck::BookDrawing::Line& l : d.lines) {
    painter.setPen(QPen(Qt::black, l.thin ? 1.0 : 2.0));
    painter.drawLine(at(l.x1, l.y1), at(l.x2, l.y2));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (const crackcheck::BookDrawing::Circle& c : d.circles) {
    const double r = std::max(c.r * scale, 1.5);
    painter.drawEllipse(at(c.x, c.y), r, r);
  }
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(std::max(8, static_cast<int>(d.labelSize * scale + 0.5)));
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(font);
  for (const crackcheck::BookDrawing::Label& l : d.labels) {
    const QString text = QString::fromStdString(l.text);
    const double width = metrics.horizontalAdvance(text);
    const double shift = l.anchor == crackcheck::BookDrawing::Anchor::Centre ? width / 2
                         : l.anchor == crackcheck::BookDrawing::Anchor::Right ? width
                                                                               : 0;
    const QPointF p = at(l.x, l.y);
    painter.drawText(QPointF(p.x() - shift, p.y() + (metrics.ascent() - metrics.descent()) / 2), text);
  }
}

// Where a dialog opens: the session's folder when it is one, otherwise the
// documents folder when there is one, otherwise home.
QString DialogFolder(const std::string& folder) {
  const QString proposed = crackcheck::FromLocalPath(folder);
  if (!proposed.isEmpty() && QFileInfo(proposed).isDir()) return proposed;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

std::string AbsolutePath(const QString& path) {
  return path.isEmpty() ? std::string() : crackcheck::LocalPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

class TForm1::Port : public crackcheck::WindowPort {
 public:
  explicit Port(TForm1& form) : form_(form) {}

  QWidget* Control(const std::string& name) const {
    auto found = controls_.find(name);
    if (found == controls_.end()) {
      found = controls_.emplace(name, form_.findChild<QWidget*>(QString::fromStdString(name))).first;
    }
    return found->second;
  }

  std::string Text(const std::string& control) const override {
    if (auto* edit = qobject_cast<QLineEdit*>(Control(control))) return edit->text().toStdString();
    if (auto* list = qobject_cast<QComboBox*>(Control(control))) {
      return list->isEditable() ? list->currentText().toStdString() : std::string();
    }
    if (auto* label = qobject_cast<QLabel*>(Control(control))) return label->text().toStdString();
    return std::string();
  }
  void SetText(const std::string& control, const std::string& text) override {
    if (auto* edit = qobject_cast<QLineEdit*>(Control(control))) edit->setText(QString::fromStdString(text));
    if (auto* list = qobject_cast<QComboBox*>(Control(control))) {
      if (list->isEditable()) list->setEditText(QString::fromStdString(text));
    }
    if (auto* label = qobject_cast<QLabel*>(Control(control))) label->setText(QString::fromStdString(text));
  }
  int Selected(const std::string& control) const override {
    if (auto* box = qobject_cast<QCheckBox*>(Control(control))) return box->isChecked() ? 1 : 0;
    return List(control)->currentIndex();
  }
  void Select(const std::string& control, int item) override {
    if (auto* box = qobject_cast<QCheckBox*>(Control(control))) return box->setChecked(item == 1);
    List(control)->setCurrentIndex(item);
  }
  void SetItems(const std::string& control, const std::vector<std::string>& items) override {
    QComboBox* list = List(control);
    QStringList texts;
    for (const std::string& item : items) texts << QString::fromStdString(item);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    if (shown == texts) return;
    list->clear();
    list->addItems(texts);
  }
  void SetEnabled(const std::string& control, bool enabled) override { Control(control)->setEnabled(enabled); }
  void SetVisible(const std::string& control, bool visible) override {
    Control(control)->setVisible(visible);
    if (QWidget* caption = Control("Caption" + control)) caption->setVisible(visible);
    if (QWidget* unit = Control("Unit" + control)) unit->setVisible(visible);
  }
  void SetToolTip(const std::string& control, const std::string& text) override {
    Control(control)->setToolTip(QString::fromStdString(text));
  }
  void SetPlaceholder(const std::string& control, const std::string& text) override {
    qobject_cast<QLineEdit*>(Control(control))->setPlaceholderText(QString::fromStdString(text));
  }
  void SetUnit(const std::string& control, const std::string& unit) override {
    const QString name = QString::fromStdString("Unit" + control);
    const QString text = QString::fromStdString(unit);
    // The strip's fields have their unit's label after them; the form's
    // fields show it grey inside their right end.
    auto* label = form_.findChild<QLabel*>(name);
    auto* edit = qobject_cast<QLineEdit*>(Control(control));
    if (label == nullptr) {
      if (edit == nullptr) return;
      label = new QLabel(edit);
      label->setObjectName(name);
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
      QPalette grey = label->palette();
      grey.setColor(QPalette::WindowText, QColor::fromRgb(crackcheck::texts::kStaleMarkRgb));
      label->setPalette(grey);
    }
    label->setText(text);
    if (label->parentWidget() != edit) return;
    const int width = text.isEmpty() ? 0 : label->fontMetrics().horizontalAdvance(text) + 3;
    label->setGeometry(edit->width() - width - 3, 0, width, edit->height());
    edit->setTextMargins(0, 0, width, 0);
    label->setVisible(!text.isEmpty());
  }
  int SketchWidth() const override { return form_.picture_.width(); }
  int SketchHeight() const override { return form_.picture_.height(); }

  void PaintSketch(const crackcheck::SectionOutline& outline) override {
    PaintOutline(form_.picture_, outline);
    form_.outline_ = outline;
    form_.drawing_.reset();
    form_.ShowSketch();
  }
  void PaintDrawing(const crackcheck::BookDrawing& drawing) override {
    form_.drawing_ = drawing;
    form_.ShowSketch();
  }
  void ClearReport() override { form_.Memo1->clear(); }
  void AppendReportLine(const std::string& line) override {
    form_.Memo1->appendPlainText(QString::fromStdString(line));
  }
  void SetStatus(const std::string& text) override { form_.StatusPanel[1]->setText(QString::fromStdString(text)); }
  void SetVerdict(const crackcheck::VerdictLook& look) override {
    // A reason too long for the panel is cut with "…"; the tool tip holds it
    // whole (ElidedPanel).
    form_.VerdictPanel->setText(QString::fromStdString(look.text));
    QPalette palette = form_.VerdictPanel->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgb(look.rgb));
    form_.VerdictPanel->setPalette(palette);
  }
  void SetTitle(const std::string& title) override { form_.setWindowTitle(QString::fromStdString(title)); }
  void ShowReportMark(const std::string& mark) override {
    form_.StaleMark->setText(QString::fromStdString(mark));
    form_.StaleMark->setVisible(!mark.empty());
  }

  void FocusField(const std::string& control) override {
    QWidget* field = Control(control);
    if (field == nullptr || !field->isEnabled()) return;
    // A form larger than the screen scrolls to it.
    if (auto* scroll = qobject_cast<QScrollArea*>(form_.centralWidget())) scroll->ensureWidgetVisible(field);
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    if (auto* list = qobject_cast<QComboBox*>(field); list != nullptr && list->isEditable()) {
      list->lineEdit()->selectAll();
    }
  }
  void ShowError(const std::string& message) override { TForm1::ShowError(&form_, QString::fromStdString(message)); }
  void ShowInformation(const std::string& message) override {
    TForm1::ShowInformation(&form_, QString::fromStdString(message));
  }
  bool AskYesNo(const std::string& question) override {
    return TForm1::AskQuestion(&form_, QString::fromStdString(question));
  }
  crackcheck::UnsavedAnswer AskUnsaved(const std::string& question) override {
    return crackcheck::MemberFiles::AskUnsaved(&form_, QString::fromStdString(question));
  }
  crackcheck::FileAnswer AskFile(const crackcheck::FileQuestion& question) override {
    using Purpose = crackcheck::FileQuestion::Purpose;
    const QString name = QString::fromStdString(question.proposed);
    crackcheck::FileAnswer answer;
    switch (question.purpose) {
      case Purpose::SaveReport: {
        // The report's dialog opens where the last report went, when that
        // folder is still there.
        const QString folder = crackcheck::FromLocalPath(question.folder);
        const bool known = !folder.isEmpty() && QFileInfo(folder).isDir();
        const SaveChoice choice = TForm1::AskSavePath(&form_, known ? QDir(folder).filePath(name) : name);
        answer.path = AbsolutePath(choice.path);
        const auto& types = crackcheck::ReportFileTypes();
        for (std::size_t i = 0; i < types.size(); ++i) {
          if (types[i].format == choice.format) answer.type = static_cast<int>(i);
        }
        break;
      }
      case Purpose::OpenMember:
        answer.path = AbsolutePath(crackcheck::MemberFiles::AskOpenPath(&form_, DialogFolder(question.folder)));
        break;
      case Purpose::SaveMember:
        answer.path = AbsolutePath(
            crackcheck::MemberFiles::AskSavePath(&form_, QDir(DialogFolder(question.folder)).filePath(name)));
        break;
      case Purpose::SaveBook: {
        const auto choice =
            crackcheck::MemberFiles::AskBookPath(&form_, QDir(DialogFolder(question.folder)).filePath(name));
        answer.path = AbsolutePath(choice.path);
        answer.type = choice.type;
        break;
      }
    }
    return answer;
  }
  std::optional<std::string> PrintBook(const crackcheck::CalcBook& book) override {
    QPrinter printer(QPrinter::HighResolution);
    if (!crackcheck::AskPrinter(&form_, printer)) return std::nullopt;
    const QString failure = crackcheck::PrintBookPages(printer, book);
    if (failure.isEmpty()) return std::nullopt;
    return failure.toStdString();
  }
  std::optional<crackcheck::FormState> AskActions(const crackcheck::FormState& dialog) override {
    return TForm1::AskActions(&form_, dialog);
  }
  AfterExport AskAfterExport(const std::string& message) override {
    return TForm1::AskAfterExport(&form_, QString::fromStdString(message));
  }
  bool CanPreview() const override { return true; }
  std::optional<std::string> PreviewBook(const crackcheck::CalcBook& book) override {
    const QString failure = TForm1::PreviewBook(&form_, book);
    if (failure.isEmpty()) return std::nullopt;
    return failure.toStdString();
  }
  std::optional<crackcheck::ProjectInfo> AskProjectInfo(const crackcheck::ProjectInfo& current) override {
    return crackcheck::MemberFiles::AskProject(&form_, current);
  }
  std::optional<crackcheck::BarArrangement> ChooseSuggestion(
      const crackcheck::SuggestResult& first, const std::string& rules,
      const std::function<crackcheck::SuggestResult(const crackcheck::SuggestFilters&)>& search) override {
    return TForm1::ChooseSuggestion(&form_, first, rules, search);
  }

  std::string ProgramFolder() const override {
    return crackcheck::LocalPath(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
  }
  bool OpenDocument(const std::string& path) override {
    return TForm1::OpenDocument(&form_, crackcheck::FromLocalPath(path));
  }
  void ShowAbout(const std::string& title, const std::string& text) override {
    TForm1::ShowAbout(&form_, QString::fromStdString(title), QString::fromStdString(text));
  }

  std::optional<std::string> Cp936Of(char32_t c) const override { return crackcheck::QtCp936(c); }
  bool HasCp936() const override { return crackcheck::HasQtCp936(); }
  // The PDF is the session's own (WindowPort::ReportPdf), the book's writer.

 private:
  QComboBox* List(const std::string& control) const { return qobject_cast<QComboBox*>(Control(control)); }

  TForm1& form_;
  mutable std::map<std::string, QWidget*> controls_;
};

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  LoadApplicationFonts();
  setupUi(this);
  // An identifier longer than this is refused when computed; the field takes
  // no more, so that a pasted cell does not fill it.
  Edit10->setMaxLength(static_cast<int>(crackcheck::kMaxIdCharacters));

  // A window that can be resized and maximised; at the form's size every
  // control has the form's place, a larger one gives the room to the memo and
  // the sketch.
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  formClient_ = QSize(width(), height() - StatusBar1->minimumHeight());
  for (QWidget* control : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2),
                           static_cast<QWidget*>(Image1), static_cast<QWidget*>(Button1),
                           static_cast<QWidget*>(Button2), static_cast<QWidget*>(Memo1)}) {
    growing_.emplace_back(control, control->geometry());
  }
  content_ = centralWidget();
  content_->setMinimumSize(formClient_);
  content_->installEventFilter(this);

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
  memoPointSize_ = memoFont.pointSizeF();
  // Ctrl + wheel over the report and Ctrl +/−/0 anywhere zoom the report.
  Memo1->viewport()->installEventFilter(this);
  const std::pair<QKeySequence, int> zooms[] = {{QKeySequence::ZoomIn, 1},
                                                {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
                                                {QKeySequence::ZoomOut, -1},
                                                {QKeySequence(Qt::CTRL | Qt::Key_0), 0}};
  for (const auto& [keys, steps] : zooms) {
    auto* shortcut = new QShortcut(keys, this);
    const int by = steps;
    connect(shortcut, &QShortcut::activated, this, [this, by] { ZoomMemo(by); });
  }

  // The session fills the lists; typing picks a bar group by its digits.
  // A bar list also takes a spacing group typed into its edit field
  // (Φ12@150), which it does not add to its items.
  for (QComboBox* list : {ComboBox6, ComboBox7, ComboBox8}) {
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setToolTip(QString::fromUtf8(crackcheck::texts::kBarListTip));
    // Typing picks; the field's clear button (while the list has the focus)
    // empties the list: no bars.
    new crackcheck::BarGroupTyping(list);
  }
  // An edit field made after the form's tab order joins the order at its
  // end: it moves to right after its list (without its focus proxy for the
  // move, which would stand for it), so that Tab and Shift+Tab pass both as
  // one stop.
  for (QComboBox* list : {ComboBox6, ComboBox7, ComboBox8}) {
    QLineEdit* edit = list->lineEdit();
    QWidget* proxy = edit->focusProxy();
    edit->setFocusProxy(nullptr);
    QWidget::setTabOrder(list, edit);
    edit->setFocusProxy(proxy);
  }

  // The edition strip grows the window by its height above the documented
  // client area; the verdict sits at the right end of the status bar.
  const crackcheck::EditionStrip strip = crackcheck::AddEditionStrip(this);
  ComboBoxCode = strip.code;
  ComboBoxEnvironment = strip.environment;
  EditWLim = strip.wLim;
  ComboBoxMemberType = strip.memberType;
  ComboBoxKind = strip.kind;
  CheckBoxMesh = strip.mesh;
  CheckBoxCapacity = strip.capacity;
  ButtonSuggest = strip.suggest;
  VerdictPanel = crackcheck::AddVerdictPanel(this);
  const QSize formSize(571, 545 + strip.bar->sizeHint().height() + strip.memberBar->sizeHint().height() +
                                strip.deflectionBar->sizeHint().height() + strip.capacityBar->sizeHint().height());
  setMinimumSize(formSize);
  resize(formSize);
  for (QComboBox* list : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7, ComboBox8,
                          ComboBox9}) {
    list->setItemDelegate(new FixedRowDelegate(list->property("itemHeight").toInt(), list));
    crackcheck::MakeShortList(list);
  }

  // Each field is named after its label, for screen readers and UI tests
  // (without a buddy, Qt names a field after its group box).
  for (const crackcheck::FormField& field : crackcheck::FormFields()) {
    if (field.label.empty()) continue;
    auto* label = findChild<QLabel*>(QString::fromStdString(field.label));
    label->setBuddy(findChild<QWidget*>(QString::fromStdString(field.control)));
  }

  // Return or Enter presses the focused button (Qt does so only in dialogs
  // unless asked); elsewhere keyPressEvent makes it compute.
  Button1->setAutoDefault(true);
  Button2->setAutoDefault(true);

  StatusPanel[0] = new QLabel(QString::fromUtf8(crackcheck::texts::kStatusCaption), StatusBar1);
  StatusPanel[0]->setFixedWidth(crackcheck::layout::kStatusCaptionWidth);
  // Panel 1 reaches to the mark, the mark to the verdict: each has its own
  // room, and a message longer than panel 1's is cut there, whole in its
  // tool tip.
  StatusPanel[1] = new crackcheck::ElidedPanel(StatusBar1, 50);
  for (QLabel* panel : StatusPanel) panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StatusBar1->addWidget(StatusPanel[0]);
  StatusBar1->addWidget(StatusPanel[1], 1);

  StaleMark = new QLabel(QString::fromUtf8(crackcheck::texts::kStaleMark), StatusBar1);
  StaleMark->setObjectName(QStringLiteral("StaleMark"));
  QPalette grey = StaleMark->palette();
  grey.setColor(QPalette::WindowText, QColor::fromRgb(crackcheck::texts::kStaleMarkRgb));
  StaleMark->setPalette(grey);
  StaleMark->setContentsMargins(4, 0, 4, 0);
  StatusBar1->addWidget(StaleMark);
  StaleMark->hide();

  picture_ = QImage(Image1->size(), QImage::Format_RGB32);
  picture_.fill(Qt::white);
  Image1->setPixmap(QPixmap::fromImage(picture_));
  Image1->installEventFilter(this);

  // The window's defaults, with the edition and the environment class of the
  // last run.
  port_ = std::make_unique<Port>(*this);
  session_ = std::make_unique<crackcheck::WindowSession>(*port_, settings_);
  session_->Start();
  memoZoom_ = crackcheck::layout::ClampedMemoZoom(settings_.ReadInt(crackcheck::settings::kMemoZoom, 0));
  if (memoZoom_ != 0) {
    QFont zoomed = Memo1->font();
    zoomed.setPointSizeF(memoPointSize_ + memoZoom_);
    Memo1->setFont(zoomed);
  }

  // Any change of an input may make the report stale (ReportedInputs says
  // which inputs a report reads) and the member file modified.
  crackcheck::WindowSession& session = *session_;
  for (const crackcheck::FormField& field : crackcheck::FormFields()) {
    if (!field.IsInput() || !field.onWindow) continue;
    QWidget* control = port_->Control(field.control);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      connect(edit, &QLineEdit::textChanged, this, [&session] { session.InputChanged(); });
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
      connect(list, &QComboBox::currentIndexChanged, this, [&session] { session.InputChanged(); });
      if (list->isEditable()) connect(list, &QComboBox::editTextChanged, this, [&session] { session.InputChanged(); });
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
      connect(box, &QCheckBox::toggled, this, [&session] { session.InputChanged(); });
    }
  }
  // A spacing group typed into a bar list reads as the sheet writes it once
  // the field is left or confirmed.
  for (QComboBox* list : {ComboBox6, ComboBox7, ComboBox8}) {
    connect(list->lineEdit(), &QLineEdit::editingFinished, this, [&session] { session.BarTextEdited(); });
  }
  // The section type changes on the user's pick only, not when code sets it.
  connect(ComboBox4, &QComboBox::activated, this, [&session] { session.SectionChanged(); });
  connect(ComboBoxKind, &QComboBox::activated, this, [&session] { session.KindChanged(); });
  connect(Button1, &QPushButton::clicked, this, [&session] { session.Compute(); });
  connect(Button2, &QPushButton::clicked, this, [&session] { session.SaveReport(); });
  connect(ButtonSuggest, &QPushButton::clicked, this, [&session] { session.Suggest(); });
  ButtonActions->setToolTip(QString::fromUtf8(crackcheck::texts::kActionsButtonTip));
  connect(ButtonActions, &QPushButton::clicked, this, [&session] { session.EditActions(); });
  connect(ComboBoxCode, &QComboBox::currentIndexChanged, this, [&session] { session.EditionChanged(); });
  connect(ComboBoxEnvironment, &QComboBox::currentIndexChanged, this, [&session] { session.EnvironmentChanged(); });

  // The 文件 menu: member files, the question before closing.
  new crackcheck::MemberFiles(this);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    // On a small screen or at a large scale the content scrolls instead.
    crackcheck::FitToScreen(this, screen->availableGeometry());
  }
}

TForm1::~TForm1() {
  // The session goes with the members, before QWidget's destructor closes the
  // window: that close moves the focus out of a bar list, whose editor then
  // sets the list's index, and no signal of a control may reach the session
  // after it has gone.
  for (QComboBox* list : {ComboBox6, ComboBox7, ComboBox8}) list->lineEdit()->disconnect(this);
  for (QObject* child : findChildren<QObject*>()) child->blockSignals(true);
}

void TForm1::PlaceGrowingControls() {
  const QSize now = content_->size();
  const int extraWidth = std::max(0, now.width() - formClient_.width());
  const int extraHeight = std::max(0, now.height() - formClient_.height());
  for (const auto& [control, atDefault] : growing_) {
    const crackcheck::layout::Place place = crackcheck::layout::GrownPlace(
        control->objectName().toLatin1().constData(),
        {atDefault.x(), atDefault.y(), atDefault.width(), atDefault.height()}, extraWidth, extraHeight);
    control->setGeometry(place.x, place.y, place.width, place.height);
  }
  ShowSketch();
}

void TForm1::ShowSketch() {
  if (drawing_) {
    QImage shown(Image1->size(), QImage::Format_RGB32);
    PaintDrawing(shown, *drawing_, font().families());
    Image1->setPixmap(QPixmap::fromImage(shown));
    return;
  }
  if (Image1->size() == picture_.size() || !outline_) {
    Image1->setPixmap(QPixmap::fromImage(picture_));
    return;
  }
  QImage shown(Image1->size(), QImage::Format_RGB32);
  PaintOutline(shown, *outline_,
               crackcheck::layout::FitSketch(picture_.width(), picture_.height(), shown.width(), shown.height()));
  Image1->setPixmap(QPixmap::fromImage(shown));
}

void TForm1::ShowAsRemembered() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const std::optional<crackcheck::WindowPlacement> remembered = crackcheck::RememberedPlacement(settings_);
  if (remembered && screen != nullptr && !qobject_cast<QScrollArea*>(centralWidget())) {
    const QRect room = screen->availableGeometry();
    const crackcheck::WindowPlacement placed = crackcheck::PlacedOn(
        *remembered, {room.x(), room.y(), room.width(), room.height()}, minimumWidth(), minimumHeight());
    // The place as closeEvent took it: the client area's (without the frame).
    setGeometry(placed.x, placed.y, placed.width, placed.height);
    if (placed.maximized) {
      showMaximized();
      return;
    }
  }
  show();
}

void TForm1::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (!event->isAccepted()) return;
  // Where the window was before it was maximised, and whether it was.
  const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
  crackcheck::RememberPlacement(settings_, {normal.x(), normal.y(), normal.width(), normal.height(), isMaximized()});
}

void TForm1::ZoomMemo(int steps) {
  const int zoom = steps == 0 ? 0 : crackcheck::layout::ClampedMemoZoom(memoZoom_ + steps);
  if (zoom == memoZoom_) return;
  memoZoom_ = zoom;
  QFont zoomed = Memo1->font();
  zoomed.setPointSizeF(memoPointSize_ + zoom);
  Memo1->setFont(zoomed);
  settings_.WriteInt(crackcheck::settings::kMemoZoom, zoom);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content_ && event->type() == QEvent::Resize) PlaceGrowingControls();
  if (watched == Memo1->viewport() && event->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      // A notch a step; a touch pad's smaller deltas add up to one.
      wheelZoom_ += wheel->angleDelta().y();
      const int steps = wheelZoom_ / 120;
      wheelZoom_ -= steps * 120;
      if (steps != 0) ZoomMemo(steps);
      return true;
    }
  }
  // A click is a release over the image after a press on it; the press is
  // taken here so that the release comes back to the image.
  if (watched == Image1 && event->type() == QEvent::MouseButtonPress) return true;
  if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && Image1->rect().contains(mouse->position().toPoint())) {
      session_->SketchClicked();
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
