// SPDX-License-Identifier: MIT
#include "app/member_menu.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "app/Unit1.h"
#include "app/application.h"
#include "app/name_only_icons.h"
#include "book/book_file.h"
#include "design/project_info.h"
#include "presenter/window_texts.h"

namespace crackcheck {

namespace {

// The first local file among the dragged URLs, or an empty text.
QString DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return QString();
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return QString();
}

QString Text(const char* text) { return QString::fromUtf8(text); }

}  // namespace

std::function<QString(QWidget*, const QString&)> MemberFiles::AskOpenPath = [](QWidget* parent,
                                                                               const QString& folder) {
  NameOnlyIconProvider icons;  // declared before the dialog, which uses it
  QFileDialog dialog(parent, Text(texts::kOpenMemberDialogTitle), folder);
  dialog.setIconProvider(&icons);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({Text(texts::kMemberOpenFilter), Text(texts::kAllFilesFilter)});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
};

std::function<QString(QWidget*, const QString&)> MemberFiles::AskSavePath = [](QWidget* parent,
                                                                               const QString& proposed) {
  NameOnlyIconProvider icons;
  QFileDialog dialog(parent, Text(texts::kSaveMemberDialogTitle), QFileInfo(proposed).absolutePath());
  dialog.setIconProvider(&icons);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({Text(texts::kMemberSaveFilter), Text(texts::kAllFilesFilter)});
  // A name typed without a suffix gets .crack.json.
  dialog.setDefaultSuffix(Text(texts::kMemberSuffix));
  dialog.selectFile(QFileInfo(proposed).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
};

std::function<MemberFiles::Unsaved(QWidget*, const QString&)> MemberFiles::AskUnsaved = [](QWidget* parent,
                                                                                           const QString& question) {
  QMessageBox box(QMessageBox::Question, MessageTitle(), question, QMessageBox::NoButton, parent);
  QPushButton* save = box.addButton(Text(texts::kSaveAnswer), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(Text(texts::kDiscardAnswer), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(Text(texts::kCancelAnswer), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return Unsaved::Save;
  if (box.clickedButton() == discard) return Unsaved::Discard;
  return Unsaved::Cancel;
};

std::function<std::optional<ProjectInfo>(QWidget*, const ProjectInfo&)> MemberFiles::AskProject =
    [](QWidget* parent, const ProjectInfo& current) -> std::optional<ProjectInfo> {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("ProjectInfoDialog"));
  dialog.setWindowTitle(Text(texts::kProjectInfoTitle));
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  std::vector<std::pair<const ProjectField*, QLineEdit*>> edits;
  for (const ProjectField& field : ProjectFields()) {
    auto* edit = new QLineEdit(QString::fromStdString(current.*field.member), &dialog);
    edit->setObjectName(QString::fromLatin1(field.key));
    edit->setAccessibleName(Text(field.label));
    edit->setMinimumWidth(280);
    form->addRow(Text(field.label), edit);
    edits.emplace_back(&field, edit);
  }
  layout->addLayout(form);
  auto* hint = new QLabel(Text(texts::kProjectInfoHint), &dialog);
  hint->setWordWrap(true);
  layout->addWidget(hint);
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(Text(texts::kOkAnswer), QDialogButtonBox::AcceptRole);
  buttons->addButton(Text(texts::kCancelAnswer), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  ProjectInfo edited;
  for (const auto& [field, edit] : edits) edited.*field->member = edit->text().trimmed().toStdString();
  return edited;
};

std::function<MemberFiles::BookChoice(QWidget*, const QString&)> MemberFiles::AskBookPath =
    [](QWidget* parent, const QString& proposed) {
  NameOnlyIconProvider icons;
  QFileDialog dialog(parent, Text(texts::kExportBookDialogTitle), QFileInfo(proposed).absolutePath());
  dialog.setIconProvider(&icons);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  QStringList filters, suffixes;
  for (const BookWriter& writer : BookWriters()) {
    filters << Text(writer.filter);
    suffixes << Text(writer.suffix);
  }
  dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(suffixes.front());
  // The suffix follows the type picked.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog, &filters, &suffixes](const QString& filter) {
                     dialog.setDefaultSuffix(suffixes.value(std::max<int>(0, filters.indexOf(filter))));
                   });
  dialog.selectFile(QFileInfo(proposed).fileName());
  BookChoice choice;
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return choice;
  choice.path = dialog.selectedFiles().first();
  choice.type = std::max<int>(0, filters.indexOf(dialog.selectedNameFilter()));
  return choice;
};

MemberFiles::MemberFiles(TForm1* window) : QObject(window), window_(window) {
  setObjectName(QStringLiteral("MemberFiles"));

  // The bar is part of the window on every desktop, so that the window's size
  // is known: the client area below it keeps its size.
  QMenuBar* bar = window_->menuBar();
  bar->setNativeMenuBar(false);
  FileMenu = bar->addMenu(Text(texts::kFileMenu));
  for (const FileMenuEntry& entry : FileMenuEntries()) {
    if (entry.separatorBefore) FileMenu->addSeparator();
    if (entry.command == FileCommand::Recent) {
      RecentMenu = FileMenu->addMenu(Text(entry.text));
      continue;
    }
    QAction* action = FileMenu->addAction(Text(entry.text));
    action->setShortcut(QKeySequence(QString::fromLatin1(entry.keys)));
    action->setShortcutContext(Qt::WindowShortcut);
    switch (entry.command) {
      case FileCommand::New: NewAction = action; break;
      case FileCommand::Open: OpenAction = action; break;
      case FileCommand::Save: SaveAction = action; break;
      case FileCommand::SaveAs: SaveAsAction = action; break;
      case FileCommand::ProjectInfo: ProjectInfoAction = action; break;
      case FileCommand::ExportBook: ExportBookAction = action; break;
      case FileCommand::Print: PrintAction = action; break;
      case FileCommand::PrintPreview: PrintPreviewAction = action; break;
      case FileCommand::Quit: QuitAction = action; break;
      case FileCommand::Recent: break;
    }
  }
  HelpMenu = bar->addMenu(Text(texts::kHelpMenu));
  for (const HelpMenuEntry& entry : HelpMenuEntries()) {
    QAction* action = HelpMenu->addAction(Text(entry.text));
    action->setShortcut(QKeySequence(QString::fromLatin1(entry.keys)));
    action->setShortcutContext(Qt::WindowShortcut);
    switch (entry.command) {
      case HelpCommand::Manual: ManualAction = action; break;
      case HelpCommand::About: AboutAction = action; break;
    }
  }
  FillRecentMenu();
  // The list is read again each time it opens: another window may have added
  // a file.
  connect(RecentMenu, &QMenu::aboutToShow, this, &MemberFiles::FillRecentMenu);
  connect(NewAction, &QAction::triggered, this, [this] { window_->Session().New(); });
  connect(OpenAction, &QAction::triggered, this, [this] { window_->Session().OpenWithDialog(); });
  connect(ManualAction, &QAction::triggered, this, [this] { window_->Session().ShowManual(); });
  connect(AboutAction, &QAction::triggered, this, [this] { window_->Session().ShowAbout(); });
  connect(SaveAction, &QAction::triggered, this, [this] { Save(); });
  connect(SaveAsAction, &QAction::triggered, this, [this] { SaveAs(); });
  connect(ProjectInfoAction, &QAction::triggered, this, [this] { window_->Session().EditProjectInfo(); });
  connect(PrintAction, &QAction::triggered, this,
          [this] { window_->Session().Run([this] { window_->Session().Print(); }); });
  connect(PrintPreviewAction, &QAction::triggered, this,
          [this] { window_->Session().Run([this] { window_->Session().PrintPreview(); }); });
  connect(ExportBookAction, &QAction::triggered, this,
          [this] { window_->Session().Run([this] { window_->Session().ExportBook(); }); });
  connect(QuitAction, &QAction::triggered, window_, &QWidget::close);
  // Closing the window ends the program, by 退出 or the close box. Qt leaves
  // a Qt::Tool window out of "the last window closed", so without this the
  // program would go on running with no window to show.
  window_->setAttribute(Qt::WA_QuitOnClose, true);

  const QSize size(window_->minimumWidth(), window_->minimumHeight() + bar->sizeHint().height());
  window_->setMinimumSize(size);
  window_->resize(size);

  // A file dropped on the window or on a field opens; a field would otherwise
  // take the file's URL as text.
  window_->setAcceptDrops(true);
  window_->installEventFilter(this);
  for (QWidget* child : window_->findChildren<QWidget*>()) {
    if (child->acceptDrops()) child->installEventFilter(this);
  }
}

MemberFiles* MemberFiles::Of(QWidget* window) {
  return window != nullptr ? window->findChild<MemberFiles*>(QStringLiteral("MemberFiles"),
                                                             Qt::FindDirectChildrenOnly)
                           : nullptr;
}

bool MemberFiles::IsModified() const { return window_->Session().IsModified(); }

QString MemberFiles::FilePath() const { return FromLocalPath(window_->Session().MemberPath()); }

QStringList MemberFiles::RecentFiles() {
  QStringList list;
  for (const std::string& file : crackcheck::RecentFiles(QtSettings())) list << FromLocalPath(file);
  return list;
}

bool MemberFiles::Open(const QString& path) {
  return window_->Session().Open(LocalPath(QFileInfo(path).absoluteFilePath()));
}

bool MemberFiles::Save() { return window_->Session().Save(); }

bool MemberFiles::SaveAs() { return window_->Session().SaveAs(); }

void MemberFiles::FillRecentMenu() {
  RecentMenu->clear();
  const std::vector<RecentEntry> entries = window_->Session().RecentMenu();
  if (entries.empty()) {
    RecentMenu->addAction(Text(texts::kNoRecentFiles))->setEnabled(false);
    return;
  }
  for (const RecentEntry& entry : entries) {
    const QString path = FromLocalPath(entry.path);
    QAction* action = RecentMenu->addAction(FromLocalPath(entry.text));
    action->setToolTip(QDir::toNativeSeparators(path));
    action->setStatusTip(QDir::toNativeSeparators(path));
    action->setData(path);
    connect(action, &QAction::triggered, this, [this, path] { Open(path); });
  }
}

bool MemberFiles::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      // A field that takes a menu key as its own (Ctrl+E, the end of the line
      // on X11) gets it as a key press instead of the menu: the menu's keys
      // are the menu's from any field.
      if (watched == window_) break;
      const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
      for (QMenu* menu : {FileMenu, HelpMenu}) {
        for (QAction* action : menu->actions()) {
          if (action->shortcut().isEmpty() || action->shortcut() != keys || !action->isEnabled()) continue;
          action->trigger();
          return true;
        }
      }
      break;
    }
    case QEvent::Close:
      if (watched == window_ && !window_->Session().MayClose()) {
        event->ignore();
        return true;
      }
      break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (DroppedFile(drag->mimeData()).isEmpty()) break;
      drag->setDropAction(Qt::CopyAction);
      drag->accept();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QString path = DroppedFile(drop->mimeData());
      if (path.isEmpty()) break;
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      Open(path);
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace crackcheck
