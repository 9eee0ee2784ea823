// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/application.h"
#include "checks/suggest.h"
#include "design/form_state.h"
#include "presenter/window_session.h"
#include "ui_Unit1.h"

class QCheckBox;
class QLabel;

// The one window: the member's inputs, the compute button, the sketch, the report
// memo and the status bar. The controls are members under their designer names
// (from Unit1.ui); the work is done by the presenter's session, which reads and
// sets the controls through the WindowPort interface.
class TForm1 : public QMainWindow, public Ui::TForm1 {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Shows an error that leaves a handler, as the application's default handler
  // does: a message box with the error's text, after which the window goes on.
  // Tests replace it to read the message without a modal loop.
  static std::function<void(QWidget* parent, const QString& message)> ShowError;

  // Where Button2 saves the report: the chosen path and the file type, or an
  // empty path when the user cancels.
  struct SaveChoice {
    QString path;
    crackcheck::ReportFormat format = crackcheck::ReportFormat::Utf8Text;
  };
  // Asks for the file to save the report in, proposing `proposed`: the file
  // name in the folder the last report went to while that folder is there,
  // else the name alone (the dialog then opens in the documents folder). By
  // default the standard save dialog, which asks before it replaces a file.
  // Tests replace it.
  static std::function<SaveChoice(QWidget* parent, const QString& proposed)> AskSavePath;
  // Tells the user something that is no error (there is nothing to save yet).
  // Tests replace it.
  static std::function<void(QWidget* parent, const QString& message)> ShowInformation;
  // Asks a yes-or-no question (save a report whose inputs have changed?);
  // true for yes. Tests replace it.
  static std::function<bool(QWidget* parent, const QString& question)> AskQuestion;
  // Hands a file to the desktop, which opens it with the program it likes
  // (使用说明); false when it cannot. Tests replace it.
  static std::function<bool(QWidget* parent, const QString& path)> OpenDocument;
  // The 关于 box. Tests replace it.
  static std::function<void(QWidget* parent, const QString& title, const QString& text)> ShowAbout;
  // Shows the bar suggestions of a first search (the default filters) and
  // returns the arrangement the user takes; `search` searches again with other
  // filters. Tests replace it.
  static std::function<std::optional<crackcheck::BarArrangement>(
      QWidget* parent, const crackcheck::SuggestResult& first, const std::string& rules,
      const std::function<crackcheck::SuggestResult(const crackcheck::SuggestFilters&)>& search)>
      ChooseSuggestion;

  // 荷载组合…: the dialog of the actions, filled from `dialog`; its controls
  // on 确定, nothing on 取消. By default crackcheck::ActionsDialog. Tests
  // replace it.
  static std::function<std::optional<crackcheck::FormState>(QWidget* parent, const crackcheck::FormState& dialog)>
      AskActions;
  // The message after 导出计算书 with 打开, 打开所在文件夹 and 关闭: the
  // button pressed. Tests replace it.
  static std::function<crackcheck::WindowPort::AfterExport(QWidget* parent, const QString& message)> AskAfterExport;
  // 打印预览: the preview of the book's pages, from which the user may print;
  // an empty text when shown, else why not. Tests replace it.
  static std::function<QString(QWidget* parent, const crackcheck::CalcBook& book)> PreviewBook;

  // The two panels of StatusBar1: 0 holds the fixed caption, 1 the result.
  QLabel* StatusPanel[2] = {nullptr, nullptr};
  // Shown at the right end of panel 1 while an input differs from the one the
  // report was computed from.
  QLabel* StaleMark = nullptr;

  // The strip above the documented controls: code edition, environment class,
  // a typed limit and the bar suggestions; and the verdict at the right end of
  // the status bar.
  QComboBox* ComboBoxCode = nullptr;
  QComboBox* ComboBoxEnvironment = nullptr;
  QLineEdit* EditWLim = nullptr;
  QComboBox* ComboBoxMemberType = nullptr;
  QComboBox* ComboBoxKind = nullptr;
  QCheckBox* CheckBoxMesh = nullptr;
  QCheckBox* CheckBoxCapacity = nullptr;
  QPushButton* ButtonSuggest = nullptr;
  QLabel* VerdictPanel = nullptr;

  // The drawing surface of Image1, Image1's size; it is shown in Image1.
  const QImage& Image1Picture() const { return picture_; }

  // Shows the window where and as large as it was when it was last closed
  // (maximised when it was), fitted to the screen it opens on; the first
  // time at the form's size in the middle of the screen.
  void ShowAsRemembered();

  // The report's zoom in steps from the form's size, and a zoom by `steps`
  // more (0: back to the form's size); remembered.
  int MemoZoom() const { return memoZoom_; }
  void ZoomMemo(int steps);

  // The session of this window: the record, the report, the member files.
  crackcheck::WindowSession& Session() const { return *session_; }
  // The inputs as the controls hold them, and the controls set from a record
  // (WindowSession::CurrentState and SetState).
  crackcheck::FormState CurrentState() const { return session_->CurrentState(); }
  void SetState(const crackcheck::FormState& state) { session_->SetState(state); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The window's side of the session (Unit1.cpp): the controls by name, the
  // memo and the status bar, and the dialogs through the hooks above.
  class Port;

  // Gives the extra room of a client area larger than the form's to the
  // memo and the sketch (presenter/window_layout.h).
  void PlaceGrowingControls();
  // Shows the sketch in Image1: the surface as it is at the form's size, else
  // the outline drawn again to scale in the middle of the larger box.
  void ShowSketch();

  QImage picture_;
  int memoZoom_ = 0;
  int wheelZoom_ = 0;  // a wheel's turn not yet a whole step
  qreal memoPointSize_ = 0;  // the form's
  std::optional<crackcheck::SectionOutline> outline_;
  // The book's drawing of the member computed last in a clause edition,
  // shown in Image1 in place of the outline until the outline is drawn again.
  std::optional<crackcheck::BookDrawing> drawing_;
  // The form's places of the controls that grow (Unit1.ui), and the size of
  // the client area they were made for.
  std::vector<std::pair<QWidget*, QRect>> growing_;
  QSize formClient_;
  // The form's client area (centralwidget), inside a scroll area on a small
  // screen.
  QWidget* content_ = nullptr;
  crackcheck::QtSettings settings_;
  std::unique_ptr<Port> port_;
  std::unique_ptr<crackcheck::WindowSession> session_;
};
