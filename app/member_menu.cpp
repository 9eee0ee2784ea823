// SPDX-License-Identifier: MIT
#include "app/member_menu.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "app/Unit1.h"
#include "app/application.h"
#include "app/name_only_icons.h"
#include "app/report_export.h"
#include "design/inputs.h"
#include "design/member_file.h"
#include "presenter/report_file.h"
#include "presenter/window_texts.h"

namespace crackcheck {

namespace {

const QString kRecentKey = QStringLiteral("recentMemberFiles");

// The first local file among the dragged URLs, or an empty text.
QString DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return QString();
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return QString();
}

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString FromLocalPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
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

MemberFiles::MemberFiles(TForm1* window) : QObject(window), window_(window), document_(window->CurrentState()) {
  setObjectName(QStringLiteral("MemberFiles"));

  // The bar is part of the window on every desktop, so that the window's size
  // is known: the client area below it keeps its size.
  QMenuBar* bar = window_->menuBar();
  bar->setNativeMenuBar(false);
  FileMenu = bar->addMenu(Text(texts::kFileMenu));
  OpenAction = FileMenu->addAction(Text(texts::kOpenItem));
  OpenAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  SaveAction = FileMenu->addAction(Text(texts::kSaveItem));
  SaveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  SaveAsAction = FileMenu->addAction(Text(texts::kSaveAsItem));
  SaveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  FileMenu->addSeparator();
  RecentMenu = FileMenu->addMenu(Text(texts::kRecentItem));
  FileMenu->addSeparator();
  QuitAction = FileMenu->addAction(Text(texts::kQuitItem));
  QuitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  for (QAction* action : {OpenAction, SaveAction, SaveAsAction, QuitAction}) {
    action->setShortcutContext(Qt::WindowShortcut);
  }
  FillRecentMenu();
  // The list is read again each time it opens: another window may have added
  // a file.
  connect(RecentMenu, &QMenu::aboutToShow, this, &MemberFiles::FillRecentMenu);
  connect(OpenAction, &QAction::triggered, this, [this] {
    // The question comes before the dialog, which the answer may make moot.
    if (!MayReplaceInputs()) return;
    const QString path = AskOpenPath(window_, DialogFolder());
    if (!path.isEmpty()) OpenFile(path);
  });
  connect(SaveAction, &QAction::triggered, this, [this] { Save(); });
  connect(SaveAsAction, &QAction::triggered, this, [this] { SaveAs(); });
  connect(QuitAction, &QAction::triggered, window_, &QWidget::close);
  // Closing the window ends the program, by 退出 or the close box. Qt leaves
  // a Qt::Tool window out of "the last window closed", so without this the
  // program would go on running with no window to show.
  window_->setAttribute(Qt::WA_QuitOnClose, true);

  const QSize size = window_->size();
  window_->setFixedSize(size.width(), size.height() + bar->sizeHint().height());

  // Any change of an input may change the title's mark.
  for (QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
    connect(edit, &QLineEdit::textChanged, this, &MemberFiles::UpdateTitle);
  }
  for (QComboBox* list : window_->findChildren<QComboBox*>()) {
    connect(list, &QComboBox::currentIndexChanged, this, &MemberFiles::UpdateTitle);
  }

  // A file dropped on the window or on a field opens; a field would otherwise
  // take the file's URL as text.
  window_->setAcceptDrops(true);
  window_->installEventFilter(this);
  for (QWidget* child : window_->findChildren<QWidget*>()) {
    if (child->acceptDrops()) child->installEventFilter(this);
  }
  UpdateTitle();
}

MemberFiles* MemberFiles::Of(QWidget* window) {
  return window != nullptr ? window->findChild<MemberFiles*>(QStringLiteral("MemberFiles"),
                                                             Qt::FindDirectChildrenOnly)
                           : nullptr;
}

bool MemberFiles::IsModified() const { return document_.IsModified(window_->CurrentState()); }

QStringList MemberFiles::RecentFiles() {
  std::vector<std::string> files;
  for (const QString& file : OpenSettings()->value(kRecentKey).toStringList()) files.push_back(LocalPath(file));
  // Cleaned as a new entry would clean them: no empty entry, no repeat, at
  // most kRecentFiles.
  if (!files.empty()) {
    const std::string first = files.front();
    files = RememberRecent(files, first);
  }
  QStringList list;
  for (const std::string& file : files) list << FromLocalPath(file);
  return list;
}

bool MemberFiles::MayReplaceInputs() {
  if (!IsModified()) return true;
  switch (AskUnsaved(window_, QString::fromStdString(document_.UnsavedQuestion()))) {
    case Unsaved::Save: return Save();
    case Unsaved::Discard: return true;
    case Unsaved::Cancel: break;
  }
  return false;
}

bool MemberFiles::Open(const QString& path) { return MayReplaceInputs() && OpenFile(path); }

bool MemberFiles::OpenFile(const QString& path) {
  FormState state;
  try {
    state = document_.Open(LocalPath(path));
  } catch (const MemberFileError& e) {
    TForm1::ShowError(window_, QString::fromStdString(e.message));
    // A file that can no longer be read (moved, deleted) leaves the recent
    // list; a file with a wrong value stays, to be mended.
    if (e.unreadable) Forget(QFileInfo(path).absoluteFilePath());
    return false;
  }
  // As a pick of the section type, this redraws the sketch.
  window_->SetState(state);
  document_.Opened(LocalPath(QFileInfo(path).absoluteFilePath()), window_->CurrentState());
  Remember(FilePath());
  UpdateTitle();
  return true;
}

bool MemberFiles::Save() { return document_.Path().empty() ? SaveAs() : WriteTo(FilePath()); }

bool MemberFiles::SaveAs() {
  QString proposed = FilePath();
  if (proposed.isEmpty()) {
    proposed = QDir(DialogFolder())
                   .filePath(QString::fromStdString(MemberDocument::ProposedFileName(window_->CurrentState())));
  }
  const QString path = AskSavePath(window_, proposed);
  return !path.isEmpty() && WriteTo(path);
}

bool MemberFiles::WriteTo(const QString& path) {
  const FormState state = window_->CurrentState();
  if (const auto error = document_.Save(LocalPath(QFileInfo(path).absoluteFilePath()), state)) {
    TForm1::ShowError(window_, QString::fromStdString(CannotSaveMessage(
                                   QDir::toNativeSeparators(path).toStdString(),
                                   TranslatedReason(QString::fromStdString(*error)).toStdString())));
    return false;
  }
  Remember(FilePath());
  UpdateTitle();
  return true;
}

void MemberFiles::Remember(const QString& path) { ChangeRecent(RememberRecent, path); }

void MemberFiles::Forget(const QString& path) { ChangeRecent(ForgetRecent, path); }

void MemberFiles::ChangeRecent(std::vector<std::string> (*change)(std::vector<std::string>, const std::string&),
                               const QString& path) {
  std::vector<std::string> files;
  for (const QString& file : RecentFiles()) files.push_back(LocalPath(file));
  QStringList list;
  for (const std::string& file : change(files, LocalPath(path))) list << FromLocalPath(file);
  // A settings file that cannot be written only shortens the list.
  OpenSettings()->setValue(kRecentKey, list);
}

void MemberFiles::FillRecentMenu() {
  RecentMenu->clear();
  const QStringList files = RecentFiles();
  if (files.isEmpty()) {
    RecentMenu->addAction(Text(texts::kNoRecentFiles))->setEnabled(false);
    return;
  }
  std::vector<std::string> paths;
  for (const QString& file : files) paths.push_back(LocalPath(file));
  const std::vector<std::string> texts = RecentMenuTexts(paths);
  for (int i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    QAction* action = RecentMenu->addAction(FromLocalPath(texts[i]));
    action->setToolTip(QDir::toNativeSeparators(path));
    action->setStatusTip(QDir::toNativeSeparators(path));
    action->setData(path);
    connect(action, &QAction::triggered, this, [this, path] { Open(path); });
  }
}

void MemberFiles::UpdateTitle() {
  window_->setWindowTitle(QString::fromStdString(document_.Title(window_->CurrentState())));
}

QString MemberFiles::DialogFolder() const {
  if (!document_.Path().empty()) return QFileInfo(FilePath()).absolutePath();
  const QStringList recent = RecentFiles();
  if (!recent.isEmpty() && QFileInfo(QFileInfo(recent.first()).absolutePath()).isDir()) {
    return QFileInfo(recent.first()).absolutePath();
  }
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool MemberFiles::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Close:
      if (watched == window_ && !MayReplaceInputs()) {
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
