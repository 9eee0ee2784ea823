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

namespace crackcheck {

namespace {

const QString kRecentKey = QStringLiteral("recentMemberFiles");
const QString kMemberSuffix = QStringLiteral("crack.json");

// The first local file among the dragged URLs, or an empty text.
QString DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return QString();
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return QString();
}

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

std::function<QString(QWidget*, const QString&)> MemberFiles::AskOpenPath = [](QWidget* parent,
                                                                               const QString& folder) {
  NameOnlyIconProvider icons;  // declared before the dialog, which uses it
  QFileDialog dialog(parent, QStringLiteral("打开构件文件"), folder);
  dialog.setIconProvider(&icons);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({QStringLiteral("构件文件 (*.crack.json *.json)"), QStringLiteral("所有文件 (*)")});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
};

std::function<QString(QWidget*, const QString&)> MemberFiles::AskSavePath = [](QWidget* parent,
                                                                               const QString& proposed) {
  NameOnlyIconProvider icons;
  QFileDialog dialog(parent, QStringLiteral("保存构件文件"), QFileInfo(proposed).absolutePath());
  dialog.setIconProvider(&icons);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({QStringLiteral("构件文件 (*.crack.json)"), QStringLiteral("所有文件 (*)")});
  // A name typed without a suffix gets .crack.json.
  dialog.setDefaultSuffix(kMemberSuffix);
  dialog.selectFile(QFileInfo(proposed).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
};

std::function<MemberFiles::Unsaved(QWidget*, const QString&)> MemberFiles::AskUnsaved = [](QWidget* parent,
                                                                                           const QString& name) {
  QMessageBox box(QMessageBox::Question, MessageTitle(),
                  name.isEmpty() ? QStringLiteral("输入已修改，尚未保存为构件文件。是否保存？")
                                 : QStringLiteral("构件文件 %1 的输入已修改。是否保存？").arg(name),
                  QMessageBox::NoButton, parent);
  QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) return Unsaved::Save;
  if (box.clickedButton() == discard) return Unsaved::Discard;
  return Unsaved::Cancel;
};

MemberFiles::MemberFiles(TForm1* window) : QObject(window), window_(window) {
  setObjectName(QStringLiteral("MemberFiles"));
  saved_ = InputValues(window_->CurrentState());

  // The bar is part of the window on every desktop, so that the window's size
  // is known: the client area below it keeps its size.
  QMenuBar* bar = window_->menuBar();
  bar->setNativeMenuBar(false);
  FileMenu = bar->addMenu(QStringLiteral("文件(&F)"));
  OpenAction = FileMenu->addAction(QStringLiteral("打开(&O)…"));
  OpenAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  SaveAction = FileMenu->addAction(QStringLiteral("保存(&S)"));
  SaveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  SaveAsAction = FileMenu->addAction(QStringLiteral("另存为(&A)…"));
  SaveAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  FileMenu->addSeparator();
  RecentMenu = FileMenu->addMenu(QStringLiteral("最近打开(&R)"));
  FileMenu->addSeparator();
  QuitAction = FileMenu->addAction(QStringLiteral("退出(&X)"));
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

bool MemberFiles::IsModified() const { return InputValues(window_->CurrentState()) != saved_; }

QStringList MemberFiles::RecentFiles() {
  QStringList files = OpenSettings()->value(kRecentKey).toStringList();
  files.removeAll(QString());
  files.removeDuplicates();
  return files.mid(0, kRecentFiles);
}

bool MemberFiles::MayReplaceInputs() {
  if (!IsModified()) return true;
  switch (AskUnsaved(window_, path_.isEmpty() ? QString() : QFileInfo(path_).fileName())) {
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
    state = MemberState(ReadMemberFile(LocalPath(path)));
  } catch (const MemberFileError& e) {
    TForm1::ShowError(window_, QString::fromStdString(e.message));
    return false;
  }
  // As a pick of the section type, this redraws the sketch.
  window_->SetState(state);
  path_ = QFileInfo(path).absoluteFilePath();
  saved_ = InputValues(window_->CurrentState());
  Remember(path_);
  UpdateTitle();
  return true;
}

bool MemberFiles::Save() { return path_.isEmpty() ? SaveAs() : WriteTo(path_); }

bool MemberFiles::SaveAs() {
  QString proposed = path_;
  if (proposed.isEmpty()) {
    // The report's rules for a name the identifier can give: "<id>.crack.json",
    // or 裂缝验算.crack.json.
    const QString report =
        ProposedReportFileName(window_->Edit10->text(), ReportFormat::Utf8Text);
    const QString reportEnd = QStringLiteral("-裂缝验算.txt");
    const QString base = report.endsWith(reportEnd) ? report.chopped(reportEnd.size()) : QStringLiteral("裂缝验算");
    proposed = QDir(DialogFolder()).filePath(base + QLatin1Char('.') + kMemberSuffix);
  }
  const QString path = AskSavePath(window_, proposed);
  return !path.isEmpty() && WriteTo(path);
}

bool MemberFiles::WriteTo(const QString& path) {
  const FormState state = window_->CurrentState();
  if (const auto error = WriteMemberFile(LocalPath(path), state)) {
    TForm1::ShowError(window_, QStringLiteral("无法保存文件 %1：%2")
                                   .arg(QDir::toNativeSeparators(path),
                                        TranslatedReason(QString::fromStdString(*error))));
    return false;
  }
  path_ = QFileInfo(path).absoluteFilePath();
  saved_ = InputValues(state);
  Remember(path_);
  UpdateTitle();
  return true;
}

void MemberFiles::Remember(const QString& path) {
  QStringList files = RecentFiles();
  files.removeAll(path);
  files.prepend(path);
  // A settings file that cannot be written only shortens the list.
  OpenSettings()->setValue(kRecentKey, files.mid(0, kRecentFiles));
}

void MemberFiles::FillRecentMenu() {
  RecentMenu->clear();
  const QStringList files = RecentFiles();
  if (files.isEmpty()) {
    RecentMenu->addAction(QStringLiteral("（无）"))->setEnabled(false);
    return;
  }
  for (int i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    const QString name = QFileInfo(path).fileName();
    // Two files of one name are told apart by their folders.
    bool shared = false;
    for (const QString& other : files) shared = shared || (other != path && QFileInfo(other).fileName() == name);
    QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
    if (shared) text += QStringLiteral("  (%1)").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    QAction* action = RecentMenu->addAction(text);
    action->setToolTip(QDir::toNativeSeparators(path));
    action->setStatusTip(QDir::toNativeSeparators(path));
    action->setData(path);
    connect(action, &QAction::triggered, this, [this, path] { Open(path); });
  }
}

void MemberFiles::UpdateTitle() {
  QString title = MessageTitle();
  if (!path_.isEmpty()) title += QStringLiteral(" - ") + QFileInfo(path_).fileName();
  if (IsModified()) title += QLatin1Char('*');
  window_->setWindowTitle(title);
}

QString MemberFiles::DialogFolder() const {
  if (!path_.isEmpty()) return QFileInfo(path_).absolutePath();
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
