// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "presenter/member_document.h"

class QAction;
class QMenu;
class QWidget;
class TForm1;

namespace crackcheck {

// The window's member files: a menu bar with 文件 (打开… Ctrl+O, 保存 Ctrl+S,
// 另存为… Ctrl+Shift+S, 最近打开, 退出), the file's name in the title with a "*"
// while the inputs differ from the file (or, before any file, from the window's
// defaults), a question before such inputs are closed or replaced, and a file
// dropped on the window opened. Opening sets the controls and computes
// nothing, as typing does.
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
  enum class Unsaved { Save, Discard, Cancel };
  static std::function<Unsaved(QWidget* parent, const QString& question)> AskUnsaved;

  // Opens the member file at `path` after asking about unsaved inputs. A file
  // that cannot be used goes to TForm1::ShowError and changes nothing. True
  // when the file's inputs are now the window's.
  bool Open(const QString& path);
  // Saves to the open file, or asks for a name as SaveAs. True when saved.
  bool Save();
  bool SaveAs();

  // The open file's path, empty before any file was opened or saved.
  QString FilePath() const { return QString::fromStdString(document_.Path()); }
  // Whether the inputs differ from the open file (from the defaults before).
  bool IsModified() const;
  // The recently opened or saved files, the latest first (QSettings).
  static QStringList RecentFiles();

  QMenu* FileMenu = nullptr;
  QMenu* RecentMenu = nullptr;
  QAction* OpenAction = nullptr;
  QAction* SaveAction = nullptr;
  QAction* SaveAsAction = nullptr;
  QAction* QuitAction = nullptr;

 protected:
  // The window's close and the drops on it and on its fields.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Asks about unsaved inputs: true to go on (saved or discarded).
  bool MayReplaceInputs();
  // Open without the question.
  bool OpenFile(const QString& path);
  bool WriteTo(const QString& path);
  void Remember(const QString& path);
  void Forget(const QString& path);
  // Writes the recent list that `change` makes of it with `path`.
  static void ChangeRecent(std::vector<std::string> (*change)(std::vector<std::string>, const std::string&),
                           const QString& path);
  void FillRecentMenu();
  void UpdateTitle();
  QString DialogFolder() const;

  TForm1* window_;
  // The open file (its path as the file system takes it, in UTF-8) and the
  // inputs it holds.
  MemberDocument document_;
};

}  // namespace crackcheck
