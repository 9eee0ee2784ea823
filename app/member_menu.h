// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "presenter/window_session.h"

class QAction;
class QMenu;
class QWidget;
class TForm1;

namespace crackcheck {

// The window's member files: a menu bar with 文件 (新建 Ctrl+N, 打开… Ctrl+O,
// 保存 Ctrl+S, 另存为… Ctrl+Shift+S, 最近打开, 退出) and 帮助, the question before modified inputs are
// closed, and a file dropped on the window opened. The session does the work
// (the title, the question, the recent list); opening sets the controls and
// computes nothing, as typing does.
class MemberFiles : public QObject {
  Q_OBJECT

 public:
  // Adds the menu bar to `window`, which grows by the bar's height so that
  // every control keeps its place in the client area below it.
  explicit MemberFiles(TForm1* window);

  // The window's MemberFiles, or nullptr.
  static MemberFiles* Of(QWidget* window);

  // Asks for a member file to open, starting in `folder`; empty when the user
  // cancels. By default the standard dialog. Tests replace it.
  static std::function<QString(QWidget* parent, const QString& folder)> AskOpenPath;
  // Asks where to save, proposing `proposed` (a path); empty when the user
  // cancels. By default the standard dialog, which asks before it replaces a
  // file. Tests replace it.
  static std::function<QString(QWidget* parent, const QString& proposed)> AskSavePath;
  // What to do with inputs that are not saved: 保存, 不保存 or 取消, asked with
  // `question` (which names the file, if any). Tests replace it.
  using Unsaved = UnsavedAnswer;
  static std::function<Unsaved(QWidget* parent, const QString& question)> AskUnsaved;
  // 工程信息: the dialog of the project's fields, filled with `current`;
  // nothing when the user cancels. Tests replace it.
  static std::function<std::optional<ProjectInfo>(QWidget* parent, const ProjectInfo& current)> AskProject;
  // 导出计算书: where the book goes and the type chosen (0 Word, 1 PDF),
  // proposing `proposed` (a path); an empty path when the user cancels.
  struct BookChoice {
    QString path;
    int type = 0;
  };
  static std::function<BookChoice(QWidget* parent, const QString& proposed)> AskBookPath;

  // Opens the member file at `path` after asking about unsaved inputs. A file
  // that cannot be used goes to TForm1::ShowError and changes nothing. True
  // when the file's inputs are now the window's.
  bool Open(const QString& path);
  // Saves to the open file, or asks for a name as SaveAs. True when saved.
  bool Save();
  bool SaveAs();

  // The open file's path, empty before any file was opened or saved.
  QString FilePath() const;
  // Whether the inputs differ from the open file (from the defaults before).
  bool IsModified() const;
  // The recently opened or saved files, the latest first, as every window
  // shows them (the session's RecentFiles).
  static QStringList RecentFiles();

  QMenu* FileMenu = nullptr;
  QMenu* RecentMenu = nullptr;
  QAction* NewAction = nullptr;
  QAction* OpenAction = nullptr;
  QAction* SaveAction = nullptr;
  QAction* SaveAsAction = nullptr;
  QAction* ProjectInfoAction = nullptr;
  QAction* ExportBookAction = nullptr;
  QAction* PrintAction = nullptr;
  QAction* PrintPreviewAction = nullptr;
  QAction* QuitAction = nullptr;
  // 帮助: 使用说明 (F1) and 关于.
  QMenu* HelpMenu = nullptr;
  QAction* ManualAction = nullptr;
  QAction* AboutAction = nullptr;

 protected:
  // The window's close and the drops on it and on its fields.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillRecentMenu();

  TForm1* window_;
};

}  // namespace crackcheck
