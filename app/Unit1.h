// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>

#include "app/report_export.h"
#include "checks/form_view.h"
#include "checks/suggest.h"
#include "design/form_state.h"
#include "presenter/window_rules.h"
#include "ui_Unit1.h"

class QLabel;

// The one window: the member's inputs, the compute button, the sketch, the report
// memo and the status bar. The controls are members under their designer names
// (from Unit1.ui); the work is done by the core, which writes back through the
// FormView interface.
class TForm1 : public QMainWindow, public Ui::TForm1, public crackcheck::FormView {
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
  // Asks for the file to save the report in, proposing `proposedName` (a file
  // name without a directory); by default the standard save dialog, which asks
  // before it replaces a file. Tests replace it.
  static std::function<SaveChoice(QWidget* parent, const QString& proposedName)> AskSavePath;
  // Tells the user something that is no error (there is nothing to save yet).
  // Tests replace it.
  static std::function<void(QWidget* parent, const QString& message)> ShowInformation;
  // Asks a yes-or-no question (save a report whose inputs have changed?);
  // true for yes. Tests replace it.
  static std::function<bool(QWidget* parent, const QString& question)> AskQuestion;
  // Shows the bar suggestions of a first search (the default filters) and
  // returns the arrangement the user takes; `search` searches again with other
  // filters. Tests replace it.
  static std::function<std::optional<crackcheck::BarArrangement>(
      QWidget* parent, const crackcheck::SuggestResult& first,
      const std::function<crackcheck::SuggestResult(const crackcheck::SuggestFilters&)>& search)>
      ChooseSuggestion;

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
  QPushButton* ButtonSuggest = nullptr;
  QLabel* VerdictPanel = nullptr;

  // The drawing surface of Image1, Image1's size; it is shown in Image1.
  const QImage& Image1Picture() const { return picture_; }

  // What the core reads from the controls: edit texts, list indexes and the
  // texts of the selected bar-group items.
  crackcheck::FormState CurrentState() const;
  // Sets every input control from a record (Edit9, the output, is left as it
  // is); the counterpart of CurrentState. Computes nothing.
  void SetState(const crackcheck::FormState& state);

 public slots:
  void FormCreate();
  void ComboBox4Change();
  void Image1Click();
  void Button1Click();
  // Saves the report in the memo as UTF-8 text, GBK text or PDF; write errors
  // go to ShowError and leave no file behind.
  void Button2Click();
  // The edition decides the steel list and the load labels; remembered.
  void ComboBoxCodeChange();
  void ComboBoxEnvironmentChange();
  // 配筋建议: the lightest passing bar arrangements; the one chosen is set in
  // the bar lists and computed.
  void ButtonSuggestClick();

 public:
  void ReadInput();
  void DrawSection();

  // crackcheck::FormView
  void SetAreaText(const std::string& text) override;
  void PaintSection(const crackcheck::SectionOutline& outline) override;
  void ClearMemo() override;
  void AppendLine(const std::string& line) override;
  void SetStatus(const std::string& text) override;
  void SetVerdict(crackcheck::Verdict verdict, double wLim) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Runs one handler's work; a run-time error ends it and goes to ShowError.
  template <class Work>
  void Run(Work&& work);

  QImage picture_;
  // The member identifier and the sketch of the compute whose check wrote the
  // memo: a later compute that stops before its check (no bars, a bad field)
  // or a redrawn sketch changes them but not the report.
  QString reportMemberId_;
  QImage reportPicture_;
  // The inputs the report was computed from, against the fields now.
  crackcheck::ReportFreshness freshness_;
  // Shows or hides StaleMark after any change of an input.
  void UpdateStaleMark();
};
